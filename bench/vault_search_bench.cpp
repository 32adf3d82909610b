// One search over 10,000 logins (it runs on every keystroke in the status panel).
#include "vault_bench_data.h"

#include <benchmark/benchmark.h>

using namespace kv;

static void search(benchmark::State& state, const QString& query) {
    bench::SampleVault sample;
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    qsizetype found = 0;
    for (auto _ : state) {
        found = vault.search(query).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

// No match: every field of every login is searched.
static void BM_SearchNoMatch(benchmark::State& state) { search(state, QStringLiteral("qwertz")); }
static void BM_SearchSomeMatch(benchmark::State& state) { search(state, QStringLiteral("SITE12")); }
// Every login matches: the string search runs once per login.
static void BM_SearchAllMatch(benchmark::State& state) { search(state, QStringLiteral("login")); }
// Letters every website holds, in an order none does: the string search runs on every field.
static void BM_SearchNearMiss(benchmark::State& state) { search(state, QStringLiteral("es1")); }
BENCHMARK(BM_SearchNoMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchAllMatch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchNearMiss)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchSomeMatch)->Unit(benchmark::kMillisecond);

// The first search after an unlock also prepares the index of the list.
static void BM_FirstSearchAfterUnlock(benchmark::State& state) {
    bench::SampleVault sample;
    Vault& vault = sample.vault;
    for (auto _ : state) {
        state.PauseTiming();
        vault.lock();
        bench::unlockNow(vault);
        state.ResumeTiming();
        benchmark::DoNotOptimize(vault.search(QStringLiteral("b")).size());
    }
}
BENCHMARK(BM_FirstSearchAfterUnlock)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
