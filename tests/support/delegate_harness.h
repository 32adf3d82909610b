#pragma once

// What the program's start-up makes before it launches the application delegate, for tests
// that launch one: settings in a folder of the test's, a virtual clock, sound captured to a
// file, the clipboard, a theme over fixed desktop settings, and a keyring in memory. Header
// only: the tests that include it link the shell.

#include "design/motion.h"
#include "design/preferences.h"
#include "design/theme.h"
#include "platform/audio_out.h"
#include "platform/clipboard.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "platform/work_pool.h"
#include "shell/app_delegate.h"
#include "sound/vault_feedback.h"
#include "support/fake_vault_window.h"
#include "support/memory_keychain.h"
#include "support/virtual_time.h"
#include "sync/sync_connection.h"
#include "text/copy.h"
#include "vault/device_owner.h"
#include "vault/vault_keychain.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

namespace kv::test {

// A folder of the test's own, made before the harness: a fixture's first base.
struct HarnessFolder {
    QTemporaryDir dir;
};

class DelegateHarness {
public:
    // folder: where the sound capture and clips go; settingsPath: the settings file (in folder
    // when empty); desktopValues: the desktop's colour scheme, motion and contrast wishes.
    explicit DelegateHarness(const QString& folder, const QString& settingsPath = {},
                             DesktopSettings::Values desktopValues = {})
        : defaults(settingsPath.isEmpty() ? folder + QStringLiteral("/settings.json") : settingsPath, Clock::system()),
          desktop(desktopValues) {
        out = std::make_unique<AudioOut>(AudioOut::Target::capture(folder + QStringLiteral("/capture.wav")),
                                         VaultFeedback::kVoiceCount, clock, scheduler);
        feedback = std::make_unique<VaultFeedback>(*out, clock, scheduler, defaults, folder + QStringLiteral("/clips"));
        preferences = std::make_unique<Preferences>(theme, *feedback, defaults);
    }
    ~DelegateHarness() {
        // As the program quits: the work handed out ends before the parts it reads go.
        pool.drain();
        app.reset();
        QGuiApplication::clipboard()->clear();
    }
    DelegateHarness(const DelegateHarness&) = delete;
    DelegateHarness& operator=(const DelegateHarness&) = delete;

    // A desktop with a tray, the window always in front, no file chosen, every address opened,
    // and an owner check that passes at once over a stand-in window (onOwnerCheck hears each).
    // A test replaces the parts it watches.
    AppParts standardParts(std::function<void()> onOwnerCheck = {}) {
        AppParts parts;
        parts.makeKeychain = [this, onOwnerCheck = std::move(onOwnerCheck)](VaultWindowFunction) {
            auto owner = std::make_shared<DeviceOwner>(
                DeviceOwner::KeychainItems::ownerProtected, fakeWindow.function(),
                [onOwnerCheck](OwnerEvaluation) -> QCoro::Task<bool> {
                    if (onOwnerCheck) onOwnerCheck();
                    co_return true;
                },
                FakeVaultWindowSystem::make(), copy);
            return std::make_unique<VaultKeychain>(memory, std::move(owner), &SyncConnection::checkStored);
        };
        parts.showTray = [] { return true; };
        parts.chooseFile = [](QWidget*) { return std::optional<QString>(); };
        parts.openUrl = [](const QUrl&, std::function<void(bool)> done) { done(true); };
        parts.quitApplication = [] {};
        parts.isKeyWindow = [](QWidget*) { return true; };
        return parts;
    }

    AppDelegate& launch(AppParts parts) {
        app = std::make_unique<AppDelegate>(AppDelegateNeeds{defaults, device, board, *feedback, theme, *preferences, copy, pool,
                                                        clock, scheduler, nullptr, nullptr, nullptr, {}, {}, {}, {}},
                                            std::move(parts));
        app->launch();
        return *app;
    }

    VirtualClock clock;
    VirtualScheduler scheduler{clock};
    UserDefaults defaults;
    // The session's languages unless a test sets others.
    DeviceLocale device{DeviceLocale::fromEnvironment()};
    Clipboard board{QGuiApplication::clipboard(), scheduler};
    DesktopSettings desktop;
    MotionTime motion{clock, scheduler};
    Theme theme{desktop, motion};
    Copy copy{defaults, device};
    WorkPool pool{1};
    std::unique_ptr<AudioOut> out;
    std::unique_ptr<VaultFeedback> feedback;
    std::unique_ptr<Preferences> preferences;
    std::shared_ptr<MemoryKeychain> memory = std::make_shared<MemoryKeychain>();
    FakeVaultWindow fakeWindow;
    std::unique_ptr<AppDelegate> app;
};

} // namespace kv::test
