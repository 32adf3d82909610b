// A keyring that holds its answer must not hold the window: the vault's reads and writes, the
// step after an unlock and the sync sheet's connection items wait for a real gnome-keyring,
// stopped in mid-call, while the event loop keeps painting and taking keys.

#include "platform/clipboard.h"
#include "platform/owner_context.h"
#include "platform/secret_service_keychain.h"
#include "platform/user_defaults.h"
#include "platform/work_pool.h"
#include "support/fake_vault_window.h"
#include "support/keyring_session.h"
#include "support/run_task.h"
#include "support/test_copy.h"
#include "sync/sync_connection.h"
#include "sync/sync_panel.h"
#include "vault/device_owner.h"
#include "vault/keychain_store.h"
#include "vault/migrating_vault_store.h"
#include "vault/protected_keychain_store.h"
#include "vault/vault.h"
#include "vault/vault_keychain.h"
#include "vault/vault_record.h"
#include "window/model/vault_model.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <variant>

namespace kv {
namespace {

const bool keyringRegistered = test::useKeyringSession();

class NobodyAsks : public OwnerAuthenticator {
public:
    QCoro::Task<void> authenticate(QString) override { co_return; }
    void invalidate() override {}
};

// Counts what reaches it: paints asked for by a timer, and keys.
class Probe : public QWidget {
public:
    Probe() {
        resize(120, 40);
        setFocusPolicy(Qt::StrongFocus);
        connect(&ticks, &QTimer::timeout, this, [this] { update(); });
        ticks.start(10);
    }
    int paints = 0;
    QList<int> keys;
    QTimer ticks;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
    void keyPressEvent(QKeyEvent* event) override { keys.append(event->key()); }
};

Login storedLogin(const char* website, const char* username) {
    Login l;
    l.id = QUuid::createUuid();
    l.website = QString::fromUtf8(website);
    l.username = QString::fromUtf8(username);
    l.password = QStringLiteral("fake-password");
    return l;
}

class VaultKeyringWait : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(keyringRegistered);
        session = test::KeyringSession::current();
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(session->startKeyring()) << session->failure().toStdString();
        probe.show();
    }
    void TearDown() override {
        if (!session) return;
        session->resumeKeyring();
        // Whatever a failed case left running ends before the store and the keyring go.
        pool.drain();
        session->stopKeyring();
    }

    // While the keyring holds its answer: the window paints again and again, a key posted to it
    // arrives, and `task` has not ended. Then the keyring answers.
    void expectWindowLiveWhileHeld(const bool& done) {
        expectWindowLive([&] { return done; });
        session->resumeKeyring();
    }
    // The same while `done()` is false; the keyring is left as it is.
    void expectWindowLive(const std::function<bool()>& done) {
        const int paintsBefore = probe.paints;
        QKeyEvent* key = new QKeyEvent(QEvent::KeyPress, Qt::Key_K, Qt::NoModifier, QStringLiteral("k"));
        QCoreApplication::postEvent(&probe, key);
        const bool live = test::waitUntil(
            [&] { return done() || (probe.paints >= paintsBefore + 5 && probe.keys.contains(Qt::Key_K)); });
        EXPECT_TRUE(live);
        EXPECT_FALSE(done()) << "ended while the keyring still held its answer";
        EXPECT_GE(probe.paints, paintsBefore + 5);
        EXPECT_TRUE(probe.keys.contains(Qt::Key_K));
        probe.keys.clear();
    }

    test::KeyringSession* session = nullptr;
    Probe probe;
    const QString service = QStringLiteral("com.kestravond.test.keyring-wait");
    // Long enough that the keyring's hold, not the limit, decides when a call ends.
    std::shared_ptr<Keychain> keychain = std::make_shared<SecretServiceKeychain>(std::chrono::seconds(60));
    std::shared_ptr<OwnerContext> context = OwnerContext::create();
    MigratingVaultStore store{
        KeychainStore(keychain, service),
        ProtectedKeychainStore(keychain, service, QStringLiteral("vault"), [this] { return context; })};
    NobodyAsks nobody;
    WorkPool pool{2};
};

struct Outcome {
    bool done = false;
    std::exception_ptr failure;
};

// What a sync engine answers when every local record is merged as it is, into a new vault.
QCoro::Task<SyncResult> mergedAs(QList<SyncLogin> local) {
    SyncResult result;
    result.vaultID = QUuid::createUuid();
    for (const SyncLogin& record : local) result.baseline.insert(record.id, QStringLiteral("fingerprint"));
    result.records = std::move(local);
    co_return result;
}

// The outcome lives in the frame's own memory: a case that fails early leaves nothing dangling.
template <typename T> QCoro::Task<void> noteEnd(QCoro::Task<T> task, std::shared_ptr<Outcome> outcome) {
    try {
        co_await std::move(task);
    } catch (...) {
        outcome->failure = std::current_exception();
    }
    outcome->done = true;
}

TEST_F(VaultKeyringWait, UnlockAndChangesWaitForAHeldKeyringWithoutHoldingTheWindow) {
    // A legacy record: the first read carries it over to the protected item, several calls in a row.
    const Login kept = storedLogin("bank.example", "alice");
    KeychainStore(keychain, service).write(VaultRecord::encode(VaultRecord::File{1, {kept}, std::nullopt}));

    const DeviceLocale device{DeviceLocale::fromEnvironment()};
    Vault vault(store, nobody, pool, VaultLimits::reauthenticateAfter, Clock::system(), device);
    {
        ASSERT_TRUE(session->pauseKeyring());
        auto outcome = std::make_shared<Outcome>();
        auto unlocking = noteEnd(vault.unlock(), outcome);
        expectWindowLiveWhileHeld(outcome->done);
        ASSERT_TRUE(test::waitUntil([&] { return outcome->done; }, std::chrono::seconds(30)));
        ASSERT_FALSE(outcome->failure);
        ASSERT_TRUE(vault.isUnlocked());
        ASSERT_EQ(vault.summaries().size(), 1);
        EXPECT_EQ(vault.summaries().at(0).id, kept.id);
    }
    {
        ASSERT_TRUE(session->pauseKeyring());
        auto outcome = std::make_shared<Outcome>();
        auto adding =
            noteEnd(vault.add(QStringLiteral("shop.example"), QStringLiteral("bob"), QStringLiteral("pw")), outcome);
        expectWindowLiveWhileHeld(outcome->done);
        ASSERT_TRUE(test::waitUntil([&] { return outcome->done; }, std::chrono::seconds(30)));
        ASSERT_FALSE(outcome->failure);
        EXPECT_EQ(vault.summaries().size(), 2);
    }
    // What the keyring holds now, read by another vault.
    Vault other(store, nobody, pool, VaultLimits::reauthenticateAfter, Clock::system(), device);
    test::runTask(other.unlock(), std::chrono::seconds(30));
    QStringList titles;
    for (const LoginSummary& s : other.summaries()) titles << s.title();
    EXPECT_EQ(titles, (QStringList{"bank.example", "shop.example"}));
    store.erase();
}

// The program's keyring wrapper over the real keyring, with an owner check that passes, and a
// vault kept in memory: only the wrapper's own items wait on the keyring.
class WrapperKeyringWait : public VaultKeyringWait {
protected:
    void TearDown() override {
        if (session && wrapperKeychain) {
            session->resumeKeyring();
            pool.drain();
            // What a case that failed half-way left, in either form.
            for (const char* account : {"folder", "account"}) {
                for (const KeychainItemKind kind : {KeychainItemKind::legacy, KeychainItemKind::protectedItem}) {
                    wrapperKeychain->remove(KeychainQuery{kind, VaultKeychain::syncService,
                                                          QString::fromLatin1(account),
                                                          ProtectedKeychainStore::accessGroup, std::nullopt});
                }
            }
        }
        VaultKeyringWait::TearDown();
    }

    VaultKeychain makeWrapper(std::chrono::milliseconds limit) {
        wrapperKeychain = std::make_shared<SecretServiceKeychain>(limit);
        auto owner = std::make_shared<DeviceOwner>(
            DeviceOwner::KeychainItems::ownerProtected, window.function(),
            [](OwnerEvaluation) -> QCoro::Task<bool> { co_return true; }, test::FakeVaultWindowSystem::make(),
            text.copy);
        return VaultKeychain(wrapperKeychain, std::move(owner), &SyncConnection::checkStored);
    }

    struct RecordStore : ErasableSecretStore {
        std::optional<QByteArray> read() override { return data; }
        void write(const QByteArray& bytes) override { data = bytes; }
        void erase() override { data.reset(); }
        std::optional<QByteArray> data =
            VaultRecord::encode(VaultRecord::File{1, {storedLogin("bank.example", "alice")}, std::nullopt});
    };

    test::FakeVaultWindow window;
    test::TestCopy text;
    std::shared_ptr<Keychain> wrapperKeychain;
    RecordStore records;
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json")), Clock::system()};
    Clipboard clipboard{QGuiApplication::clipboard(), Scheduler::system()};
};

TEST_F(WrapperKeyringWait, TheStepAfterUnlockWaitsForASilentKeyringWithoutHoldingTheWindow) {
    // Short, so that the silent keyring's limit passes twice (the two sync items) within the test.
    constexpr std::chrono::seconds limit(3);
    VaultKeychain wrapper = makeWrapper(limit);
    const DeviceLocale device{DeviceLocale::fromEnvironment()};
    Vault vault(records, *wrapper.owner, pool, VaultLimits::reauthenticateAfter, Clock::system(), device);
    VaultModelNeeds needs{.clipboard = clipboard,
                          .scheduler = Scheduler::system(),
                          .defaults = defaults,
                          .device = device,
                          .play = {},
                          .breachTransport = {},
                          .announcer = nullptr,
                          .attachIconCache = {}};
    VaultModel model(vault, wrapper.afterUnlock(pool), needs);

    ASSERT_TRUE(session->pauseKeyring());
    model.unlock();
    ASSERT_TRUE(test::waitUntil([&] { return vault.isUnlocked() && !model.unlocking(); }));
    expectWindowLive([&] { return !model.problem().isEmpty(); });
    // Still silent when the limit passes: the keyring's own notice, not the upgrade's.
    ASSERT_TRUE(test::waitUntil([&] { return !model.problem().isEmpty(); }, 4 * limit));
    EXPECT_EQ(model.problem(),
              Notice("The keyring did not answer in time. Try again in a moment. Nothing was changed."));
    session->resumeKeyring();
}

TEST_F(WrapperKeyringWait, TheSyncSheetLoadsSavesAndDisconnectsWithoutHoldingTheWindow) {
    // Long enough that the keyring's hold, not the limit, decides when a call ends.
    VaultKeychain wrapper = makeWrapper(std::chrono::seconds(60));
    const DeviceLocale device{DeviceLocale::fromEnvironment()};
    Vault vault(records, *wrapper.owner, pool, VaultLimits::reauthenticateAfter, Clock::system(), device);
    test::runTask(vault.unlock());
    ASSERT_TRUE(vault.isUnlocked());

    QTemporaryDir folder;
    int exchanges = 0;
    SyncPanel::Needs needs{clipboard, text.copy, pool, Scheduler::system()};
    needs.chooseFolder = [&](const QString&) { return SyncPanel::FolderChoice{true, folder.path()}; };
    needs.sync = [&](QList<SyncLogin> local, SyncBaseline, QString, SyncDestination, std::optional<QUuid>,
                     CancelToken) {
        ++exchanges;
        // The keyring stops answering as the run's outcome is about to be saved.
        EXPECT_TRUE(session->pauseKeyring());
        return mergedAs(std::move(local));
    };
    SyncPanel panel(vault, wrapper, needs);
    // A load ends loaded, or with a line that says why not.
    const auto loadEnded = [&] {
        const auto* line = std::get_if<SyncNotice::Plain>(&panel.notice().value());
        return panel.loadedProvider().has_value() || !line || *line != SyncNotice::Plain::none;
    };

    // Opening the sheet loads the folder destination's connection.
    ASSERT_TRUE(session->pauseKeyring());
    panel.appear();
    expectWindowLive(loadEnded);
    session->resumeKeyring();
    ASSERT_TRUE(test::waitUntil([&] { return panel.loadedProvider().has_value(); }, std::chrono::seconds(30)));
    EXPECT_FALSE(panel.connection());

    // A new connection is saved before the exchange, and again with the exchange's outcome.
    panel.setKey(VaultSync::newRecoveryKey());
    panel.chooseFolder();
    ASSERT_TRUE(panel.ready());
    ASSERT_TRUE(session->pauseKeyring());
    panel.sync(false);
    expectWindowLive([&] { return exchanges > 0 || !panel.working(); });
    session->resumeKeyring();
    ASSERT_TRUE(test::waitUntil([&] { return exchanges > 0; }, std::chrono::seconds(30)));
    expectWindowLive([&] { return !panel.working(); });
    session->resumeKeyring();
    ASSERT_TRUE(test::waitUntil([&] { return !panel.working(); }, std::chrono::seconds(30)));
    ASSERT_TRUE(std::holds_alternative<SyncNotice::Synced>(panel.notice().value()));
    const auto saved = SyncConnection::load(wrapper.folder.store());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->bookmark, folder.path().toUtf8());
    EXPECT_EQ(saved->baseline.size(), 1);

    // Disconnecting erases it.
    ASSERT_TRUE(session->pauseKeyring());
    panel.answerDisconnect(true);
    expectWindowLive([&] { return !panel.working(); });
    session->resumeKeyring();
    ASSERT_TRUE(test::waitUntil([&] { return !panel.working(); }, std::chrono::seconds(30)));
    const auto* line = std::get_if<SyncNotice::Plain>(&panel.notice().value());
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, SyncNotice::Plain::disconnected);
    EXPECT_EQ(SyncConnection::load(wrapper.folder.store()), std::nullopt);
}

} // namespace
} // namespace kv
