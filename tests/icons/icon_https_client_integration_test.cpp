/*
 * Drives the HTTPS icon client against a loopback TLS server that plays scripted exchanges, and
 * checks both the replies and what reached the server. The fixture supplies the client's resolver,
 * port, trusted roots, dead address list and scheduler. Traffic is real and waited for with
 * runTask or waitUntil, while on the virtual scheduler a time limit moves only when a test
 * advances it. Timing tests therefore wait for the connection first and advance afterwards. The
 * last test takes the production configuration instead, with its own lookup function.
 */
#include "icons/icon_address_resolver.h"
#include "icons/icon_dead_addresses.h"
#include "icons/icon_https_client.h"
#include "icons/icon_https_request.h"

#include "icon_tls_server_fixture.h"
#include "support/run_task.h"
#include "support/virtual_time.h"

#include <QPromise>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace kv;
using namespace kv::test;
using namespace std::chrono_literals;
using Exchange = IconTlsServer::Exchange;

namespace {

const QString kHost = QStringLiteral("www.kestravond-icons.test");
// The escaped space and the query must arrive as /icons/a%20b.png?size=64, while the fragment must
// not be sent.
const QUrl kIcon(QStringLiteral("https://www.kestravond-icons.test/icons/a%20b.png?size=64#frag"));

const TestCertificates& hostCertificates() {
    // Issued once and kept, so that the server's certificate and the client's default root come
    // from the same CA. A second issue for the same name gives a CA that does not match.
    static const TestCertificates certificates = TestCertificates::issue(QStringLiteral("DNS:") + kHost);
    return certificates;
}

Exchange answer(QByteArray response, Exchange::Close close = Exchange::Close::notify) {
    return Exchange{Exchange::Kind::answer, std::move(response), close};
}
Exchange silent() { return Exchange{Exchange::Kind::silent, {}, {}}; }
Exchange hangUp() { return Exchange{Exchange::Kind::hangUp, {}, {}}; }

QFuture<QStringList> ready(const QStringList& addresses) {
    QPromise<QStringList> promise;
    promise.start();
    promise.addResult(addresses);
    promise.finish();
    return promise.future();
}

// Filled on the worker thread and read by the test thread. Only done is atomic: it is written
// last, so a reader that sees it true also sees reply and thread.
struct WorkerOutcome {
    std::optional<IconHTTPReply> reply;
    QThread* thread = nullptr;
    std::atomic<bool> done{false};
};

// The URL is taken by value because a coroutine keeps copies of its parameters, while a reference
// could dangle once it suspends. The client and the outcome are pointers and must outlive the
// task.
QCoro::Task<void> fetchInto(const IconHTTPSClient* client, QUrl url, WorkerOutcome* outcome) {
    outcome->reply = co_await client->fetch(url, IconResource::image);
    outcome->thread = QThread::currentThread();
    outcome->done = true;
}

// A client whose addresses are always the given loopback ones, on the test server's port,
// trusting only the given CA; its time limits run on the virtual scheduler.
class IconHttpsClientTest : public ::testing::Test {
protected:
    IconHTTPSClient client(const IconTlsServer& server, QStringList addresses = {QStringLiteral("127.0.0.1")},
                           QList<QSslCertificate> roots = {hostCertificates().ca}) {
        IconHTTPSClient::Configuration c;
        c.resolve = [addresses](const QString&) { return ready(addresses); };
        c.port = server.port();
        c.trustedRoots = [roots] { return roots; };
        c.deadAddresses = &dead;
        c.scheduler = &scheduler;
        return IconHTTPSClient(std::move(c));
    }

    // The scheduler and the dead list are built on the clock, so it is declared first and
    // destroyed last. Sharing it puts time limits and dead marks on the same virtual time.
    VirtualClock clock;
    VirtualScheduler scheduler{clock};
    IconDeadAddresses dead{clock};
};

} // namespace

TEST_F(IconHttpsClientTest, FetchesOverTlsWithTheFixedRequest) {
    IconTlsServer server(hostCertificates());
    server.script({answer("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: 4\r\nX-Other: 1\r\n\r\nabcd")});
    const std::optional<IconHTTPReply> reply = runTask(client(server).fetch(kIcon, IconResource::image));

    // X-Other was sent but is not expected here, and the header names come back in lower case.
    const IconHTTPReply expected{200, {{"content-type", "image/png"}, {"content-length", "4"}}, "abcd"};
    EXPECT_EQ(reply, expected);
    ASSERT_EQ(server.seen.size(), 1);
    const IconTlsServer::Seen& seen = server.seen[0];
    EXPECT_EQ(seen.request,
              "GET /icons/a%20b.png?size=64 HTTP/1.1\r\n"
              "Host: www.kestravond-icons.test\r\n"
              "User-Agent: Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
              "Version/17.6 Safari/605.1.15\r\n"
              "Accept: */*\r\n"
              "Accept-Language: en\r\n"
              "Accept-Encoding: identity\r\n"
              "Connection: close\r\n"
              "\r\n");
    ASSERT_TRUE(seen.hello);
    EXPECT_EQ(seen.hello->serverName, kHost.toUtf8());
    EXPECT_EQ(seen.hello->protocols, QList<QByteArray>{"http/1.1"});
    EXPECT_EQ(seen.negotiatedProtocol, "http/1.1");
    // TLS 1.2 or later only: nothing older is offered.
    EXPECT_EQ(seen.hello->legacyVersion, 0x0303);
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(seen.hello->supportedVersions.isEmpty());
    for (quint16 version : seen.hello->supportedVersions) {
        // Both bytes of such a value end in the hex digit a: 0x1a1a & 0x0f0f is 0x0a0a and is
        // skipped, while 0x0304 stays 0x0304 and is compared.
        if ((version & 0x0f0f) == 0x0a0a) continue; // GREASE values
        EXPECT_GE(version, 0x0303) << std::hex << version;
    }
    EXPECT_TRUE(seen.protocol == QSsl::TlsV1_2 || seen.protocol == QSsl::TlsV1_3);
}

// The icon store fetches from a worker thread of its own: the exchange, its socket and its real
// timers all run there.
TEST_F(IconHttpsClientTest, RunsOnTheThreadThatFetches) {
    IconTlsServer server(hostCertificates());
    server.script({answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")});
    IconHTTPSClient::Configuration config = client(server).configuration();
    // Nothing advances virtual time in this test, so the limits have to count real time.
    config.scheduler = &Scheduler::system();
    const IconHTTPSClient c(config);
    QThread worker;
    worker.start();
    QObject context;
    context.moveToThread(&worker);
    WorkerOutcome outcome;
    // Queued to the worker's event loop, because context now lives in that thread. The returned
    // task is dropped, so outcome.done is what reports the end.
    QMetaObject::invokeMethod(&context, [&c, &outcome] { fetchInto(&c, kIcon, &outcome); });
    // An EXPECT rather than an ASSERT, so that a timeout still reaches quit and wait: destroying a
    // QThread that is still running aborts the program.
    EXPECT_TRUE(waitUntil([&] { return outcome.done.load(); }));
    worker.quit();
    worker.wait();
    const IconHTTPReply expected{200, {{"content-length", "2"}}, "ok"};
    EXPECT_EQ(outcome.reply, expected);
    EXPECT_EQ(outcome.thread, &worker);
}

TEST_F(IconHttpsClientTest, RefusesAServerItCannotTrust) {
    const TestCertificates otherName = TestCertificates::issue(QStringLiteral("DNS:other.kestravond-icons.test"));
    const TestCertificates otherCa = TestCertificates::issue(QStringLiteral("DNS:") + kHost);
    struct Case {
        const char* name;
        const TestCertificates& served;
        QSslCertificate trusted;
    };
    // The first case has the right name but an untrusted CA. The other two trust the CA that
    // signed the certificate, so there only the name can be the reason for refusal.
    const Case cases[] = {
        {"certificate from another CA", otherCa, hostCertificates().ca},
        {"certificate for another name", otherName, otherName.ca},
        {"certificate for the address only", TestCertificates::shared(), TestCertificates::shared().ca},
    };
    for (const Case& c : cases) {
        IconTlsServer server(c.served);
        server.script({answer("HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nabcd")});
        EXPECT_EQ(runTask(client(server, {QStringLiteral("127.0.0.1")}, {c.trusted}).fetch(kIcon, IconResource::image)),
                  std::nullopt) << c.name;
        ASSERT_EQ(server.seen.size(), 1) << c.name;
        // The connection was made but no HTTP bytes followed: the refusal comes before the
        // request, so path and query never reach a server that failed the check.
        EXPECT_TRUE(server.seen[0].request.isEmpty()) << c.name;
    }
}

TEST_F(IconHttpsClientTest, SilentFirstAddressIsMarkedDeadAfterItsAttemptTime) {
    IconTlsServer server(hostCertificates());
    server.script({silent(), answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")});
    IconHTTPSClient c = client(server, {QStringLiteral("127.0.0.1"), QStringLiteral("127.0.0.1")});
    QCoro::Task<std::optional<IconHTTPReply>> task = c.fetch(kIcon, IconResource::image);
    ASSERT_TRUE(waitUntil([&] { return server.seen.size() == 1; }));

    // The attempt limit is 1200 ms: at 1199 ms the address is not yet marked and there is no
    // second connection, and one more millisecond marks it dead.
    scheduler.advance(1199ms);
    EXPECT_FALSE(dead.isDead(QStringLiteral("127.0.0.1")));
    EXPECT_EQ(server.seen.size(), 1);
    scheduler.advance(1ms);
    EXPECT_TRUE(dead.isDead(QStringLiteral("127.0.0.1")));

    const IconHTTPReply expected{200, {{"content-length", "2"}}, "ok"};
    // The second entry is still tried although the same address has just been marked dead, so a
    // mark made during this request does not shorten its list.
    EXPECT_EQ(runTask(std::move(task)), expected);
    EXPECT_EQ(server.seen.size(), 2);
}

TEST_F(IconHttpsClientTest, ASingleAddressHasTheWholeTotalTime) {
    IconTlsServer server(hostCertificates());
    server.script({silent()});
    // The client is a temporary that is gone after this statement, so the request must work
    // without it.
    std::unique_ptr<IconHTTPSRequest> request = client(server).request(kIcon, IconResource::image);
    ASSERT_TRUE(request);
    QSignalSpy finished(request.get(), &IconHTTPSRequest::finished);
    request->start();
    ASSERT_TRUE(waitUntil([&] { return server.seen.size() == 1; }));
    // The total limit is 6000 ms, tested from both sides: still running at 5999 ms, finished
    // without a reply at 6000 ms.
    scheduler.advance(5999ms);
    EXPECT_FALSE(request->isFinished());
    scheduler.advance(1ms);
    EXPECT_TRUE(request->isFinished());
    EXPECT_EQ(request->reply(), std::nullopt);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(dead.isDead(QStringLiteral("127.0.0.1"))); // no attempt limit without another address
}

TEST_F(IconHttpsClientTest, AFailedAttemptMakesWayForTheNextWithoutMarkingIt) {
    IconTlsServer server(hostCertificates());
    // A hang-up is a failure and not a timeout: the next address is tried without virtual time
    // moving, and the address stays unmarked.
    server.script({hangUp(), answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")});
    const IconHTTPReply expected{200, {{"content-length", "2"}}, "ok"};
    EXPECT_EQ(runTask(client(server, {"127.0.0.1", "127.0.0.1"}).fetch(kIcon, IconResource::image)), expected);
    EXPECT_EQ(server.seen.size(), 2);
    EXPECT_FALSE(dead.isDead(QStringLiteral("127.0.0.1")));

    // At most three addresses are tried.
    IconTlsServer refusing(hostCertificates());
    // Four hang-ups are scripted for four addresses, so the count of 3 comes from the client's
    // limit and not from the script or the list running out.
    refusing.script({hangUp(), hangUp(), hangUp(), hangUp()});
    EXPECT_EQ(runTask(client(refusing, {"127.0.0.1", "127.0.0.1", "127.0.0.1", "127.0.0.1"}).fetch(kIcon, IconResource::image)),
              std::nullopt);
    EXPECT_EQ(refusing.seen.size(), 3);
}

TEST_F(IconHttpsClientTest, BodyEndedByTheServerClosing) {
    struct Case {
        const char* name;
        Exchange exchange;
        std::optional<IconHTTPReply> reply;
    };
    // A TLS record holds at most 16,384 bytes of content, so this body takes at least four records
    // and has to be joined.
    const QByteArray noLength = "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\n\r\n" + QByteArray(50'000, 'p');
    const IconHTTPReply whole{200, {{"content-type", "image/png"}}, QByteArray(50'000, 'p')};
    // What counts is whether the end of the body is known. Without a length, either kind of close
    // marks it. With Content-Length: 10 and five bytes the body is short and there is no reply.
    // The chunked body ends with its zero chunk, so the abrupt close does not matter, and the
    // trailer X: y appears in neither body nor headers.
    const Case cases[] = {
        {"no length, close without close_notify", answer(noLength, Exchange::Close::abrupt), whole},
        {"no length, close_notify", answer(noLength, Exchange::Close::notify), whole},
        {"short of its length, close without close_notify",
         answer("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nshort", Exchange::Close::abrupt), std::nullopt},
        {"chunked, close without close_notify",
         answer("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\nX: y\r\n\r\n", Exchange::Close::abrupt),
         IconHTTPReply{200, {{"transfer-encoding", "chunked"}}, "ok"}},
        {"header cut short", answer("HTTP/1.1 200 OK\r\nContent-Le", Exchange::Close::abrupt), std::nullopt},
    };
    for (const Case& c : cases) {
        IconTlsServer server(hostCertificates());
        server.script({c.exchange});
        EXPECT_EQ(runTask(client(server).fetch(kIcon, IconResource::image)), c.reply) << c.name;
    }
}

TEST_F(IconHttpsClientTest, RedirectAnsweredWhileTheServerKeepsSending) {
    IconTlsServer server(hostCertificates());
    // Seven of 999,999 announced bytes are sent and the connection stays open. Virtual time stands
    // still, so no limit ends the wait: the reply has to come from the headers alone, with an
    // empty body.
    server.script({answer("HTTP/1.1 301 Moved Permanently\r\nLocation: /elsewhere\r\nContent-Length: 999999\r\n\r\npartial",
                          Exchange::Close::never)});
    const IconHTTPReply expected{301, {{"location", "/elsewhere"}, {"content-length", "999999"}}, {}};
    EXPECT_EQ(runTask(client(server).fetch(kIcon, IconResource::homepage)), expected);
}

TEST_F(IconHttpsClientTest, CancelAnswersNothingAtOnce) {
    // While the server holds the answer back: cancelled from another thread.
    {
        IconTlsServer server(hostCertificates());
        server.script({answer({}, Exchange::Close::never)});
        CancelToken token;
        IconHTTPSClient c = client(server);
        QCoro::Task<std::optional<IconHTTPReply>> task = c.fetch(kIcon, IconResource::image, token);
        // Waiting for the request text as well as the connection puts the cancel after the
        // handshake, while the client waits for an answer.
        ASSERT_TRUE(waitUntil([&] { return server.seen.size() == 1 && !server.seen[0].request.isEmpty(); }));
        // Copies of the token share one state, so cancelling the copy reaches the fetch. After the
        // join, cancel has returned.
        std::thread([token] { token.cancel(); }).join();
        // The virtual total limit never fires: only the cancel can end the exchange.
        EXPECT_EQ(runTask(std::move(task)), std::nullopt);
    }
    // While resolving: the late resolution changes nothing.
    {
        IconTlsServer server(hostCertificates());
        server.script({answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok")});
        auto promise = std::make_shared<QPromise<QStringList>>();
        IconHTTPSClient::Configuration config = client(server).configuration();
        config.resolve = [promise](const QString&) {
            promise->start();
            return promise->future();
        };
        IconHTTPSClient c(config);
        std::unique_ptr<IconHTTPSRequest> request = c.request(kIcon, IconResource::image);
        QSignalSpy finished(request.get(), &IconHTTPSRequest::finished);
        QSignalSpy attempting(request.get(), &IconHTTPSRequest::attempting);
        request->start();
        request->cancel();
        EXPECT_EQ(finished.count(), 1);
        promise->addResult(QStringList{QStringLiteral("127.0.0.1")});
        promise->finish();
        // Gives the late result a chance to be delivered. A request that still listened would
        // start an attempt here, and the spy would count it.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(attempting.count(), 0);
        EXPECT_EQ(request->reply(), std::nullopt);
    }
    // Before it starts: nothing touches the network.
    {
        IconTlsServer server(hostCertificates());
        CancelToken token;
        token.cancel();
        EXPECT_EQ(runTask(client(server).fetch(kIcon, IconResource::image, token)), std::nullopt);
        EXPECT_TRUE(server.seen.isEmpty());
    }
}

TEST_F(IconHttpsClientTest, UrlsThatMayNotBeFetchedNeverReachTheNetwork) {
    IconTlsServer server(hostCertificates());
    // The list covers a wrong scheme, an explicit port, a user name, a password, a missing host
    // and text that is no address. The port rule looks at the URL: 8443 is refused although the
    // configured port is the test server's and not 443.
    for (const char* url : {"http://www.kestravond-icons.test/", "https://www.kestravond-icons.test:8443/",
                            "https://user@www.kestravond-icons.test/", "https://:pw@www.kestravond-icons.test/",
                            "ftp://www.kestravond-icons.test/", "https:///favicon.ico", "not a url"}) {
        EXPECT_FALSE(client(server).request(QUrl(QString::fromLatin1(url)), IconResource::image)) << url;
        EXPECT_EQ(runTask(client(server).fetch(QUrl(QString::fromLatin1(url)), IconResource::image)), std::nullopt) << url;
    }
    EXPECT_TRUE(server.seen.isEmpty());
}

TEST(IconHttpsClientProduction, RefusesAPrivateAddressWithoutConnecting) {
    IconDeadAddresses dead(Clock::system());
    VirtualClock clock;
    VirtualScheduler scheduler{clock};
    std::atomic<QThread*> lookupThread{nullptr};
    std::atomic<int> lookups{0};
    // Answers a public name with loopback, which the production path must refuse. It runs on
    // another thread, hence the atomics it writes to.
    IconAddressResolver resolver(dead, [&](const QString& host) {
        lookupThread = QThread::currentThread();
        ++lookups;
        EXPECT_EQ(host, kHost);
        return QStringList{QStringLiteral("127.0.0.1")};
    });
    const IconHTTPSClient::Configuration production = IconHTTPSClient::production(resolver, scheduler);
    EXPECT_EQ(production.port, 443);
    EXPECT_EQ(production.scheduler, &scheduler);
    ASSERT_TRUE(production.trustedRoots);
    EXPECT_EQ(production.trustedRoots(), QSslConfiguration::systemCaCertificates());
    EXPECT_EQ(production.deadAddresses, &dead);

    IconHTTPSClient client(production);
    std::unique_ptr<IconHTTPSRequest> request = client.request(kIcon, IconResource::image);
    ASSERT_TRUE(request);
    QSignalSpy attempting(request.get(), &IconHTTPSRequest::attempting);
    request->start();
    // Virtual time does not move here, so the request can only finish because the looked-up
    // address is refused, not because a limit ran out.
    ASSERT_TRUE(waitUntil([&] { return request->isFinished(); }));
    EXPECT_EQ(request->reply(), std::nullopt);
    EXPECT_EQ(attempting.count(), 0);
    EXPECT_EQ(lookups.load(), 1);
    EXPECT_NE(lookupThread.load(), QCoreApplication::instance()->thread());
}
