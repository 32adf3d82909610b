// The keyring wrapper over the in-memory keyring: the vault unlocks through its migrating store,
// then completeUpgrade() carries the two sync items across with the sync layer's own check.

#include "support/test_copy.h"
#include "support/fake_vault_window.h"
#include "vault_keychain_fixture.h"

#include "platform/app_paths.h"
#include "platform/lock_file.h"
#include "support/memory_keychain.h"
#include "support/run_task.h"
#include "sync/sync_connection.h"
#include "vault/vault_keychain.h"
#include "vault/vault.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

using test::vaultRecord;

using Call = test::MemoryKeychain::Call;
constexpr auto legacyKind = KeychainItemKind::legacy;
constexpr auto protectedKind = KeychainItemKind::protectedItem;

const Notice upgradeNotice(QStringLiteral(
    "Some items still need upgraded Keychain protection. Password will try again the next time you unlock."));

QByteArray connectionRecord(const char* token) {
    // The stored form written out by hand; not a real key or token.
    return QByteArray("{\"recoveryKey\":\"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=\",\"token\":\"") + token +
           "\",\"baseline\":[]}";
}

class VaultKeychainTest : public ::testing::Test {
public:
    VaultKeychain makeKeychain() {
        auto owner = std::make_shared<DeviceOwner>(
            DeviceOwner::KeychainItems::ownerProtected, window.function(),
            [](OwnerEvaluation) -> QCoro::Task<bool> { co_return true; }, test::FakeVaultWindowSystem::make(),
            text.copy);
        return VaultKeychain(memory, std::move(owner), &SyncConnection::checkStored);
    }

    void putLegacy(const QString& service, const QString& account, const QByteArray& data) {
        memory->items.push_back({legacyKind, service, account, {}, data, std::nullopt, "x", "y"});
    }
    test::MemoryKeychain::Item* find(KeychainItemKind kind, const QString& account) {
        const QString service = account == "vault" ? KeychainStore::vaultService : VaultKeychain::syncService;
        return memory->find(kind, service, account);
    }
    // Unlocks a vault built as the program builds it, then runs the after-unlock step.
    std::optional<Notice> unlockAndUpgrade(VaultKeychain& keychain) {
        Vault vault(keychain.vault.store(), *keychain.owner, VaultLimits::reauthenticateAfter, Clock::system());
        test::runTask(vault.unlock());
        EXPECT_TRUE(vault.isUnlocked());
        return keychain.afterUnlock()();
    }

    test::FakeVaultWindow window;
    test::TestCopy text;
    std::shared_ptr<test::MemoryKeychain> memory = std::make_shared<test::MemoryKeychain>();
};

TEST_F(VaultKeychainTest, NoLegacyItemsGiveNothingAndNoSyncItemIsRead) {
    auto keychain = makeKeychain();
    EXPECT_EQ(unlockAndUpgrade(keychain), std::nullopt);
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
    EXPECT_EQ(memory->count(Call::contains, legacyKind), 2u);
}

TEST_F(VaultKeychainTest, FailuresRaiseTheOneNoticeAndLeaveLegacyItemsInPlace) {
    struct Case {
        const char* what;
        QByteArray folder;                                    // the legacy folder item's bytes
        std::function<void(test::MemoryKeychain&)> arm;       // before the unlock
        bool accountMigrates;
    };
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
        memory = std::make_shared<test::MemoryKeychain>();
        putLegacy(KeychainStore::vaultService, "vault", vaultRecord());
        putLegacy(VaultKeychain::syncService, "folder", c.folder);
        putLegacy(VaultKeychain::syncService, "account", connectionRecord("account-token"));
        if (c.arm) c.arm(*memory);
        auto keychain = makeKeychain();
        EXPECT_EQ(unlockAndUpgrade(keychain), upgradeNotice);
        // The other sync item is attempted all the same.
        EXPECT_EQ(find(legacyKind, "account") == nullptr, c.accountMigrates);
        if (c.folder != connectionRecord("folder-token")) {
            ASSERT_NE(find(legacyKind, "folder"), nullptr);
            EXPECT_EQ(find(legacyKind, "folder")->data, c.folder);
            EXPECT_EQ(find(protectedKind, "folder"), nullptr);
        }
    }
}

TEST_F(VaultKeychainTest, BusyMigrationLockRaisesTheNotice) {
    putLegacy(VaultKeychain::syncService, "account", connectionRecord("account-token"));
    auto keychain = makeKeychain();
    Vault vault(keychain.vault.store(), *keychain.owner, VaultLimits::reauthenticateAfter, Clock::system());
    test::runTask(vault.unlock());
    {
        // Another copy of the program holds the lock.
        const LockFile held = LockFile::tryLock(AppPaths::keychainMigrationLock());
        ASSERT_TRUE(held.isHeld());
        EXPECT_EQ(keychain.completeUpgrade(), upgradeNotice);
    }
    EXPECT_NE(find(legacyKind, "account"), nullptr);
    EXPECT_EQ(keychain.completeUpgrade(), std::nullopt);
    EXPECT_EQ(find(legacyKind, "account"), nullptr);
}

TEST_F(VaultKeychainTest, ItemsWithoutMigratingStoreUseTheirLegacyStore) {
    putLegacy(VaultKeychain::syncService, "folder", "not a connection");
    auto keychain = makeKeychain();
    keychain.vault.migration.reset();
    EXPECT_EQ(&keychain.vault.store(), static_cast<ErasableSecretStore*>(&keychain.vault.legacy));
    // Without the vault's migrating store there is nothing to complete, and nothing is read.
    EXPECT_EQ(keychain.completeUpgrade(), std::nullopt);
    EXPECT_TRUE(memory->calls.empty());

    keychain.folder.migration.reset();
    EXPECT_EQ(keychain.folder.store().read(), QByteArray("not a connection"));
}

} // namespace
} // namespace kv
