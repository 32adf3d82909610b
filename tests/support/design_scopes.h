#pragma once

// For tests of the libraries that draw (design and above): sets the application's theme for a
// scope and puts back what was set before. Views are handed their theme (and the motion time in
// it) by the test itself. Header only, so that the logic libraries' tests never see these types.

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

// What a test program of the drawing libraries starts with: a light application theme over
// fixed desktop settings (no bus). Tests that need another open their own scope.
class DefaultDesignScope {
public:
    DefaultDesignScope() : m_theme(m_settings, m_motion), m_themeScope(m_theme) {}

private:
    DesktopSettings m_settings{DesktopSettings::Values{}};
    MotionTime m_motion{Clock::system(), Scheduler::system()};
    Theme m_theme;
    ApplicationThemeScope m_themeScope;
};

} // namespace kv::test
