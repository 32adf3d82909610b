#include "platform/work_pool.h"

#include "support/run_task.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

using namespace kv;
using namespace std::chrono_literals;

namespace {

// Work that waits until its token is cancelled (or the gate opens), like a folder run waiting
// on a lock it checks the token for.
struct Gate {
    std::mutex mutex;
    std::condition_variable moved;
    bool entered = false;
    bool open = false;

    int wait(const CancelToken& cancel) {
        const quint64 subscription = cancel.subscribe([this] { release(); });
        std::unique_lock lock(mutex);
        entered = true;
        moved.notify_all();
        moved.wait(lock, [this] { return open; });
        lock.unlock();
        cancel.unsubscribe(subscription);
        cancel.throwIfCancelled();
        return 7;
    }
    void release() {
        std::lock_guard lock(mutex);
        open = true;
        moved.notify_all();
    }
    bool hasEntered() {
        std::lock_guard lock(mutex);
        return entered;
    }
};

struct Outcome {
    bool done = false;
    std::optional<int> value;
    bool cancelled = false;
    std::optional<std::string> error;
};

QCoro::Task<void> observe(QCoro::Task<int> task, Outcome* outcome) {
    try {
        outcome->value = co_await std::move(task);
    } catch (const Cancelled&) {
        outcome->cancelled = true;
    } catch (const std::exception& error) {
        outcome->error = error.what();
    }
    outcome->done = true;
}

TEST(WorkPool, RunsOffTheCallingThreadAndHandsBackValueOrTheVeryError) {
    WorkPool pool(2);
    const auto caller = std::this_thread::get_id();
    std::thread::id worker;
    EXPECT_EQ(test::runTask(pool.run<int>([&] {
                  worker = std::this_thread::get_id();
                  return 41 + 1;
              })),
              42);
    EXPECT_NE(worker, caller);
    EXPECT_THROW(test::runTask(pool.run<int>([]() -> int { throw std::range_error("exact type"); })),
                 std::range_error);
}

// A quit during slow work: drain cancels the work's token, waits for it, starts nothing queued
// behind it and refuses what comes later, all within a bound; the callers resume afterwards
// with Cancelled and nothing of the pool is touched.
TEST(WorkPool, DrainingEndsRunningWorkThroughItsTokenAndStartsNothingMore) {
    Gate gate;
    std::atomic<bool> queuedRan = false;
    Outcome slow, queued, late;
    auto pool = std::make_unique<WorkPool>(1);
    CancelToken runToken;
    auto running = observe(pool->run<int>([&gate, runToken] { return gate.wait(runToken); }, runToken), &slow);
    auto waiting = observe(pool->run<int>([&] {
                               queuedRan = true;
                               return 1;
                           }),
                           &queued);
    ASSERT_TRUE(test::waitUntil([&] { return gate.hasEntered(); }));

    QElapsedTimer timer;
    timer.start();
    pool->drain();
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_TRUE(runToken.isCancelled());
    auto refused = observe(pool->run<int>([] { return 2; }), &late);
    pool.reset();

    ASSERT_TRUE(test::waitUntil([&] { return slow.done && queued.done && late.done; }));
    EXPECT_TRUE(slow.cancelled);
    EXPECT_TRUE(queued.cancelled);
    EXPECT_FALSE(queuedRan);
    EXPECT_TRUE(late.cancelled);
}

} // namespace
