#pragma once

#include "platform/clock.h"

#include <QCoreApplication>
#include <QDateTime>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kv::gallery {

// Lets waits and animations land at once: every scheduled step runs a second later, as often as
// the sheets ask.
class LandingTime : public Clock, public Scheduler {
public:
    QDateTime now() const override { return QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC); }
    std::chrono::nanoseconds steady() const override { return m_steady; }
    ScheduledCall after(std::chrono::milliseconds, std::function<void()> fn) override {
        auto cancelled = std::make_shared<bool>(false);
        m_queue.push_back({std::move(fn), cancelled});
        return ScheduledCall(cancelled);
    }
    // Runs what is due, round after round, until nothing is left (at most `rounds` seconds).
    void settle(int rounds = 200) {
        for (int round = 0; round < rounds && !m_queue.empty(); ++round) {
            m_steady += std::chrono::seconds(1);
            auto queue = std::move(m_queue);
            m_queue.clear();
            for (auto& [fn, cancelled] : queue) {
                if (!*cancelled) fn();
            }
        }
    }

private:
    std::chrono::nanoseconds m_steady{0};
    std::vector<std::pair<std::function<void()>, std::shared_ptr<bool>>> m_queue;
};

} // namespace kv::gallery
