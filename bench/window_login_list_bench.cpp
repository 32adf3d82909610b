// Painting the vault window's login list over 10,000 logins: one visible page at 900 × 640, at
// rest and while scrolling page by page (rows never painted before, their tiles made afresh).
#include "main_thread_timing.h"
#include "vault_bench_data.h"

#include "design/motion.h"
#include "design/theme.h"
#include "platform/clipboard.h"
#include "platform/desktop_settings.h"
#include "platform/keychain.h"
#include "platform/user_defaults.h"
#include "vault/vault_keychain.h"
#include "window/logins/login_list_model.h"
#include "window/logins/login_list_view.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace kv;

namespace {

// The list as the open window shows it: formed, over an unlocked vault of 10,000 logins, with
// lettered tiles (no icon fetching) and motion reduced so rows stand in place.
struct OpenList {
    OpenList()
        : desktop(DesktopSettings::Values{DesktopSettings::ColorScheme::Light, true, false}), motion(Clock::system(), Scheduler::system()), theme(desktop, motion),
          defaults(home.filePath(QStringLiteral("settings.json")), Clock::system()), clipboard(QGuiApplication::clipboard(), Scheduler::system()),
          model(sample.vault, VaultModel::AfterUnlock(),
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
          view(model, sample.vault, keychain, needs) {
        m_previousTheme = Theme::setApplicationTheme(&theme);
        bench::unlockNow(sample.vault);
        view.setStage(VaultView::Stage{.arrived = true, .opening = true, .diving = true, .ajar = true,
                                       .closing = false, .leaving = false, .run = 1, .inside = true, .formed = true});
        rows = std::make_unique<LoginListModel>(sample.vault, model);
        list = std::make_unique<LoginListView>(view, *rows);
        list->resize(900, 640);
        list->setAttribute(Qt::WA_DontShowOnScreen);
        list->show();
        model.setSelection(sample.vault.summaries().at(2).id);
        image = QImage(list->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    }
    ~OpenList() {
        list.reset();
        rows.reset();
        Theme::setApplicationTheme(m_previousTheme);
    }

    void paint() {
        image.fill(Qt::transparent);
        list->viewport()->render(&image);
    }

    Theme* m_previousTheme = nullptr;
    bench::SampleVault sample;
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
    QImage image;
};

} // namespace

// A page of rows repainted (the pointer moving over them, a selection changing).
static void BM_LoginListPageRepaint(benchmark::State& state) {
    OpenList open;
    open.paint();
    for (auto _ : state) open.paint();
    state.counters["rows"] = double(open.list->height() / open.list->delegate().rowHeight());
}
BENCHMARK(BM_LoginListPageRepaint)->Unit(benchmark::kMillisecond);

// A page further down each time: rows (and their tiles) never painted before.
static void BM_LoginListScrollPage(benchmark::State& state) {
    OpenList open;
    open.paint();
    QScrollBar* bar = open.list->verticalScrollBar();
    for (auto _ : state) {
        const int next = bar->value() + open.list->viewport()->height();
        bar->setValue(next > bar->maximum() ? 0 : next);
        open.paint();
    }
}
BENCHMARK(BM_LoginListScrollPage)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // What the program's start-up sets: the application's theme.
    kv::DesktopSettings desktop{kv::DesktopSettings::Values{}};
    kv::MotionTime motion(kv::Clock::system(), kv::Scheduler::system());
    kv::Theme theme(desktop, motion);
    kv::Theme::setApplicationTheme(&theme);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kv::Theme::setApplicationTheme(nullptr);
    return 0;
}
