// The sync engine's work for 10,000 records: the three-way merge of a run (open, decode, check,
// merge, fingerprint, encode, seal), and its larger parts on their own; and a whole run as far as
// this computer goes: the vault's hand-over on the main thread around the merge.
#include "sync_bench_data.h"
#include "vault_bench_data.h"

#include "sync/sync_records.h"

#include <benchmark/benchmark.h>

#include <ctime>

using namespace kv;

namespace {

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}
double cpuSeconds() { return clockSeconds(CLOCK_PROCESS_CPUTIME_ID); }
double wallSeconds() { return clockSeconds(CLOCK_MONOTONIC); }

} // namespace

// beginSync and the records to send, the merge (the work pool's part in the program), then the
// merged list back to logins and applySync, which writes and publishes it; the destination's own
// time (file or network) left out. Counters: main_ms, the hand-over alone, all of it main-thread
// work; vault_ms, the vault's part of it (beginSync and applySync); main_wall_ms and
// vault_wall_ms, the same in wall time.
static void BM_SyncRunTenThousand(benchmark::State& state) {
    const bench::MergeInputs inputs;
    const QByteArray key = bench::benchKey();
    QList<Login> logins;
    for (const SyncLogin& r : inputs.local)
        logins << Login{r.id, r.host, r.username, r.password, r.email, r.name, std::nullopt, r.notes, r.oneTimeCode};
    bench::useEnglishLocale();
    bench::MemoryStore store(VaultRecord::encode(VaultRecord::File{1, VaultOrder::ordered(logins), std::nullopt}));
    const std::optional<QByteArray> record = store.data;
    bench::AgreeingOwner owner;
    Vault vault(store, owner, VaultLimits::reauthenticateAfter, Clock::system());
    double mainSeconds = 0;
    double vaultSeconds = 0;
    double mainWall = 0;
    double vaultWall = 0;
    qsizetype merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store.data = record;
        bench::unlockNow(vault);
        state.ResumeTiming();
        const double begin = cpuSeconds();
        const double beginWall = wallSeconds();
        Vault::SyncStart start = bench::finishNow(vault.beginSync());
        const double started = cpuSeconds();
        const double startedWall = wallSeconds();
        SyncRecords records(start.logins);
        const double sent = cpuSeconds();
        const double sentWall = wallSeconds();
        VaultSync::Merge merge = VaultSync::reconcile(records.eligible, inputs.baseline, inputs.remote, key, inputs.vaultID);
        const double back = cpuSeconds();
        const double backWall = wallSeconds();
        QList<Login> list = records.importing(merge.result.records);
        const double applying = cpuSeconds();
        const double applyingWall = wallSeconds();
        bench::finishNow(vault.applySync(list, start.revision));
        const double end = cpuSeconds();
        const double endWall = wallSeconds();
        mainSeconds += (sent - begin) + (end - back);
        vaultSeconds += (started - begin) + (end - applying);
        mainWall += (sentWall - beginWall) + (endWall - backWall);
        vaultWall += (startedWall - beginWall) + (endWall - applyingWall);
        merged = list.size();
        state.PauseTiming();
        if (vault.summaries().size() != merged) state.SkipWithError("the merged list was not taken");
        for (Login& l : list) l.wipe();
        for (Login& l : start.logins) l.wipe();
        for (SyncLogin& r : merge.result.records) r.wipe();
        records.wipe();
        vault.lock();
        state.ResumeTiming();
    }
    state.counters["main_ms"] = benchmark::Counter(mainSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["vault_ms"] = benchmark::Counter(vaultSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["main_wall_ms"] = benchmark::Counter(mainWall * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["vault_wall_ms"] = benchmark::Counter(vaultWall * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["logins"] = static_cast<double>(merged);
}
BENCHMARK(BM_SyncRunTenThousand)->Unit(benchmark::kMillisecond);

static void BM_MergeTenThousand(benchmark::State& state) {
    const bench::MergeInputs inputs;
    const QByteArray key = bench::benchKey();
    qsizetype merged = 0;
    for (auto _ : state) {
        const VaultSync::Merge merge =
            VaultSync::reconcile(inputs.local, inputs.baseline, inputs.remote, key, inputs.vaultID);
        merged = merge.result.records.size();
        benchmark::DoNotOptimize(merge.upload);
    }
    state.counters["records"] = static_cast<double>(merged);
}
BENCHMARK(BM_MergeTenThousand)->Unit(benchmark::kMillisecond);

static void BM_SnapshotEncodeTenThousand(benchmark::State& state) {
    const QList<SyncLogin> records = bench::sampleRecords();
    const SyncSnapshot snapshot{VaultSync::formatFor(records), QUuid::createUuid(), records};
    for (auto _ : state) benchmark::DoNotOptimize(SyncJson::encodeSnapshot(snapshot).size());
}
BENCHMARK(BM_SnapshotEncodeTenThousand)->Unit(benchmark::kMillisecond);

static void BM_SnapshotDecodeTenThousand(benchmark::State& state) {
    const QList<SyncLogin> records = bench::sampleRecords();
    const QByteArray json = SyncJson::encodeSnapshot(SyncSnapshot{VaultSync::formatFor(records), QUuid::createUuid(), records});
    for (auto _ : state) benchmark::DoNotOptimize(SyncJson::decodeSnapshot(json).records.size());
}
BENCHMARK(BM_SnapshotDecodeTenThousand)->Unit(benchmark::kMillisecond);

static void BM_FingerprintTenThousand(benchmark::State& state) {
    const QList<SyncLogin> records = bench::sampleRecords();
    const crypto::SecureBytes baseKey = VaultSync::baselineKey(bench::benchKey());
    for (auto _ : state) {
        VaultSync::Fingerprints prints(baseKey.bytes());
        SyncBaseline baseline;
        for (const SyncLogin& r : records) baseline.insert(r.id, prints.textOf(r));
        benchmark::DoNotOptimize(baseline.size());
    }
}
BENCHMARK(BM_FingerprintTenThousand)->Unit(benchmark::kMillisecond);

// The record check every local and remote list passes before a merge.
static void BM_IndexTenThousand(benchmark::State& state) {
    const QList<SyncLogin> records = bench::sampleRecords();
    for (auto _ : state) benchmark::DoNotOptimize(VaultSync::index(records).size());
}
BENCHMARK(BM_IndexTenThousand)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
