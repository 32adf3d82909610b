#include "platform/work_pool.h"

#include <openssl/crypto.h>

#include <algorithm>

namespace kv {

WorkPool::WorkPool(int maxThreads) { m_threads.setMaxThreadCount(std::max(1, maxThreads)); }

WorkPool::~WorkPool() { drain(); }

bool WorkPool::admit(quint64& id, const CancelToken& cancel) {
    std::lock_guard lock(m_shared->mutex);
    if (m_shared->draining) return false;
    id = ++m_shared->next;
    m_shared->running.emplace(id, cancel);
    return true;
}

void WorkPool::start(std::function<void()> job) {
    m_threads.start([job = std::move(job)] {
        job();
        // A pool thread keeps no OpenSSL state between jobs (its random generator, its error
        // queue): a thread's own would be freed only as the thread ends, which may be after the
        // pool, drained and gone, has let the program finish.
        OPENSSL_thread_stop();
    });
}

void WorkPool::drain() {
    std::map<quint64, CancelToken> running;
    {
        std::lock_guard lock(m_shared->mutex);
        m_shared->draining = true;
        running = m_shared->running;
    }
    // Outside the lock: a token calls its subscribers, which may be anything.
    for (auto& [id, token] : running) token.cancel();
    m_threads.waitForDone();
}

bool WorkPool::isDraining() const {
    std::lock_guard lock(m_shared->mutex);
    return m_shared->draining;
}

} // namespace kv
