// One program per session on a private session bus: the first copy owns the name, a second
// copy asks it to show its window and is told to end.

#include "shell/single_instance.h"
#include "support/private_bus.h"

#include <QDBusConnection>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(SingleInstance, ASecondCopyShowsTheFirstAndEnds) {
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    SingleInstance first(bus.connection());
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    ASSERT_TRUE(first.claim());
    EXPECT_EQ(shown.count(), 0);

    QDBusConnection other = QDBusConnection::connectToBus(bus.address(), QStringLiteral("second-copy"));
    ASSERT_TRUE(other.isConnected());
    {
        SingleInstance second(other);
        EXPECT_FALSE(second.claim());
    }
    EXPECT_EQ(shown.count(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("second-copy"));
}

TEST(SingleInstance, TheNameIsFreeAgainOnceTheFirstCopyEnds) {
    test::PrivateBus bus;
    ASSERT_TRUE(bus.isRunning());
    {
        SingleInstance first(bus.connection());
        ASSERT_TRUE(first.claim());
    }
    QDBusConnection other = QDBusConnection::connectToBus(bus.address(), QStringLiteral("next-copy"));
    {
        SingleInstance next(other);
        EXPECT_TRUE(next.claim());
    }
    QDBusConnection::disconnectFromBus(QStringLiteral("next-copy"));
}

} // namespace
} // namespace kv
