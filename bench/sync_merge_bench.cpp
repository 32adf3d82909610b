// The sync engine's work for 10,000 records: the three-way merge of a run (open, decode, check,
// merge, fingerprint, encode, seal), and its larger parts on their own.
#include "sync_bench_data.h"

#include <benchmark/benchmark.h>

using namespace kv;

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
