#pragma once

#include "design/preferences.h"
#include "design/theme.h"

namespace kv {

class AudioFeedbackSink;
class Clock;
class DesktopSettings;
class Scheduler;
class UserDefaults;

// The design layer's process-wide objects: the theme over the desktop's settings, the time
// animations run on, and the preferences (appearance and audio rules). Made once by the
// program's start-up, after the platform and sound services (which must outlive it); while it
// lives its theme and motion time are the ones every view draws and animates with, and on
// destruction whatever was installed before is put back. Main thread.
class DesignServices {
public:
    DesignServices(DesktopSettings& desktop, UserDefaults& defaults, AudioFeedbackSink& sound, Clock& motionClock,
                   Scheduler& motionScheduler);
    ~DesignServices();
    DesignServices(const DesignServices&) = delete;
    DesignServices& operator=(const DesignServices&) = delete;

    Theme& theme() { return m_theme; }
    Preferences& preferences() { return m_preferences; }

private:
    Theme m_theme;
    Preferences m_preferences;
    Theme* m_previousTheme;
    Clock* m_previousClock;
    Scheduler* m_previousScheduler;
};

} // namespace kv
