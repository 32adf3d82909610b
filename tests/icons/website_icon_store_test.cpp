#include "icons/website_icon_store.h"

#include "fake_icon_web_fixture.h"
#include "icon_image_fixture.h"
#include "icons/website_icon_image.h"
#include "icons/website_icon_policy.h"
#include "support/run_task.h"
#include "support/virtual_time.h"

#include <QMutex>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSet>
#include <QThreadPool>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

namespace kv {
namespace {

using test::FakeIconWeb;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Answer = std::optional<QByteArray>;

// The disk cache's hooks over a dictionary; counts what the store reads and writes.
class FakeDisk {
public:
    WebsiteIconStore::Disk hooks() {
        return {[this](const QString& key) -> Answer {
                    QMutexLocker lock(&m_mutex);
                    ++reads;
                    if (!m_files.contains(key)) return std::nullopt;
                    return m_files.value(key);
                },
                [this](const QString& key, const QByteArray& bytes) {
                    QMutexLocker lock(&m_mutex);
                    m_files.insert(key, bytes);
                }};
    }
    void put(const QString& key, const QByteArray& bytes) {
        QMutexLocker lock(&m_mutex);
        m_files.insert(key, bytes);
    }
    QHash<QString, QByteArray> files() const {
        QMutexLocker lock(&m_mutex);
        return m_files;
    }
    std::atomic<int> reads = 0;

private:
    mutable QMutex m_mutex;
    QHash<QString, QByteArray> m_files;
};

// A lookup started now whose answer is collected later.
struct Pending {
    QCoro::Task<Answer> task;
    Answer wait() { return test::runTask(std::move(task)); }
};

class IconStore : public ::testing::Test {
protected:
    void SetUp() override { make(true); }
    void TearDown() override { store.reset(); }

    void make(bool keeps) {
        store.reset();
        store = std::make_unique<WebsiteIconStore>(WebsiteIconStore::Configuration{
            &policy, web.fetch(), keeps,
            [this]() -> std::optional<WebsiteIconStore::Disk> {
                if (!attached) return std::nullopt;
                return disk.hooks();
            },
            &clock, &pool});
    }

    Answer icon(const QString& website, bool network = true) { return test::runTask(store->icon(website, network)); }
    Pending start(const QString& website) { return {store->icon(website, true)}; }

    // A site whose touch icon is a real 192-pixel PNG; the bytes the store should hand out.
    QByteArray site(const QString& host, QColor colour = QColor(30, 120, 200)) {
        const QByteArray png = test::pngOf({192, 192}, colour);
        web.file("https://" + host + "/apple-touch-icon.png", png);
        return WebsiteIconImage::normalize(png)->data;
    }

    int requestsFor(const QString& host) const {
        return int(web.urls().filter(QRegularExpression("^https://" + QRegularExpression::escape(host) + "/")).size());
    }

    WebsiteIconPolicy policy{QStringLiteral("com\nnet\norg")};
    test::VirtualClock clock;
    FakeIconWeb web;
    FakeDisk disk;
    std::atomic<bool> attached = true;
    QThreadPool pool;
    std::unique_ptr<WebsiteIconStore> store;
};

TEST_F(IconStore, JoinersShareOneDiscoveryAndGetTheRealBytes) {
    const QByteArray expected = site("mymail.com");
    web.hold(true);
    Pending first = start("mymail.com");
    Pending second = start("https://mymail.com/login");
    ASSERT_TRUE(test::waitUntil([&] { return web.waiting() == 1; }));
    web.hold(false);
    web.release();
    EXPECT_EQ(first.wait(), expected);
    EXPECT_EQ(second.wait(), expected);
    EXPECT_EQ(web.count(), 1);
    EXPECT_EQ(icon("mymail.com"), expected); // now from the result cache
    EXPECT_EQ(web.count(), 1);
    EXPECT_EQ(disk.files().value("mymail.com"), expected); // written through to the disk cache
}

TEST_F(IconStore, AFifthDiscoveryWaitsForASlotInArrivalOrder) {
    QList<QByteArray> expected;
    for (int i = 1; i <= 6; ++i) expected.append(site(QStringLiteral("site%1.com").arg(i)));
    web.hold(true);
    std::vector<Pending> pending;
    for (int i = 1; i <= 6; ++i) pending.push_back(start(QStringLiteral("site%1.com").arg(i)));
    ASSERT_TRUE(test::waitUntil([&] { return web.waiting() == 4; }));
    EXPECT_THAT(web.urls(), ElementsAre("https://site1.com/apple-touch-icon.png", "https://site2.com/apple-touch-icon.png",
                                        "https://site3.com/apple-touch-icon.png", "https://site4.com/apple-touch-icon.png"));
    web.release(); // the four end; the two waiting take their slots in the order they came
    ASSERT_TRUE(test::waitUntil([&] { return web.waiting() == 2; }));
    EXPECT_EQ(web.urls().mid(4), (QStringList{"https://site5.com/apple-touch-icon.png", "https://site6.com/apple-touch-icon.png"}));
    web.hold(false);
    web.release();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(pending[i].wait(), expected[i]) << i;
}

TEST_F(IconStore, ClearDuringRunsStoresNothingAndTurnsWaitersAway) {
    for (int i = 1; i <= 5; ++i) site(QStringLiteral("site%1.com").arg(i));
    web.hold(true);
    std::vector<Pending> pending;
    for (int i = 1; i <= 5; ++i) pending.push_back(start(QStringLiteral("site%1.com").arg(i)));
    pending.push_back(start("https://site1.com/joined"));
    ASSERT_TRUE(test::waitUntil([&] { return web.waiting() == 4; }));
    store->clear();
    for (Pending& p : pending) EXPECT_EQ(p.wait(), std::nullopt);
    EXPECT_EQ(web.waiting(), 0); // the requests in flight were cancelled
    EXPECT_EQ(requestsFor("site5.com"), 0); // the waiting discovery never started
    EXPECT_TRUE(disk.files().isEmpty());

    // Nothing was remembered, not even a miss: without the network nothing is known...
    web.hold(false);
    EXPECT_EQ(icon("site1.com", false), std::nullopt);
    // ...and with it the site is looked up afresh.
    const int before = requestsFor("site1.com");
    EXPECT_TRUE(icon("site1.com").has_value());
    EXPECT_EQ(requestsFor("site1.com"), before + 1);
}

TEST_F(IconStore, ClearWhileAnImageIsNormalisedDropsItsResultForEveryone) {
    site("mymail.com");
    // The only normalising thread is busy, so the fetched image waits there.
    pool.setMaxThreadCount(1);
    QSemaphore busy;
    pool.start([&busy] { busy.acquire(); });
    Pending first = start("mymail.com");
    Pending joined = start("https://mymail.com/x");
    ASSERT_TRUE(test::waitUntil([&] { return web.count() == 1; }));
    store->clear();
    // Answered after the clear, on the same thread: the clear has happened.
    EXPECT_EQ(icon("other.com", false), std::nullopt);
    busy.release(); // the run finishes with an image after all
    EXPECT_EQ(first.wait(), std::nullopt);
    EXPECT_EQ(joined.wait(), std::nullopt);
    EXPECT_TRUE(disk.files().isEmpty());
    EXPECT_EQ(icon("mymail.com", false), std::nullopt);
}

TEST_F(IconStore, HitsLastAWeekMissesHalfAnHour) {
    attached = false;
    const QByteArray hit = site("mymail.com");
    EXPECT_EQ(icon("mymail.com"), hit);
    EXPECT_EQ(icon("nothing.com"), std::nullopt);
    const int hits = requestsFor("mymail.com");
    const int misses = requestsFor("nothing.com");
    ASSERT_GT(misses, 0);

    clock.advanceBy(std::chrono::seconds(1'799));
    EXPECT_EQ(icon("nothing.com"), std::nullopt);
    EXPECT_EQ(requestsFor("nothing.com"), misses); // the remembered miss answered
    clock.advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(icon("nothing.com"), std::nullopt);
    EXPECT_EQ(requestsFor("nothing.com"), 2 * misses); // expired: looked up again

    clock.advanceBy(std::chrono::seconds(604'799 - 1'800));
    EXPECT_EQ(icon("mymail.com"), hit);
    EXPECT_EQ(requestsFor("mymail.com"), hits);
    clock.advanceBy(std::chrono::seconds(1));
    EXPECT_EQ(icon("mymail.com"), hit);
    EXPECT_EQ(requestsFor("mymail.com"), 2 * hits);
}

TEST_F(IconStore, NetworkResultsNeverGrowTheCachePast256) {
    make(false);
    const QByteArray png = test::pngOf({180, 180});
    for (int i = 1; i <= 257; ++i) web.file(QStringLiteral("https://h%1.com/apple-touch-icon.png").arg(i), png);
    // A miss first (it expires first), then 255 hits a second apart: 256 entries.
    EXPECT_EQ(icon("m0.com"), std::nullopt);
    for (int i = 1; i <= 255; ++i) {
        clock.advanceBy(std::chrono::seconds(1));
        ASSERT_TRUE(icon(QStringLiteral("h%1.com").arg(i)).has_value()) << i;
    }
    const int total = web.count();
    // Nothing is evicted while the cache has room: every entry answers without the network.
    EXPECT_EQ(icon("m0.com"), std::nullopt);
    EXPECT_TRUE(icon("h1.com").has_value());
    EXPECT_EQ(web.count(), total);

    // The 257th result removes the entry that expires first: the miss.
    clock.advanceBy(std::chrono::seconds(1));
    ASSERT_TRUE(icon("h256.com").has_value());
    EXPECT_TRUE(icon("h1.com").has_value());
    EXPECT_EQ(requestsFor("h1.com"), 1);
    const int missRequests = requestsFor("m0.com");
    EXPECT_EQ(icon("m0.com"), std::nullopt);
    EXPECT_GT(requestsFor("m0.com"), missRequests);

    // That miss came back in place of the hit that expires first now, h1.
    EXPECT_TRUE(icon("h1.com").has_value());
    EXPECT_EQ(requestsFor("h1.com"), 2);
    EXPECT_EQ(requestsFor("h2.com"), 1);
}

TEST_F(IconStore, WithoutTheNetworkItStillAnswersFromDiskAndMemory) {
    const QByteArray stored = test::pngOf({64, 64});
    disk.put("ondisk.com", stored);
    EXPECT_EQ(icon("ondisk.com", false), stored);
    const QByteArray fetched = site("inmemory.com");
    EXPECT_EQ(icon("inmemory.com"), fetched);
    EXPECT_EQ(web.count(), 1);

    attached = false; // the vault locked its disk cache away; the memory still answers
    EXPECT_EQ(icon("ondisk.com", false), stored);
    EXPECT_EQ(icon("inmemory.com", false), fetched);
    // A site never seen gives nothing and leaves no miss behind.
    site("unseen.com");
    EXPECT_EQ(icon("unseen.com", false), std::nullopt);
    EXPECT_EQ(web.count(), 1);
    EXPECT_TRUE(icon("unseen.com").has_value());
    EXPECT_EQ(web.count(), 2);
}

TEST_F(IconStore, ADiskHitNeedsKeepsAndAttachedHooks) {
    disk.put("ondisk.com", test::pngOf({64, 64}));
    make(false);
    EXPECT_EQ(icon("ondisk.com", false), std::nullopt);
    EXPECT_EQ(disk.reads.load(), 0);
    site("written.com");
    EXPECT_TRUE(icon("written.com").has_value());
    EXPECT_FALSE(disk.files().contains("written.com"));
}

TEST_F(IconStore, RefusedWebsitesGiveNothingWithoutALookup) {
    for (const char* website : {"localhost", "printer.local", "https://www.example.com/", "mail.example.org", "not a site", ""}) {
        EXPECT_EQ(icon(website), std::nullopt) << website;
    }
    EXPECT_EQ(web.count(), 0);
    EXPECT_EQ(disk.reads.load(), 0);
}

TEST_F(IconStore, KnownNamesAreLookedUpByTheirHostOtherNamesNever) {
    const QByteArray mail = site("mail.google.com");
    EXPECT_EQ(test::runTask(store->iconForName(" GMail\t", true)), mail);
    EXPECT_EQ(test::runTask(store->iconForName("googlemail", true)), mail);
    EXPECT_EQ(web.count(), 1); // the alias shares the host's entry

    // A name the owner made up is never turned into a guessed site.
    web.page("https://mybank.com/", "<html><head><title>MyBank</title></head>");
    site("mybank.com");
    EXPECT_EQ(test::runTask(store->iconForName("My Bank", true)), std::nullopt);
    EXPECT_EQ(requestsFor("mybank.com"), 0);
}

TEST_F(IconStore, AnswersOnTheCallingThreadAfterWorkingOnItsOwn) {
    QMutex mutex;
    QSet<QThread*> fetchThreads;
    const IconFetch inner = web.fetch();
    attached = false;
    store.reset();
    store = std::make_unique<WebsiteIconStore>(WebsiteIconStore::Configuration{
        &policy,
        [&](QUrl url, IconResource resource, CancelToken cancel) {
            QMutexLocker lock(&mutex);
            fetchThreads.insert(QThread::currentThread());
            return inner(std::move(url), resource, std::move(cancel));
        },
        true, {}, &clock, &pool});
    site("mymail.com");
    QThread* resumedOn = nullptr;
    const auto ask = [&]() -> QCoro::Task<Answer> {
        Answer answer = co_await store->icon("mymail.com", true);
        resumedOn = QThread::currentThread();
        co_return answer;
    };
    EXPECT_TRUE(test::runTask(ask()).has_value());
    EXPECT_EQ(resumedOn, QThread::currentThread());
    QMutexLocker lock(&mutex);
    EXPECT_EQ(fetchThreads, QSet<QThread*>{const_cast<QThread*>(store->thread())});
}

TEST_F(IconStore, DestroyingTheStoreEndsLookupsInFlight) {
    site("mymail.com");
    web.hold(true);
    Pending pending = start("mymail.com");
    ASSERT_TRUE(test::waitUntil([&] { return web.waiting() == 1; }));
    store.reset();
    EXPECT_EQ(pending.wait(), std::nullopt);
    EXPECT_EQ(web.waiting(), 0);
}

// ---- names and keys -------------------------------------------------------------------------

TEST(IconStoreNames, PlainNames) {
    const std::vector<std::pair<QString, std::optional<QString>>> table = {
        {"  Gmail\t", "gmail"},
        {"x", "x"},                       // a known single-letter name
        {"X ", "x"},
        {"abc", std::nullopt},            // three characters, not known
        {"abcd", "abcd"},
        {"1234", std::nullopt},           // no letter
        {"Bank & Co's", "bankcos"},
        {"My-Bank", "mybank"},
        {QStringLiteral("M\u00fcbank"), std::nullopt},
        {"my.bank", std::nullopt},
        {"my\nbank", std::nullopt},
        {"\nmybank", std::nullopt},       // line breaks are not trimmed
        {QString(30, u'a'), QString(30, u'a')},
        {QString(31, u'a'), std::nullopt},
        {"   ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, expected] : table) {
        EXPECT_EQ(WebsiteIconStore::plainName(text), expected) << text.toStdString();
    }
}

TEST(IconStoreNames, CacheKeys) {
    const WebsiteIconPolicy& policy = WebsiteIconPolicy::bundled();
    EXPECT_EQ(WebsiteIconStore::cacheKey("https://www.mymail.com/x", false, policy), QStringLiteral("www.mymail.com"));
    EXPECT_EQ(WebsiteIconStore::cacheKey("Gmail", true, policy), QStringLiteral("mail.google.com"));
    EXPECT_EQ(WebsiteIconStore::cacheKey("Twitter", true, policy), QStringLiteral("x.com"));
    EXPECT_EQ(WebsiteIconStore::cacheKey("My Bank", true, policy), QStringLiteral("name:mybank"));
    EXPECT_EQ(WebsiteIconStore::cacheKey("ab", true, policy), std::nullopt);
    EXPECT_EQ(WebsiteIconStore::cacheKey("localhost", false, policy), std::nullopt);
}

TEST(IconStoreNames, KnownNamesTable) {
    const auto& names = WebsiteIconStore::knownNames();
    EXPECT_EQ(names.size(), 53);
    const QList<QString> hosts = names.values();
    EXPECT_EQ(QSet<QString>(hosts.begin(), hosts.end()).size(), 48);
    int singleLetters = 0;
    static const QRegularExpression shape(QStringLiteral("^[a-z0-9]{1,11}$"));
    for (auto it = names.begin(); it != names.end(); ++it) {
        EXPECT_TRUE(shape.match(it.key()).hasMatch()) << it.key().toStdString();
        EXPECT_EQ(WebsiteIconStore::plainName(it.key()), it.key());
        // Every host is an icon host under the public-suffix list the program ships.
        EXPECT_EQ(WebsiteIconPolicy::bundled().host(it.value()), it.value()) << it.value().toStdString();
        singleLetters += it.key().size() == 1 ? 1 : 0;
    }
    EXPECT_EQ(singleLetters, 1);
}

} // namespace
} // namespace kv
