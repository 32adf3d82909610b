#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "platform/desktop_settings.h"
#include "platform/device_locale.h"
#include "platform/user_defaults.h"
#include "support/design_scopes.h"
#include "support/virtual_time.h"
#include "window/welcome/password_welcome_gate.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {

// What a welcome gate meets: a settings file of its own, a theme whose reduce-motion setting the
// test turns, virtual time for its waits and its motion, and recording stand-ins for sound.
struct WelcomeWorld {
    WelcomeSound sound() {
        return WelcomeSound{
            .play = [this](VaultCue cue) { cues.push_back(cue.value()); },
            .startTourMusic = [this] { ++musicStarts; },
            .finishTourMusic = [this] { ++musicFinishes; },
            .openDoor = [this] { ++doorOpenings; },
        };
    }
    WelcomeNeeds needs() {
        return WelcomeNeeds{
            .defaults = defaults, .device = device, .theme = theme, .scheduler = scheduler, .visit = visit, .sound = sound(),
            .languagePicker = {}, .strings = {}};
    }
    std::vector<VaultCue::Value> takeCues() { return std::exchange(cues, {}); }
    // Runs the waits and motions until nothing is left (the intro and every animation land).
    void settle() { scheduler.advance(std::chrono::seconds(5)); }

    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json")), Clock::system()};
    DeviceLocale device{{{}, QStringLiteral("en_US")}};
    DesktopSettings desktop{DesktopSettings::Values{}};
    VirtualClock clock;
    VirtualScheduler scheduler{clock};
    MotionTime motion{clock, scheduler};
    Theme theme{desktop, motion};
    WelcomeVisit visit;
    ApplicationThemeScope themeScope{theme};
    std::vector<VaultCue::Value> cues;
    int musicStarts = 0;
    int musicFinishes = 0;
    int doorOpenings = 0;
};

} // namespace kv::test
