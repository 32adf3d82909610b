// Finding the desktop's tray on a private session bus: only a StatusNotifierWatcher that says a
// host is registered counts, a bare watcher does not.
#include "platform/tray_host_probe.h"
#include "support/private_bus.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

// Each test has a bus of its own, so a watcher started by one is never visible to another.
class TrayHostProbeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus.isRunning()) << "dbus-daemon did not start"; }

    // A watcher whose IsStatusNotifierHostRegistered holds value.
    void startWatcher(const QVariant& value) {
        // The mock takes a system and a session bus; the one private bus serves as both. The
        // watcher's service name doubles as its interface name.
        watcher = std::make_unique<test::DBusMock>(
            bus, bus, QStringList{TrayHostProbe::watcherService, TrayHostProbe::watcherPath, TrayHostProbe::watcherService});
        // AddProperty below can only be answered once the name is owned.
        ASSERT_TRUE(watcher->waitForName(bus.connection(), TrayHostProbe::watcherService));
        QDBusMessage add = QDBusMessage::createMethodCall(TrayHostProbe::watcherService, TrayHostProbe::watcherPath,
                                                          QStringLiteral("org.freedesktop.DBus.Mock"),
                                                          QStringLiteral("AddProperty"));
        // The variant wrapper carries the value with its own type, so a test can publish a boolean
        // or, just as well, a string.
        add << QString() << QStringLiteral("IsStatusNotifierHostRegistered") << QVariant::fromValue(QDBusVariant(value));
        const QDBusMessage reply = bus.connection().call(add);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    // Declared before the watcher, so the bus is destroyed after the mock that uses it.
    test::PrivateBus bus;
    std::unique_ptr<test::DBusMock> watcher;
};

TEST_F(TrayHostProbeTest, NoWatcherNoHost) {
    EXPECT_FALSE(TrayHostProbe::statusNotifierHostRegistered(bus.connection()));
    // Without X11 there is no XEmbed tray either.
    EXPECT_EQ(TrayHostProbe::detect(bus.connection()), TrayHostKind::none);
}

TEST_F(TrayHostProbeTest, AWatcherWithoutAHostIsNoTray) {
    startWatcher(false);
    EXPECT_FALSE(TrayHostProbe::statusNotifierHostRegistered(bus.connection()));
    EXPECT_EQ(TrayHostProbe::detect(bus.connection()), TrayHostKind::none);
}

TEST_F(TrayHostProbeTest, AWatcherWithAHostIsATray) {
    startWatcher(true);
    EXPECT_TRUE(TrayHostProbe::statusNotifierHostRegistered(bus.connection()));
    EXPECT_EQ(TrayHostProbe::detect(bus.connection()), TrayHostKind::statusNotifier);
}

TEST_F(TrayHostProbeTest, AnAnswerOfTheWrongTypeIsNoHost) {
    // QVariant would convert the text "true" to a true boolean, so this passes only if the probe
    // looks at the type of the answer and not just at its converted value.
    startWatcher(QStringLiteral("true"));
    EXPECT_FALSE(TrayHostProbe::statusNotifierHostRegistered(bus.connection()));
}

TEST_F(TrayHostProbeTest, ADisconnectedBusHasNoHost) {
    // No connection was registered under this name, so Qt hands back one that is not connected.
    // The probe has to answer false for it.
    EXPECT_FALSE(TrayHostProbe::statusNotifierHostRegistered(QDBusConnection(QStringLiteral("no-such-connection"))));
}

} // namespace
} // namespace kv
