// Resident memory of the program after the owner unlocks a vault of 10,000 logins: the
// process-wide objects, the application delegate, its keyring wrapper, vault, model, tray panel
// and vault window, built as the program's main() builds them, over a keyring held in memory
// and an owner check that passes at once, on the offscreen platform (QT_QPA_PLATFORM picks
// another) with no session or system bus. Reported once per process (memory does not go back to where it was):
//   baseline_MB  the process before anything was built (libraries loaded, no application yet)
//   total_MB     the whole process once the unlocked window has painted its list and settled
//   added_MB     total_MB - baseline_MB
// Run it three times and take the median; --benchmark_repetitions would measure a warm heap.
#include "vault_bench_data.h"

#include "design/design_services.h"
#include "design/vault_window_system.h"
#include "platform/app_paths.h"
#include "platform/platform_services.h"
#include "platform/screen_reader_status.h"
#include "platform/session_events.h"
#include "shell/app_delegate.h"
#include "shell/program_icons.h"
#include "shell/qt_translations.h"
#include "shell/tray_host.h"
#include "sound/sound_services.h"
#include "sync/sync_connection.h"
#include "text/copy.h"
#include "vault/device_owner.h"
#include "vault/vault_keychain.h"
#include "vault/vault.h"
#include "window/model/accessible_announcer.h"
#include "window/logins/login_list_view.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <sys/stat.h>
#include <map>
#include <memory>
#include <tuple>

using namespace kv;

namespace {

// VmRSS of this process, in MB (from /proc/self/status, which counts in kB).
double residentMB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("VmRSS:")) continue;
        return line.mid(6).trimmed().split(' ').constFirst().toDouble() / 1024.0;
    }
    return -1;
}

double g_baselineMB = 0;

// The desktop keyring held in memory: items by kind, service, account and access group.
class MemoryKeychain : public Keychain {
public:
    KeychainStatus contains(const KeychainQuery& q) override {
        return items.count(key(q)) ? KeychainStatus::success : KeychainStatus::itemNotFound;
    }
    KeychainCopy copy(const KeychainQuery& q) override {
        auto found = items.find(key(q));
        if (found == items.end()) return {KeychainStatus::itemNotFound, {}, {}};
        return {KeychainStatus::success, found->second.first, found->second.second};
    }
    KeychainStatus add(const KeychainQuery& q, const KeychainNewItem& item) override {
        if (items.count(key(q))) return KeychainStatus::duplicateItem;
        items[key(q)] = {item.data, item.generic};
        return KeychainStatus::success;
    }
    KeychainStatus update(const KeychainQuery& q, const std::optional<QByteArray>& data,
                  const std::optional<QByteArray>& generic) override {
        auto found = items.find(key(q));
        if (found == items.end()) return KeychainStatus::itemNotFound;
        if (data) found->second.first = *data;
        if (generic) found->second.second = *generic;
        return KeychainStatus::success;
    }
    KeychainStatus remove(const KeychainQuery& q) override {
        return items.erase(key(q)) ? KeychainStatus::success : KeychainStatus::itemNotFound;
    }

private:
    using Key = std::tuple<int, QString, QString, QString>;
    static Key key(const KeychainQuery& q) { return {int(q.kind), q.service, q.account, q.accessGroup}; }
    std::map<Key, std::pair<QByteArray, std::optional<QByteArray>>> items;
};

// Runs the event loop until `done` answers true or `seconds` pass.
template <typename Done>
bool runUntil(Done done, int seconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > seconds * 1000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

} // namespace

static void BM_UnlockedVaultResidentMemory(benchmark::State& state) {
    for (auto _ : state) {
        // What main() builds, in its order.
        PlatformServices platform(Clock::system(), Scheduler::system());
        SoundServices sound(platform.defaults(), platform.clock(), platform.scheduler());
        DesignServices design(platform.desktopSettings(), platform.defaults(), sound.feedback(), platform.clock(),
                              platform.scheduler());
        // The locale the sample record is ordered for.
        const DeviceLocale device({{}, QStringLiteral("en_US")});
        Copy copy(platform.defaults(), device);
        QtTranslations qtTexts(copy);
        SessionEvents session;
        ScreenReaderStatus screenReader(QDBusConnection::sessionBus());
        AccessibleAnnouncer announcer(screenReader);
        ProgramIcons icons(AppPaths::cache() + QStringLiteral("/icons"), platform.clock(), platform.scheduler());
        TrayHost tray(QDBusConnection::sessionBus(), platform.desktopSettings());
        // A returning owner: the welcome tour is over, the window opens on the door. Website
        // icons are switched off so that nothing here contacts the 10,000 logins' websites;
        // their tiles are lettered, as for any login whose icon is not known yet.
        platform.defaults().setValue(QStringLiteral("passwordWelcomeCompleted.v1"), true);
        platform.defaults().setValue(QStringLiteral("vaultWebsiteIcons"), false);

        auto keyring = std::make_shared<MemoryKeychain>();
        AppDelegateNeeds needs{
            .defaults = platform.defaults(),
            .device = device,
            .clipboard = platform.clipboard(),
            .feedback = sound.feedback(),
            .theme = design.theme(),
            .preferences = design.preferences(),
            .copy = copy,
            .pool = platform.pool(),
            .clock = platform.clock(),
            .scheduler = platform.scheduler(),
            .session = &session,
            .announcer = &announcer,
            .icons = &icons.needs(),
            .iconCaches = icons.caches(),
            .attachIconCache = [&icons](const QByteArray& key) { icons.attach(key); },
            .breachTransport = {},
            .strings = {},
        };
        AppParts parts;
        // The tray's panel is built as where a tray exists (nothing shows it here).
        parts.tray = &tray;
        parts.showTray = [] { return true; };
        parts.makeKeychain = [&copy, keyring](VaultWindowFunction window) {
            auto owner = std::make_shared<DeviceOwner>(
                DeviceOwner::KeychainItems::ownerProtected, std::move(window), [](OwnerEvaluation) -> QCoro::Task<bool> { co_return true; },
                WidgetVaultWindowSystem::make(), copy);
            return std::make_unique<VaultKeychain>(keyring, std::move(owner), &SyncConnection::checkStored);
        };
        parts.quitApplication = [] {};
        parts.isKeyWindow = [](QWidget*) { return true; };

        AppDelegate delegate(std::move(needs), std::move(parts));
        // The saved vault, as the keyring holds it from an earlier version (the migrating store
        // reads it from there, as it does on a real owner's first unlock after an upgrade).
        delegate.keychain().vault.legacy.write(bench::SampleVault::record());
        delegate.launch();

        delegate.model().unlock();
        if (!runUntil([&] { return delegate.vault().isUnlocked(); }, 30)) {
            state.SkipWithError("the vault did not unlock");
            return;
        }
        // Settled: the list shows and has painted, and the door's motion is over.
        LoginListView* list = nullptr;
        bool painted = runUntil([&] {
            for (auto* view : delegate.vaultWindow()->findChildren<LoginListView*>())
                if (view->isVisible() && view->model() && view->model()->rowCount() > 0) list = view;
            return list != nullptr;
        }, 30);
        if (!painted) {
            state.SkipWithError("the login list did not show");
            return;
        }
        list->viewport()->repaint();
        runUntil([] { return false; }, 2);

        const double total = residentMB();
        state.counters["baseline_MB"] = g_baselineMB;
        state.counters["total_MB"] = total;
        state.counters["added_MB"] = total - g_baselineMB;
        state.counters["logins"] = double(delegate.vault().summaries().size());
        platform.shutDown();
    }
}
BENCHMARK(BM_UnlockedVaultResidentMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    g_baselineMB = residentMB();
    // A home of its own: nothing here reads or writes the real one, nor talks to its session.
    static char folder[] = "/tmp/kv-bench-memory-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    const QString root = QString::fromLocal8Bit(folder);
    for (const char* sub : {"home", "config", "data", "cache", "state", "run"})
        mkdir(qPrintable(root + QLatin1Char('/') + QLatin1String(sub)), 0700);
    setenv("HOME", qPrintable(root + QStringLiteral("/home")), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(root + QStringLiteral("/config")), 1);
    setenv("XDG_DATA_HOME", qPrintable(root + QStringLiteral("/data")), 1);
    setenv("XDG_CACHE_HOME", qPrintable(root + QStringLiteral("/cache")), 1);
    setenv("XDG_STATE_HOME", qPrintable(root + QStringLiteral("/state")), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(root + QStringLiteral("/run")), 1);
    setenv("DBUS_SESSION_BUS_ADDRESS", qPrintable(QStringLiteral("unix:path=") + root + QStringLiteral("/no-bus")), 1);
    setenv("DBUS_SYSTEM_BUS_ADDRESS", qPrintable(QStringLiteral("unix:path=") + root + QStringLiteral("/no-bus")), 1);
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int status = 0;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    QDir(root).removeRecursively();
    return status;
}
