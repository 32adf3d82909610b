// Search over 10,000 and 100,000 logins (and "e" over 1,000 too): it runs on every keystroke in
// the status panel, on the main thread.
// Each query runs in English and in two languages whose collations tailor ASCII (Czech reads
// "ch" as one letter, Turkish has its own i), and as a plain case-insensitive substring scan of
// the same four fields, with no regard for the locale, for reference.
#include "vault_bench_data.h"

#include <benchmark/benchmark.h>

using namespace kv;

namespace {

void search(benchmark::State& state, const char* locale, const char* query) {
    bench::SampleVault sample(locale, static_cast<int>(state.range(0)));
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    const QString text = QString::fromUtf8(query);
    vault.search(text); // unlock made the index; the rounds measure the query alone
    qsizetype found = 0;
    for (auto _ : state) {
        found = vault.search(text).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

void plainScan(benchmark::State& state, const char* query) {
    bench::SampleVault sample("en_US", static_cast<int>(state.range(0)));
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

} // namespace

#define KV_SIZES ->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)
#define KV_SEARCH(name, query)                                                                      \
    BENCHMARK_CAPTURE(search, name, "en_US", query) KV_SIZES;                                         \
    BENCHMARK_CAPTURE(search, cs_##name, "cs_CZ", query) KV_SIZES;                                    \
    BENCHMARK_CAPTURE(search, tr_##name, "tr_TR", query) KV_SIZES;                                    \
    BENCHMARK_CAPTURE(plainScan, name, query) KV_SIZES;

// The first letters a person types: every login matches "e", "ex", "exa" and "exam".
KV_SEARCH(e, "e")
KV_SEARCH(ex, "ex")
KV_SEARCH(exa, "exa")
KV_SEARCH(exam, "exam")
// Every login matches; none does; letters every website holds in an order none does; a few.
KV_SEARCH(login, "login")
KV_SEARCH(qwertz, "qwertz")
KV_SEARCH(es1, "es1")
KV_SEARCH(SITE12, "SITE12")
// A query only fields beyond ASCII contain ("Bänk"), and a query beyond ASCII.
KV_SEARCH(b, "b")
KV_SEARCH(bänk, "bänk")
// Every login matches, over a small vault.
BENCHMARK_CAPTURE(search, e, "en_US", "e")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, cs_e, "cs_CZ", "e")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, tr_e, "tr_TR", "e")->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(plainScan, e, "e")->Arg(1000)->Unit(benchmark::kMillisecond);

// What unlock makes for the search: the elements of every searched field.
static void searchIndex(benchmark::State& state, const char* locale) {
    bench::SampleVault sample(locale, static_cast<int>(state.range(0)));
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    const QList<LoginSummary> all = vault.summaries();
    for (auto _ : state) benchmark::DoNotOptimize(LoginSearchIndex(LoginCollation::forLocale(sample.device.current()), all).size());
}
BENCHMARK_CAPTURE(searchIndex, en, "en_US") KV_SIZES;
BENCHMARK_CAPTURE(searchIndex, cs, "cs_CZ") KV_SIZES;
BENCHMARK_CAPTURE(searchIndex, tr, "tr_TR") KV_SIZES;

BENCHMARK_MAIN();
