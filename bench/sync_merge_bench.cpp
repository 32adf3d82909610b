// The sync engine's work for 10,000 records: the three-way merge of a run (open, decode, check,
// merge, fingerprint, encode, seal), and its larger parts on their own; and a whole run as far as
// this computer goes: the vault's hand-over around the merge, as the sync panel does it.
#include "main_thread_timing.h"
#include "sync_bench_data.h"
#include "vault_bench_data.h"

#include "platform/work_pool.h"
#include "sync/sync_records.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <optional>

using namespace kv;

namespace {

using bench::seconds;
using TimedApplication = bench::TimedApplication<QCoreApplication>;

TimedApplication* g_app = nullptr;

// Runs a task to its end, the main thread blocking between events as the program's does.
template <typename T>
T runToEnd(QCoro::Task<T> task) {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    [](QCoro::Task<T> t, std::optional<T>& out, std::exception_ptr& failed, bool& finished) -> QCoro::Task<void> {
        try {
            out.emplace(co_await std::move(t));
        } catch (...) {
            failed = std::current_exception();
        }
        finished = true;
    }(std::move(task), value, error, done);
    while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    if (error) std::rethrow_exception(error);
    return std::move(*value);
}

void runToEnd(QCoro::Task<void> task) {
    runToEnd([](QCoro::Task<void> t) -> QCoro::Task<bool> {
        co_await std::move(t);
        co_return true;
    }(std::move(task)));
}

// One run as the sync panel makes it: the vault's logins, the records to send made on the pool,
// the merge on the pool, the merged records turned back into logins on the pool, then applySync,
// which checks, orders and writes them out on the pool and publishes them here. vaultSeconds
// gathers the main thread's time in beginSync and applySync.
QCoro::Task<qsizetype> syncRun(WorkPool& pool, Vault& vault, const bench::MergeInputs& inputs, const QByteArray& key,
                               double& vaultSeconds) {
    double at = seconds(CLOCK_THREAD_CPUTIME_ID);
    QCoro::Task<Vault::SyncStart> beginning = vault.beginSync();
    Vault::SyncStart start = co_await std::move(beginning);
    vaultSeconds += seconds(CLOCK_THREAD_CPUTIME_ID) - at;
    const QList<Login>* logins = &start.logins;
    std::function<SyncRecords()> split = [logins] { return SyncRecords(*logins); };
    SyncRecords records = co_await pool.run<SyncRecords>(std::move(split));
    const SyncRecords* sending = &records;
    std::function<VaultSync::Merge()> merging = [sending, &inputs, &key] {
        return VaultSync::reconcile(sending->eligible, inputs.baseline, inputs.remote, key, inputs.vaultID,
                                    &crypto::randomBytes, VaultSync::LocalRecords::checked);
    };
    VaultSync::Merge merge = co_await pool.run<VaultSync::Merge>(std::move(merging));
    const QList<SyncLogin>* merged = &merge.result.records;
    std::function<QList<Login>()> back = [sending, merged] { return sending->importing(*merged); };
    QList<Login> list = co_await pool.run<QList<Login>>(std::move(back));
    at = seconds(CLOCK_THREAD_CPUTIME_ID);
    {
        // Gone before the wiping below, as in the panel: its copy of the list would make the
        // wiping copy every login first.
        QCoro::Task<void> applying = vault.applySync(list, start.revision);
        co_await std::move(applying);
    }
    vaultSeconds += seconds(CLOCK_THREAD_CPUTIME_ID) - at;
    const qsizetype count = list.size();
    wipeLogins(list);
    wipeLogins(start.logins);
    for (SyncLogin& r : merge.result.records) r.wipe();
    records.wipe();
    co_return count;
}

} // namespace

// beginSync and the records to send, the merge, then the merged list back to logins and
// applySync, which writes and publishes it; the destination's own time (file or network) left
// out. Reported in CPU time of all threads, from beginSync until the merged logins are
// published. Counters: main_ms, the main thread's share of that, which is the hand-over's part
// on it; vault_ms, of which beginSync and applySync; main_max_ms, the longest the main thread
// spent on one event (or on the start, up to the first wait), over all rounds; main_wall_ms and
// main_max_wall_ms, the same two on the clock; wall_ms, the run from start to end.
static void BM_SyncRunTenThousand(benchmark::State& state) {
    const bench::MergeInputs inputs;
    const QByteArray key = bench::benchKey();
    QList<Login> logins;
    for (const SyncLogin& r : inputs.local)
        logins << Login{r.id, r.host, r.username, r.password, r.email, r.name, std::nullopt, r.notes, r.oneTimeCode};
    const DeviceLocale device({{}, QStringLiteral("en_US")});
    bench::MemoryStore store(
        VaultRecord::encode(VaultRecord::File{1, VaultOrder::ordered(logins, bench::collation()), std::nullopt}));
    const std::optional<QByteArray> record = store.data;
    bench::AgreeingOwner owner;
    WorkPool pool;
    Vault vault(store, owner, pool, VaultLimits::reauthenticateAfter, Clock::system(), device);
    double mainSeconds = 0;
    double vaultSeconds = 0;
    double wallSeconds = 0;
    double mainWall = 0;
    bench::Stretch longest;
    qsizetype merged = 0;
    for (auto _ : state) {
        store.data = record;
        runToEnd(vault.unlock());
        g_app->longest = {};
        const bench::Stretch handled = g_app->spent;
        const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
        const double wall = seconds(CLOCK_MONOTONIC);
        const double main = seconds(CLOCK_THREAD_CPUTIME_ID);
        const bench::StretchClock first;
        QCoro::Task<qsizetype> running = syncRun(pool, vault, inputs, key, vaultSeconds);
        const bench::Stretch started = first.stop();
        longest.take(started);
        merged = runToEnd(std::move(running));
        mainSeconds += seconds(CLOCK_THREAD_CPUTIME_ID) - main;
        wallSeconds += seconds(CLOCK_MONOTONIC) - wall;
        state.SetIterationTime(seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
        longest.take(g_app->longest);
        mainWall += started.wall + (g_app->spent.wall - handled.wall);
        if (vault.summaries().size() != merged) state.SkipWithError("the merged list was not taken");
        vault.lock();
    }
    state.counters["main_ms"] = benchmark::Counter(mainSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["vault_ms"] = benchmark::Counter(vaultSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["wall_ms"] = benchmark::Counter(wallSeconds * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["main_wall_ms"] = benchmark::Counter(mainWall * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["main_max_ms"] = longest.cpu * 1e3;
    state.counters["main_max_wall_ms"] = longest.wall * 1e3;
    state.counters["logins"] = static_cast<double>(merged);
}
BENCHMARK(BM_SyncRunTenThousand)->UseManualTime()->Unit(benchmark::kMillisecond);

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

int main(int argc, char** argv) {
    TimedApplication app(argc, argv);
    g_app = &app;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
