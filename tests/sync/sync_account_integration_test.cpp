#include "support/https_test_server.h"
#include "sync_fixture.h"

#include "platform/encoding.h"
#include "support/run_task.h"
#include "support/virtual_time.h"
#include "sync/network_http_transport.h"
#include "sync/sync_folder_lock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kv;
using namespace kv::test;
using Kind = SyncFailure::Kind;
using Reply = HttpsTestServer::Reply;

namespace {

const QString kToken = QStringLiteral("device-token-for-tests");
const QString kKey = QStringLiteral("AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8="); // bytes 00..1f
const QList<SyncLogin> kRecords = {record("AAAAAAAA-0000-4000-8000-000000000001", "one")};

Reply json(int status, const QByteArray& body) { return Reply{status, body, {}, false, {}}; }

struct Account : ::testing::Test {
    WorkPool pool{2};
    HttpsTestServer server;
    VirtualClock clock;
    VirtualScheduler scheduler{clock};
    std::unique_ptr<NetworkHttpTransport> transport = makeTransport(HttpsTestServer::clientTls());

    std::unique_ptr<NetworkHttpTransport> makeTransport(const QSslConfiguration& tls) {
        NetworkHttpTransport::Options options;
        options.tls = tls;
        return std::make_unique<NetworkHttpTransport>(scheduler, options);
    }

    QCoro::Task<SyncResult> run(QList<SyncLogin> local = kRecords, SyncBaseline baseline = {},
                                std::optional<QUuid> previous = std::nullopt, QString token = kToken,
                                CancelToken cancel = {}, QString key = kKey) {
        return VaultSync::sync(pool, std::move(local), std::move(baseline), std::move(key), SyncDestination::account(token),
                               previous, SyncAccountService{server.origin(), transport.get()}, cancel);
    }

    std::optional<Kind> failureOfRun(QCoro::Task<SyncResult> task) {
        return failureOf([&] { runTask(std::move(task)); });
    }
};

QByteArray remoteBody(qint64 revision, const QByteArray& envelope) {
    return "{\"revision\":" + QByteArray::number(revision) + ",\"envelope\":\"" + encoding::base64Encode(envelope) + "\"}";
}

} // namespace

TEST_F(Account, StatusTable) {
    struct Case {
        const char* what;
        QList<Reply> replies;
        std::optional<Kind> failure;
        int requests;
    };
    const QByteArray empty = R"({"revision":0})";
    const QList<Case> cases = {
        {"401", {json(401, {})}, Kind::credential, 1},
        {"403", {json(403, {})}, Kind::credential, 1},
        {"500", {json(500, {})}, Kind::service, 1},
        {"204", {json(204, {})}, Kind::service, 1},
        {"302 is not followed",
         {Reply{302, {}, {{"Location", server.origin().toString().toLatin1() + "/elsewhere"}}, false, {}},
          json(200, empty)},
         Kind::service, 1},
        {"413", {json(413, {})}, Kind::tooLarge, 1},
        {"PUT 409", {json(200, empty), json(409, {})}, Kind::changed, 2},
        {"PUT 201 with a higher revision", {json(200, empty), json(201, R"({"revision":1})")}, std::nullopt, 2},
        {"PUT revision not higher", {json(200, empty), json(200, R"({"revision":0})")}, Kind::service, 2},
        {"revision 0 with an envelope", {json(200, remoteBody(0, "x"))}, Kind::service, 1},
        {"negative revision", {json(200, R"({"revision":-1})")}, Kind::service, 1},
        {"revision without envelope", {json(200, R"({"revision":5})")}, Kind::service, 1},
        {"answer over the 6 MiB cap", {json(200, QByteArray(6 * 1024 * 1024 + 1, ' '))}, Kind::service, 1},
        {"envelope not base64", {json(200, R"({"revision":5,"envelope":"a b="})")}, Kind::invalidSnapshot, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.requests.clear();
        server.script(c.replies);
        EXPECT_EQ(failureOfRun(run()), c.failure);
        EXPECT_EQ(server.requests.size(), c.requests);
    }
    // A peer that does not speak HTTP gives no answer at all: a transport error. Qt's HTTP layer
    // itself resends a request whose connection closed before any answer (up to three times);
    // an answered request is never sent again.
    server.requests.clear();
    const Reply garbage{200, {}, {}, false, "SSH-2.0-nothing\r\n\r\n"};
    server.script(QList<Reply>(8, garbage));
    try {
        runTask(run());
        ADD_FAILURE() << "a non-HTTP peer should fail";
    } catch (const HttpsError& e) {
        EXPECT_EQ(e.kind(), HttpsError::Kind::network);
    }
    EXPECT_GE(server.requests.size(), 1);
    EXPECT_LE(server.requests.size(), 4);

    // A body that is not the expected record is the decoder's error.
    server.script({json(200, "{\"revision\":")});
    EXPECT_THROW(runTask(run()), SyncJson::DecodingError);
    server.script({json(200, R"({"envelope":"AAAA"})")});
    EXPECT_THROW(runTask(run()), SyncJson::DecodingError);
}

TEST_F(Account, RequestsCarryTheTokenAndNothingElseOfOurs) {
    server.script({Reply{200, R"({"revision":0})", {{"Set-Cookie", "tracker=1; Path=/"}}, false, {}},
                   json(200, R"({"revision":1})")});
    runTask(run());
    ASSERT_EQ(server.requests.size(), 2);
    const auto& get = server.requests[0];
    const auto& put = server.requests[1];
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.path, "/api/password-sync/v1/vault");
    EXPECT_EQ(get.headers.value("authorization"), "Bearer " + kToken.toLatin1());
    EXPECT_EQ(get.headers.value("accept-encoding"), "identity");
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.headers.value("authorization"), get.headers.value("authorization"));
    EXPECT_EQ(put.headers.value("content-type"), "application/json");
    EXPECT_FALSE(put.headers.contains("cookie"));
    const QJsonObject body = QJsonDocument::fromJson(put.body).object();
    EXPECT_EQ(body.value("baseRevision").toInteger(-1), 0);
    const auto envelope = encoding::base64DecodeStrict(body.value("envelope").toString().toLatin1());
    ASSERT_TRUE(envelope.has_value());
    EXPECT_EQ(openUpload(*envelope).records, kRecords);
}

TEST_F(Account, TokensThatCannotTravelInAHeaderAreRefusedBeforeConnecting) {
    for (const QString& token : {QStringLiteral("abc\r\nX-Injected: 1"), QStringLiteral("has space"), QString(),
                                 QString(4097, u'a'), QString::fromUtf8("t\u00f6ken")}) {
        EXPECT_EQ(failureOfRun(run(kRecords, {}, std::nullopt, token)), Kind::credential);
    }
    EXPECT_EQ(server.connections, 0);
    server.serveVault(QString(4096, u'a').toLatin1());
    EXPECT_NO_THROW(runTask(run(kRecords, {}, std::nullopt, QString(4096, u'a'))));
}

TEST_F(Account, AStalledServerTimesOutUnlikeACancel) {
    struct Ending {
        bool done = false;
        bool timedOut = false;
        std::optional<Kind> failure;
    };
    const auto watch = [](QCoro::Task<SyncResult> task, Ending* ending) -> QCoro::Task<void> {
        try {
            co_await std::move(task);
        } catch (const HttpsError& e) {
            ending->timedOut = e.kind() == HttpsError::Kind::timeout;
        } catch (const SyncFailure& f) {
            ending->failure = f.kind();
        }
        ending->done = true;
    };

    // Just under the limit the request still waits: an answer that comes after 24 s (and so
    // after anything a timer at 24 s would have set off) is taken as the server's.
    server.script({Reply{200, {}, {}, true, {}}});
    Ending early;
    auto watchingEarly = watch(run(), &early);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 1; }));
    scheduler.advance(std::chrono::seconds(24));
    ASSERT_EQ(server.answerStalled(json(500, {})), 1);
    ASSERT_TRUE(waitUntil([&] { return early.done; }));
    EXPECT_FALSE(early.timedOut);
    EXPECT_EQ(early.failure, Kind::service);

    // At 25 s it times out.
    server.script({Reply{200, {}, {}, true, {}}});
    Ending late;
    auto watchingLate = watch(run(), &late);
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 2; }));
    scheduler.advance(std::chrono::seconds(25));
    ASSERT_TRUE(waitUntil([&] { return late.done; }));
    EXPECT_TRUE(late.timedOut);

    server.script({Reply{200, {}, {}, true, {}}});
    CancelToken cancel;
    auto cancelled = run(kRecords, {}, std::nullopt, kToken, cancel);
    bool sawCancel = false;
    auto watchCancel = [&]() -> QCoro::Task<void> {
        try {
            co_await std::move(cancelled);
        } catch (const Cancelled&) {
            sawCancel = true;
        }
    };
    auto watchingCancel = watchCancel();
    ASSERT_TRUE(waitUntil([&] { return server.requests.size() == 3; }));
    cancel.cancel();
    EXPECT_TRUE(waitUntil([&] { return sawCancel; }));
}

// Without a transport of its own the run makes one on the scheduler it is handed: the time limit
// is that scheduler's, whose 25 s pass here at once. Handed neither, it refuses before connecting.
TEST_F(Account, ARunWithoutATransportKeepsTimeOnTheSchedulerItIsHanded) {
    // Takes connections and never says a word, so the TLS handshake stalls.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    QList<QTcpSocket*> held;
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection()) held.append(socket);
    });
    const QUrl origin(QStringLiteral("https://127.0.0.1:%1").arg(silent.serverPort()));
    const auto start = [&](SyncAccountService account) {
        return VaultSync::sync(pool, kRecords, {}, kKey, SyncDestination::account(kToken), std::nullopt, account, {});
    };

    EXPECT_THROW(runTask(start(SyncAccountService{origin, nullptr, nullptr})), std::invalid_argument);

    bool done = false;
    std::optional<HttpsError::Kind> failure;
    const auto watch = [&](QCoro::Task<SyncResult> task) -> QCoro::Task<void> {
        try {
            co_await std::move(task);
        } catch (const HttpsError& e) {
            failure = e.kind();
        }
        done = true;
    };
    auto watching = watch(start(SyncAccountService{origin, nullptr, &scheduler}));
    ASSERT_TRUE(waitUntil([&] { return !held.isEmpty(); }));
    // The connection from the refused run, had there been one, came first.
    EXPECT_EQ(held.size(), 1);
    scheduler.advance(std::chrono::seconds(25));
    ASSERT_TRUE(waitUntil([&] { return done; }));
    EXPECT_EQ(failure, HttpsError::Kind::timeout);
}

TEST_F(Account, OnlyTheInjectedCaIsTrustedAndOnlyHttps) {
    server.serveVault(kToken.toLatin1());
    transport = makeTransport(QSslConfiguration::defaultConfiguration());
    try {
        runTask(run());
        ADD_FAILURE() << "the handshake should fail";
    } catch (const HttpsError& e) {
        EXPECT_EQ(e.kind(), HttpsError::Kind::tls);
    }
    EXPECT_GE(server.connections, 1);
    EXPECT_TRUE(server.requests.isEmpty());

    transport = makeTransport(HttpsTestServer::clientTls());
    const int before = server.connections;
    QUrl plain = server.origin();
    plain.setScheme("http");
    auto task = VaultSync::sync(pool, kRecords, {}, kKey, SyncDestination::account(kToken), std::nullopt,
                                SyncAccountService{plain, transport.get()}, {});
    try {
        runTask(std::move(task));
        ADD_FAILURE() << "http should be refused";
    } catch (const HttpsError& e) {
        EXPECT_EQ(e.kind(), HttpsError::Kind::insecure);
    }
    HttpsRequest direct;
    direct.url = plain;
    EXPECT_THROW(runTask(transport->send(direct, {})), HttpsError);
    EXPECT_EQ(server.connections, before);
}

TEST_F(Account, RunRules) {
    server.serveVault(kToken.toLatin1());
    // An invalid key touches nothing.
    QTemporaryDir folder(QDir::homePath() + "/run-XXXXXX");
    EXPECT_EQ(failureOfRun(run(kRecords, {}, std::nullopt, kToken, {}, kKey.left(43))), Kind::invalidKey);
    EXPECT_EQ(failureOf([&] {
                  runTask(VaultSync::sync(pool, kRecords, {}, kKey.left(43), SyncDestination::folder(folder.path()),
                                          std::nullopt, {}, {}));
              }),
              Kind::invalidKey);
    EXPECT_EQ(server.connections, 0);
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    // A run cancelled before it starts reads nothing.
    CancelToken cancelled;
    cancelled.cancel();
    EXPECT_THROW(runTask(run(kRecords, {}, std::nullopt, kToken, cancelled)), Cancelled);
    EXPECT_EQ(server.connections, 0);

    // First upload: GET then PUT with baseRevision 0.
    const SyncResult first = runTask(run());
    ASSERT_EQ(server.requests.size(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(server.requests[1].body).object().value("baseRevision").toInteger(-1), 0);
    EXPECT_EQ(server.revision, 1);
    // Equal state: exactly one GET, and the stored vault id comes back.
    server.requests.clear();
    const SyncResult second = runTask(run(first.records, first.baseline, first.vaultID));
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(second.vaultID, first.vaultID);
}

TEST_F(Account, TwoDevicesConvergeThroughTheServer) {
    server.serveVault(kToken.toLatin1());
    const SyncLogin a = record("AAAAAAAA-0000-4000-8000-000000000001", "one");
    const SyncLogin b = record("BBBBBBBB-0000-4000-8000-000000000002", "two", "example.org");
    SyncResult one = runTask(run({a}));
    SyncResult two = runTask(run({b}));                  // joins: gets a, adds b
    one = runTask(run(one.records, one.baseline, one.vaultID)); // picks up b
    EXPECT_EQ(one.records, two.records);
    EXPECT_EQ(one.records, (QList<SyncLogin>{a, b}));
    // An edit on one device reaches the other.
    QList<SyncLogin> edited = two.records;
    edited[0].password = "changed";
    two = runTask(run(edited, two.baseline, two.vaultID));
    one = runTask(run(one.records, one.baseline, one.vaultID));
    EXPECT_EQ(one.records, edited);
    EXPECT_EQ(server.revision, 3); // three uploads: first, join, edit

}

TEST(FolderRun, TwoDevicesConvergeThroughAFolder) {
    QTemporaryDir folder(QDir::homePath() + "/shared-XXXXXX");
    WorkPool pool(2);
    const auto run = [&](QList<SyncLogin> local, SyncBaseline baseline, std::optional<QUuid> previous) {
        return runTask(VaultSync::sync(pool, std::move(local), std::move(baseline), kKey,
                                       SyncDestination::folder(folder.path()), previous, {}, {}));
    };
    const SyncLogin a = record("AAAAAAAA-0000-4000-8000-000000000001", "one");
    const SyncLogin b = record("BBBBBBBB-0000-4000-8000-000000000002", "two", "example.org");
    SyncResult one = run({a}, {}, std::nullopt);
    SyncResult two = run({b}, {}, std::nullopt);
    one = run(one.records, one.baseline, one.vaultID);
    EXPECT_EQ(one.records, two.records);
    EXPECT_EQ(one.records, (QList<SyncLogin>{a, b}));
    // Deleting on one device removes the record on the other.
    two = run({two.records[1]}, two.baseline, two.vaultID);
    one = run(one.records, one.baseline, one.vaultID);
    EXPECT_EQ(one.records, QList<SyncLogin>{b});
    // A folder failure keeps its type across the thread hop.
    EXPECT_EQ(failureOf([&] { run({a}, {}, QUuid::createUuid()); }), Kind::differentVault);
}

namespace {

struct RunOutcome {
    bool done = false;
    bool cancelled = false;
    std::optional<Kind> failure;
};

QCoro::Task<void> observe(QCoro::Task<SyncResult> task, RunOutcome* outcome) {
    try {
        co_await std::move(task);
    } catch (const Cancelled&) {
        outcome->cancelled = true;
    } catch (const SyncFailure& failure) {
        outcome->failure = failure.kind();
    }
    outcome->done = true;
}

} // namespace

// The program quits while a folder run waits for the folder's lock (held here, as another copy of
// the program would): draining the process's pool cancels the run through its token and returns
// within a bound, nothing is written, and the run resumes only to report Cancelled.
TEST(FolderRun, AQuitDuringASlowRunEndsItWithinABound) {
    QTemporaryDir folder(QDir::homePath() + "/quit-XXXXXX");
    const QString real = QFileInfo(folder.path()).canonicalFilePath();
    const auto held = SyncFolderLock::tryAcquire(real);
    ASSERT_NE(held, nullptr);
    auto pool = std::make_unique<WorkPool>(2);
    CancelToken cancel;
    RunOutcome outcome;
    auto running = observe(VaultSync::sync(*pool, kRecords, {}, kKey, SyncDestination::folder(folder.path()),
                                           std::nullopt, {}, cancel),
                           &outcome);
    // The run is in the pool, waiting on the lock (which it would wait for up to 30 seconds): its
    // second try at the lock comes only after the first found it held.
    OpenCount lockTries(SyncFolderLock::lockFilePath(real));
    ASSERT_TRUE(lockTries.isWatching());
    ASSERT_TRUE(waitUntil([&] { return lockTries.opens() >= 2 || outcome.done; }));
    EXPECT_FALSE(outcome.done);

    QElapsedTimer quitting;
    quitting.start();
    pool.reset(); // what the program's services do at quit
    EXPECT_LT(quitting.elapsed(), 2000);
    EXPECT_TRUE(cancel.isCancelled());
    ASSERT_TRUE(waitUntil([&] { return outcome.done; }));
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}
