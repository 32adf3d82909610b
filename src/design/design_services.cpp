/*
 * Member order carries the start-up: the motion time comes before the theme that takes it, and the
 * theme before it is installed. The destructor's body uninstalls it while it still exists.
 */
#include "design/design_services.h"

#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"

namespace kv {

DesignServices::DesignServices(DesktopSettings& desktop, UserDefaults& defaults, AudioFeedbackSink& sound,
                               Clock& motionClock, Scheduler& motionScheduler)
    : m_motion(motionClock, motionScheduler), m_theme(desktop, m_motion), m_preferences(m_theme, sound, defaults),
      m_previousTheme(Theme::setApplicationTheme(&m_theme)) {}

DesignServices::~DesignServices() {
    Theme::setApplicationTheme(m_previousTheme);
}

} // namespace kv
