// The keyring wrapper over the in-memory keyring: the vault unlocks through its migrating store,
// then completeUpgrade() carries the two sync items across with the sync layer's own check.

#include "support/test_copy.h"
#include "support/fake_vault_window.h"
#include "vault_keychain_fixture.h"

#include "platform/app_paths.h"
#include "platform/lock_file.h"
#include "platform/work_pool.h"
#include "support/memory_keychain.h"
#include "support/run_task.h"
#include "sync/sync_connection.h"
#include "vault/vault_keychain.h"
#include "vault/vault.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

namespace kv {
namespace {

using test::vaultRecord;

using Call = test::MemoryKeychain::Call;
constexpr auto legacyKind = KeychainItemKind::legacy;
constexpr auto protectedKind = KeychainItemKind::protectedItem;

const Notice upgradeNotice(QStringLiteral(
    "Some items still need upgraded Keychain protection. Password will try again the next time you unlock."));
// Takes precedence: when the keyring stays silent for one item and another fails for a different
// reason, this notice is expected and not upgradeNotice.
const Notice keyringSilent(
    QStringLiteral("The keyring did not answer in time. Try again in a moment. Nothing was changed."));

// Holds a keyring call on its pool thread until the test opens it. The hold is bounded, so that a
// call made on the main thread cannot hang the test for good.
class KeyringHold {
public:
    // On the calling (pool) thread.
    void arriveAndWait() {
        // wait_for() releases the mutex while it waits, so open() and hasArrived() can still get
        // in. Once open, later calls pass straight through; after five seconds a call goes on
        // whether or not the hold was opened.
        std::unique_lock lock(m_mutex);
        ++m_arrived;
        m_moved.notify_all();
        m_moved.wait_for(lock, std::chrono::seconds(5), [this] { return m_open; });
    }
    bool hasArrived() const {
        std::lock_guard lock(m_mutex);
        return m_arrived > 0;
    }
    void open() {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_moved.notify_all();
    }

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_moved;
    int m_arrived = 0;
    bool m_open = false;
};

// The token is put into the JSON unescaped, so it must hold no quote or backslash.
QByteArray connectionRecord(const char* token) {
    // The stored form written out by hand; not a real key or token.
    return QByteArray("{\"recoveryKey\":\"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=\",\"token\":\"") + token +
           "\",\"baseline\":[]}";
}

// The tests revolve around memory: they place items in it, build a wrapper on it with
// makeKeychain(), unlock a vault, which migrates the vault item, and then run the upgrade for the
// sync items. The checks look into memory to see which form an item ended up in.
class VaultKeychainTest : public ::testing::Test {
public:
    VaultKeychain makeKeychain() {
        // The owner check answers yes without a prompt, so a failure in these tests comes from the
        // keyring or from an item's bytes.
        auto owner = std::make_shared<DeviceOwner>(
            DeviceOwner::KeychainItems::ownerProtected, window.function(),
            [](OwnerEvaluation) -> QCoro::Task<bool> { co_return true; }, test::FakeVaultWindowSystem::make(),
            text.copy);
        return VaultKeychain(memory, std::move(owner), &SyncConnection::checkStored);
    }

    // A keyring of its own holding the vault item and both sync items in their legacy form, the
    // folder item with these bytes.
    void freshLegacyItems(const QByteArray& folder) {
        // A new keyring also drops the call log and any failure armed for an earlier case. A
        // wrapper made before this was built on the old one, so makeKeychain() has to come
        // afterwards.
        memory = std::make_shared<test::MemoryKeychain>();
        putLegacy(KeychainStore::vaultService, "vault", vaultRecord());
        putLegacy(VaultKeychain::syncService, "folder", folder);
        putLegacy(VaultKeychain::syncService, "account", connectionRecord("account-token"));
    }
    void putLegacy(const QString& service, const QString& account, const QByteArray& data) {
        // Placed straight into the list instead of through a keyring call, so the setup neither
        // adds to calls nor uses up an armed failure.
        memory->items.push_back({legacyKind, service, account, {}, data, std::nullopt, "x", "y"});
    }
    test::MemoryKeychain::Item* find(KeychainItemKind kind, const QString& account) {
        const QString service = account == "vault" ? KeychainStore::vaultService : VaultKeychain::syncService;
        return memory->find(kind, service, account);
    }
    // Unlocks a vault built as the program builds it, which migrates the vault item.
    void unlockVault(VaultKeychain& keychain) {
        const DeviceLocale device{DeviceLocale::fromEnvironment()};
        Vault vault(keychain.vault.store(), *keychain.owner, VaultLimits::reauthenticateAfter, Clock::system(), device);
        test::runTask(vault.unlock());
        EXPECT_TRUE(vault.isUnlocked());
    }
    // Then runs the after-unlock step as the window's model does.
    std::optional<Notice> unlockAndUpgrade(VaultKeychain& keychain) {
        unlockVault(keychain);
        return test::runTask(keychain.afterUnlock(pool)());
    }

    test::FakeVaultWindow window;
    test::TestCopy text;
    std::shared_ptr<test::MemoryKeychain> memory = std::make_shared<test::MemoryKeychain>();
    // Last: drained before the keyring its work reads goes.
    WorkPool pool{2};
};

TEST_F(VaultKeychainTest, NoLegacyItemsGiveNothingAndNoSyncItemIsRead) {
    auto keychain = makeKeychain();
    EXPECT_EQ(unlockAndUpgrade(keychain), std::nullopt);
    // The unlock looks for a legacy vault item and finds none. Sync items are first checked for
    // existence, so a missing one costs no read.
    EXPECT_EQ(memory->count(Call::copy, legacyKind), 1u) << "only the vault item's read";
}

TEST_F(VaultKeychainTest, BothSyncItemsMigrateAndASecondCallReadsNothing) {
    putLegacy(KeychainStore::vaultService, "vault", vaultRecord());
    putLegacy(VaultKeychain::syncService, "folder", connectionRecord("folder-token"));
    putLegacy(VaultKeychain::syncService, "account", connectionRecord("account-token"));
    auto keychain = makeKeychain();
    EXPECT_EQ(unlockAndUpgrade(keychain), std::nullopt);
    for (const char* account : {"vault", "folder", "account"}) {
        EXPECT_EQ(find(legacyKind, account), nullptr) << account;
        ASSERT_NE(find(protectedKind, account), nullptr) << account;
    }
    EXPECT_EQ(find(protectedKind, "account")->data, connectionRecord("account-token"));
    EXPECT_EQ(SyncConnection::load(keychain.folder.store())->token, "folder-token");

    memory->calls.clear();
    EXPECT_EQ(keychain.completeUpgrade(), std::nullopt);
    EXPECT_EQ(memory->count(Call::copy, legacyKind) + memory->count(Call::copy, protectedKind), 0u);
    // One check each for folder and account. With no legacy item left, the upgrade stops there and
    // reads neither form.
    EXPECT_EQ(memory->count(Call::contains, legacyKind), 2u);
}

TEST_F(VaultKeychainTest, FailuresRaiseTheOneNoticeAndLeaveLegacyItemsInPlace) {
    struct Case {
        const char* what;
        QByteArray folder;                                    // the legacy folder item's bytes
        std::function<void(test::MemoryKeychain&)> arm;       // before the unlock
        bool accountMigrates;
    };
    // The first two give the folder item bytes that the sync layer refuses. The other two fail a
    // single keyring call: the first legacy existence check is the folder item's, and the first
    // protected add is the vault item's, made during the unlock. The failure is spent there, so
    // the account item still migrates.
    const Case cases[] = {
        {"folder item not connection JSON", "{\"recoveryKey\":\"k\",\"baseline\":{}}", {}, true},
        {"folder item not JSON at all", "\x01\x02", {}, true},
        {"existence check of the folder item fails",
         connectionRecord("folder-token"),
         [](test::MemoryKeychain& m) { m.failOn(Call::contains, legacyKind, KeychainStatus::refused); },
         true},
        {"vault item fell back to its legacy form",
         connectionRecord("folder-token"),
         [](test::MemoryKeychain& m) { m.failOn(Call::add, protectedKind, KeychainStatus::ioError); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshLegacyItems(c.folder);
        if (c.arm) c.arm(*memory);
        auto keychain = makeKeychain();
        EXPECT_EQ(unlockAndUpgrade(keychain), upgradeNotice);
        // The other sync item is attempted all the same.
        EXPECT_EQ(find(legacyKind, "account") == nullptr, c.accountMigrates);
        // A refused folder item must keep its exact bytes in the legacy form and gain no protected
        // copy. For the other cases the folder item's place is not checked here.
        if (c.folder != connectionRecord("folder-token")) {
            ASSERT_NE(find(legacyKind, "folder"), nullptr);
            EXPECT_EQ(find(legacyKind, "folder")->data, c.folder);
            EXPECT_EQ(find(protectedKind, "folder"), nullptr);
        }
    }
}

TEST_F(VaultKeychainTest, AKeyringThatDoesNotAnswerIsToldAsSuchNotAsAnUnfinishedUpgrade) {
    using Arm = std::function<void(test::MemoryKeychain&)>;
    struct Case {
        const char* what;
        // The time of arming decides which item is hit. The same failure of the next protected add
        // strikes the vault item's copy when armed before the unlock, and the folder item's copy
        // when armed after it.
        Arm beforeUnlock;
        Arm afterUnlock;
        QByteArray folder; // the legacy folder item's bytes
        bool folderMigrates;
        bool accountMigrates;
    };
    constexpr auto silent = KeychainStatus::notResponding;
    const QByteArray folder = connectionRecord("folder-token");
    // The argument 2 aims at the second matching call: the folder item is checked first, so the
    // second existence check is the account item's. In the last case the folder item is unreadable
    // and the account item's check goes unanswered, and the silence has to win over the upgrade
    // notice.
    const Case cases[] = {
        {"existence check of the folder item", {},
         [&](test::MemoryKeychain& m) { m.failOn(Call::contains, legacyKind, silent); }, folder, false, true},
        {"existence check of the account item", {},
         [&](test::MemoryKeychain& m) { m.failOn(Call::contains, legacyKind, silent, 2); }, folder, true, false},
        {"reading the folder item's protected twin", {},
         [&](test::MemoryKeychain& m) { m.failOn(Call::copy, protectedKind, silent); }, folder, false, true},
        {"copying the folder item: its legacy form goes on serving", {},
         [&](test::MemoryKeychain& m) { m.failOn(Call::add, protectedKind, silent); }, folder, false, true},
        {"the vault item's copy during the unlock: its legacy form goes on serving",
         [&](test::MemoryKeychain& m) { m.failOn(Call::add, protectedKind, silent); }, {}, folder, true, true},
        {"an unreadable folder item as well", {},
         [&](test::MemoryKeychain& m) { m.failOn(Call::contains, legacyKind, silent, 2); }, "not JSON", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshLegacyItems(c.folder);
        if (c.beforeUnlock) c.beforeUnlock(*memory);
        auto keychain = makeKeychain();
        // Unlock and upgrade run apart here, unlike in unlockAndUpgrade(), to leave room for
        // arming a failure between them.
        unlockVault(keychain);
        if (c.afterUnlock) c.afterUnlock(*memory);
        EXPECT_EQ(test::runTask(keychain.afterUnlock(pool)()), keyringSilent);
        // Both sync items are tried all the same; what was not moved stays in its legacy form.
        EXPECT_EQ(find(legacyKind, "folder") == nullptr, c.folderMigrates);
        EXPECT_EQ(find(legacyKind, "account") == nullptr, c.accountMigrates);
        if (!c.folderMigrates) {
            ASSERT_NE(find(legacyKind, "folder"), nullptr);
            EXPECT_EQ(find(legacyKind, "folder")->data, c.folder);
        }
    }
}

TEST_F(VaultKeychainTest, TheUpgradeWaitsForTheKeyringOffTheMainThread) {
    putLegacy(KeychainStore::vaultService, "vault", vaultRecord());
    putLegacy(VaultKeychain::syncService, "folder", connectionRecord("folder-token"));
    auto keychain = makeKeychain();
    // Unlocked before the hook is set, so the hold cannot catch a call that the unlock makes.
    unlockVault(keychain);

    // The keyring holds its answer to the first existence check until the test lets it go.
    auto hold = std::make_shared<KeyringHold>();
    // Runs on the thread that makes the call; returning nothing leaves the keyring to answer as
    // usual. The hook shares ownership of hold because memory and pool outlive this test body: if
    // an ASSERT returns early, a pool thread may still be waiting in it.
    memory->hook = [hold](Call call, const KeychainQuery&) -> std::optional<KeychainStatus> {
        if (call == Call::contains) hold->arriveAndWait();
        return std::nullopt;
    };
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(10);
    struct Outcome {
        bool done = false;
        std::optional<Notice> notice;
    };
    auto outcome = std::make_shared<Outcome>();
    // The lambda takes its inputs as parameters because those are kept in the coroutine's frame.
    // Captures would die with the temporary lambda at the end of this statement, while the
    // coroutine can still be suspended.
    auto upgrading = [](QCoro::Task<std::optional<Notice>> step, std::shared_ptr<Outcome> into) -> QCoro::Task<void> {
        // Stored before done is set, so once done is true the notice can be read.
        into->notice = co_await std::move(step);
        into->done = true;
    }(keychain.afterUnlock(pool)(), outcome);

    // While the keyring holds the call, the main thread's timer keeps firing.
    EXPECT_TRUE(test::waitUntil([&] { return outcome->done || (hold->hasArrived() && ticks >= 3); }));
    // Had the call run on this thread, it would have blocked for the full five seconds before the
    // timer could fire, and the upgrade would have ended with ticks at 0. Three ticks at 10 ms
    // take about 30 ms, well inside the hold.
    EXPECT_FALSE(outcome->done) << "ended while the keyring still held its answer";
    EXPECT_TRUE(hold->hasArrived());
    EXPECT_GE(ticks, 3);
    // The hold stays open from here on, so the account item's existence check is not stopped as
    // well.
    hold->open();
    ASSERT_TRUE(test::waitUntil([&] { return outcome->done; }));
    EXPECT_EQ(outcome->notice, std::nullopt);
    EXPECT_EQ(find(legacyKind, "folder"), nullptr);
    ASSERT_NE(find(protectedKind, "folder"), nullptr);
    EXPECT_EQ(find(protectedKind, "folder")->data, connectionRecord("folder-token"));
}

TEST_F(VaultKeychainTest, BusyMigrationLockRaisesTheNotice) {
    putLegacy(VaultKeychain::syncService, "account", connectionRecord("account-token"));
    auto keychain = makeKeychain();
    const DeviceLocale device{DeviceLocale::fromEnvironment()};
    Vault vault(keychain.vault.store(), *keychain.owner, VaultLimits::reauthenticateAfter, Clock::system(), device);
    test::runTask(vault.unlock());
    {
        // Another copy of the program holds the lock.
        const LockFile held = LockFile::tryLock(AppPaths::keychainMigrationLock());
        // The lock lasts until the end of this block; its release is what lets the second
        // completeUpgrade() succeed.
        ASSERT_TRUE(held.isHeld());
        EXPECT_EQ(keychain.completeUpgrade(), upgradeNotice);
    }
    EXPECT_NE(find(legacyKind, "account"), nullptr);
    // A refused attempt is not final: the same wrapper can try again without a new unlock.
    EXPECT_EQ(keychain.completeUpgrade(), std::nullopt);
    EXPECT_EQ(find(legacyKind, "account"), nullptr);
}

TEST_F(VaultKeychainTest, ItemsWithoutMigratingStoreUseTheirLegacyStore) {
    putLegacy(VaultKeychain::syncService, "folder", "not a connection");
    auto keychain = makeKeychain();
    keychain.vault.migration.reset();
    // With no migrating store, store() hands out the legacy store itself. The cast converts the
    // address to the base type, so that the two pointers can be compared.
    EXPECT_EQ(&keychain.vault.store(), static_cast<ErasableSecretStore*>(&keychain.vault.legacy));
    // Without the vault's migrating store there is nothing to complete, and nothing is read.
    EXPECT_EQ(keychain.completeUpgrade(), std::nullopt);
    EXPECT_TRUE(memory->calls.empty());

    keychain.folder.migration.reset();
    // The legacy store makes no connection check: bytes that the upgrade would refuse come back as
    // they are.
    EXPECT_EQ(keychain.folder.store().read(), QByteArray("not a connection"));
}

} // namespace
} // namespace kv
