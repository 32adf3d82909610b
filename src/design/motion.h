#pragma once

#include "platform/clock.h"

#include <QObject>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kv {

// The two kinds of motion the design uses: a timed ease-out and a damped spring.
class MotionCurve {
public:
    // The standard ease-out, cubic Bézier (0, 0, 0.58, 1), over seconds.
    static MotionCurve easeOut(double seconds);
    // The standard ease-in-out, cubic Bézier (0.42, 0, 0.58, 1), over seconds.
    static MotionCurve easeInOut(double seconds);
    // A spring that takes about `response` seconds per oscillation, damped by `dampingFraction`
    // (1 = critically damped), starting at rest.
    static MotionCurve spring(double response, double dampingFraction);

    // Fraction of the way from start to end at t seconds (a spring may overshoot 1).
    double progress(double seconds) const;
    // From this time on, the motion counts as landed.
    double settleTime() const;

private:
    enum class Kind { easeOut, easeInOut, spring };
    MotionCurve(Kind kind, double a, double b) : m_kind(kind), m_a(a), m_b(b) {}
    Kind m_kind;
    double m_a;
    double m_b;
};

// y of the cubic Bézier easing (0,0)-(x1,y1)-(x2,y2)-(1,1) at x.
double cubicBezierEasing(double x1, double y1, double x2, double y2, double x);

// Where animations get their time: the clock and scheduler the program's start-up made (the
// system's), or a test's virtual ones, and the frame every animation on them steps on together.
// The start-up makes one and hands it down with the theme. Main thread.
class MotionTime {
public:
    MotionTime(Clock& clock, Scheduler& scheduler);
    ~MotionTime();
    MotionTime(const MotionTime&) = delete;
    MotionTime& operator=(const MotionTime&) = delete;

    Clock& clock() const { return m_clock; }
    Scheduler& scheduler() const { return m_scheduler; }

    // The time from one frame of an animation to the next: 8 ms (about 120 frames a second)
    // unless set longer. The program sets its screen's refresh period, so that no frame is drawn
    // that the screen never shows.
    std::chrono::milliseconds frame() const { return m_frame; }
    void setFrame(std::chrono::milliseconds frame);
    // Calls fn on the next frame: every animation waiting for it steps at once, so that what
    // moves together is painted together.
    ScheduledCall nextFrame(std::function<void()> fn);
    // Runs fn once every animation of the frame under way has stepped, or at once outside a
    // frame: what follows from several values is worked out once per frame, not once per value.
    void afterStep(std::function<void()> fn);
    // The frame for a screen that refreshes `hertz` times a second: its refresh period in whole
    // milliseconds, never under 8 ms; 8 ms for a rate that is unknown (0) or impossible.
    static std::chrono::milliseconds frameFor(double hertz);

private:
    void beat();

    Clock& m_clock;
    Scheduler& m_scheduler;
    std::chrono::milliseconds m_frame;
    bool m_scheduled = false;
    bool m_stepping = false;
    ScheduledCall m_call;
    std::vector<std::pair<std::shared_ptr<bool>, std::function<void()>>> m_waiting;
    std::vector<std::function<void()>> m_stepped;
};

// One animated number. Under reduce motion, or with a zero duration, it lands on its end value
// at once.
class Animated : public QObject {
    Q_OBJECT
public:
    explicit Animated(MotionTime& time, double initial = 0, QObject* parent = nullptr);
    ~Animated() override;

    double value() const { return m_value; }
    double target() const { return m_to; }
    bool isRunning() const { return m_running; }

    void animateTo(double target, const MotionCurve& curve, bool reduceMotion);
    void jumpTo(double target);

signals:
    void valueChanged(double value);

private:
    void tick();
    void set(double value);

    MotionTime& m_time;
    double m_value;
    double m_from = 0;
    double m_to = 0;
    MotionCurve m_curve = MotionCurve::easeOut(0);
    std::chrono::nanoseconds m_start{0};
    bool m_running = false;
    ScheduledCall m_next;
};

// Fades from one look of a surface to another when its state changes (a state is a small
// number the owner encodes). Under reduce motion the new look shows at once.
class StateFade : public QObject {
    Q_OBJECT
public:
    explicit StateFade(MotionTime& time, int initial = 0, QObject* parent = nullptr);

    int from() const { return m_from; }
    int to() const { return m_to; }
    // 0 just after a change, 1 once the new look has fully arrived.
    double progress() const { return m_progress.value(); }
    void moveTo(int state, double seconds, bool reduceMotion);

signals:
    void changed();

private:
    int m_from;
    int m_to;
    Animated m_progress;
};

} // namespace kv
