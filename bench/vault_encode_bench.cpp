// Encoding 10,000 logins, as every change of the vault does.
#include "vault_bench_data.h"

#include <benchmark/benchmark.h>

using namespace kv;

static void BM_EncodeTenThousand(benchmark::State& state) {
    bench::useEnglishLocale();
    const QList<Login> logins = Vault::ordered(bench::sampleLogins());
    const Vault::File file{1, logins, QByteArray(32, '\x5a')};
    for (auto _ : state) benchmark::DoNotOptimize(Vault::encode(file).size());
}
BENCHMARK(BM_EncodeTenThousand)->Unit(benchmark::kMillisecond);

// The whole write path of a change: display order, then the writer.
static void BM_OrderAndEncodeTenThousand(benchmark::State& state) {
    bench::useEnglishLocale();
    const QList<Login> logins = bench::sampleLogins();
    for (auto _ : state) {
        const Vault::File file{1, Vault::ordered(logins), std::nullopt};
        benchmark::DoNotOptimize(Vault::encode(file).size());
    }
}
BENCHMARK(BM_OrderAndEncodeTenThousand)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
