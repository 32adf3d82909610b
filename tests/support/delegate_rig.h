#pragma once

// For the tests of the shell and above: the program's delegate over stand-ins. Header only, so
// that the support library itself builds on the platform layer alone.

#include "design/mac_preferences.h"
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
#include "sync/mac_sync_connection.h"
#include "text/mac_copy.h"
#include "vault/device_owner.h"
#include "vault/mac_vault_keychain.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace kv::test {

// The delegate's services on virtual time, its sound captured to a file, its keyring in memory
// behind a stand-in vault window, over the test application's clipboard; the test picks the
// parts and launches. Ends the delegate, then waits for its work, when it goes away.
class DelegateRig {
public:
    // settings: the settings file; empty: one in the rig's own folder.
    explicit DelegateRig(const QString& settings = QString())
        : defaults(settings.isEmpty() ? dir.filePath(QStringLiteral("settings.json")) : settings) {
        out = std::make_unique<AudioOut>(AudioOut::Target::capture(dir.filePath(QStringLiteral("capture.wav"))),
                                         VaultFeedback::kVoiceCount, clock, scheduler);
        feedback = std::make_unique<VaultFeedback>(*out, clock, scheduler, defaults, dir.filePath(QStringLiteral("clips")));
        preferences = std::make_unique<MacPreferences>(theme, *feedback, defaults);
    }
    ~DelegateRig() {
        app.reset();
        pool.drain();
    }
    DelegateRig(const DelegateRig&) = delete;
    DelegateRig& operator=(const DelegateRig&) = delete;

    // The keyring in memory, its owner check answered by `evaluate` over the stand-in window.
    std::unique_ptr<MacVaultKeychain> memoryKeychain(DeviceOwner::Evaluate evaluate) {
        auto owner = std::make_shared<DeviceOwner>(DeviceOwner::KeychainItems::ownerProtected, fakeWindow.function(),
                                                   std::move(evaluate), FakeVaultWindowSystem::make(), copy);
        return std::make_unique<MacVaultKeychain>(memory, std::move(owner), &MacSyncConnection::checkStored);
    }

    // Parts that ask the desktop nothing: the owner check passes at once, the tray shows, the
    // window is always the key window, quitting does nothing.
    AppParts quietParts() {
        AppParts parts;
        parts.makeKeychain = [this](VaultWindowFunction) {
            return memoryKeychain([](OwnerEvaluation) -> QCoro::Task<bool> { co_return true; });
        };
        parts.showTray = [] { return true; };
        parts.quitApplication = [] {};
        parts.isKeyWindow = [](QWidget*) { return true; };
        return parts;
    }

    AppDelegate& launch(AppParts parts) {
        app = std::make_unique<AppDelegate>(AppServices{defaults, board, *feedback, theme, *preferences, copy, pool, clock,
                                                        scheduler, nullptr, nullptr, nullptr, {}, {}, {}, {}},
                                            std::move(parts));
        app->launch();
        return *app;
    }

    QTemporaryDir dir;
    VirtualClock clock;
    VirtualScheduler scheduler{clock};
    UserDefaults defaults;
    Clipboard board{QGuiApplication::clipboard(), scheduler};
    DesktopSettings desktop{DesktopSettings::Values{}};
    Theme theme{desktop};
    MacCopy copy{defaults};
    WorkPool pool{1};
    std::unique_ptr<AudioOut> out;
    std::unique_ptr<VaultFeedback> feedback;
    std::unique_ptr<MacPreferences> preferences;
    std::shared_ptr<MemoryKeychain> memory = std::make_shared<MemoryKeychain>();
    FakeVaultWindow fakeWindow;
    std::unique_ptr<AppDelegate> app;
};

} // namespace kv::test
