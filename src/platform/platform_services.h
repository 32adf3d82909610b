#pragma once

#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "platform/work_pool.h"

#include <QObject>

namespace kv {

// The platform layer's process-wide objects, made once by the program's start-up after the
// application object and handed to whatever needs one; library code never makes or finds its
// own. At quit the clipboard loses our own secret (before the toolkit hands it to a clipboard
// manager) and the work pool drains. Main thread.
class PlatformServices : public QObject {
    Q_OBJECT
public:
    // Over the running QGuiApplication: the settings at AppPaths::settingsFile() (reading the
    // previous folder's when there is none yet), the application's clipboard, the desktop's
    // settings over the session bus, and the clock and scheduler the start-up hands in (the
    // system's).
    PlatformServices(Clock& clock, Scheduler& scheduler);
    ~PlatformServices() override;

    Clock& clock() { return m_clock; }
    Scheduler& scheduler() { return m_scheduler; }
    UserDefaults& defaults() { return m_defaults; }
    Clipboard& clipboard() { return m_clipboard; }
    DesktopSettings& desktopSettings() { return m_desktopSettings; }
    WorkPool& pool() { return m_pool; }

    // What happens at quit, callable before it (idempotent).
    void shutDown();

private:
    Clock& m_clock;
    Scheduler& m_scheduler;
    UserDefaults m_defaults;
    DesktopSettings m_desktopSettings;
    Clipboard m_clipboard;
    WorkPool m_pool;
};

} // namespace kv
