// ScreenReaderStatus against the desktop's own accessibility bus launcher (at-spi2-core), run
// on a private session bus that the test starts.
#include "platform/screen_reader_status.h"
#include "support/private_bus.h"
#include "support/run_task.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace kv {
namespace {

// The path is absolute and fixed, so SetUp fails, rather than skips, on a system that keeps the
// launcher elsewhere.
const QString launcher = QStringLiteral("/usr/libexec/at-spi-bus-launcher");

class ScreenReaderStatusTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.isRunning());
        ASSERT_TRUE(QFileInfo(launcher).isExecutable()) << "at-spi2-core is not installed";
    }
    // GoogleTest calls this even after a failed SetUp, so the launcher may never have been
    // started. It gets 5 seconds to end by itself before it is killed, and the bus it talks to
    // outlives it.
    void TearDown() override {
        if (service.state() != QProcess::NotRunning) {
            service.terminate();
            if (!service.waitForFinished(5000)) {
                service.kill();
                service.waitForFinished(5000);
            }
        }
    }

    // The launcher inherits the whole environment except for the session bus address, which is
    // replaced so that it claims its name on the private bus and not on the desktop's own. A
    // started process does not own the name yet, hence the second wait.
    void startLauncher() {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        service.setProcessEnvironment(env);
        service.setStandardOutputFile(QProcess::nullDevice());
        service.setStandardErrorFile(QProcess::nullDevice());
        service.start(launcher, {});
        ASSERT_TRUE(service.waitForStarted(5000));
        ASSERT_TRUE(test::waitUntil([&] {
            return bus.connection().interface()->isServiceRegistered(QString::fromLatin1(ScreenReaderStatus::service)).value();
        }, 15s));
    }

    // What a screen reader does when it starts or stops.
    void announceScreenReader(bool on) {
        auto call = QDBusMessage::createMethodCall(ScreenReaderStatus::service, ScreenReaderStatus::path,
                                                  QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"));
        // Properties.Set wants the value as a D-Bus variant. Without the QDBusVariant wrapper a
        // bare boolean would be sent and the signature would not match.
        call << QString::fromLatin1(ScreenReaderStatus::interface) << QString::fromLatin1(ScreenReaderStatus::property)
             << QVariant::fromValue(QDBusVariant(on));
        // Blocking until the reply means the launcher has dealt with the new value before a test
        // goes on to create a status that reads it.
        const QDBusMessage reply = bus.connection().call(call, QDBus::Block, 10000);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    test::PrivateBus bus;
    QProcess service;
};

TEST_F(ScreenReaderStatusTest, FollowsTheScreenReaderFlagOfTheAccessibilityBus) {
    startLauncher();
    announceScreenReader(true);
    {
        // Started while a screen reader runs: the first read tells.
        ScreenReaderStatus status(bus.connection());
        // Construction does not wait for the answer to the first read, so isEnabled is checked
        // only after isSettled has turned true.
        EXPECT_FALSE(status.isSettled());
        ASSERT_TRUE(test::waitUntil([&] { return status.isSettled(); }, 10s));
        EXPECT_TRUE(status.isEnabled());
    }

    announceScreenReader(false);
    ScreenReaderStatus status(bus.connection());
    ASSERT_TRUE(test::waitUntil([&] { return status.isSettled(); }, 10s));
    EXPECT_FALSE(status.isEnabled());
    // The spy is attached after settling, so it records only later changes and not the outcome of
    // the first read.
    QSignalSpy changes(&status, &ScreenReaderStatus::enabledChanged);

    announceScreenReader(true);
    // Each change is awaited before the next is announced. Otherwise true and false could follow
    // each other before the test had seen the first.
    ASSERT_TRUE(test::waitUntil([&] { return status.isEnabled(); }, 10s));
    announceScreenReader(false);
    ASSERT_TRUE(test::waitUntil([&] { return !status.isEnabled(); }, 10s));
    ASSERT_EQ(changes.size(), 2);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_FALSE(changes.at(1).at(0).toBool());
}

TEST_F(ScreenReaderStatusTest, NoAccessibilityBusMeansNoScreenReader) {
    ScreenReaderStatus status(bus.connection());
    ASSERT_TRUE(test::waitUntil([&] { return status.isSettled(); }, 10s));
    EXPECT_FALSE(status.isEnabled());

    // No wait precedes the checks, so this status has to be settled by the time its constructor
    // returns.
    ScreenReaderStatus unconnected{QDBusConnection(QString())};
    EXPECT_TRUE(unconnected.isSettled());
    EXPECT_FALSE(unconnected.isEnabled());

    // This constructor takes the answer itself instead of a bus, and setEnabled then changes it
    // directly.
    ScreenReaderStatus fixed(true);
    EXPECT_TRUE(fixed.isEnabled());
    fixed.setEnabled(false);
    EXPECT_FALSE(fixed.isEnabled());
}

} // namespace
} // namespace kv
