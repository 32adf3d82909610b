// The program: makes the process-wide objects once, hands them to the application delegate and
// runs the event loop. A second launch in the same session shows the first one's window.

#include "design/design_services.h"
#include "design/motion.h"
#include "design/preferences.h"
#include "design/secret_text_guard.h"
#include "design/vault_window_system.h"
#include "platform/app_paths.h"
#include "platform/device_locale.h"
#include "platform/pam_evaluator.h"
#include "platform/platform_services.h"
#include "platform/screen_reader_status.h"
#include "platform/session_events.h"
#include "shell/app_delegate.h"
#include "shell/program_icons.h"
#include "shell/qt_translations.h"
#include "shell/quit_signals.h"
#include "shell/single_instance.h"
#include "shell/tray_host.h"
#include "shell/tray_platform.h"
#include "sound/sound_services.h"
#include "sync/sync_connection.h"
#include "text/copy.h"
#include "vault/device_owner.h"
#include "vault/vault_keychain.h"
#include "window/model/accessible_announcer.h"

#include <QApplication>
#include <QDBusConnection>
#include <QScreen>

#include <memory>

int main(int argc, char* argv[]) {
    kv::TrayPlatform::chooseForTray();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kestravond-password"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kestravond Password"));
    QApplication::setDesktopFileName(QStringLiteral("com.kestravond.Password"));
    QApplication::setApplicationVersion(QStringLiteral(KV_VERSION));
    // The tray keeps the program running while the window is closed; without a tray the
    // delegate quits itself when the window closes.
    QApplication::setQuitOnLastWindowClosed(false);

    kv::SingleInstance instance(QDBusConnection::sessionBus());
    if (!instance.claim()) return 0;
    // Before any field exists: what is typed into a hidden field never reaches accessibility
    // clients as text.
    kv::SecretTextGuard::install();

    // The process-wide objects, made once, lowest layer first.
    kv::PlatformServices platform(kv::Clock::system(), kv::Scheduler::system());
    kv::SoundServices sound(platform.defaults(), platform.clock(), platform.scheduler());
    kv::DesignServices design(platform.desktopSettings(), platform.defaults(), sound.feedback(), platform.clock(),
                              platform.scheduler());
    // Animations step once per refresh of the screen: frames past its rate are drawn for nobody.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        design.motion().setFrame(kv::MotionTime::frameFor(screen->refreshRate()));
    kv::DeviceLocale device(kv::DeviceLocale::fromEnvironment());
    kv::Copy copy(platform.defaults(), device);
    kv::QtTranslations qtTexts(copy);
    kv::SessionEvents session;
    kv::ScreenReaderStatus screenReader(QDBusConnection::sessionBus());
    kv::AccessibleAnnouncer announcer(screenReader);
    kv::ProgramIcons icons(kv::AppPaths::cache() + QStringLiteral("/icons"), platform.clock(), platform.scheduler());
    kv::TrayHost tray(QDBusConnection::sessionBus(), platform.desktopSettings());

    kv::AppDelegateNeeds needs{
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
        .breachTransport = kv::BreachCheck::live(platform.scheduler()),
        .strings = {},
    };
    kv::AppParts parts;
    parts.tray = &tray;
    parts.makeKeychain = [&copy, &design](kv::VaultWindowFunction window) {
        auto owner = std::make_shared<kv::DeviceOwner>(
            kv::DeviceOwner::KeychainItems::ownerProtected, std::move(window),
            kv::DeviceOwner::systemEvaluation(kv::PamEvaluator(),
                                              kv::WidgetVaultWindowSystem::promptDialog(design.theme())),
            kv::WidgetVaultWindowSystem::make(), copy);
        return std::make_unique<kv::VaultKeychain>(std::move(owner), &kv::SyncConnection::checkStored);
    };

    kv::AppDelegate delegate(std::move(needs), std::move(parts));
    QObject::connect(&instance, &kv::SingleInstance::showRequested, &delegate, &kv::AppDelegate::openVault);
    kv::QuitSignals signals_;
    QObject::connect(&signals_, &kv::QuitSignals::quitRequested, &delegate, &kv::AppDelegate::requestQuit);

    delegate.launch();
    const int status = QApplication::exec();
    // Work still running on the pool finishes before the objects it reads go away.
    platform.shutDown();
    return status;
}
