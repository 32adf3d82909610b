#pragma once

#include <QtGlobal>

#include <atomic>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace kv {

// The error of work that was cancelled. Callers that cancelled on purpose ignore it.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "Cancelled"; }
};

// A cancellation flag shared by copies, safe to read and set from any thread. Work checks it at
// its own points; subscribers (replies in flight) hear of it at once.
class CancelToken {
public:
    CancelToken() : m_state(std::make_shared<State>()) {}

    void cancel() const {
        std::lock_guard lock(m_state->mutex);
        if (m_state->cancelled.exchange(true)) return;
        // Under the lock, so that a subscriber that has just unsubscribed is never called.
        for (auto& [id, fn] : m_state->subscribers) fn();
        m_state->subscribers.clear();
    }
    bool isCancelled() const { return m_state->cancelled.load(); }
    void throwIfCancelled() const {
        if (isCancelled()) throw Cancelled();
    }

    // Calls fn on the cancelling thread when the token is cancelled (at once when it already is).
    // fn must not call back into the token. Returns an id for unsubscribe().
    quint64 subscribe(std::function<void()> fn) const {
        std::unique_lock lock(m_state->mutex);
        if (m_state->cancelled.load()) {
            lock.unlock();
            fn();
            return 0;
        }
        const quint64 id = ++m_state->next;
        m_state->subscribers.emplace(id, std::move(fn));
        return id;
    }
    void unsubscribe(quint64 id) const {
        std::lock_guard lock(m_state->mutex);
        m_state->subscribers.erase(id);
    }

private:
    struct State {
        std::mutex mutex;
        std::atomic<bool> cancelled{false};
        std::map<quint64, std::function<void()>> subscribers;
        quint64 next = 0;
    };
    std::shared_ptr<State> m_state;
};

} // namespace kv
