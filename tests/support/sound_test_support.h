#pragma once

#include <QString>

namespace kv::test {

// libpulse starts a sound server on demand for ordinary users; the sound tests must find none.
void noSoundServerOnDemand();

// What sox says of a wave file: `info` from `sox --i`, `stat` from `sox FILE -n stat`. Asserts
// (fatally) that sox is there and that both runs succeed.
struct SoxReport {
    QString info;
    QString stat;
};
void readWithSox(const QString& path, SoxReport& report);

} // namespace kv::test
