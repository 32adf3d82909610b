/*
 * Checks which logind and screen-saver events make SessionEvents ask for a lock, and when it holds
 * its sleep delay. The buses and mock services start once for the suite, while each test gets a
 * new SessionEvents whose lockRequested signal raises a counter. Tests cause events by calling the
 * mocks over the bus, then wait for the counter or for the delay to change. Where nothing should
 * happen, settle first lets all earlier signals through, so that an unchanged counter proves
 * something. The mocks keep their state between tests, so a test that changes a session property
 * has to put it back.
 */
#include "platform/session_events.h"
#include "support/dbus_marker.h"
#include "support/private_bus.h"
#include "support/run_task.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace kv {
namespace {

// The control interface that python-dbusmock adds to its objects. Calls to it steer the mock,
// whereas calls to the login1 interfaces are what a real client would send.
const QString mockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString login1 = QStringLiteral("org.freedesktop.login1");
const QString login1Path = QStringLiteral("/org/freedesktop/login1");
const QString sessionPath = QStringLiteral("/org/freedesktop/login1/session/c1");

// Two private buses (one standing in for the system bus), a logind mock with one session and
// both screen-saver services, shared by the tests of this suite.
class SessionEventsTest : public ::testing::Test {
protected:
    // The order matters: the mocks need running buses, and AddSession needs login1 to be owned. A
    // fresh SessionEvents in SetUp in turn relies on session c1 being there.
    static void SetUpTestSuite() {
        systemBus = std::make_unique<test::PrivateBus>();
        sessionBus = std::make_unique<test::PrivateBus>();
        ASSERT_TRUE(systemBus->isRunning() && sessionBus->isRunning()) << "dbus-daemon did not start";
        logind = std::make_unique<test::DBusMock>(*systemBus, *sessionBus,
                                                  QStringList{QStringLiteral("--template"), QStringLiteral("logind")});
        gnome = std::make_unique<test::DBusMock>(*systemBus, *sessionBus,
                                                 QStringList{QStringLiteral("--template"), QStringLiteral("gnome_screensaver")});
        // This mock has no template, only a name, an object path and an interface. Its
        // ActiveChanged signal is therefore emitted by hand through the mock interface.
        freedesktop = std::make_unique<test::DBusMock>(
            *systemBus, *sessionBus,
            QStringList{QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
                        QStringLiteral("org.freedesktop.ScreenSaver")});
        ASSERT_TRUE(logind->waitForName(systemBus->connection(), login1));
        ASSERT_TRUE(gnome->waitForName(sessionBus->connection(), QStringLiteral("org.gnome.ScreenSaver")));
        ASSERT_TRUE(freedesktop->waitForName(sessionBus->connection(), QStringLiteral("org.freedesktop.ScreenSaver")));
        QDBusMessage add = QDBusMessage::createMethodCall(login1, login1Path, mockInterface, QStringLiteral("AddSession"));
        // The arguments are session id, seat, user id, user name and whether the session is
        // active. The id must match the end of sessionPath, and the user id must be unsigned to
        // fit the D-Bus signature. The session starts active, so setting Active to false later is
        // a real change.
        add << QStringLiteral("c1") << QStringLiteral("seat0") << 1000u << QStringLiteral("owner") << true;
        const QDBusMessage reply = systemBus->connection().call(add);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    // Reverse order of creation: the mocks go before the buses they are connected to.
    static void TearDownTestSuite() {
        freedesktop.reset();
        gnome.reset();
        logind.reset();
        sessionBus.reset();
        systemBus.reset();
    }

    void SetUp() override {
        events = std::make_unique<SessionEvents>(systemBus->connection(), sessionBus->connection(), QStringLiteral("c1"));
        // The delay is sampled inside the handler because it is released soon after. A test that
        // looked only after waiting for the lock would find it gone and could not tell whether it
        // had covered the locking.
        QObject::connect(events.get(), &SessionEvents::lockRequested, [this] {
            ++locks;
            delayHeldWhileLocking = events->holdsSleepDelay();
        });
        // The session lookup is answered before the sleep delay, so both are in place now.
        ASSERT_TRUE(test::waitUntil([&] { return events->holdsSleepDelay(); }, 10s));
        // Exactly one: two would mean that the delay was taken twice or that one from an earlier
        // test was still held.
        ASSERT_EQ(ourInhibitors(), 1);
    }
    // Destroyed before the fixture's other members, since the connected handler writes to locks
    // and delayHeldWhileLocking.
    void TearDown() override { events.reset(); }

    // The reply shows that the mock has accepted the call, not that SessionEvents has handled a
    // signal that came of it. Callers still have to wait for the effect or call settle.
    static void call(QDBusConnection bus, const QString& service, const QString& path, const QString& interface,
                     const QString& method, const QVariantList& arguments) {
        QDBusMessage message = QDBusMessage::createMethodCall(service, path, interface, method);
        message.setArguments(arguments);
        const QDBusMessage reply = bus.call(message);
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }
    static void emitManagerSignal(const char* name, bool value) {
        // EmitSignal takes the interface, the signal name, the D-Bus signature and the list of
        // arguments; "b" stands for a single boolean.
        call(systemBus->connection(), login1, login1Path, mockInterface, QStringLiteral("EmitSignal"),
             {QStringLiteral("org.freedesktop.login1.Manager"), QString::fromUtf8(name), QStringLiteral("b"),
              QVariantList{value}});
    }
    static void setSessionProperty(const char* name, bool value) {
        // UpdateProperties changes the stored value and also emits PropertiesChanged, which is how
        // a client hears of it.
        call(systemBus->connection(), login1, sessionPath, mockInterface, QStringLiteral("UpdateProperties"),
             {QStringLiteral("org.freedesktop.login1.Session"), QVariantMap{{QString::fromUtf8(name), value}}});
    }
    // Sleep delays of this program that logind (the mock) still holds.
    static int ourInhibitors() {
        QDBusMessage message = QDBusMessage::createMethodCall(login1, login1Path, QStringLiteral("org.freedesktop.login1.Manager"),
                                                              QStringLiteral("ListInhibitors"));
        const QDBusMessage reply = systemBus->connection().call(message);
        // An error gives -1, which equals neither the 0 nor the 1 that tests compare with, so a
        // failed call cannot pass for "no delay held".
        if (reply.type() != QDBusMessage::ReplyMessage) return -1;
        const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
        int count = 0;
        // The reply is an array of structures, read by hand. All six fields must be taken in this
        // order, even those that are not compared, for the next entry to be read correctly.
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint uid = 0, pid = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            // Inhibitors of other programs, for other events or in block mode are not counted.
            if (who == QStringLiteral("Kestravond Password") && what == QStringLiteral("sleep") &&
                mode == QStringLiteral("delay"))
                ++count;
        }
        list.endArray();
        return count;
    }
    // Returns once every signal sent before it on either bus has been handled: a marker signal
    // sent after them arrives last on each bus.
    static void settle() {
        const QString marker = QStringLiteral("org.kestravond.TestMarker");
        // Both receivers exist before the markers are emitted; a marker sent earlier could pass
        // unnoticed and the wait would fail.
        test::DBusMarker onSystem(systemBus->connection(), login1, login1Path, marker, QStringLiteral("Marker"));
        test::DBusMarker onSession(sessionBus->connection(), QStringLiteral("org.freedesktop.ScreenSaver"),
                                   QStringLiteral("/ScreenSaver"), marker, QStringLiteral("Marker"));
        call(systemBus->connection(), login1, login1Path, mockInterface, QStringLiteral("EmitSignal"),
             {marker, QStringLiteral("Marker"), QString(), QVariantList{}});
        call(sessionBus->connection(), QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
             mockInterface, QStringLiteral("EmitSignal"), {marker, QStringLiteral("Marker"), QString(), QVariantList{}});
        ASSERT_TRUE(onSystem.waitForArrivals());
        ASSERT_TRUE(onSession.waitForArrivals());
    }

    static inline std::unique_ptr<test::PrivateBus> systemBus;
    static inline std::unique_ptr<test::PrivateBus> sessionBus;
    static inline std::unique_ptr<test::DBusMock> logind;
    static inline std::unique_ptr<test::DBusMock> gnome;
    static inline std::unique_ptr<test::DBusMock> freedesktop;
    std::unique_ptr<SessionEvents> events;
    int locks = 0;
    bool delayHeldWhileLocking = false;
};

TEST_F(SessionEventsTest, SleepLocksWhileTheDelayIsHeldThenReleasesItAndTakesItAgainOnResume) {
    // logind sends true before the machine sleeps and false after it resumes.
    emitManagerSignal("PrepareForSleep", true);
    ASSERT_TRUE(test::waitUntil([&] { return locks == 1; }));
    EXPECT_TRUE(delayHeldWhileLocking);
    // Checked without waiting, as SessionEvents lets go as part of the same handling. The mock
    // notices the release a little later, so its own count is polled.
    EXPECT_FALSE(events->holdsSleepDelay());
    EXPECT_TRUE(test::waitUntil([] { return ourInhibitors() == 0; }));

    emitManagerSignal("PrepareForSleep", false);
    EXPECT_TRUE(test::waitUntil([&] { return events->holdsSleepDelay(); }));
    EXPECT_EQ(ourInhibitors(), 1);
    // Resuming takes a new delay but must not ask for another lock.
    EXPECT_EQ(locks, 1);
}

TEST_F(SessionEventsTest, EachSessionReasonLocks) {
    struct Case {
        const char* what;
        std::function<void()> trigger;
    };
    const Case cases[] = {
        {"power-off", [] { emitManagerSignal("PrepareForShutdown", true); }},
        {"session Lock signal",
         [] { call(systemBus->connection(), login1, sessionPath, QStringLiteral("org.freedesktop.login1.Session"),
                   QStringLiteral("Lock"), {}); }},
        {"LockedHint turning true", [] { setSessionProperty("LockedHint", true); }},
        {"session no longer active", [] { setSessionProperty("Active", false); }},
        {"GNOME screen saver starts",
         [] { call(sessionBus->connection(), QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver"),
                   QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("SetActive"), {true}); }},
        {"freedesktop screen saver starts",
         [] { call(sessionBus->connection(), QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/ScreenSaver"),
                   mockInterface, QStringLiteral("EmitSignal"),
                   {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("ActiveChanged"), QStringLiteral("b"),
                    QVariantList{true}}); }},
    };
    int expected = 0;
    // The counter runs on across the cases: 1 after power-off, 2 after the Lock signal, up to 6
    // after the last. Each trigger therefore has to add exactly one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.trigger();
        ++expected;
        EXPECT_TRUE(test::waitUntil([&] { return locks == expected; }));
    }
    // None of these touches the sleep delay.
    EXPECT_TRUE(events->holdsSleepDelay());
    // The session mock is shared, so its properties return to the unlocked, active state that
    // other tests start from.
    setSessionProperty("LockedHint", false);
    setSessionProperty("Active", true);
}

TEST_F(SessionEventsTest, TheOppositeSignalsNeverUnlockOrLock) {
    emitManagerSignal("PrepareForShutdown", false);
    setSessionProperty("LockedHint", false);
    setSessionProperty("Active", true);
    call(sessionBus->connection(), QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("/org/gnome/ScreenSaver"),
         QStringLiteral("org.gnome.ScreenSaver"), QStringLiteral("SetActive"), {false});
    // Another session's lock is not ours.
    QDBusMessage add = QDBusMessage::createMethodCall(login1, login1Path, mockInterface, QStringLiteral("AddSession"));
    // A second session with another user, not active. SessionEvents was created for c1, so a Lock
    // on c2 must leave the counter alone.
    add << QStringLiteral("c2") << QStringLiteral("seat0") << 1001u << QStringLiteral("other") << false;
    systemBus->connection().call(add);
    call(systemBus->connection(), login1, QStringLiteral("/org/freedesktop/login1/session/c2"),
         QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Lock"), {});
    // There is no change to wait for here, and checking at once could pass merely because the
    // signals had not arrived yet.
    settle();
    EXPECT_EQ(locks, 0);
    EXPECT_TRUE(events->holdsSleepDelay());
}

TEST_F(SessionEventsTest, GoingAwayReleasesTheSleepDelay) {
    // Destroying the object is the only trigger here. The mock sees the release with some lag,
    // hence the polling, and the later reset in TearDown finds an empty pointer and does nothing.
    events.reset();
    EXPECT_TRUE(test::waitUntil([] { return ourInhibitors() == 0; }));
}

} // namespace
} // namespace kv
