/*
 * Checks which numeric addresses count as public, how a host's resolved addresses are vetted and
 * ordered, and how name lookups are run, skipped and abandoned. The vetting tests pass address
 * lists straight to vet, with a list of dead addresses on a virtual clock. The resolver tests put
 * their own lookup function in place of real name resolution and read the vetted answer from a
 * future. In the cancellation and destruction tests a gate holds the lookups on their worker
 * threads, so the order of events is fixed by the test and not by timing.
 */
#include "icons/icon_address_policy.h"
#include "icons/icon_address_resolver.h"
#include "icons/icon_dead_addresses.h"
#include "icons/icon_https_client.h"
#include "icons/icon_https_request.h"

#include "support/run_task.h"
#include "support/virtual_time.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

using namespace kv;
using namespace std::chrono_literals;

TEST(IconAddressPolicy, IPv4Boundaries) {
    // Each non-public range by its first and last address, and its neighbours outside.
    const std::pair<const char*, bool> cases[] = {
        {"0.0.0.0", false}, {"0.255.255.255", false}, {"1.0.0.0", true},
        {"9.255.255.255", true}, {"10.0.0.0", false}, {"10.255.255.255", false}, {"11.0.0.0", true},
        {"126.255.255.255", true}, {"127.0.0.0", false}, {"127.0.0.1", false}, {"127.255.255.255", false}, {"128.0.0.0", true},
        {"223.255.255.255", true}, {"224.0.0.0", false}, {"239.255.255.255", false}, {"240.0.0.1", false}, {"255.255.255.255", false},
        {"100.63.255.255", true}, {"100.64.0.0", false}, {"100.127.255.255", false}, {"100.128.0.0", true},
        {"169.253.255.255", true}, {"169.254.0.0", false}, {"169.254.255.255", false}, {"169.255.0.0", true},
        {"172.15.255.255", true}, {"172.15.0.1", true}, {"172.16.0.0", false}, {"172.16.0.1", false},
        {"172.31.255.255", false}, {"172.32.0.0", true}, {"172.32.0.1", true},
        {"192.167.255.255", true}, {"192.168.0.0", false}, {"192.168.255.255", false}, {"192.169.0.0", true},
        {"191.255.255.255", true}, {"192.0.0.0", false}, {"192.0.0.1", false}, {"192.0.0.255", false},
        {"192.0.1.0", true}, {"192.0.1.1", true},
        {"192.0.2.0", false}, {"192.0.2.1", false}, {"192.0.2.255", false}, {"192.0.3.0", true},
        {"192.88.98.255", true}, {"192.88.99.0", false}, {"192.88.99.255", false}, {"192.88.100.0", true},
        {"198.17.255.255", true}, {"198.17.0.1", true}, {"198.18.0.0", false}, {"198.18.0.1", false},
        {"198.19.255.255", false}, {"198.20.0.0", true}, {"198.20.0.1", true},
        {"198.51.99.255", true}, {"198.51.100.0", false}, {"198.51.100.255", false}, {"198.51.101.0", true},
        {"203.0.112.255", true}, {"203.0.113.0", false}, {"203.0.113.255", false}, {"203.0.114.0", true},
        {"5.6.7.8", true}, {"8.8.8.8", true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WebsiteIconNetwork::isPublicAddress(QString::fromLatin1(text)), expected) << text;
}

TEST(IconAddressPolicy, IPv6Boundaries) {
    // Public addresses are expected only inside 2000::/3, whose ends are 2000:: and the address of
    // all f after 3fff; 1fff:... and 4000::1 lie just outside. The ranges named below are refused
    // although they are inside it. For 3fff::/20 the last refused group is 3fff:fff and the first
    // accepted one 3fff:1000. An IPv4 address embedded in IPv6 is refused even when it is public
    // by itself, as in ::ffff:5.6.7.8.
    const std::pair<const char*, bool> cases[] = {
        {"2a01::1", true}, {"2000::", true}, {"1fff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false},
        {"3fff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true}, {"4000::1", false},
        // 2001::/23
        {"2001::1", false}, {"2001:1ff:ffff:ffff:ffff:ffff:ffff:ffff", false}, {"2001:1ff::1", false}, {"2001:200::", true},
        {"2001:200::1", true},
        // 2001:db8::/32
        {"2001:db7:ffff:ffff:ffff:ffff:ffff:ffff", true}, {"2001:db8::", false}, {"2001:db8::1", false},
        {"2001:db8:ffff:ffff:ffff:ffff:ffff:ffff", false}, {"2001:db9::", true},
        // 2002::/16
        {"2001:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true}, {"2002::", false}, {"2002::1", false},
        {"2002:ffff:ffff:ffff:ffff:ffff:ffff:ffff", false}, {"2003::", true},
        // 3fff::/20
        {"3ffe:ffff:ffff:ffff:ffff:ffff:ffff:ffff", true}, {"3fff::", false}, {"3fff:fff::1", false},
        {"3fff:fff:ffff:ffff:ffff:ffff:ffff:ffff", false}, {"3fff:1000::", true}, {"3fff:1000::1", true},
        // Outside global unicast: loopback, unspecified, link-local, unique-local, multicast.
        {"::1", false}, {"::", false}, {"fe80::1", false}, {"fc00::1", false}, {"fd12:3456::1", false}, {"ff02::1", false},
        // IPv4 inside IPv6: mapped, compatible and NAT64 forms, public or private inside.
        {"::ffff:5.6.7.8", false}, {"::ffff:10.0.0.1", false}, {"::5.6.7.8", false},
        {"64:ff9b::5.6.7.8", false}, {"64:ff9b::10.0.0.1", false}, {"64:ff9b::a00:1", false}, {"64:ff9b:1::1", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(WebsiteIconNetwork::isPublicAddress(QString::fromLatin1(text)), expected) << text;
}

TEST(IconAddressPolicy, TextsThatAreNotNumericAddresses) {
    for (const char* text : {"", "5.6.7", "5.6.7.8.9", "05.6.7.8", "256.6.7.8", " 5.6.7.8", "5.6.7.8 ", "github.com",
                             "2a01::1%eth0", "[2a01::1]", "2a01:::1", "0x5.6.7.8"})
        EXPECT_FALSE(WebsiteIconNetwork::isPublicAddress(QString::fromLatin1(text))) << text;
    // The null character is joined in as a QChar because a C string would end there. Code that
    // handed this text on as a C string would see only the public 5.6.7.8.
    EXPECT_FALSE(WebsiteIconNetwork::isPublicAddress(QStringLiteral("5.6.7.8") + QChar(0) + QStringLiteral("1")));
    // QChar::isDigit is true for full-width digits too, so a parser built on it could take this
    // for 5.6.7.8.
    EXPECT_FALSE(WebsiteIconNetwork::isPublicAddress(QString::fromUtf8("\xef\xbc\x95.6.7.8"))); // full-width digit
}

TEST(IconAddressPolicy, OnePrivateAddressRefusesTheHost) {
    test::VirtualClock clock;
    IconDeadAddresses dead(clock);
    using WebsiteIconNetwork::vet;
    EXPECT_EQ(vet({"5.6.7.8"}, dead), QStringList{"5.6.7.8"});
    // The whole list is refused, not just the private entry, and the place of that entry makes no
    // difference. Connecting to the remaining public address would mean trusting a name that also
    // points inside.
    EXPECT_EQ(vet({"5.6.7.8", "10.0.0.5"}, dead), QStringList{});
    EXPECT_EQ(vet({"10.0.0.5", "5.6.7.8"}, dead), QStringList{});
    EXPECT_EQ(vet({"5.6.7.8", "2a01::1", "::ffff:10.0.0.1"}, dead), QStringList{});
    EXPECT_EQ(vet({"2a01::1", "64:ff9b::10.0.0.1"}, dead), QStringList{});
    EXPECT_EQ(vet({"5.6.7.8", "fe80::1%eth0"}, dead), QStringList{});
    // A name without addresses gives the same empty list as a refused one, so a caller cannot tell
    // the two apart.
    EXPECT_EQ(vet({}, dead), QStringList{});
    // Repeats are dropped and the first of each is kept, so the same address is not listed for a
    // second try.
    EXPECT_EQ(vet({"5.6.7.8", "5.6.7.8", "2a01::1", "2a01::1"}, dead), (QStringList{"5.6.7.8", "2a01::1"}));
}

TEST(IconAddressPolicy, DeadAndIPv6AddressesGoLast) {
    test::VirtualClock clock;
    IconDeadAddresses dead(clock);
    using WebsiteIconNetwork::vet;
    EXPECT_EQ(vet({"2a01::1", "5.6.7.8"}, dead), (QStringList{"5.6.7.8", "2a01::1"}));
    // A dead IPv4 address falls behind a live IPv6 one: being alive counts for more than the
    // family.
    dead.mark(QStringLiteral("5.6.7.8"));
    EXPECT_EQ(vet({"2a01::1", "5.6.7.8"}, dead), (QStringList{"2a01::1", "5.6.7.8"}));
    // At exactly 600 seconds the mark has run out, and the order is the one from before it.
    clock.advanceBy(600s);
    EXPECT_EQ(vet({"2a01::1", "5.6.7.8"}, dead), (QStringList{"5.6.7.8", "2a01::1"}));

    // Live IPv4, live IPv6, dead IPv4, dead IPv6; resolver order kept within each group.
    dead.mark(QStringLiteral("5.6.7.8"));
    dead.mark(QStringLiteral("2a01::1"));
    dead.mark(QStringLiteral("1.1.1.1"));
    const QStringList resolved = {"2a01::1", "5.6.7.8", "2a01::2", "9.9.9.9", "1.1.1.1", "2a01::3", "8.8.8.8"};
    EXPECT_EQ(vet(resolved, dead), (QStringList{"9.9.9.9", "8.8.8.8", "2a01::2", "2a01::3", "5.6.7.8", "1.1.1.1", "2a01::1"}));
}

TEST(IconAddressResolver, LooksUpOffTheCallingThreadAndVets) {
    test::VirtualClock clock;
    IconDeadAddresses dead(clock);
    // Atomic because the lookup function writes it on another thread while the test reads it here.
    std::atomic<QThread*> lookupThread{nullptr};
    IconAddressResolver resolver(dead, [&](const QString& host) {
        lookupThread = QThread::currentThread();
        if (host == u"mixed.example-shop.com") return QStringList{"2a01::1", "5.6.7.8", "192.168.1.2"};
        // The exception must not leave the worker thread. The last check expects it to become an
        // empty answer, like a refused host.
        if (host == u"throws.example-shop.com") throw std::runtime_error("resolver broke");
        return QStringList{"2a01::1", "5.6.7.8", "5.6.7.8"};
    });
    auto resolve = [&](const QString& host) {
        QFuture<QStringList> future = resolver.addresses(host);
        EXPECT_TRUE(test::waitUntil([&] { return future.isFinished(); }));
        // result() needs a future that holds a result, so a refused host and a failed lookup must
        // both deliver an empty list. A cancelled lookup differs: it ends with no result at all.
        return future.result();
    };

    EXPECT_EQ(resolve(QStringLiteral("www.example-shop.com")), (QStringList{"5.6.7.8", "2a01::1"}));
    ASSERT_NE(lookupThread.load(), nullptr);
    EXPECT_NE(lookupThread.load(), QThread::currentThread());
    EXPECT_NE(lookupThread.load(), QCoreApplication::instance()->thread());

    lookupThread = nullptr;
    EXPECT_EQ(resolve(QStringLiteral("mixed.example-shop.com")), QStringList{});
    EXPECT_NE(lookupThread.load(), QCoreApplication::instance()->thread());
    EXPECT_EQ(resolve(QStringLiteral("throws.example-shop.com")), QStringList{});
}

namespace {

// Holds every lookup until opened, and counts the lookups that began.
class LookupGate {
public:
    // Counts the lookup as begun before blocking, so a test can wait until a known number of
    // threads are held. Once the gate is open it stays open, and later lookups pass straight
    // through.
    QStringList lookup(const QString&) {
        std::unique_lock lock(m_mutex);
        ++m_begun;
        // Held lookups and waitForBegun() wait on the same condition variable. Waking just one
        // thread could pick a held lookup and leave the test thread asleep, so all are woken.
        m_changed.notify_all();
        // Waiting lets go of the mutex, so further lookups can enter and be counted while this one
        // is held.
        m_changed.wait(lock, [&] { return m_open; });
        return {QStringLiteral("5.6.7.8")};
    }
    void open() {
        const std::lock_guard lock(m_mutex);
        m_open = true;
        m_changed.notify_all();
    }
    int begun() {
        const std::lock_guard lock(m_mutex);
        return m_begun;
    }
    bool waitForBegun(int count) {
        std::unique_lock lock(m_mutex);
        // The bound turns lookups that never begin into a false return, which the test asserts on,
        // instead of an endless wait.
        return m_changed.wait_for(lock, 30s, [&] { return m_begun >= count; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_open = false;
    int m_begun = 0;
};

} // namespace

TEST(IconAddressResolver, LookupsWhoseRequestIsOverAreSkipped) {
    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    IconDeadAddresses dead(clock);
    LookupGate gate;
    // The last argument allows one thread, so the first held lookup keeps all later ones in the
    // queue.
    IconAddressResolver resolver(dead, [&](const QString& host) { return gate.lookup(host); }, 1);

    // One lookup holds the only thread; the requests behind it end before it answers.
    QFuture<QStringList> first = resolver.addresses(QStringLiteral("first.example-shop.com"));
    ASSERT_TRUE(gate.waitForBegun(1));
    QList<QFuture<QStringList>> over;
    for (int i = 0; i < 15; ++i) over.append(resolver.addresses(QStringLiteral("over%1.example-shop.com").arg(i)));
    // The gate is still closed here, so none of these fifteen can have begun.
    for (QFuture<QStringList>& future : over) future.cancel();

    // So does an icon request that is cancelled while its name is being looked up.
    const IconHTTPSClient client(IconHTTPSClient::production(resolver, scheduler));
    std::unique_ptr<IconHTTPSRequest> request = client.request(QUrl(QStringLiteral("https://icon.example-shop.com/favicon.ico")),
                                                               IconResource::image);
    ASSERT_TRUE(request);
    request->start();
    request->cancel();
    // The request is over at once, although its lookup is still queued behind a closed gate:
    // cancelling does not wait for the resolver.
    EXPECT_TRUE(request->isFinished());

    // A lookup asked for last runs after every one before it was begun or skipped.
    QFuture<QStringList> last = resolver.addresses(QStringLiteral("last.example-shop.com"));
    gate.open();
    ASSERT_TRUE(test::waitUntil([&] { return first.isFinished() && last.isFinished(); }));
    EXPECT_EQ(first.result(), QStringList{QStringLiteral("5.6.7.8")});
    EXPECT_EQ(last.result(), QStringList{QStringLiteral("5.6.7.8")});
    // Only the first and the last lookup reached the lookup function. The fifteen cancelled ones
    // and that of the icon request were passed over.
    EXPECT_EQ(gate.begun(), 2);
    for (const QFuture<QStringList>& future : over) {
        EXPECT_TRUE(future.isFinished());
        // No result, not an empty list: nobody looked these names up.
        EXPECT_EQ(future.resultCount(), 0);
    }
}

TEST(IconAddressResolver, DestructionDoesNotWaitForLookupsUnderWay) {
    test::VirtualClock clock;
    auto dead = std::make_unique<IconDeadAddresses>(clock);
    LookupGate gate;
    auto resolver = std::make_unique<IconAddressResolver>(*dead, [&](const QString& host) { return gate.lookup(host); }, 4);
    QList<QFuture<QStringList>> futures;
    // With four threads, four of the sixteen lookups begin and twelve stay queued.
    for (int i = 0; i < 16; ++i) futures.append(resolver->addresses(QStringLiteral("site%1.example-shop.com").arg(i)));
    ASSERT_TRUE(gate.waitForBegun(4));

    // Destroyed while four lookups are held: it must return before they are let go. Should it
    // wait for them, the gate is opened after the bound so that the test ends.
    std::promise<void> destroyed;
    std::future<void> destruction = destroyed.get_future();
    // Destruction runs on its own thread because it would block this one if the resolver did wait,
    // and the time limit could not be checked.
    std::thread destroyer([&] {
        resolver.reset();
        destroyed.set_value();
    });
    const bool returned = destruction.wait_for(60s) == std::future_status::ready;
    // join() needs reset() to return. If that hangs on the held lookups, only opening the gate can
    // end it.
    if (!returned) gate.open();
    destroyer.join();
    ASSERT_TRUE(returned) << "the resolver waited for the lookups under way";

    // The lookups under way end after the resolver and the dead addresses are gone, touching
    // neither (AddressSanitizer watches), and answer nothing; the others never began.
    dead.reset();
    gate.open();
    for (const QFuture<QStringList>& future : futures) {
        // waitForFinished() is not const and the loop variable is. The copy shares the same state,
        // so waiting on it waits for the original.
        QFuture<QStringList> waiting = future;
        waiting.waitForFinished();
        EXPECT_EQ(waiting.resultCount(), 0);
    }
    // Still four after the gate was opened, so the twelve queued lookups were dropped and not run
    // late.
    EXPECT_EQ(gate.begun(), 4);
}
