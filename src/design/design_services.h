#pragma once

#include "design/motion.h"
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
// program's start-up, after the platform and sound services (which must outlive it), and its
// theme (with the motion time in it) handed to every view. While it lives its theme is the
// application's (the stock widgets' palette); on destruction whatever was set before is put
// back. Main thread.
class DesignServices {
public:
    DesignServices(DesktopSettings& desktop, UserDefaults& defaults, AudioFeedbackSink& sound, Clock& motionClock,
                   Scheduler& motionScheduler);
    ~DesignServices();
    DesignServices(const DesignServices&) = delete;
    DesignServices& operator=(const DesignServices&) = delete;

    Theme& theme() { return m_theme; }
    MotionTime& motion() { return m_motion; }
    Preferences& preferences() { return m_preferences; }

private:
    MotionTime m_motion;
    Theme m_theme;
    Preferences m_preferences;
    Theme* m_previousTheme;
};

} // namespace kv
