// Search over 10,000 logins: it runs on every keystroke in the status panel. Each query is also
// run as a plain case-insensitive substring scan of the same four fields, with no regard for the
// locale, for reference.
#include "vault_bench_data.h"

#include <benchmark/benchmark.h>

#include <ctime>

using namespace kv;

namespace {

void search(benchmark::State& state, const char* query) {
    bench::SampleVault sample;
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    const QString text = QString::fromUtf8(query);
    vault.search(text); // the index of the list, made by the first search, is measured below
    qsizetype found = 0;
    for (auto _ : state) {
        found = vault.search(text).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

void plainScan(benchmark::State& state, const char* query) {
    bench::SampleVault sample;
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    const QList<LoginSummary> all = vault.summaries();
    const QString text = QString::fromUtf8(query);
    qsizetype found = 0;
    for (auto _ : state) {
        QList<LoginSummary> result;
        for (const LoginSummary& s : all) {
            if (s.website.contains(text, Qt::CaseInsensitive) || s.username.contains(text, Qt::CaseInsensitive) ||
                (s.email && s.email->contains(text, Qt::CaseInsensitive)) ||
                (s.name && s.name->contains(text, Qt::CaseInsensitive)))
                result.append(s);
        }
        found = result.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The first search after an unlock also makes the index of the list. Only the search is timed,
// in CPU time like the others.
void firstSearch(benchmark::State& state, const char* query) {
    bench::SampleVault sample;
    Vault& vault = sample.vault;
    const QString text = QString::fromUtf8(query);
    for (auto _ : state) {
        vault.lock();
        bench::unlockNow(vault);
        const double start = cpuSeconds();
        benchmark::DoNotOptimize(vault.search(text).size());
        state.SetIterationTime(cpuSeconds() - start);
    }
}

} // namespace

// The first letters a person types: every login matches "e", "ex", "exa" and "exam".
BENCHMARK_CAPTURE(search, e, "e")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, ex, "ex")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, exa, "exa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, exam, "exam")->Unit(benchmark::kMillisecond);
// Every login matches; none does; letters every website holds in an order none does; a few.
BENCHMARK_CAPTURE(search, login, "login")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, qwertz, "qwertz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, es1, "es1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, SITE12, "SITE12")->Unit(benchmark::kMillisecond);
// A query only fields beyond ASCII contain ("Bänk"), and a query beyond ASCII: the collation's
// string search runs on every field its weights let through.
BENCHMARK_CAPTURE(search, b, "b")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, bänk, "bänk")->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(plainScan, e, "e")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, ex, "ex")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, exa, "exa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, exam, "exam")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, login, "login")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, qwertz, "qwertz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, es1, "es1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, SITE12, "SITE12")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, b, "b")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, bänk, "bänk")->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(firstSearch, b, "b")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstSearch, e, "e")->UseManualTime()->Unit(benchmark::kMillisecond);

// What that first search makes: the weight masks and ASCII forms of every searched field.
static void BM_SearchIndexTenThousand(benchmark::State& state) {
    bench::SampleVault sample;
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    const QList<LoginSummary> all = vault.summaries();
    for (auto _ : state) benchmark::DoNotOptimize(LoginSearchIndex(LoginCollation::current(), all).size());
}
BENCHMARK(BM_SearchIndexTenThousand)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
