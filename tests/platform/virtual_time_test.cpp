/*
 * Checks that timed work runs only when a test moves the time. Each test builds a virtual clock,
 * hands it to a scheduler and calls advance, which runs the calls that have fallen due and resumes
 * sleeping coroutines. Nothing waits in real time, so 10 s of sleep costs nothing.
 */
#include "support/run_task.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

using namespace kv;
using namespace std::chrono_literals;

TEST(VirtualScheduler, RunsCallsInDueOrderAndMovesTheClock) {
    test::VirtualClock clock;
    test::VirtualScheduler scheduler(clock);
    const auto start = clock.now();
    std::vector<int> order;
    std::vector<qint64> at;
    scheduler.after(300ms, [&] { order.push_back(3); at.push_back(start.msecsTo(clock.now())); });
    scheduler.after(100ms, [&] {
        order.push_back(1);
        at.push_back(start.msecsTo(clock.now()));
        scheduler.after(50ms, [&] { order.push_back(2); at.push_back(start.msecsTo(clock.now())); });
    });
    auto cancelled = scheduler.after(200ms, [&] { order.push_back(99); });
    cancelled.cancel();
    // Stops 1 ms short of the 300 ms call. The 100 ms call runs inside this advance and schedules
    // another 50 ms on, so that one falls due at 150 and must run in the same advance.
    scheduler.advance(299ms);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    scheduler.advance(1ms);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(at, (std::vector<qint64>{100, 150, 300}));
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(VirtualScheduler, SleepResumesACoroutineOnlyWhenTimeArrives) {
    test::VirtualClock clock;
    test::VirtualScheduler scheduler(clock);
    bool resumed = false;
    // The coroutine lambda must outlive its frame: keep it in a variable.
    auto body = [&]() -> QCoro::Task<void> {
        co_await scheduler.sleep(10s);
        resumed = true;
    };
    auto task = body();
    scheduler.advance(9s);
    EXPECT_FALSE(resumed);
    scheduler.advance(1s);
    EXPECT_TRUE(resumed);
}
