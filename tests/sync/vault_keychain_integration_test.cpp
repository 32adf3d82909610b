// The keyring wrapper end to end: legacy items in a real gnome-keyring, the owner checked by the
// real PAM helper under the PAM wrapper, the vault unlocked on the wrapper's store, then the
// after-unlock step carrying the sync items across.

#include "support/test_copy.h"
#include "support/fake_vault_window.h"
#include "vault_keychain_fixture.h"

#include "platform/secret_service_keychain.h"
#include "platform/work_pool.h"
#include "support/keyring_session.h"
#include "support/run_task.h"
#include "sync/sync_connection.h"
#include "vault/vault_keychain.h"
#include "support/pam_wrapper_fixture.h"
#include "vault/vault.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace kv {
namespace {

using test::vaultRecord;

const bool keyringRegistered = test::useKeyringSession();

// Plays the owner: answers every question of PAM with the given password.
class AnsweringPrompt : public OwnerPrompt {
public:
    explicit AnsweringPrompt(QString answer) : m_answer(std::move(answer)) {}
    void open(const QString&) override {}
    void showMessage(const QString&, bool) override {}
    void ask(const QString&, bool) override { emit answered(m_answer); }
    void close() override {}

private:
    QString m_answer;
};

// Written out by hand; not a real key or token.
const QByteArray folderConnection(
    "{\"recoveryKey\":\"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=\",\"bookmark\":\"L2hvbWUvb3duZXIvU3luYw==\","
    "\"baseline\":[]}");
const QByteArray brokenConnection("{\"recoveryKey\":\"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=\"}");

class VaultKeychainIntegration : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(keyringRegistered);
        session = test::KeyringSession::current();
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(session->startKeyring()) << session->failure().toStdString();
    }
    void TearDown() override {
        if (session) session->stopKeyring();
    }

    VaultKeychain makeKeychain(const QString& answer) {
        auto evaluate = DeviceOwner::systemEvaluation(PamEvaluator(test::PamWrapperFixture::helperPath(), pam.environment()),
                                                      [answer](QObject*, const QLocale&) { return new AnsweringPrompt(answer); });
        auto owner = std::make_shared<DeviceOwner>(DeviceOwner::KeychainItems::ownerProtected, window.function(), evaluate, test::FakeVaultWindowSystem::make(),
                                                   text.copy);
        return VaultKeychain(keychain, std::move(owner), &SyncConnection::checkStored);
    }
    KeychainStore legacy(const QString& service, const QString& account) { return KeychainStore(keychain, service, account); }

    test::KeyringSession* session = nullptr;
    test::PamWrapperFixture pam;
    test::FakeVaultWindow window;
    test::TestCopy text;
    std::shared_ptr<Keychain> keychain = std::make_shared<SecretServiceKeychain>();
    // Last: drained before the keyring its work reads goes.
    WorkPool pool{2};
};

TEST_F(VaultKeychainIntegration, UnlockMigratesTheVaultAndTheUpgradeCarriesTheSyncItems) {
    const QString sync = VaultKeychain::syncService;
    legacy(KeychainStore::vaultService, "vault").write(vaultRecord());
    legacy(sync, "folder").write(folderConnection);
    legacy(sync, "account").write(brokenConnection);

    // A wrong password opens nothing and moves nothing.
    {
        auto wrapper = makeKeychain(QStringLiteral("fake owner password 2"));
        const DeviceLocale device{DeviceLocale::fromEnvironment()};
        Vault vault(wrapper.vault.store(), *wrapper.owner, VaultLimits::reauthenticateAfter, Clock::system(), device);
        try {
            test::runTask(vault.unlock());
            ADD_FAILURE() << "unlocked with a wrong password";
        } catch (const VaultError& error) {
            EXPECT_EQ(error.kind(), VaultError::Kind::authenticationFailed);
        }
        EXPECT_FALSE(vault.isUnlocked());
        EXPECT_TRUE(legacy(KeychainStore::vaultService, "vault").containsItem());
    }

    auto wrapper = makeKeychain(QStringLiteral("fake owner password 1"));
    const DeviceLocale device{DeviceLocale::fromEnvironment()};
    Vault vault(wrapper.vault.store(), *wrapper.owner, VaultLimits::reauthenticateAfter, Clock::system(), device);
    test::runTask(vault.unlock());
    ASSERT_TRUE(vault.isUnlocked());
    ASSERT_EQ(vault.summaries().size(), 1);
    EXPECT_EQ(vault.summaries().front().username, "alice");
    EXPECT_FALSE(legacy(KeychainStore::vaultService, "vault").containsItem());

    // The account item does not decode: the notice, and that item stays as it was.
    const VaultAfterUnlock afterUnlock = wrapper.afterUnlock(pool);
    const auto notice = test::runTask(afterUnlock());
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->key,
              "Some items still need upgraded Keychain protection. Password will try again the next time you unlock.");
    EXPECT_FALSE(legacy(sync, "folder").containsItem());
    EXPECT_EQ(SyncConnection::load(wrapper.folder.store())->bookmark, QByteArray("/home/owner/Sync"));
    EXPECT_EQ(legacy(sync, "account").read(), brokenConnection);

    // Once the item is mended, the next unlock's upgrade finishes the job.
    legacy(sync, "account").write(folderConnection);
    vault.lock();
    test::runTask(vault.unlock());
    EXPECT_EQ(test::runTask(afterUnlock()), std::nullopt);
    EXPECT_FALSE(legacy(sync, "account").containsItem());
    EXPECT_EQ(wrapper.account.store().read(), folderConnection);
}

} // namespace
} // namespace kv
