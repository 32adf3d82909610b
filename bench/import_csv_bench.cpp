// Reading a CSV export of the largest accepted size into import rows, from the file's bytes (the
// UTF-8 check and decoding included), as a file import does.
#include "import_bench_data.h"
#include "import/login_import.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ImportCsvFromBytes(benchmark::State& state) {
    const QByteArray bytes = kv::bench::csvExport();
    qsizetype rows = 0;
    for (auto _ : state) {
        // The reader takes the file's bytes and wipes them: each round gets its own copy.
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

} // namespace

BENCHMARK(BM_ImportCsvFromBytes)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
