/*
 * Moves a number along a curve, one frame at a time. animateTo notes the start value, target and
 * time, then each tick works out the value from the time passed and asks for the next frame until
 * the curve's length is reached. Late or missed frames therefore do not stretch the motion.
 */
#include "window/parts/view_motion.h"

#include "design/motion.h"

#include <algorithm>

namespace kv {

ViewCurve ViewCurve::timing(double cx1, double cy1, double cx2, double cy2, double duration) {
    ViewCurve c;
    c.kind = Kind::bezier;
    c.x1 = cx1;
    c.y1 = cy1;
    c.x2 = cx2;
    c.y2 = cy2;
    c.seconds = std::max(0.0, duration);
    return c;
}

ViewCurve ViewCurve::spring(double response, double dampingFraction) {
    ViewCurve c;
    c.kind = Kind::spring;
    c.a = response;
    c.b = dampingFraction;
    return c;
}

double ViewCurve::progress(double t) const {
    switch (kind) {
    case Kind::none:
        return 1;
    case Kind::bezier:
        // Also keeps a duration of 0 from being divided by.
        if (seconds <= 0 || t >= seconds) return 1;
        return cubicBezierEasing(x1, y1, x2, y2, t / seconds);
    case Kind::spring:
        return MotionCurve::spring(a, b).progress(t);
    }
    return 1;
}

double ViewCurve::length() const {
    switch (kind) {
    case Kind::none:
        return 0;
    case Kind::bezier:
        return delay + seconds;
    case Kind::spring:
        return delay + MotionCurve::spring(a, b).settleTime();
    }
    return 0;
}

Tween::Tween(MotionTime& time, double initial, QObject* parent)
    : QObject(parent), m_time(time), m_value(initial), m_to(initial) {}

Tween::~Tween() { m_next.cancel(); }

void Tween::jumpTo(double target) {
    m_next.cancel();
    m_running = false;
    m_to = target;
    set(target);
}

void Tween::animateTo(double target, const ViewCurve& curve) {
    // Compared with the target, not the value, so repeating a call during a motion does not
    // restart it.
    if (target == m_to) return;
    if (curve.kind == ViewCurve::Kind::none || curve.length() <= 0) {
        jumpTo(target);
        return;
    }
    m_next.cancel();
    // A new target in mid-motion starts from the value now shown, so nothing jumps.
    m_from = m_value;
    m_to = target;
    m_curve = curve;
    m_start = m_time.clock().steady();
    m_running = true;
    m_next = m_time.nextFrame([this] { tick(); });
}

void Tween::tick() {
    if (!m_running) return;
    const double t = std::chrono::duration<double>(m_time.clock().steady() - m_start).count();
    if (t >= m_curve.length()) {
        // Cleared before the last value is set, so a listener of changed() already finds the
        // motion over.
        m_running = false;
        set(m_to);
        return;
    }
    const double local = t - m_curve.delay;
    // During the delay the value holds still while frames go on being asked for.
    if (local > 0) set(m_from + (m_to - m_from) * m_curve.progress(local));
    m_next = m_time.nextFrame([this] { tick(); });
}

void Tween::set(double value) {
    if (value == m_value) return;
    m_value = value;
    emit changed();
}

} // namespace kv
