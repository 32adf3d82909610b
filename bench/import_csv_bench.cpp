// Reading a CSV export of the largest accepted size into import rows, from the file's bytes (the
// UTF-8 check and decoding included), as a file import does.
#include "import_bench_data.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ImportCsvFromBytes(benchmark::State& state) { kv::bench::importRounds(state, kv::bench::csvExport()); }

} // namespace

BENCHMARK(BM_ImportCsvFromBytes)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
