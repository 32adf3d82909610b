#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "platform/desktop_settings.h"
#include "platform/device_locale.h"
#include "platform/user_defaults.h"
#include "support/virtual_time.h"
#include "window/welcome/password_welcome_gate.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {

// What a welcome gate meets: a settings file of its own, a theme whose reduce-motion setting the
// test turns, virtual time for its waits and its motion, and recording stand-ins for sound.
struct WelcomeWorld {
    WelcomeWorld() {
        DeviceLocale::setOverride(DeviceLocale::Override{{}, QStringLiteral("en_US")});
        MotionTime::use(&clock, &scheduler);
        previousTheme = Theme::setApplicationTheme(&theme);
    }
    // Puts back the motion time and theme the test binary runs on, for the tests after this one.
    ~WelcomeWorld() {
        Theme::setApplicationTheme(previousTheme);
        MotionTime::use(previousClock, previousScheduler);
        DeviceLocale::setOverride(std::nullopt);
    }

    WelcomeSound sound() {
        return WelcomeSound{
            .play = [this](VaultCue cue) { cues.push_back(cue.value()); },
            .startTourMusic = [this] { ++musicStarts; },
            .finishTourMusic = [this] { ++musicFinishes; },
            .openDoor = [this] { ++doorOpenings; },
        };
    }
    WelcomeNeeds services() {
        return WelcomeNeeds{
            .defaults = defaults, .theme = theme, .scheduler = scheduler, .visit = visit, .sound = sound(),
            .languagePicker = {}, .strings = {}};
    }
    std::vector<VaultCue::Value> takeCues() { return std::exchange(cues, {}); }
    // Runs the waits and motions until nothing is left (the intro and every animation land).
    void settle() { scheduler.advance(std::chrono::seconds(5)); }

    Clock* previousClock = MotionTime::installedClock();
    Scheduler* previousScheduler = MotionTime::installedScheduler();
    Theme* previousTheme = nullptr;
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json"))};
    DesktopSettings desktop{DesktopSettings::Values{}};
    Theme theme{desktop};
    VirtualClock clock;
    VirtualScheduler scheduler{clock};
    WelcomeVisit visit;
    std::vector<VaultCue::Value> cues;
    int musicStarts = 0;
    int musicFinishes = 0;
    int doorOpenings = 0;
};

} // namespace kv::test
