// Reading a JSON export of the largest accepted size into import rows, from the file's bytes.
#include "import_bench_data.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ImportJsonFromBytes(benchmark::State& state) { kv::bench::importRounds(state, kv::bench::jsonExport()); }

} // namespace

BENCHMARK(BM_ImportJsonFromBytes)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
