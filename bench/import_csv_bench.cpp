// Parsing a CSV export of the largest accepted size (20,000,000 bytes) into import rows.
#include "import/login_import.h"

#include <benchmark/benchmark.h>

namespace {

QString exportText() {
    constexpr qsizetype limit = 20'000'000;
    QByteArray text = "name,url,username,password,note\n";
    for (int i = 0; text.size() < limit; ++i) {
        QByteArray line = "Example " + QByteArray::number(i) + ",https://site" + QByteArray::number(i) +
                          ".example.com/login/,user" + QByteArray::number(i) + "@example.com,\"pa,ss\"\"" +
                          QByteArray::number(i * 7919) + "\",\"note line one\nline two\"\n";
        if (text.size() + line.size() > limit) line = QByteArray(limit - text.size(), '\n');
        text += line;
    }
    return QString::fromUtf8(text);
}

void BM_ImportCsv(benchmark::State& state) {
    const QString text = exportText();
    const qsizetype bytes = text.toUtf8().size();
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto result = kv::LoginImport::rows(text);
        rows = result.size();
        benchmark::DoNotOptimize(result);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(bytes) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

} // namespace

BENCHMARK(BM_ImportCsv)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
