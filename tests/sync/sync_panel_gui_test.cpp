// The sync panel's key copy and key guard on the (offscreen) system clipboard.

#include "support/test_copy.h"
#include "support/run_task.h"
#include "support/fake_vault_window.h"
#include "sync_panel_fixture.h"

#include "support/memory_keychain.h"

#include <QClipboard>
#include <QTest>
#include <QGuiApplication>
#include <QMimeData>

using namespace kv;
using namespace kv::test;

namespace {

// Runs the panel on the process's real clipboard. The base fixture starts with a detached one, so
// the pointer is changed here, before a test calls makePanel().
class SyncPanelClipboard : public SyncPanelFixture {
protected:
    SyncPanelClipboard() {
        // The system clipboard outlives a single test, so it is emptied before and after to keep
        // one test's text out of the next.
        QGuiApplication::clipboard()->clear();
        panelClipboard = &system;
    }
    ~SyncPanelClipboard() override { QGuiApplication::clipboard()->clear(); }

    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // Concealed means that the hint format is present; its value is not looked at. There may be no
    // clipboard data at all, hence the null check.
    static bool clipboardConcealed() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && data->hasFormat(Clipboard::passwordManagerHintType);
    }

    // A member of the derived class, so it is built after the base's scheduler and destroyed
    // before it.
    Clipboard system{QGuiApplication::clipboard(), scheduler};
};

TEST_F(SyncPanelClipboard, CopyKeyWritesTheSavedKeyConcealedAfterAnOwnerCheck) {
    accountStore.data = savedConnection(kKey, QStringLiteral("t"), std::nullopt, vaultA);
    auto panel = makePanel();
    open(*panel, SyncProvider::account);
    expire();
    panel->copyKey();
    EXPECT_EQ(clipboardText(), QString()) << "nothing before the owner check";
    allow();
    EXPECT_EQ(clipboardText(), kKey);
    EXPECT_TRUE(clipboardConcealed());
    EXPECT_TRUE(noticeIs(*panel, SyncNotice::Plain::keyCopied));
    // open() emptied the cues, so this is the copy's own cue and the only one.
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::copyPassword});
    EXPECT_FALSE(panel->working());

    // While a sync runs, "Copy key" does nothing.
    QGuiApplication::clipboard()->clear();
    expire();
    panel->sync(false);
    allow();
    panel->copyKey();
    // The owner check had just been answered, so the unchanged clipboard below is the stronger
    // sign that the call was turned away.
    EXPECT_EQ(auth.waitingCount(), 0u);
    EXPECT_EQ(clipboardText(), QString());
    // Answers the held call, so that the run ends before the panel goes.
    engine.succeed(0, vaultA);
}

TEST_F(SyncPanelClipboard, CopyKeyOfANewConnectionAndOfAnEmptyKey) {
    auto panel = makePanel();
    open(*panel, SyncProvider::folder);
    // This key is only typed, not saved: there is no stored connection here, and the copy takes
    // what the field holds.
    panel->setKey(kOtherKey);
    expire();
    panel->copyKey();
    allow();
    EXPECT_EQ(clipboardText(), kOtherKey);

    // An empty secret is refused: no cue, no notice.
    QGuiApplication::clipboard()->clear();
    panel->setKey(QString());
    panel->report(std::make_exception_ptr(VaultError::locked())); // a line to see unchanged
    cues.clear();
    expire();
    panel->copyKey();
    allow();
    EXPECT_EQ(clipboardText(), QString());
    EXPECT_TRUE(cues.empty());
    // The error reported above is still on the line, so the refused copy did not replace it.
    EXPECT_TRUE(noticeAs<VaultError>(*panel));
}

TEST_F(SyncPanelClipboard, TheShownKeyIsGuardedUntilItIsHiddenOrTheSheetCloses) {
    accountStore.data = savedConnection(kKey, QStringLiteral("t"), std::nullopt, vaultA);
    auto panel = makePanel();
    open(*panel, SyncProvider::account);
    expire();
    panel->revealKey();
    allow();
    ASSERT_TRUE(panel->showKey());

    // The owner copies the shown key by hand: it is rewritten as concealed and the line says so.
    QGuiApplication::clipboard()->setText(kKey);
    // The rewrite answers a clipboard change and arrives through the event loop, so the test waits
    // for it.
    ASSERT_TRUE(waitUntil([] { return clipboardConcealed(); }));
    EXPECT_EQ(clipboardText(), kKey);
    EXPECT_TRUE(noticeIs(*panel, SyncNotice::Plain::keyCopied));

    // Hidden: no longer watched.
    panel->concealKey();
    QGuiApplication::clipboard()->setText(kKey);
    // Gives a rewrite that might still be queued the chance to run, since its absence is what is
    // checked.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(clipboardConcealed());

    // Shown again, then the sheet closes: no longer watched, and the typed state is gone.
    expire();
    panel->revealKey();
    allow();
    ASSERT_TRUE(panel->showKey());
    panel->disappear();
    EXPECT_FALSE(panel->showKey());
    EXPECT_FALSE(panel->connection());
    QGuiApplication::clipboard()->setText(kKey + QStringLiteral(" "));
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(clipboardConcealed());
}

// The program's form: the panel over the keyring wrapper's own items (in the in-memory keyring),
// the vault over the wrapper's vault item and owner check.
class SyncPanelKeychain : public ::testing::Test {
protected:
    test::FakeVaultWindow window;
    test::TestCopy text;
    // Shared with the wrapper below, whose vault, folder and account items all live in it.
    std::shared_ptr<MemoryKeychain> memory = std::make_shared<MemoryKeychain>();
    // The owner evaluation answers true at once, so no prompt is held in these tests and the waits
    // below are for the pool and the engine.
    VaultKeychain keychain{memory,
                              std::make_shared<DeviceOwner>(
                                  DeviceOwner::KeychainItems::ownerProtected, window.function(),
                                  [](OwnerEvaluation) -> QCoro::Task<bool> { co_return true; },
                                  test::FakeVaultWindowSystem::make(), text.copy),
                              &SyncConnection::checkStored};
    // Uses the system scheduler, unlike the other fixture with its virtual clock.
    Clipboard clipboard{QGuiApplication::clipboard(), Scheduler::system()};
    WorkPool pool{1};
    GatedSync engine;
    QTemporaryDir syncDir;
};

TEST_F(SyncPanelKeychain, SyncsIntoAndDisconnectsTheSelectedItemOnly) {
    const DeviceLocale device{DeviceLocale::fromEnvironment()};
    Vault vault(keychain.vault.store(), *keychain.owner, VaultLimits::reauthenticateAfter, Clock::system(), device);
    runTask(vault.unlock());
    ASSERT_TRUE(vault.isUnlocked());
    runTask(vault.add(QStringLiteral("bank.example"), QStringLiteral("alice"), QStringLiteral("fake-password-1")));
    // Saved before the panel exists and compared at the end of both steps: syncing and
    // disconnecting the folder must leave this item as it is.
    const SyncConnection account{kOtherKey, QStringLiteral("t"), std::nullopt, {}, std::nullopt};
    account.save(keychain.account.store());

    SyncPanel::Needs needs{clipboard, text.copy, pool, Scheduler::system()};
    needs.play = [](VaultCue) {};
    needs.sync = engine.run();
    needs.chooseFolder = [&](const QString&) { return SyncPanel::FolderChoice{true, syncDir.path()}; };
    SyncPanel chosen(vault, keychain, needs);
    chosen.appear();
    ASSERT_TRUE(waitUntil([&] { return chosen.loadedProvider().has_value(); }));
    // Loading has finished, but the folder's item holds nothing yet, so there is no connection to
    // show.
    EXPECT_FALSE(chosen.connection());
    chosen.setKey(kKey);
    chosen.chooseFolder();
    ASSERT_TRUE(chosen.ready());
    chosen.sync(false);
    // The new connection is saved on the pool before the engine is called, so the call does not
    // exist right after sync() returns.
    ASSERT_TRUE(waitUntil([&] { return engine.calls.size() == 1; }));
    engine.succeed(0, QUuid::fromString(QStringLiteral("11111111-2222-4333-8444-555555555555")));
    // The merged records become logins, and the outcome is saved, on the pool.
    ASSERT_TRUE(waitUntil([&] { return !chosen.working(); }));

    const auto folderSaved = SyncConnection::load(keychain.folder.store());
    ASSERT_TRUE(folderSaved);
    EXPECT_EQ(folderSaved->recoveryKey, kKey);
    EXPECT_EQ(folderSaved->bookmark, syncDir.path().toUtf8());
    EXPECT_EQ(folderSaved->baseline.size(), 1);
    EXPECT_EQ(SyncConnection::load(keychain.account.store()), account);

    // The answer acts by itself; askDisconnect() merely opens the question.
    chosen.answerDisconnect(true);
    ASSERT_TRUE(waitUntil([&] { return !chosen.working(); }));
    const auto* line = std::get_if<SyncNotice::Plain>(&chosen.notice().value());
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, SyncNotice::Plain::disconnected);
    EXPECT_EQ(SyncConnection::load(keychain.folder.store()), std::nullopt);
    // The account's item still equals what was saved at the start, so the erase reached the
    // folder's item alone.
    EXPECT_EQ(SyncConnection::load(keychain.account.store()), account);
}

} // namespace
