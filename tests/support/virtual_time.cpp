/*
 * Keeps calls in a queue ordered by due time, then sequence number, and steps the clock to each
 * due moment before running the call there, so a callback sees its own due time and not the end of
 * the advance.
 */
#include "support/virtual_time.h"

namespace kv::test {

ScheduledCall VirtualScheduler::after(std::chrono::milliseconds delay, std::function<void()> fn) {
    auto cancelled = std::make_shared<bool>(false);
    m_queue.emplace(std::make_pair(m_elapsed + std::max(delay, std::chrono::milliseconds(0)), m_sequence++),
                    Entry{std::move(fn), cancelled});
    return ScheduledCall(cancelled);
}

void VirtualScheduler::advance(std::chrono::milliseconds d) {
    const auto target = m_elapsed + d;
    while (!m_queue.empty() && m_queue.begin()->first.first <= target) {
        // Taken out before it runs, so fn can schedule further calls without disturbing this
        // entry.
        auto node = m_queue.extract(m_queue.begin());
        const auto due = node.key().first;
        if (due > m_elapsed) {
            m_clock.advanceBy(due - m_elapsed);
            m_elapsed = due;
        }
        if (!*node.mapped().cancelled) {
            *node.mapped().cancelled = true;
            node.mapped().fn();
        }
    }
    // False when a callback's own nested advance already went past target.
    if (target > m_elapsed) {
        m_clock.advanceBy(target - m_elapsed);
        m_elapsed = target;
    }
}

std::size_t VirtualScheduler::pendingCount() const {
    std::size_t n = 0;
    for (const auto& [key, entry] : m_queue) n += *entry.cancelled ? 0 : 1;
    return n;
}

} // namespace kv::test
