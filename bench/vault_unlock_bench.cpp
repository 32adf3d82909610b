// Unlock work for 10,000 logins: decode the record, order it, publish the summaries.
#include "vault_bench_data.h"
#include "vault/vault_record.h"
#include "vault/vault_order.h"

#include <benchmark/benchmark.h>

using namespace kv;

static void BM_UnlockTenThousand(benchmark::State& state) {
    bench::SampleVault sample;
    Vault& vault = sample.vault;
    for (auto _ : state) {
        bench::unlockNow(vault);
        benchmark::DoNotOptimize(vault.summaries().size());
        state.PauseTiming();
        if (vault.summaries().size() != 10000) state.SkipWithError("unlock failed");
        vault.lock();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnlockTenThousand)->Unit(benchmark::kMillisecond);

// The two largest parts of that work on their own.
static void BM_DecodeTenThousand(benchmark::State& state) {
    const QByteArray record = VaultRecord::encode(VaultRecord::File{1, bench::sampleLogins(), std::nullopt});
    for (auto _ : state) benchmark::DoNotOptimize(VaultRecord::decode(record).logins.size());
}
BENCHMARK(BM_DecodeTenThousand)->Unit(benchmark::kMillisecond);

static void BM_OrderTenThousand(benchmark::State& state) {
    bench::useEnglishLocale();
    const QList<Login> logins = bench::sampleLogins();
    for (auto _ : state) benchmark::DoNotOptimize(VaultOrder::ordered(logins).size());
}
BENCHMARK(BM_OrderTenThousand)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
