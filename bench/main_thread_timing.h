#pragma once

// What the window and import benchmarks share: the main thread's longest event, and a keychain
// that holds nothing, for views that need one but never sync.

#include "platform/keychain.h"

#include <QObject>

#include <algorithm>
#include <ctime>

class QEvent;

namespace kv::bench {

inline double seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The main thread's longest stretch, in its own CPU time and in wall time (which the owner
// waits; on a loaded machine the larger).
struct Stretch {
    double cpu = 0;
    double wall = 0;
    void take(const Stretch& other) {
        cpu = std::max(cpu, other.cpu);
        wall = std::max(wall, other.wall);
    }
};

// Times one stretch of the main thread from its construction to stop().
class StretchClock {
public:
    Stretch stop() const {
        return {seconds(CLOCK_THREAD_CPUTIME_ID) - m_cpu, seconds(CLOCK_MONOTONIC) - m_wall};
    }

private:
    double m_cpu = seconds(CLOCK_THREAD_CPUTIME_ID);
    double m_wall = seconds(CLOCK_MONOTONIC);
};

// Times the main thread's handling of every event it delivers.
template <typename Application> class TimedApplication : public Application {
public:
    using Application::Application;
    bool notify(QObject* receiver, QEvent* event) override {
        const StretchClock clock;
        ++m_depth;
        const bool handled = Application::notify(receiver, event);
        --m_depth;
        const Stretch taken = clock.stop();
        longest.take(taken);
        // An event sent while another is handled is already inside that one's time.
        if (m_depth == 0) {
            spent.cpu += taken.cpu;
            spent.wall += taken.wall;
        }
        return handled;
    }
    Stretch longest;
    // All the main thread's event handling, added up.
    Stretch spent;

private:
    int m_depth = 0;
};

// No keyring: nothing here syncs.
class NoKeychain : public Keychain {
public:
    KeychainStatus contains(const KeychainQuery&) override { return KeychainStatus::itemNotFound; }
    KeychainCopy copy(const KeychainQuery&) override { return {KeychainStatus::itemNotFound, {}, {}}; }
    KeychainStatus add(const KeychainQuery&, const KeychainNewItem&) override { return KeychainStatus::itemNotFound; }
    KeychainStatus update(const KeychainQuery&, const std::optional<QByteArray>&, const std::optional<QByteArray>&) override {
        return KeychainStatus::itemNotFound;
    }
    KeychainStatus remove(const KeychainQuery&) override { return KeychainStatus::itemNotFound; }
};

} // namespace kv::bench
