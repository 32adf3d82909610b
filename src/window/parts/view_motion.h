#pragma once

#include "platform/clock.h"

#include <QObject>

#include <chrono>

namespace kv {

class MotionTime;

// The timing of one motion of the vault window's views: eases, timing curves and springs,
// with a delay before the motion starts.
struct ViewCurve {
    enum class Kind { none, bezier, spring };
    Kind kind = Kind::none;
    // bezier: control points and seconds; spring: a = response, b = damping fraction.
    double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
    double seconds = 0;
    double a = 0, b = 1;
    double delay = 0;

    static ViewCurve none() { return {}; }
    static ViewCurve timing(double cx1, double cy1, double cx2, double cy2, double duration);
    static ViewCurve easeOut(double duration) { return timing(0, 0, 0.58, 1, duration); }
    static ViewCurve easeInOut(double duration) { return timing(0.42, 0, 0.58, 1, duration); }
    static ViewCurve spring(double response, double dampingFraction);
    ViewCurve delayed(double wait) const {
        ViewCurve c = *this;
        c.delay = wait;
        return c;
    }

    // Fraction of the way at t seconds after the delay (a spring may overshoot 1).
    double progress(double t) const;
    // Seconds from the start (delay included) after which the motion has landed.
    double length() const;
};

// One animated number of a view. It moves towards each new target on the given curve, from
// wherever it is, stepping with every other animation of its motion time; with no curve (or
// under reduce motion) it jumps. Repaints are asked for through changed().
class Tween : public QObject {
    Q_OBJECT
public:
    explicit Tween(MotionTime& time, double initial = 0, QObject* parent = nullptr);
    ~Tween() override;

    double value() const { return m_value; }
    double target() const { return m_to; }
    bool isRunning() const { return m_running; }

    // A target equal to the current one changes nothing.
    void animateTo(double target, const ViewCurve& curve);
    void jumpTo(double target);

signals:
    void changed();

private:
    void tick();
    void set(double value);

    MotionTime& m_time;
    double m_value;
    double m_from = 0;
    double m_to;
    ViewCurve m_curve;
    std::chrono::nanoseconds m_start{0};
    bool m_running = false;
    ScheduledCall m_next;
};

} // namespace kv
