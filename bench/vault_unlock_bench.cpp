// Unlock work on the main thread for 1,000, 10,000 and 100,000 logins: decode the record, confirm
// its order, publish the summaries and make the search index, so that the first search is as
// quick as any.
#include "vault_bench_data.h"
#include "vault/vault_record.h"
#include "vault/vault_order.h"

#include <benchmark/benchmark.h>

using namespace kv;

static void unlock(benchmark::State& state, const char* locale) {
    const int count = static_cast<int>(state.range(0));
    bench::SampleVault sample(locale, count);
    Vault& vault = sample.vault;
    for (auto _ : state) {
        bench::unlockNow(vault);
        benchmark::DoNotOptimize(vault.summaries().size());
        state.PauseTiming();
        if (vault.summaries().size() != count || vault.search(QStringLiteral("e")).isEmpty())
            state.SkipWithError("unlock failed");
        vault.lock();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(unlock, en, "en_US")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unlock, cs, "cs_CZ")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(unlock, tr, "tr_TR")->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The larger parts of that work on their own.
static void BM_Decode(benchmark::State& state) {
    const QByteArray record =
        VaultRecord::encode(VaultRecord::File{1, bench::sampleLogins(static_cast<int>(state.range(0))), std::nullopt});
    for (auto _ : state) benchmark::DoNotOptimize(VaultRecord::decode(record).logins.size());
}
BENCHMARK(BM_Decode)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The one pass over a record's neighbours that confirms its order, and the full sort it spares.
static void BM_OrderCheckTenThousand(benchmark::State& state) {
    const QList<Login> logins = VaultOrder::ordered(bench::sampleLogins(), bench::collation());
    for (auto _ : state) benchmark::DoNotOptimize(VaultOrder::isOrdered(logins, bench::collation()));
}
BENCHMARK(BM_OrderCheckTenThousand)->Unit(benchmark::kMillisecond);

static void BM_OrderTenThousand(benchmark::State& state) {
    const QList<Login> logins = bench::sampleLogins();
    for (auto _ : state) benchmark::DoNotOptimize(VaultOrder::ordered(logins, bench::collation()).size());
}
BENCHMARK(BM_OrderTenThousand)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
