#pragma once

#include "platform/clock.h"

#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>

namespace kv {

// The numeric addresses whose connection recently did not come up in time. They are tried
// last for 10 minutes. One instance serves the whole program and is safe from any thread.
class IconDeadAddresses {
public:
    static constexpr std::chrono::seconds lifetime{600};
    // More entries than this and the next mark forgets them all first.
    static constexpr qsizetype capacity = 512;

    explicit IconDeadAddresses(const Clock& clock) : m_clock(clock) {}
    IconDeadAddresses(const IconDeadAddresses&) = delete;
    IconDeadAddresses& operator=(const IconDeadAddresses&) = delete;

    void mark(const QString& address);
    bool isDead(const QString& address) const;

private:
    const Clock& m_clock;
    mutable std::mutex m_lock;
    // Steady time until which each address counts as dead; expired entries stay until the
    // next emptying.
    QHash<QString, std::chrono::nanoseconds> m_until;
};

} // namespace kv
