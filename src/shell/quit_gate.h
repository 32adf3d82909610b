#pragma once

#include "platform/clock.h"

#include <chrono>
#include <functional>

namespace kv {

// Every way out of the program (the menu, the panel, a signal, the session ending) comes here:
// the vault is locked first, then the program ends once a cue still playing has finished, but
// never later than two seconds from now. Main thread only.
class QuitGate {
public:
    static constexpr std::chrono::milliseconds longestWait{2000};

    // remaining: seconds of sound still to come. quit ends the program (called once).
    QuitGate(std::function<void()> lock, std::function<double()> remaining, Scheduler& scheduler,
             std::function<void()> quit);
    ~QuitGate();
    QuitGate(const QuitGate&) = delete;
    QuitGate& operator=(const QuitGate&) = delete;

    // Locks, then quits now or after the wait. A request while waiting locks again and keeps the
    // first deadline.
    void request();
    bool isWaiting() const { return m_pending.isActive(); }
    bool hasQuit() const { return m_quit; }

private:
    void finish();

    std::function<void()> m_lock;
    std::function<double()> m_remaining;
    Scheduler& m_scheduler;
    std::function<void()> m_quitAction;
    ScheduledCall m_pending;
    bool m_quit = false;
};

} // namespace kv
