// A whole file import as the program does it, into a vault of 10,000 logins: the file's bytes read
// into rows on the work pool, then the rows imported, their checking, ordering and encoding on the
// pool too; the main thread hands over, writes the record and publishes. Reported in CPU time of
// all threads, with counters: main_max_ms, the longest time the main thread spent on one event
// (or on the start, up to the first wait), over all rounds, in its CPU time (main_max_wall_ms:
// in wall time); rows, the rows read.
#include "import_bench_data.h"
#include "main_thread_timing.h"
#include "vault_bench_data.h"

#include "platform/work_pool.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <malloc.h>

using namespace kv;

namespace {

using bench::seconds;
using TimedApplication = bench::TimedApplication<QCoreApplication>;

TimedApplication* g_app = nullptr;

QCoro::Task<Vault::ImportCounts> importFile(WorkPool& pool, Vault& vault, QByteArray bytes, qsizetype& rowCount) {
    std::function<QList<LoginImport::Row>()> read = [file = std::move(bytes)]() mutable {
        return LoginImport::rowsFromUtf8(std::move(file));
    };
    QList<LoginImport::Row> rows = co_await pool.run<QList<LoginImport::Row>>(std::move(read));
    rowCount = rows.size();
    // Handed over whole, as the window does: the vault wipes them off the main thread.
    co_return co_await vault.importCounting(std::move(rows));
}

void BM_ImportFileIntoTenThousand(benchmark::State& state) {
    const QByteArray file = bench::csvExport();
    WorkPool pool;
    bench::SampleVault sample;
    const std::optional<QByteArray> record = sample.store.data;
    Vault vault(sample.store, sample.owner, pool, VaultLimits::reauthenticateAfter, Clock::system(), sample.device);
    qsizetype rows = 0;
    qsizetype imported = 0;
    bench::Stretch longest;
    for (auto _ : state) {
        sample.store.data = record;
        bench::unlockNow(vault);
        QByteArray bytes(file.constData(), file.size());
        g_app->longest = {};
        const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
        bool done = false;
        const bench::StretchClock start;
        [](WorkPool& p, Vault& v, QByteArray b, qsizetype& r, qsizetype& n, bool& finished) -> QCoro::Task<void> {
            n = (co_await importFile(p, v, std::move(b), r)).logins;
            finished = true;
        }(pool, vault, std::move(bytes), rows, imported, done);
        longest.take(start.stop());
        // Blocks between events: the main thread spends no time but on them.
        while (!done) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
        longest.take(g_app->longest);
        if (imported == 0) state.SkipWithError("nothing imported");
        vault.lock();
        // The lock freed hundreds of thousands of small blocks; the allocator gathers them up
        // now, not at some large release inside the next round.
        malloc_trim(0);
    }
    state.counters["main_max_ms"] = longest.cpu * 1e3;
    state.counters["main_max_wall_ms"] = longest.wall * 1e3;
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["imported"] = static_cast<double>(imported);
}

} // namespace

BENCHMARK(BM_ImportFileIntoTenThousand)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    TimedApplication app(argc, argv);
    g_app = &app;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
