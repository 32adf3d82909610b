#include "design/design_services.h"

#include "design/motion.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"

namespace kv {

DesignServices::DesignServices(DesktopSettings& desktop, UserDefaults& defaults, AudioFeedbackSink& sound,
                               Clock& motionClock, Scheduler& motionScheduler)
    : m_theme(desktop), m_preferences(m_theme, sound, defaults), m_previousTheme(Theme::setApplicationTheme(&m_theme)),
      m_previousClock(MotionTime::installedClock()), m_previousScheduler(MotionTime::installedScheduler()) {
    MotionTime::use(&motionClock, &motionScheduler);
}

DesignServices::~DesignServices() {
    MotionTime::use(m_previousClock, m_previousScheduler);
    Theme::setApplicationTheme(m_previousTheme);
}

} // namespace kv
