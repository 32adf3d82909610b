// Encoding 10,000 logins, as every change of the vault does.
#include "vault_bench_data.h"
#include "vault/vault_record.h"
#include "vault/vault_order.h"

#include <benchmark/benchmark.h>

using namespace kv;

static void BM_EncodeTenThousand(benchmark::State& state) {
    const QList<Login> logins = VaultOrder::ordered(bench::sampleLogins(), bench::collation());
    const VaultRecord::File file{1, logins, QByteArray(32, '\x5a')};
    for (auto _ : state) benchmark::DoNotOptimize(VaultRecord::encode(file).size());
}
BENCHMARK(BM_EncodeTenThousand)->Unit(benchmark::kMillisecond);

// The whole write path of a change: display order, then the writer.
static void BM_OrderAndEncodeTenThousand(benchmark::State& state) {
    const QList<Login> logins = bench::sampleLogins();
    for (auto _ : state) {
        const VaultRecord::File file{1, VaultOrder::ordered(logins, bench::collation()), std::nullopt};
        benchmark::DoNotOptimize(VaultRecord::encode(file).size());
    }
}
BENCHMARK(BM_OrderAndEncodeTenThousand)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
