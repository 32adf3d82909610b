/*
 * Supplies the real clock and a scheduler built on Qt's timers, each created on first use and
 * shared by all callers of system().
 */
#include "platform/clock.h"

#include <QCoreApplication>
#include <QTimer>

namespace kv {

namespace {

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
    std::chrono::nanoseconds steady() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
};

class QtScheduler final : public Scheduler {
public:
    ScheduledCall after(std::chrono::milliseconds delay, std::function<void()> fn) override {
        // Shared by the timer's lambda and the returned handle: after cancel() the timer still
        // fires, but skips fn.
        auto cancelled = std::make_shared<bool>(false);
        QTimer::singleShot(delay, Qt::PreciseTimer,
                           [cancelled, fn = std::move(fn)] {
                               // The flag is set before fn runs, so isActive() already answers
                               // false inside it.
                               if (!*cancelled) {
                                   *cancelled = true;
                                   fn();
                               }
                           });
        return ScheduledCall(cancelled);
    }
};

} // namespace

Clock& Clock::system() {
    static SystemClock clock;
    return clock;
}

Scheduler& Scheduler::system() {
    static QtScheduler scheduler;
    return scheduler;
}

} // namespace kv
