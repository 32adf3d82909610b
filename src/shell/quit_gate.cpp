/*
 * Locks on every request, but runs the quit action once, either at once or from a single scheduled
 * call.
 */
#include "shell/quit_gate.h"

#include <algorithm>
#include <cmath>

namespace kv {

QuitGate::QuitGate(std::function<void()> lock, std::function<double()> remaining, Scheduler& scheduler,
                   std::function<void()> quit)
    : m_lock(std::move(lock)), m_remaining(std::move(remaining)), m_scheduler(scheduler),
      m_quitAction(std::move(quit)) {}

QuitGate::~QuitGate() { m_pending.cancel(); }

void QuitGate::request() {
    if (m_lock) m_lock();
    if (m_quit || m_pending.isActive()) return;
    const double seconds = m_remaining ? m_remaining() : 0.0;
    // Rounded up so the cue is not cut: 0.0304 seconds waits 31 ms, 5 seconds is held to 2000, and
    // NaN or infinity also waits 2000.
    const auto wait = std::min(longestWait, std::chrono::milliseconds(std::isfinite(seconds)
                                                                          ? static_cast<qint64>(std::ceil(std::max(0.0, seconds) * 1000))
                                                                          : longestWait.count()));
    if (wait <= std::chrono::milliseconds(0)) {
        finish();
        return;
    }
    m_pending = m_scheduler.after(wait, [this] { finish(); });
}

void QuitGate::finish() {
    if (m_quit) return;
    // Set before the action runs, so a request made from inside it locks again but cannot quit
    // twice.
    m_quit = true;
    if (m_quitAction) m_quitAction();
}

} // namespace kv
