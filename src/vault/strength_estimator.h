#pragma once

#include <QFuture>
#include <QString>
#include <QThread>

#include <optional>

namespace kv {

// Scores passwords 0 (weakest) to 4 with the zxcvbn script, one request at a time on a thread
// of its own; the script context is created by the first request that needs it and kept.
// Every failure gives no score.
class StrengthEstimator {
public:
    // The script built into the program.
    static QString bundledScript();

    explicit StrengthEstimator(QString scriptPath = bundledScript());
    ~StrengthEstimator();
    StrengthEstimator(const StrengthEstimator&) = delete;
    StrengthEstimator& operator=(const StrengthEstimator&) = delete;

    // No score for an empty password (and nothing is loaded for it). Only the first 100
    // UTF-16 code units are scored. The future always finishes with a value.
    QFuture<std::optional<int>> score(const QString& password);

    // The first 100 UTF-16 code units, with a surrogate left unpaired by the cut as U+FFFD.
    static QString cut(const QString& password);

    // The thread the script runs on; tests park it to hold a request in flight.
    QThread* workerThread() { return &m_thread; }

private:
    class Worker;
    QThread m_thread;
    Worker* m_worker;
};

} // namespace kv
