// The vault's store calls run on the work pool: the main thread goes on while a write waits, and
// changes that overlap are written one after the other, each from the logins as they are then.

#include "support/vault_fixture.h"
#include "vault/vault_record.h"

#include <QTimer>

#include <atomic>
#include <condition_variable>
#include <mutex>

using namespace kv;
using namespace kv::test;
using namespace std::chrono_literals;

namespace {

// A store whose writes wait at a gate the test opens; it records how many writes ran at once.
class GatedStore : public SecretStore {
public:
    std::optional<QByteArray> read() override {
        std::lock_guard lock(m_mutex);
        return m_data;
    }
    void write(const QByteArray& bytes) override {
        std::unique_lock lock(m_mutex);
        ++m_inside;
        m_mostInside = std::max(m_mostInside, m_inside);
        ++m_entered;
        // Bounded, so that a write on the main thread cannot hang the test for good.
        m_moved.wait_for(lock, 10s, [&] { return m_open; });
        m_data = bytes;
        --m_inside;
    }
    void open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_moved.notify_all();
    }
    int entered() const {
        std::lock_guard lock(m_mutex);
        return m_entered;
    }
    int mostInside() const {
        std::lock_guard lock(m_mutex);
        return m_mostInside;
    }
    QStringList storedTitles() const {
        std::lock_guard lock(m_mutex);
        return titlesOf(VaultRecord::decode(m_data).logins);
    }
    void seed(const QList<Login>& logins) { m_data = VaultRecord::encode(VaultRecord::File{1, logins, std::nullopt}); }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_moved;
    std::optional<QByteArray> m_data;
    bool m_open = false;
    int m_inside = 0;
    int m_mostInside = 0;
    int m_entered = 0;
};

struct Outcome {
    bool done = false;
    std::optional<VaultError> error;
};

template <typename T> QCoro::Task<void> noteEnd(QCoro::Task<T> task, std::shared_ptr<Outcome> outcome) {
    try {
        co_await std::move(task);
    } catch (const VaultError& error) {
        outcome->error = error;
    }
    outcome->done = true;
}

class StoreWait : public ::testing::Test {
protected:
    ~StoreWait() override {
        store.open();
        pool.drain();
    }
    QStringList titles() const { return titlesOf(vault.summaries()); }

    GatedStore store;
    GatedAuthenticator auth;
    VirtualClock clock;
    DeviceLocale device{{{}, QStringLiteral("en_US")}};
    WorkPool pool{2};
    Vault vault{store, auth, pool, std::chrono::seconds(120), clock, device};
};

} // namespace

TEST_F(StoreWait, OverlappingChangesAllLandOneWriteAtATime) {
    const Login bank = storedLogin("AAAAAAAA-0000-4000-8000-000000000001", "bank.example", "alice", "pw-1");
    const Login mail = storedLogin("BBBBBBBB-0000-4000-8000-000000000002", "mail.example", "bob", "pw-2");
    store.seed({bank, mail});
    runTask(vault.unlock());

    // A timer of the main thread keeps firing while the first write waits at the gate.
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(5);

    auto added = std::make_shared<Outcome>();
    auto removed = std::make_shared<Outcome>();
    auto changed = std::make_shared<Outcome>();
    auto adding =
        noteEnd(vault.add(QStringLiteral("shop.example"), QStringLiteral("carol"), QStringLiteral("pw-3")), added);
    auto removing = noteEnd(vault.remove(mail.id), removed);
    auto changing = noteEnd(vault.update(bank.id, std::nullopt, QStringLiteral("bank.example"), QStringLiteral("alice"),
                                         QStringLiteral("pw-new"), std::nullopt, std::nullopt),
                            changed);
    EXPECT_TRUE(waitUntil([&] { return ticks >= 5; }));
    EXPECT_EQ(store.entered(), 1);
    EXPECT_FALSE(added->done || removed->done || changed->done);

    store.open();
    ASSERT_TRUE(waitUntil([&] { return added->done && removed->done && changed->done; }));
    EXPECT_FALSE(added->error || removed->error || changed->error);
    EXPECT_EQ(store.entered(), 3);
    EXPECT_EQ(store.mostInside(), 1);
    EXPECT_EQ(store.storedTitles(), (QStringList{"bank.example", "shop.example"}));
    EXPECT_EQ(titles(), (QStringList{"bank.example", "shop.example"}));
    // The change of the password is in the record the last write left.
    QList<Login> stored = VaultRecord::decode(store.read()).logins;
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(0).password, QStringLiteral("pw-new"));
}

TEST_F(StoreWait, ALockWhileAWriteWaitsKeepsNothingInMemoryAndTheQueuedChangeEndsLocked) {
    const Login bank = storedLogin("AAAAAAAA-0000-4000-8000-000000000001", "bank.example", "alice", "pw-1");
    store.seed({bank});
    runTask(vault.unlock());

    auto first = std::make_shared<Outcome>();
    auto second = std::make_shared<Outcome>();
    auto adding =
        noteEnd(vault.add(QStringLiteral("shop.example"), QStringLiteral("carol"), QStringLiteral("pw-3")), first);
    auto queued =
        noteEnd(vault.add(QStringLiteral("mail.example"), QStringLiteral("bob"), QStringLiteral("pw-2")), second);
    ASSERT_TRUE(waitUntil([&] { return store.entered() == 1; }));
    vault.lock();
    store.open();
    ASSERT_TRUE(waitUntil([&] { return first->done && second->done; }));
    // The write under way lands; the one that waited for its turn was never made.
    EXPECT_FALSE(first->error);
    ASSERT_TRUE(second->error);
    EXPECT_EQ(*second->error, VaultError::locked());
    EXPECT_EQ(store.entered(), 1);
    EXPECT_FALSE(vault.isUnlocked());
    EXPECT_TRUE(vault.summaries().isEmpty());
    EXPECT_EQ(store.storedTitles(), (QStringList{"bank.example", "shop.example"}));
}
