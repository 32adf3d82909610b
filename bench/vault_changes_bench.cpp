// One change of a vault of 1,000, 10,000 and 100,000 logins, all of it main-thread work:
// validation, the place in display order, writing the whole record, and the list and search index
// taking the change. And an import of as many new rows as the vault holds, done in place (the
// program does its bulk on the work pool): the whole work of it, whichever thread runs it.
#include "vault_bench_data.h"

#include <benchmark/benchmark.h>

using namespace kv;

namespace {

void BM_Add(benchmark::State& state) {
    bench::SampleVault sample("en_US", static_cast<int>(state.range(0)));
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    int i = 0;
    for (auto _ : state) {
        ++i;
        const Login added = bench::finishNow(vault.add(QStringLiteral("https://new%1.example/login").arg(i),
                                                       QStringLiteral("someone"), QStringLiteral("pw-new-%1").arg(i)));
        state.PauseTiming();
        bench::finishNow(vault.remove(added.id));
        state.ResumeTiming();
    }
}

// The password changes (the login stays in place), or the title (it moves).
void update(benchmark::State& state, bool moves) {
    bench::SampleVault sample("en_US", static_cast<int>(state.range(0)));
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    const QList<LoginSummary> all = vault.summaries();
    int i = 0;
    for (auto _ : state) {
        const LoginSummary& s = all.at((i * 7919) % all.size());
        const QString website = moves ? QStringLiteral("https://www.moved%1.example/login").arg(i) : s.website;
        bench::finishNow(vault.update(s.id, s.name, website, s.username, QStringLiteral("pw-changed-%1").arg(i), s.email,
                                      s.icon));
        ++i;
    }
}

void BM_Delete(benchmark::State& state) {
    bench::SampleVault sample("en_US", static_cast<int>(state.range(0)));
    Vault& vault = sample.vault;
    bench::unlockNow(vault);
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const Login added = bench::finishNow(vault.add(QStringLiteral("https://gone%1.example/login").arg(i++),
                                                      QStringLiteral("someone"), QStringLiteral("pw-gone")));
        state.ResumeTiming();
        bench::finishNow(vault.remove(added.id));
    }
}

// As many rows as the vault holds logins, none of them in it yet: each round checks, repeats
// against the vault, orders and merges them, writes the record and publishes the list and index.
void BM_ImportRows(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    bench::SampleVault sample("en_US", count);
    const std::optional<QByteArray> record = sample.store.data;
    Vault& vault = sample.vault;
    QList<LoginImport::Row> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(LoginImport::Row(i % 4 == 0 ? std::optional<QString>(QStringLiteral("Imported %1").arg(i)) : std::nullopt,
                                     QStringLiteral("https://import%1.example/").arg(i), QStringLiteral("person.%1").arg(i),
                                     QStringLiteral("pw-imported-%1").arg(i)));
    qint64 imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sample.store.data = record;
        bench::unlockNow(vault);
        QList<LoginImport::Row> round = rows;
        state.ResumeTiming();
        imported = bench::finishNow(vault.importCounting(std::move(round))).logins;
        state.PauseTiming();
        if (imported != count || vault.summaries().size() != 2 * count) state.SkipWithError("import failed");
        vault.lock();
        state.ResumeTiming();
    }
    state.counters["imported"] = static_cast<double>(imported);
}

} // namespace

BENCHMARK(BM_Add)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, inPlace, false)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(update, moving, true)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Delete)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Rounds of at least 2 s: the 100,000 rounds are then measured after a first one, as the others.
BENCHMARK(BM_ImportRows)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK_MAIN();
