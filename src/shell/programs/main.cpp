// The program: makes the process-wide objects once, hands them to the application delegate and
// runs the event loop. A second launch in the same session shows the first one's window.

#include "design/icons/painted_icon_tiles.h"
#include "design/mac_preferences.h"
#include "design/theme.h"
#include "design/vault_window_system.h"
#include "icons/mac_icon_disk.h"
#include "icons/website_icon_memo.h"
#include "icons/website_icon_policy.h"
#include "platform/clipboard.h"
#include "platform/desktop_settings.h"
#include "platform/pam_evaluator.h"
#include "platform/screen_reader_status.h"
#include "platform/session_events.h"
#include "platform/user_defaults.h"
#include "shell/app_delegate.h"
#include "shell/quit_signals.h"
#include "shell/single_instance.h"
#include "shell/tray_host.h"
#include "shell/tray_platform.h"
#include "sound/vault_feedback.h"
#include "sync/mac_sync_connection.h"
#include "vault/device_owner.h"
#include "vault/mac_vault_keychain.h"
#include "window/accessible_announcer.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QThreadPool>

#include <memory>

namespace {

// $XDG_CACHE_HOME/Kestravond/icons, ~/.cache/Kestravond/icons when unset.
QString iconFolder() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/Kestravond/icons");
}

} // namespace

int main(int argc, char* argv[]) {
    kv::TrayPlatform::chooseForTray();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestravond-password"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestravond Password"));
    QApplication::setDesktopFileName(QStringLiteral("com.kestravond.Password"));
    // The tray keeps the program running while the window is closed; without a tray the
    // delegate quits itself when the window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    kv::SingleInstance instance(QDBusConnection::sessionBus());
    if (!instance.claim()) return 0;

    // The process-wide objects, made once.
    kv::UserDefaults& defaults = kv::UserDefaults::standard();
    kv::Clipboard& clipboard = kv::Clipboard::shared();
    kv::VaultFeedback& feedback = kv::VaultFeedback::shared();
    kv::DesktopSettings& desktop = kv::DesktopSettings::session();
    kv::Theme theme(desktop);
    kv::Theme::setCurrent(&theme);
    kv::MacPreferences::setAudioSink(&feedback);
    kv::SessionEvents session;
    kv::ScreenReaderStatus screenReader(QDBusConnection::sessionBus());
    kv::AccessibleAnnouncer announcer(screenReader);
    const kv::WebsiteIconPolicy& policy = kv::WebsiteIconPolicy::bundled();
    kv::PaintedIconTiles tiles([&policy](const QString& host) { return policy.registrable(host); });
    kv::WebsiteIconMemo iconMemo(tiles);
    kv::MacIconDisk iconDisk(iconFolder(), kv::Clock::system());
    kv::TrayHost tray(QDBusConnection::sessionBus(), desktop);

    kv::AppServices services{defaults, clipboard, feedback, theme, *QThreadPool::globalInstance(),
                             kv::Clock::system(), kv::Scheduler::system(), &session, &announcer,
                             &iconMemo, &iconDisk, kv::BreachCheck::live()};
    kv::AppParts parts;
    parts.tray = &tray;
    parts.makeKeychain = [](kv::VaultWindowFunction window) {
        auto owner = std::make_shared<kv::DeviceOwner>(
            true, std::move(window),
            kv::DeviceOwner::systemEvaluation(kv::PamEvaluator(), kv::WidgetVaultWindowSystem::promptDialog()),
            kv::WidgetVaultWindowSystem::make());
        return std::make_unique<kv::MacVaultKeychain>(std::move(owner), &kv::MacSyncConnection::checkStored);
    };

    kv::AppDelegate delegate(std::move(services), std::move(parts));
    QObject::connect(&instance, &kv::SingleInstance::showRequested, &delegate, &kv::AppDelegate::openVault);
    kv::QuitSignals signals_;
    QObject::connect(&signals_, &kv::QuitSignals::quitRequested, &delegate, &kv::AppDelegate::requestQuit);

    delegate.launch();
    const int status = QApplication::exec();
    // Work still running on the pool finishes before the objects it reads go away.
    QThreadPool::globalInstance()->waitForDone();
    return status;
}
