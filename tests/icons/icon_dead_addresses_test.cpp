/*
 * Checks how long a marked address stays dead, which clock that time follows, how the list is kept
 * from growing without end, and that several threads can share it. Time comes from a virtual
 * clock, so ten minutes pass at once and the limit can be tested to the second. Lookups and marks
 * go through one object per test, so its entries build up from step to step.
 */
#include "icons/icon_dead_addresses.h"

#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

using namespace kv;
using namespace std::chrono_literals;

TEST(IconDeadAddresses, DeadForTenMinutesAfterTheLastMark) {
    test::VirtualClock clock;
    IconDeadAddresses dead(clock);
    EXPECT_FALSE(dead.isDead(QStringLiteral("5.6.7.8")));
    dead.mark(QStringLiteral("5.6.7.8"));
    EXPECT_TRUE(dead.isDead(QStringLiteral("5.6.7.8")));
    EXPECT_FALSE(dead.isDead(QStringLiteral("5.6.7.9")));
    clock.advanceBy(599s);
    EXPECT_TRUE(dead.isDead(QStringLiteral("5.6.7.8")));
    // 599 + 1 seconds: the address is free again at exactly 600 seconds, not just after.
    clock.advanceBy(1s);
    EXPECT_FALSE(dead.isDead(QStringLiteral("5.6.7.8")));

    // A new mark starts the ten minutes again.
    dead.mark(QStringLiteral("2a01::1"));
    clock.advanceBy(300s);
    dead.mark(QStringLiteral("2a01::1"));
    clock.advanceBy(599s);
    // This is 899 seconds after the first mark, so only the second one can still keep the address
    // dead.
    EXPECT_TRUE(dead.isDead(QStringLiteral("2a01::1")));
    clock.advanceBy(1s);
    EXPECT_FALSE(dead.isDead(QStringLiteral("2a01::1")));
}

TEST(IconDeadAddresses, WallClockJumpsDoNotMatter) {
    test::VirtualClock clock;
    IconDeadAddresses dead(clock);
    dead.mark(QStringLiteral("5.6.7.8"));
    clock.setWall(clock.now().addDays(-1));
    EXPECT_TRUE(dead.isDead(QStringLiteral("5.6.7.8")));
    // The wall clock is now a day past the mark. A limit kept in wall time would have run out, but
    // only advanceBy() moves the time that counts here.
    clock.setWall(clock.now().addDays(2));
    EXPECT_TRUE(dead.isDead(QStringLiteral("5.6.7.8")));
}

TEST(IconDeadAddresses, TheMarkThatFindsMoreThan512EntriesForgetsThemFirst) {
    test::VirtualClock clock;
    IconDeadAddresses dead(clock);
    auto address = [](int i) { return QStringLiteral("5.6.%1.%2").arg(i / 256).arg(i % 256); };
    for (int i = 0; i < 512; ++i) dead.mark(address(i));
    dead.mark(address(7)); // 512 entries are not more than 512: nothing is forgotten
    // This mark finds exactly 512 entries, which is not too many, so the list grows to 513.
    dead.mark(address(512));
    for (int i = 0; i < 513; ++i) ASSERT_TRUE(dead.isDead(address(i))) << i;
    // The 514th distinct address finds 513 entries and empties the list before recording itself.
    dead.mark(address(513));
    EXPECT_TRUE(dead.isDead(address(513)));
    for (int i = 0; i < 513; ++i) EXPECT_FALSE(dead.isDead(address(i))) << i;
}

// Fewer marks than the list holds, so that no emptying interferes; under the sanitizers this
// shows the lock guards every access.
TEST(IconDeadAddresses, MarksAndLookUpsFromManyThreads) {
    test::VirtualClock clock;
    IconDeadAddresses dead(clock);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&dead, t] {
            for (int i = 0; i < 100; ++i) {
                // The thread number is part of the address, so no two threads mark the same one.
                // The 400 marks stay below the 512 at which emptying comes into play.
                const QString a = QStringLiteral("9.%1.0.%2").arg(t).arg(i);
                dead.mark(a);
                if (!dead.isDead(a)) ADD_FAILURE() << a.toStdString();
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_TRUE(dead.isDead(QStringLiteral("9.3.0.99")));
}
