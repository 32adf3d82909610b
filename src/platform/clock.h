#pragma once

#include <QDateTime>

#include <chrono>
#include <coroutine>
#include <functional>
#include <memory>

namespace kv {

// Time seam: wall time for what the owner sees and what may jump (re-verification windows),
// steady time for durations that must never run backwards (voices, timeouts).
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual std::chrono::nanoseconds steady() const = 0;

    static Clock& system();
};

// A pending scheduled call. Dropping the handle does not cancel; cancel() does.
class ScheduledCall {
public:
    ScheduledCall() = default;
    explicit ScheduledCall(std::shared_ptr<bool> cancelled) : m_cancelled(std::move(cancelled)) {}
    void cancel() { if (m_cancelled) *m_cancelled = true; }
    bool isActive() const { return m_cancelled && !*m_cancelled; }
private:
    std::shared_ptr<bool> m_cancelled;
};

class Scheduler {
public:
    virtual ~Scheduler() = default;
    // Runs fn on the calling (owner) thread's event loop after delay.
    virtual ScheduledCall after(std::chrono::milliseconds delay, std::function<void()> fn) = 0;

    // co_await scheduler.sleep(d): resumes on the owner thread after d.
    struct SleepAwaiter {
        Scheduler* scheduler;
        std::chrono::milliseconds delay;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) {
            scheduler->after(delay, [h] { h.resume(); });
        }
        void await_resume() const noexcept {}
    };
    SleepAwaiter sleep(std::chrono::milliseconds delay) { return SleepAwaiter{this, delay}; }

    static Scheduler& system();
};

} // namespace kv
