#pragma once

// What the tray tests on an X server share: the helper programs they run and the parts the panel
// needs. Each kind of tray has a test program of its own: the toolkit picks its kind of tray once
// per process.
#include "design/motion.h"
#include "design/theme.h"
#include "platform/audio_out.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "shell/status_menu_controller.h"
#include "shell/status_menu_view.h"
#include "shell/status_panel.h"
#include "shell/tray_host.h"
#include "sound/vault_feedback.h"
#include "support/run_task.h"
#include "support/sound_test_support.h"
#include "support/vault_fixture.h"

#include <QApplication>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace kv::test::x11 {

using namespace std::chrono_literals;


inline const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// Runs a helper program to its end (xdotool, xprop, dbus-send) and says whether it succeeded.
// Events keep flowing meanwhile: the tray item it may talk to lives in this process.
inline bool run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    if (!process.waitForStarted(5000)) return false;
    if (!test::waitUntil([&] { return process.state() == QProcess::NotRunning; }, 10s)) return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

inline QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The parts the panel needs, over a vault in memory and sound written to a file.
class TrayFixture : public test::VaultFixture {
protected:
    TrayFixture() {
        test::noSoundServerOnDemand();
        defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("en"));
        Theme::setApplicationTheme(&theme);
    }
    ~TrayFixture() override {
        controller.reset();
        tray.reset();
        Theme::setApplicationTheme(nullptr);
    }

    void makeTrayAndPanel() {
        tray = std::make_unique<TrayHost>(QDBusConnection::sessionBus(), desktop);
        controller = std::make_unique<StatusMenuController>(
            StatusMenuController::Needs{vault, feedback, theme, defaults, device, nullptr, Clock::system(), Scheduler::system()},
            [this] { return tray->iconGeometry(); },
            [](QUuid) -> QCoro::Task<std::optional<Notice>> { co_return std::nullopt; }, [](StatusMenuAction) {},
            [](const Notice&) {});
        QObject::connect(tray.get(), &TrayHost::activated, controller.get(), [this] { controller->toggle(); });
    }

    // Waits until the panel stands at its place, fully opaque, and answers its frame.
    QRect settledPanel() {
        EXPECT_TRUE(test::waitUntil([&] { return controller->panel() && !controller->isArriving(); }, 10s));
        if (!controller->panel()) return {};
        EXPECT_TRUE(controller->panel()->isVisible());
        EXPECT_EQ(controller->panel()->geometry(), *controller->targetFrame());
        return controller->panel()->geometry();
    }
    // Waits until the panel and its leaving picture are gone.
    bool closed() {
        return test::waitUntil([&] { return !controller->panel() && !controller->leavingPanel(); }, 10s);
    }
    int panelHeight() const {
        return std::min(controller->view()->idealSize().height(), available().height() - 8);
    }

    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json")), Clock::system()};
    DesktopSettings desktop{DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}};
    MotionTime motion{Clock::system(), Scheduler::system()};
    Theme theme{desktop, motion};
    AudioOut out{AudioOut::Target::capture(dir.filePath(QStringLiteral("capture.wav"))), VaultFeedback::kVoiceCount,
                 Clock::system(), Scheduler::system()};
    VaultFeedback feedback{out, Clock::system(), Scheduler::system(), defaults, dir.filePath(QStringLiteral("clips"))};
    std::unique_ptr<TrayHost> tray;
    std::unique_ptr<StatusMenuController> controller;
};

} // namespace kv::test::x11
