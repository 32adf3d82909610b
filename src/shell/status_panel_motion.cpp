/*
 * Stateless curves over elapsed seconds: each value depends on the time alone, so late or skipped
 * timer ticks add no error.
 */
#include "shell/status_panel_motion.h"

#include <algorithm>
#include <cmath>

namespace kv::StatusPanelMotion {

double spring(double t) {
    constexpr double decay = 9.075712110370514;
    constexpr double frequency = 14.908013599282187;
    // Equals decay / frequency, which makes the slope zero at t = 0, so the panel starts from
    // rest.
    constexpr double phase = 0.608780777528101;
    return 1 - std::exp(-decay * t) * (std::cos(frequency * t) + phase * std::sin(frequency * t));
}

double fadeIn(double t) {
    const double rest = 1 - std::min(std::max(t, 0.0) / fade, 1.0);
    return 1 - rest * rest;
}

double arrivalOffset(double t) { return t < settle ? travel * (1 - spring(std::max(t, 0.0))) : 0; }

double leaveProgress(double t) {
    const double p = std::clamp(t / leave, 0.0, 1.0);
    return p * p * (3 - 2 * p);
}

} // namespace kv::StatusPanelMotion
