#pragma once

// For tests of the libraries that draw (design and above): sets the application's theme and the
// motion time for a scope and puts back what was set before. Views are handed their theme by
// the test itself. Header only, so that the logic libraries' tests never see these types.

#include "design/motion.h"
#include "design/theme.h"
#include "platform/clock.h"
#include "platform/desktop_settings.h"

namespace kv::test {

// The application's theme (the stock widgets' palette) while this lives.
class ApplicationThemeScope {
public:
    explicit ApplicationThemeScope(Theme& theme) : m_previous(Theme::setApplicationTheme(&theme)) {}
    ~ApplicationThemeScope() { Theme::setApplicationTheme(m_previous); }
    ApplicationThemeScope(const ApplicationThemeScope&) = delete;
    ApplicationThemeScope& operator=(const ApplicationThemeScope&) = delete;

private:
    Theme* m_previous;
};

// The clock and scheduler animations run on while this lives.
class MotionTimeScope {
public:
    MotionTimeScope(Clock& clock, Scheduler& scheduler)
        : m_clock(MotionTime::installedClock()), m_scheduler(MotionTime::installedScheduler()) {
        MotionTime::use(&clock, &scheduler);
    }
    ~MotionTimeScope() { MotionTime::use(m_clock, m_scheduler); }
    MotionTimeScope(const MotionTimeScope&) = delete;
    MotionTimeScope& operator=(const MotionTimeScope&) = delete;

private:
    Clock* m_clock;
    Scheduler* m_scheduler;
};

// What a test program of the drawing libraries starts with: a light application theme over
// fixed desktop settings (no bus) and the system's time. Tests that need others open their own
// scopes.
class DefaultDesignScope {
public:
    DefaultDesignScope() : m_theme(m_settings), m_themeScope(m_theme), m_motion(Clock::system(), Scheduler::system()) {}

private:
    DesktopSettings m_settings{DesktopSettings::Values{}};
    Theme m_theme;
    ApplicationThemeScope m_themeScope;
    MotionTimeScope m_motion;
};

} // namespace kv::test
