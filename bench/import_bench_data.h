#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "import/login_import.h"

#include <benchmark/benchmark.h>

// Export files of the largest size a file import accepts (20,000,000 bytes), as bytes the way
// they are read from disk. When KV_BENCH_SAMPLES names a folder, each is also written there, so
// that the reference script (bench/python_reference.py) reads the very same bytes.
namespace kv::bench {

constexpr qsizetype importLimit = 20'000'000;

inline QByteArray filled(QByteArray text, const auto& line) {
    for (int i = 0; text.size() < importLimit; ++i) {
        QByteArray next = line(i);
        if (text.size() + next.size() > importLimit) break;
        text += next;
    }
    return text;
}

inline void keepSample(const QByteArray& bytes, const char* name) {
    const QString folder = qEnvironmentVariable("KV_BENCH_SAMPLES");
    if (folder.isEmpty()) return;
    QFile file(QDir(folder).filePath(QString::fromLatin1(name)));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// A password manager's CSV export: a header, quoted passwords with doubled quotes and commas,
// notes over two lines, a name with an accent now and then.
inline QByteArray csvExport() {
    QByteArray text = filled("name,url,username,password,note\n", [](int i) {
        const QByteArray n = QByteArray::number(i);
        return (i % 10 == 0 ? "Caf\xC3\xA9 " : "Example ") + n + ",https://site" + n + ".example.com/login/,user" + n +
               "@example.com,\"pa,ss\"\"" + QByteArray::number(i * 7919) + "\",\"note line one\nline two\"\n";
    });
    keepSample(text, "export.csv");
    return text;
}

// A JSON export: half the items with a nested login object, half flat with keys of the alias
// table in mixed case.
inline QByteArray jsonExport() {
    QByteArray text = filled("{\"encrypted\":false,\"items\":[", [](int i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray comma = i > 0 ? "," : "";
        if (i % 2 == 0)
            return comma + "{\"id\":\"item-" + n + "\",\"type\":1,\"name\":\"Example " + n +
                   "\",\"notes\":\"note line one\\nline two\",\"favorite\":false,\"login\":{\"username\":\"user" + n +
                   "@example.com\",\"password\":\"pa\\\"ss" + QByteArray::number(i * 7919) +
                   "\",\"totp\":null,\"uris\":[{\"match\":null,\"uri\":\"https://site" + n + ".example.com/login/\"}]}}";
        return comma + "{\"Title\":\"Caf\xC3\xA9 " + n + "\",\"URL\":\"https://site" + n + ".example.com/\",\"Username\":\"user" + n +
               "\",\"Password\":\"pw-" + QByteArray::number(i * 7919) + "\",\"Notes\":\"\",\"OTPAuth\":\"\",\"Folder\":\"Work\"}";
    });
    text += "]}";
    keepSample(text, "export.json");
    return text;
}

// Rounds of a file import from the file's bytes. The reader takes the bytes and wipes them: each
// round gets its own copy, made outside the timing.
inline void importRounds(benchmark::State& state, const QByteArray& bytes) {
    qsizetype rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QByteArray file(bytes.constData(), bytes.size());
        state.ResumeTiming();
        const auto result = kv::LoginImport::rowsFromUtf8(std::move(file));
        rows = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes.size());
}

} // namespace kv::bench
