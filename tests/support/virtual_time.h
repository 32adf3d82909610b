#pragma once

#include "platform/clock.h"

#include <map>

namespace kv::test {

// A clock that moves only when the test says so. Wall time may be set back; steady time
// only moves forward with advance().
class VirtualClock : public Clock {
public:
    explicit VirtualClock(QDateTime start = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC)) : m_now(start) {}
    QDateTime now() const override { return m_now; }
    std::chrono::nanoseconds steady() const override { return m_steady; }
    void setWall(const QDateTime& t) { m_now = t; }
    void advanceBy(std::chrono::milliseconds d) {
        m_now = m_now.addMSecs(d.count());
        m_steady += d;
    }

private:
    QDateTime m_now;
    std::chrono::nanoseconds m_steady{std::chrono::seconds(1000)};
};

// Runs scheduled calls when virtual time reaches them, in due order (ties in order of
// scheduling). Calls scheduled while advancing run in the same advance when they fall due.
class VirtualScheduler : public Scheduler {
public:
    explicit VirtualScheduler(VirtualClock& clock) : m_clock(clock) {}
    ScheduledCall after(std::chrono::milliseconds delay, std::function<void()> fn) override;

    // Moves time forward by d, running every call that falls due on the way.
    void advance(std::chrono::milliseconds d);
    // Runs calls that are due now.
    void runDue() { advance(std::chrono::milliseconds(0)); }
    std::size_t pendingCount() const;

private:
    struct Entry {
        std::function<void()> fn;
        std::shared_ptr<bool> cancelled;
    };
    VirtualClock& m_clock;
    std::chrono::milliseconds m_elapsed{0};
    std::multimap<std::pair<std::chrono::milliseconds, quint64>, Entry> m_queue;
    quint64 m_sequence = 0;
};

} // namespace kv::test
