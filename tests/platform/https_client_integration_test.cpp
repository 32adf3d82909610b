/*
 * Runs the client against a TLS server on this side of the wire, then checks both ends: what the
 * server recorded in its requests and what the response or exception tells the caller. A test sets
 * its replies first, either as a script or as a handler that looks at the request, and then sends
 * through a client built by the fixture. Time comes from a virtual clock, so the timeout test
 * advances it instead of waiting. Sends that must be interrupted halfway go through a small
 * coroutine that turns their ending into flags.
 */
#include "platform/https_client.h"

#include "support/https_test_server.h"
#include "support/run_task.h"
#include "support/virtual_time.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <optional>

using namespace std::chrono_literals;

namespace kv {
namespace {

using Reply = test::HttpsTestServer::Reply;

// A body that inflates far past any cap used here: 4 MiB of zeros, a few kilobytes deflated.
const QByteArray kInflated(4 * 1024 * 1024, '\0');
// Content-Encoding "deflate" is the zlib stream, which is qCompress without its length prefix.
const QByteArray kDeflated = qCompress(kInflated, 9).mid(4);

// How an observed send ended. With done set, an empty failure and a false cancelled mean that a
// response came; before that, the other two fields say nothing yet.
struct Outcome {
    bool done = false;
    bool cancelled = false;
    std::optional<HttpsError::Kind> failure;
};

// Turns the two expected exceptions into fields, so a test can poll the result while the send is
// still under way. The task is taken by value and so lives in the coroutine, but the outcome is a
// bare pointer: it must outlive the returned task. Another exception type would pass through and
// leave done false.
QCoro::Task<void> observe(QCoro::Task<HttpsResponse> task, Outcome* outcome) {
    try {
        co_await std::move(task);
    } catch (const HttpsError& error) {
        outcome->failure = error.kind();
    } catch (const Cancelled&) {
        outcome->cancelled = true;
    }
    // Set last, after either catch as well, so whoever sees done may read the other fields.
    outcome->done = true;
}

struct HttpsClientTest : ::testing::Test {
    test::HttpsTestServer server;
    test::VirtualClock clock;
    // Built from the clock, which therefore has to be declared above it.
    test::VirtualScheduler scheduler{clock};

    // Each call makes a new client with the test server's TLS settings and a cap of 1 MiB unless
    // told otherwise. Tests often use it as a temporary; with observe() that temporary is gone
    // while the send still runs, so the task must not need the client object.
    HttpsClient client(qint64 maxBody = 1024 * 1024) {
        HttpsPolicy policy;
        policy.tls = test::HttpsTestServer::clientTls();
        policy.maxBody = maxBody;
        policy.userAgent = "Kestravond Password";
        return HttpsClient(scheduler, policy);
    }

    HttpsRequest get(const QByteArray& path = "/") {
        HttpsRequest request;
        request.url = server.origin();
        request.url.setPath(QString::fromLatin1(path));
        return request;
    }
};

// A server that compresses whenever the client offers it must never be offered it, and the
// answer is the plain one.
TEST_F(HttpsClientTest, NeverOffersCompression) {
    server.handle([](const test::HttpsTestServer::Request& request) {
        const QByteArray offered = request.headers.value("accept-encoding");
        if (offered.contains("deflate") || offered.contains("gzip"))
            return Reply{200, kDeflated, {{"Content-Encoding", "deflate"}}, false, {}};
        return Reply{200, "plain", {}, false, {}};
    });
    HttpsRequest request = get();
    // Not even a caller's own header can ask for it.
    request.headers.append(std::pair<QByteArray, QByteArray>("Accept-Encoding", "gzip, deflate"));
    const HttpsResponse response = test::runTask(client().send(std::move(request)));
    ASSERT_EQ(server.requests.size(), 1);
    // The caller's value is replaced, not joined: the header arrives as exactly "identity".
    EXPECT_EQ(server.requests.first().headers.value("accept-encoding"), "identity");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "plain");
    EXPECT_FALSE(response.oversized);
}

// An answer compressed although nobody asked is taken as the bytes that travelled: counted
// against the cap as they are, never inflated first.
TEST_F(HttpsClientTest, AnUnaskedCompressedAnswerIsNeverInflated) {
    // Keeps the test meaningful: the compressed bytes have to fit under the 64 KiB cap, while the
    // inflated 4 MiB are 64 times that cap. Inflating first would thus show up as oversized.
    ASSERT_LT(kDeflated.size(), 64 * 1024);
    server.script({Reply{200, kDeflated, {{"Content-Encoding", "deflate"}}, false, {}}});
    const HttpsResponse response = test::runTask(client(64 * 1024).send(get()));
    EXPECT_EQ(response.status, 200);
    EXPECT_FALSE(response.oversized);
    EXPECT_EQ(response.body, kDeflated);
}

// The first reply sets a cookie, and the loop at the end looks at both requests, so a cookie that
// outlived the client which received it would show in the second one.
TEST_F(HttpsClientTest, SendsTheCallersHeadersAndNoCookieOrCredential) {
    server.script({Reply{200, "one", {{"Set-Cookie", "tracker=1"}}, false, {}}, Reply{200, "two", {}, false, {}}});
    HttpsRequest first = get("/a");
    first.headers.append(std::pair<QByteArray, QByteArray>("Add-Padding", "true"));
    EXPECT_EQ(test::runTask(client().send(std::move(first))).body, "one");
    EXPECT_EQ(test::runTask(client().send(get("/b"))).body, "two");
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(server.requests[0].headers.value("add-padding"), "true");
    EXPECT_EQ(server.requests[0].headers.value("user-agent"), "Kestravond Password");
    for (const auto& request : server.requests) {
        EXPECT_FALSE(request.headers.contains("cookie"));
        EXPECT_FALSE(request.headers.contains("authorization"));
    }
}

TEST_F(HttpsClientTest, ARedirectIsAnsweredNotFollowed) {
    server.script({Reply{302, {}, {{"Location", "/elsewhere"}}, false, {}}, Reply{200, "followed", {}, false, {}}});
    const HttpsResponse response = test::runTask(client().send(get()));
    EXPECT_EQ(response.status, 302);
    // The second scripted reply stays unused. Had the redirect been followed, there would be two
    // requests and status 200.
    EXPECT_EQ(server.requests.size(), 1);
}

// The one extra byte is what tells an exact fit from an overflow: with a cap of 1000, a body of
// 1000 is kept whole, while 1001 and 300000 both end at 1001 bytes with oversized set. Too long a
// body is a flag on a normal response, not an exception.
TEST_F(HttpsClientTest, ReadingStopsOneBytePastTheCap) {
    struct Case {
        qsizetype sent;
        qsizetype kept;
        bool oversized;
    };
    for (const Case c : {Case{1000, 1000, false}, Case{1001, 1001, true}, Case{300'000, 1001, true}}) {
        SCOPED_TRACE(c.sent);
        server.script({Reply{200, QByteArray(c.sent, 'x'), {}, false, {}}});
        const HttpsResponse response = test::runTask(client(1000).send(get()));
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.body.size(), c.kept);
        EXPECT_EQ(response.oversized, c.oversized);
    }
}

TEST_F(HttpsClientTest, FailuresAreToldApart) {
    HttpsRequest plain = get();
    plain.url.setScheme(QStringLiteral("http"));
    try {
        test::runTask(client().send(std::move(plain)));
        ADD_FAILURE() << "an http address was used";
    } catch (const HttpsError& error) {
        EXPECT_EQ(error.kind(), HttpsError::Kind::insecure);
    }
    // The refusal comes before anything is sent. The request counts awaited below also start from
    // this zero.
    EXPECT_TRUE(server.requests.isEmpty());

    // A stalled server: the total limit is a timeout, a cancel is Cancelled.
    server.script({Reply{200, {}, {}, true, {}}, Reply{200, {}, {}, true, {}}});
    Outcome stalled;
    auto waiting = observe(client().send(get()), &stalled);
    // The request has to be at the server before the clock moves, so that it is the stalled answer
    // that runs out of time.
    ASSERT_TRUE(test::waitUntil([&] { return server.requests.size() == 1; }));
    // Virtual seconds. They have to reach the total limit that HttpsPolicy has by default, since
    // client() does not set one.
    scheduler.advance(25s);
    ASSERT_TRUE(test::waitUntil([&] { return stalled.done; }));
    EXPECT_EQ(stalled.failure, HttpsError::Kind::timeout);

    CancelToken cancel;
    Outcome stopped;
    auto stopping = observe(client().send(get(), cancel), &stopped);
    // Two, because the request that timed out is still counted.
    ASSERT_TRUE(test::waitUntil([&] { return server.requests.size() == 2; }));
    cancel.cancel();
    ASSERT_TRUE(test::waitUntil([&] { return stopped.done; }));
    EXPECT_TRUE(stopped.cancelled);
    EXPECT_FALSE(stopped.failure.has_value());
}

} // namespace
} // namespace kv
