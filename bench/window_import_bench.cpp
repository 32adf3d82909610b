// A 20 MB CSV file imported into an open window over 10,000 logins, as the program does it: the
// rows read on the work pool, handed to the window's model, imported by the vault (its bulk work
// on the pool), and the login list, its view and the rest of the window taking the new list. The
// window stays shown throughout. Reported: the CPU time of it all, and main_max_ms, the longest
// time the main thread spent on one event (the window cannot answer while it does), over all
// rounds, in its CPU time (main_max_wall_ms: in wall time).
#include "import_bench_data.h"
#include "main_thread_timing.h"
#include "vault_bench_data.h"

#include "design/motion.h"
#include "design/theme.h"
#include "platform/clipboard.h"
#include "platform/desktop_settings.h"
#include "platform/keychain.h"
#include "platform/user_defaults.h"
#include "platform/work_pool.h"
#include "vault/vault_keychain.h"
#include "window/logins/login_list_model.h"
#include "window/logins/login_list_view.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <malloc.h>
#include <memory>

using namespace kv;

namespace {

using bench::seconds;
using TimedApplication = bench::TimedApplication<QApplication>;

TimedApplication* g_app = nullptr;

// The open window's list over a vault of 10,000 logins that does its bulk work on a pool.
struct OpenWindow {
    OpenWindow()
        : vault(sample.store, sample.owner, pool, VaultLimits::reauthenticateAfter, Clock::system(), sample.device),
          desktop(DesktopSettings::Values{DesktopSettings::ColorScheme::Light, true, false}), motion(Clock::system(), Scheduler::system()), theme(desktop, motion),
          defaults(home.filePath(QStringLiteral("settings.json")), Clock::system()),
          clipboard(QGuiApplication::clipboard(), Scheduler::system()),
          model(vault, VaultModel::AfterUnlock(),
                VaultModelNeeds{.clipboard = clipboard,
                                   .scheduler = Scheduler::system(),
                                   .defaults = defaults,
                                   .device = sample.device,
                                   .play = {},
                                   .breachTransport = {},
                                   .announcer = nullptr,
                                   .attachIconCache = {}}),
          keychain(std::make_shared<bench::NoKeychain>(), nullptr, {}),
          needs{.defaults = defaults, .device = sample.device, .theme = theme, .scheduler = Scheduler::system(), .play = {},
                   .announcer = nullptr, .icons = nullptr, .strings = Strings::defaultBundle()},
          view(model, vault, keychain, needs) {
        m_previousTheme = Theme::setApplicationTheme(&theme);
        record = sample.store.data;
        bench::unlockNow(vault);
        view.setStage(VaultView::Stage{.arrived = true, .opening = true, .diving = true, .ajar = true,
                                       .closing = false, .leaving = false, .run = 1, .inside = true, .formed = true});
        rows = std::make_unique<LoginListModel>(vault, model);
        list = std::make_unique<LoginListView>(view, *rows);
        list->resize(900, 640);
        list->setAttribute(Qt::WA_DontShowOnScreen);
        list->show();
    }
    ~OpenWindow() {
        list.reset();
        rows.reset();
        Theme::setApplicationTheme(m_previousTheme);
    }

    Theme* m_previousTheme = nullptr;
    bench::SampleVault sample;
    WorkPool pool;
    Vault vault;
    std::optional<QByteArray> record;
    QTemporaryDir home;
    DesktopSettings desktop;
    MotionTime motion;
    Theme theme;
    UserDefaults defaults;
    Clipboard clipboard;
    VaultModel model;
    VaultKeychain keychain;
    VaultViewNeeds needs;
    VaultView view;
    std::unique_ptr<LoginListModel> rows;
    std::unique_ptr<LoginListView> list;
};

QCoro::Task<void> importFile(WorkPool& pool, VaultModel& model, QByteArray bytes) {
    std::function<QList<LoginImport::Row>()> read = [file = std::move(bytes)]() mutable {
        return LoginImport::rowsFromUtf8(std::move(file));
    };
    QList<LoginImport::Row> rows = co_await pool.run<QList<LoginImport::Row>>(std::move(read));
    model.importRows(std::move(rows));
}

void BM_ImportFileIntoOpenWindow(benchmark::State& state) {
    const QByteArray file = bench::csvExport();
    OpenWindow open;
    bench::Stretch longest;
    qsizetype shown = 0;
    for (auto _ : state) {
        QByteArray bytes(file.constData(), file.size());
        const qsizetype before = open.vault.summaries().size();
        g_app->longest = {};
        const double cpu = seconds(CLOCK_PROCESS_CPUTIME_ID);
        const bench::StretchClock start;
        auto reading = importFile(open.pool, open.model, std::move(bytes));
        longest.take(start.stop());
        // Blocks between events: the main thread spends no time but on them.
        while (open.vault.summaries().size() == before || open.model.notice().isEmpty())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents(); // whatever the new list set off
        state.SetIterationTime(seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu);
        longest.take(g_app->longest);
        shown = open.rows->rowCount();
        // Back to the 10,000 logins for the next round.
        open.vault.lock();
        open.sample.store.data = open.record;
        malloc_trim(0);
        bench::unlockNow(open.vault);
    }
    state.counters["main_max_ms"] = longest.cpu * 1e3;
    state.counters["main_max_wall_ms"] = longest.wall * 1e3;
    state.counters["rows_shown"] = static_cast<double>(shown);
}

} // namespace

BENCHMARK(BM_ImportFileIntoOpenWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TimedApplication app(argc, argv);
    g_app = &app;
    kv::DesktopSettings desktop{kv::DesktopSettings::Values{}};
    kv::MotionTime motion(kv::Clock::system(), kv::Scheduler::system());
    kv::Theme theme(desktop, motion);
    kv::Theme::setApplicationTheme(&theme);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kv::Theme::setApplicationTheme(nullptr);
    return 0;
}
