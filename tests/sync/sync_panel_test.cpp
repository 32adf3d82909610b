// The sync panel's controller over an in-memory vault record and connection items, with the
// owner prompt and the sync engine held until the test answers them.

#include "sync_panel_fixture.h"
#include "support/run_task.h"

#include "sync/sync_io_error.h"

#include <QFile>
#include <QSignalSpy>

#include <chrono>
#include <map>
#include <condition_variable>
#include <mutex>
#include <string>

using namespace kv;
using namespace kv::test;

namespace {

using Plain = SyncNotice::Plain;
using Kind = SyncFailure::Kind;

class SyncPanelTest : public SyncPanelFixture {};

TEST_F(SyncPanelTest, SwitchingDestinationDuringTheOwnerPromptLoadsOnlyTheNewOne) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    accountStore.data = savedConnection(kOtherKey, QStringLiteral("device-token"), std::nullopt, vaultB);
    auto panel = makePanel();

    expire();
    panel->appear();
    // The load is held at the owner prompt, before the store is read.
    ASSERT_EQ(auth.waitingCount(), 1u);
    EXPECT_EQ(auth.reasons, QStringList{"manage password sync"});
    EXPECT_EQ(panel->loadedProvider(), std::nullopt);

    panel->setProvider(SyncProvider::account);
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::syncProvider});
    // Switching does not withdraw the first prompt. Both wait, and the test picks the order of the
    // answers.
    ASSERT_EQ(auth.waitingCount(), 2u);

    auth.answerNewest(); // the account load
    settle();
    EXPECT_EQ(panel->loadedProvider(), SyncProvider::account);
    ASSERT_TRUE(panel->connection());
    EXPECT_EQ(panel->connection()->token, QStringLiteral("device-token"));

    auth.answerNewest(); // the folder load, answered late: it must not load anything
    settle();
    EXPECT_EQ(panel->loadedProvider(), SyncProvider::account);
    ASSERT_TRUE(panel->connection());
    EXPECT_EQ(panel->connection()->recoveryKey, kOtherKey);
    EXPECT_EQ(panel->folder(), std::nullopt);
    // A load checks that it is still the current one after its prompt and before it touches the
    // store, so the replaced one never reads.
    EXPECT_EQ(folderStore.reads, 0);
    EXPECT_EQ(accountStore.reads, 1);

    // A replaced load whose prompt fails late reports nothing over the new destination.
    expire();
    // Two switches in a row leave a folder load and an account load waiting, the account's being
    // the newest.
    panel->setProvider(SyncProvider::folder);
    panel->setProvider(SyncProvider::account);
    ASSERT_EQ(auth.waitingCount(), 2u);
    auth.answerNewest();
    // With the account's prompt answered, the newest one left is the folder's, which is refused
    // here.
    auth.answerNewest(std::make_exception_ptr(std::runtime_error("refused")));
    settle();
    EXPECT_EQ(panel->loadedProvider(), SyncProvider::account);
    EXPECT_TRUE(noticeIs(*panel, Plain::none));
    EXPECT_EQ(folderStore.reads, 0);
}

TEST_F(SyncPanelTest, LoadOutcomes) {
    // A saved folder that resolves shows its path.
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    {
        auto panel = makePanel();
        open(*panel, SyncProvider::folder);
        EXPECT_EQ(panel->folder(), syncDir.path());
        EXPECT_TRUE(noticeIs(*panel, Plain::none));
        // The written record would be the same path again, so loading has to leave the item alone.
        EXPECT_EQ(folderStore.writes, 0) << "a path never goes stale, so the record is not rewritten";
    }
    // A saved folder that is gone: the connection loads, no folder, folderUnavailable, and the
    // sync then fails at the destination and says so.
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path() + "/gone", vaultA);
    {
        auto panel = makePanel();
        open(*panel, SyncProvider::folder);
        EXPECT_TRUE(panel->connection());
        EXPECT_EQ(panel->folder(), std::nullopt);
        EXPECT_TRUE(noticeIs(*panel, Plain::folderUnavailable));
        // Readiness asks for a saved connection, not for a folder that can be reached; the missing
        // folder shows up when the sync runs.
        EXPECT_TRUE(panel->ready());
        expire();
        panel->sync(false);
        allow();
        // The run ends before the engine is called, so there is no held call to answer here.
        EXPECT_TRUE(engine.calls.empty());
        EXPECT_TRUE(noticeIs(*panel, Plain::unfinished));
        EXPECT_FALSE(panel->working());
    }
    // A saved folder connection without a bookmark.
    folderStore.data = savedConnection(kKey, std::nullopt, std::nullopt, vaultA);
    {
        auto panel = makePanel();
        open(*panel, SyncProvider::folder);
        EXPECT_TRUE(panel->connection());
        EXPECT_TRUE(noticeIs(*panel, Plain::folderUnavailable));
    }
    // A record that does not decode: the general notice, nothing loaded.
    folderStore.data = QByteArray("{\"recoveryKey\":1}");
    {
        // open() is not used here, because it asserts that the destination was loaded.
        auto panel = makePanel();
        expire();
        panel->appear();
        allow();
        EXPECT_EQ(panel->loadedProvider(), std::nullopt);
        EXPECT_TRUE(noticeIs(*panel, Plain::unfinished));
    }
    // A keyring read that fails: the store's error.
    folderStore.readError = VaultError::storage(KeychainStatus::locked);
    {
        auto panel = makePanel();
        expire();
        panel->appear();
        allow();
        EXPECT_EQ(panel->loadedProvider(), std::nullopt);
        const auto* e = noticeAs<VaultError>(*panel);
        ASSERT_TRUE(e);
        EXPECT_EQ(*e, VaultError::storage(KeychainStatus::locked));
    }
    // Cleared so that the next failure can come from the owner check alone.
    folderStore.readError.reset();
    // A refused owner check: the vault's error, and the sheet stays unloaded.
    {
        auto panel = makePanel();
        expire();
        panel->appear();
        // The refusal ends the load before any keyring call, so there is no pool work to settle.
        // The panel shows the vault's own error and not the exception thrown here.
        auth.answerNewest(std::make_exception_ptr(std::runtime_error("refused")));
        EXPECT_EQ(panel->loadedProvider(), std::nullopt);
        const auto* e = noticeAs<VaultError>(*panel);
        ASSERT_TRUE(e);
        EXPECT_EQ(*e, VaultError::authenticationFailed());
    }
}

// What "Sync now" needs, for each kind of state the sheet can be in.
TEST_F(SyncPanelTest, ReadyTable) {
    // A 32-byte key takes 44 characters in padded base64 (11 groups of 4), so this text has the
    // right length but characters outside the alphabet. The row with left(43) is the opposite:
    // valid characters, one too few.
    const QString invalidKey = QString(44, QChar('!'));
    struct Case {
        const char* name;
        SyncProvider provider;
        std::optional<QByteArray> saved; // the destination's stored connection
        // True for the rows that press the change button. The saved key still counts there, so a
        // new token or a new folder is all that is missing.
        bool replace;                    // "Change folder…" / "Change device token…"
        QString key;
        QString token;
        bool chooseFolder;
        bool ready;
    };
    const QByteArray savedAccount = savedConnection(kKey, QStringLiteral("t"), std::nullopt, vaultA);
    const QByteArray savedFolder = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    const QByteArray savedEmptyKey = savedConnection(QString(), QStringLiteral("t"), std::nullopt, vaultA);
    // In the rows with a saved connection the key and token stay empty: what is stored has to
    // suffice. A stored empty key does not.
    const std::vector<Case> cases = {
        {"new folder: key and folder", SyncProvider::folder, {}, false, kKey, {}, true, true},
        {"new folder: key, no folder", SyncProvider::folder, {}, false, kKey, {}, false, false},
        {"new folder: key one short", SyncProvider::folder, {}, false, kKey.left(43), {}, true, false},
        {"new folder: 44 characters, not base64", SyncProvider::folder, {}, false, invalidKey, {}, true, false},
        {"new account: key and token", SyncProvider::account, {}, false, kKey, "t", false, true},
        {"new account: key, no token", SyncProvider::account, {}, false, kKey, {}, false, false},
        {"new account: token, no key", SyncProvider::account, {}, false, {}, "t", false, false},
        {"saved account", SyncProvider::account, savedAccount, false, {}, {}, false, true},
        {"saved account with an empty key", SyncProvider::account, savedEmptyKey, false, {}, {}, false, false},
        {"saved folder", SyncProvider::folder, savedFolder, false, {}, {}, false, true},
        {"replacing the token, none typed", SyncProvider::account, savedAccount, true, {}, {}, false, false},
        {"replacing the token, typed", SyncProvider::account, savedAccount, true, {}, "t2", false, true},
        {"replacing the folder, none chosen", SyncProvider::folder, savedFolder, true, {}, {}, false, false},
        {"replacing the folder, chosen", SyncProvider::folder, savedFolder, true, {}, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        (c.provider == SyncProvider::folder ? folderStore : accountStore).data = c.saved;
        // Made after the stores are filled, because opening the panel is what loads them.
        auto panel = makePanel();
        open(*panel, c.provider);
        if (c.replace) panel->changeDestination();
        panel->setKey(c.key);
        panel->setToken(c.token);
        if (c.chooseFolder) {
            choice = {true, syncDir.path()};
            panel->chooseFolder();
        }
        EXPECT_EQ(panel->ready(), c.ready);
        if (!c.ready) {
            // The check holds for any caller, not only the button: nothing starts, nothing is saved.
            const int writes = folderStore.writes + accountStore.writes;
            expire();
            panel->sync(false);
            EXPECT_FALSE(panel->working());
            EXPECT_FALSE(panel->confirmFresh());
            // The clock was moved past the window just before, so a sync that got as far as the
            // owner check would have left a prompt waiting.
            EXPECT_EQ(auth.waitingCount(), 0u);
            EXPECT_EQ(folderStore.writes + accountStore.writes, writes);
        }
        // Both stores are emptied, since the next row may use the other destination and must not
        // find this row's connection.
        folderStore.data.reset();
        accountStore.data.reset();
    }
}

TEST_F(SyncPanelTest, NewConnectionIsSavedBeforeTheExchangeAndTheKeyFieldEmptied) {
    auto panel = makePanel();
    open(*panel, SyncProvider::account);
    panel->setKey(kKey);
    panel->setToken(QStringLiteral("device-token"));
    expire();
    panel->sync(false);
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::sync});
    EXPECT_TRUE(panel->working());
    EXPECT_EQ(accountStore.writes, 0) << "nothing is saved before the owner check";
    allow();
    EXPECT_EQ(auth.reasons.last(), QStringLiteral("sync your saved logins"));

    // The engine is now waiting: the connection is already saved.
    ASSERT_EQ(engine.calls.size(), 1u);
    // Saved with no baseline and no vault id, which still marks it as never synced; both arrive
    // with the first successful result.
    const SyncConnection saved = stored(accountStore);
    EXPECT_EQ(saved.recoveryKey, kKey);
    EXPECT_EQ(saved.token, QStringLiteral("device-token"));
    EXPECT_TRUE(saved.baseline.isEmpty());
    EXPECT_EQ(saved.vaultID, std::nullopt);
    // The key and token now live in the saved connection, so the fields are emptied and the key is
    // no longer shown.
    EXPECT_EQ(panel->key(), QString());
    EXPECT_EQ(panel->token(), QString());
    EXPECT_FALSE(panel->showKey());
    EXPECT_EQ(folderStore.writes, 0);

    const GatedSync::Call& call = *engine.calls[0];
    EXPECT_EQ(call.recoveryKey, kKey);
    EXPECT_EQ(call.destination.kind, SyncDestination::Kind::account);
    EXPECT_EQ(call.destination.token, QStringLiteral("device-token"));
    EXPECT_EQ(call.previousVaultID, std::nullopt);
    // The vault holds two logins. The one whose website is "Mail" is an app name and does not take
    // part, so one record reaches the engine.
    ASSERT_EQ(call.local.size(), 1);
    EXPECT_EQ(call.local[0].id, synced.id);

    // The first run fails: the connection stays saved as it was, the failure is shown.
    engine.fail(0, std::make_exception_ptr(SyncFailure(Kind::service)));
    // engine.fail() also settles the fixture, so the run has ended by the time it returns.
    EXPECT_FALSE(panel->working());
    const auto* f = noticeAs<SyncFailure>(*panel);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind(), Kind::service);
    EXPECT_EQ(stored(accountStore), saved);
    // The one write is the save before the exchange; the failed run adds none.
    EXPECT_EQ(accountStore.writes, 1);

    // The next "Sync now" runs from the saved connection and saves the result.
    EXPECT_TRUE(panel->ready());
    // Nothing is typed again: the key and token of the second run come from the saved connection.
    expire();
    panel->sync(false);
    allow();
    ASSERT_EQ(engine.calls.size(), 2u);
    engine.succeed(1, vaultA);
    const SyncConnection after = stored(accountStore);
    EXPECT_EQ(after.vaultID, vaultA);
    EXPECT_EQ(after.baseline.keys(), QList<QUuid>{synced.id});
    EXPECT_EQ(after.recoveryKey, kKey);
    const auto* s = noticeAs<SyncNotice::Synced>(*panel);
    ASSERT_TRUE(s);
    // One login was merged and one stayed on this device, which together are the two in the vault.
    EXPECT_EQ(s->count, 1);
    EXPECT_EQ(s->localOnly, 1);
    EXPECT_FALSE(panel->working());
}

TEST_F(SyncPanelTest, ReplacingAConnectionThatNeverSyncedAsksForAFreshMergeFirst) {
    // The last argument, the vault id, is empty: this connection was saved but never got a result.
    accountStore.data = savedConnection(kKey, QStringLiteral("old-token"), std::nullopt, std::nullopt);
    const QByteArray before = *accountStore.data;
    auto panel = makePanel();
    open(*panel, SyncProvider::account);
    panel->changeDestination();
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::syncProvider});
    EXPECT_TRUE(panel->replacing());
    panel->setToken(QStringLiteral("new-token"));
    cues.clear();

    // Moves past the window, so that the missing prompt below comes from the open question and not
    // from a recent owner check.
    expire();
    panel->sync(false);
    // With no saved vault id there is nothing to compare the new destination with, so the question
    // comes before the run. A connection that has synced goes to the engine first, as the next
    // test shows.
    EXPECT_TRUE(panel->confirmFresh());
    EXPECT_EQ(auth.waitingCount(), 0u) << "no owner prompt before the answer";
    EXPECT_TRUE(engine.calls.empty());
    EXPECT_TRUE(cues.empty());

    panel->answerFreshMerge(false);
    EXPECT_FALSE(panel->confirmFresh());
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
    EXPECT_EQ(auth.waitingCount(), 0u);
    EXPECT_FALSE(panel->working());
    // Declining leaves the old connection stored byte for byte.
    EXPECT_EQ(accountStore.data, before);

    // Confirmed: a fresh merge with the new token, saved only once it succeeds.
    panel->sync(false);
    ASSERT_TRUE(panel->confirmFresh());
    panel->answerFreshMerge(true);
    // The clock has not moved since the question was first asked, but no check has been answered
    // in between, so the prompt is still due.
    allow();
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0]->destination.token, QStringLiteral("new-token"));
    EXPECT_EQ(engine.calls[0]->previousVaultID, std::nullopt);
    // Unlike a new connection, a replacement is not saved before the exchange, so a run that fails
    // leaves the old one usable.
    EXPECT_EQ(accountStore.data, before);
    engine.succeed(0, vaultB);
    const SyncConnection after = stored(accountStore);
    EXPECT_EQ(after.token, QStringLiteral("new-token"));
    EXPECT_EQ(after.vaultID, vaultB);
    EXPECT_FALSE(panel->replacing());
    EXPECT_EQ(panel->token(), QString());
}

TEST_F(SyncPanelTest, MissingOrDifferentVaultDuringAReplacementOpensTheConfirmation) {
    for (const Kind kind : {Kind::missing, Kind::differentVault}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A new folder for each kind, so the chosen path differs from the saved one and the two
        // can be told apart in the calls.
        QTemporaryDir newDir;
        // A recognizable entry, so the first call can be checked for carrying the saved baseline
        // and the second for carrying none.
        const SyncBaseline baseline{{synced.id, QStringLiteral("old-fingerprint")}};
        folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA, baseline);
        const QByteArray before = *folderStore.data;
        // The counter runs on from the round before, whose fresh merge wrote once; each round
        // counts from zero.
        folderStore.writes = 0;
        auto panel = makePanel();
        open(*panel, SyncProvider::folder);
        panel->changeDestination();
        choice = {true, newDir.path()};
        panel->chooseFolder();
        ASSERT_TRUE(panel->ready());

        expire();
        panel->sync(false);
        allow();
        ASSERT_EQ(engine.calls.size(), 1u);
        EXPECT_EQ(engine.calls[0]->destination.folderPath, newDir.path());
        EXPECT_EQ(engine.calls[0]->previousVaultID, vaultA) << "a plain replacement checks for the same vault";
        EXPECT_EQ(engine.calls[0]->baseline, baseline);
        engine.fail(0, std::make_exception_ptr(SyncFailure(kind)));
        EXPECT_TRUE(panel->confirmFresh());
        // The failure becomes a question instead of a line in the sheet. The chosen folder and the
        // replacing state stay, so the answer can go on from there.
        EXPECT_TRUE(noticeIs(*panel, Plain::none));
        EXPECT_TRUE(panel->replacing());
        EXPECT_EQ(panel->folder(), newDir.path());
        EXPECT_FALSE(panel->working());
        // Neither the attempt nor the question has written anything.
        EXPECT_EQ(folderStore.data, before);
        EXPECT_EQ(folderStore.writes, 0);

        // Start fresh merge: empty baseline, no previous vault id; success saves the new folder.
        expire();
        panel->answerFreshMerge(true);
        allow();
        ASSERT_EQ(engine.calls.size(), 2u);
        EXPECT_TRUE(engine.calls[1]->baseline.isEmpty());
        EXPECT_EQ(engine.calls[1]->previousVaultID, std::nullopt);
        engine.succeed(1, vaultB);
        const SyncConnection after = stored(folderStore);
        EXPECT_EQ(after.bookmark, newDir.path().toUtf8());
        EXPECT_EQ(after.vaultID, vaultB);
        // The old fingerprint is gone: the saved baseline is the one from the fresh merge's
        // result.
        EXPECT_EQ(after.baseline.keys(), QList<QUuid>{synced.id});
        EXPECT_EQ(accountStore.writes, 0);
        // Emptied so that the next round, and the case after the loop, count their calls from 0
        // again.
        engine.calls.clear();
    }
    // The same failure outside a replacement is shown as it is.
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    auto panel = makePanel();
    open(*panel, SyncProvider::folder);
    expire();
    panel->sync(false);
    allow();
    engine.fail(0, std::make_exception_ptr(SyncFailure(Kind::differentVault)));
    // Nothing is being replaced, so a fresh merge is not offered and the failure is shown as such.
    EXPECT_FALSE(panel->confirmFresh());
    const auto* f = noticeAs<SyncFailure>(*panel);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->kind(), Kind::differentVault);
}

TEST_F(SyncPanelTest, SuccessSavesToTheItemOfTheDestinationItStartedFor) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    accountStore.data = savedConnection(kOtherKey, QStringLiteral("t"), std::nullopt, vaultB);
    // Kept as raw bytes, so that any rewrite of the account's item would show, not just a change
    // in its decoded fields.
    const QByteArray accountBefore = *accountStore.data;
    auto panel = makePanel();
    open(*panel, SyncProvider::folder);
    expire();
    panel->sync(false);
    allow();
    engine.succeed(0, vaultA);
    EXPECT_EQ(stored(folderStore).baseline.keys(), QList<QUuid>{synced.id});
    EXPECT_EQ(accountStore.writes, 0);
    EXPECT_EQ(accountStore.data, accountBefore);

    // A destination switch while the engine runs ends the run: neither item is written.
    const QByteArray folderBefore = *folderStore.data;
    // The first run's save is counted already; from here on any write would belong to the
    // abandoned run.
    folderStore.writes = 0;
    expire();
    panel->sync(false);
    allow();
    ASSERT_EQ(engine.calls.size(), 2u);
    expire();
    panel->setProvider(SyncProvider::account);
    // Cancelling only sets the token. The held engine does not react to it, so its answer can
    // still arrive, and does so below.
    EXPECT_TRUE(engine.calls[1]->cancel.isCancelled());
    allow(); // the account's load
    // An owner-checked action of the new destination is running when the old run ends: the old
    // run must leave its `working` alone.
    expire();
    panel->revealKey();
    ASSERT_TRUE(panel->working());
    // The late result comes while the owner prompt for the key is open. The old run may clear only
    // a working state that it set itself.
    engine.succeed(1, vaultA);
    EXPECT_TRUE(panel->working());
    // Answers the prompt of the key, which must have survived the end of the old run.
    allow();
    EXPECT_TRUE(panel->showKey());
    EXPECT_EQ(folderStore.writes, 0);
    EXPECT_EQ(folderStore.data, folderBefore);
    EXPECT_EQ(accountStore.writes, 0);
    EXPECT_EQ(accountStore.data, accountBefore);
    EXPECT_EQ(panel->loadedProvider(), SyncProvider::account);
    // The abandoned run leaves no Synced line over the new destination either.
    EXPECT_TRUE(noticeIs(*panel, Plain::none));
    EXPECT_FALSE(panel->working());
}

// The panel with the engine itself (no stand-in): what a run uploads is what another device
// reads back with the key, on the first run into an empty folder and on the next one.
TEST_F(SyncPanelTest, TheEngineItselfUploadsWhatAnotherDeviceReadsBack) {
    // A saved connection without a vault id and an empty folder: together they make the run a
    // first sync.
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), std::nullopt);
    SyncPanel::Needs needs{clipboard, text.copy, pool, scheduler};
    SyncPanel panel(vault, folderStore, accountStore, needs);
    // makePanel() is not used here, so the panel has to be made known by hand; settle() would
    // otherwise not wait for its runs.
    lastPanel = &panel;
    open(panel, SyncProvider::folder);
    // Read as another device would: the key's bytes, no records of its own, no baseline.
    const auto uploaded = [&] {
        QFile file(syncDir.path() + u'/' + VaultSync::fileName());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // The recovery key is base64 text, while reconcile takes the bytes it stands for.
        const QByteArray key = QByteArray::fromBase64(kKey.toLatin1());
        std::map<std::string, std::string> passwords; // host -> password
        // With no local records and no baseline, everything stored counts as new from the remote
        // side, so the merged records are the file's content.
        for (const SyncLogin& r : VaultSync::reconcile({}, {}, file.readAll(), key, std::nullopt).result.records)
            passwords[r.host.toStdString()] = r.password.toStdString();
        return passwords;
    };
    // No engine is held here, so allow() returns after the whole run, file and saved connection
    // included, and the panel must be idle.
    const auto run = [&] {
        expire();
        panel.sync(false);
        allow();
        ASSERT_FALSE(panel.working());
        EXPECT_EQ(noticeAs<VaultError>(panel), nullptr);
    };

    run();
    using Uploaded = std::map<std::string, std::string>;
    // The app login is absent from the file, because it never enters the sync.
    EXPECT_EQ(uploaded(), (Uploaded{{"bank.example", "fake-password-1"}}));
    EXPECT_EQ(stored(folderStore).baseline.keys(), QList<QUuid>{synced.id});

    // Added here and changed here: the next run merges over the baseline and the file.
    runTask(vault.add(QStringLiteral("shop.example"), QStringLiteral("carol"), QStringLiteral("fake-password-3")));
    // Keeps the id and changes the password, so the next run sees an edit of a known record beside
    // a new one.
    runTask(vault.update(synced.id, std::nullopt, synced.website, synced.username, QStringLiteral("fake-password-4"),
                         std::nullopt, std::nullopt));
    run();
    EXPECT_EQ(uploaded(), (Uploaded{{"bank.example", "fake-password-4"}, {"shop.example", "fake-password-3"}}));
    // One entry for the edited login and one for the added login; the local one has none.
    EXPECT_EQ(stored(folderStore).baseline.size(), 2);
}

TEST_F(SyncPanelTest, AMovedRevisionSavesNothing) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    const QByteArray before = *folderStore.data;
    auto panel = makePanel();
    open(*panel, SyncProvider::folder);
    expire();
    panel->sync(false);
    allow();
    // Read while the engine holds the call, so it is the revision that the run started from.
    const QUuid revision = vault.revision();
    runTask(vault.add(QStringLiteral("shop.example"), QStringLiteral("carol"), QStringLiteral("fake-password-3")));
    ASSERT_NE(vault.revision(), revision);
    // Counted after the login was added, so a later write could only come from the run.
    const int vaultWrites = store.writes;
    engine.succeed(0, vaultA);
    const auto* e = noticeAs<VaultError>(*panel);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->invalidMessage(), QStringLiteral("Your vault changed. Sync again to include your latest edits."));
    // The result is dropped as a whole: neither the vault nor the connection takes any part of it,
    // and the baseline stays that of the last sync.
    EXPECT_EQ(folderStore.writes, 0);
    EXPECT_EQ(folderStore.data, before);
    EXPECT_EQ(store.writes, vaultWrites);
    // The two logins of the fixture and the one added during the run.
    EXPECT_EQ(vault.summaries().size(), 3);
    EXPECT_FALSE(panel->working());
    EXPECT_EQ(engine.calls.size(), 1u) << "nothing restarts by itself";
}

TEST_F(SyncPanelTest, LockingDuringASyncShowsNothingAndWritesNothing) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    const QByteArray before = *folderStore.data;
    // Locked while the engine runs, and locked while the owner prompt of beginSync is open.
    for (const bool duringPrompt : {false, true}) {
        SCOPED_TRACE(duringPrompt);
        auto panel = makePanel();
        // Connected before the lock, because the panel asks to be closed from within vault.lock().
        QSignalSpy dismissed(panel.get(), &SyncPanel::dismissRequested);
        // The round before left the vault locked. Unlocking needs an owner check that is answered
        // at once, so the gate is open just for that.
        auth.gated = false;
        unlock();
        auth.gated = true;
        open(*panel, SyncProvider::folder);
        expire();
        panel->sync(false);
        // Answered, the run goes on to the engine; unanswered, it stays at the owner prompt. These
        // are the two places where the lock catches it.
        if (!duringPrompt) allow();
        vault.lock();
        EXPECT_EQ(dismissed.count(), 1);
        EXPECT_EQ(panel->loadedProvider(), std::nullopt);
        EXPECT_FALSE(panel->connection());
        // The panel is idle right after the lock, although the prompt or the engine has not
        // answered yet.
        EXPECT_FALSE(panel->working());
        EXPECT_FALSE(panel->hasOperation());
        if (duringPrompt) {
            // The lock does not withdraw the prompt. A late yes must not let the run go on to the
            // engine.
            allow();
            EXPECT_TRUE(engine.calls.empty());
        } else {
            ASSERT_EQ(engine.calls.size(), 1u);
            EXPECT_TRUE(engine.calls[0]->cancel.isCancelled());
            // The id differs from the saved vaultA, so saving this result would change the stored
            // bytes.
            engine.succeed(0, vaultB);
        }
        EXPECT_TRUE(noticeIs(*panel, Plain::none));
        EXPECT_EQ(folderStore.data, before);
        EXPECT_EQ(folderStore.writes, 0);
        engine.calls.clear();
    }
    // Locked while the load's owner prompt is open: the late refusal shows nothing either.
    auto panel = makePanel();
    auth.gated = false;
    unlock();
    auth.gated = true;
    // Earlier rounds have read the item, so the count restarts for the check at the end.
    folderStore.reads = 0;
    expire();
    panel->appear();
    vault.lock();
    // A refusal would show authenticationFailed on an open sheet; here the load is over and the
    // line stays empty.
    auth.answerNewest(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_TRUE(noticeIs(*panel, Plain::none));
    EXPECT_EQ(panel->loadedProvider(), std::nullopt);
    EXPECT_EQ(folderStore.reads, 0);
}

TEST_F(SyncPanelTest, ClosingTheSheetWhileItsTasksWaitUsesNothingAfterward) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    const QByteArray before = *folderStore.data;
    const QUuid revision = vault.revision();

    // During the engine's run: the panel goes, then the engine answers.
    {
        auto panel = makePanel();
        open(*panel, SyncProvider::folder);
        expire();
        panel->sync(false);
        allow();
        ASSERT_EQ(engine.calls.size(), 1u);
        // The usual order of a closing sheet: it disappears first and is destroyed afterwards. The
        // blocks below skip the first step.
        panel->disappear();
        panel.reset();
        // The call holds its own copy of the cancel token, so it can be read after the panel is
        // gone.
        EXPECT_TRUE(engine.calls[0]->cancel.isCancelled());
        engine.succeed(0, vaultB);
    }
    // During the owner prompts of a sync, of an owner-checked action and of a load.
    {
        auto panel = makePanel();
        open(*panel, SyncProvider::folder);
        expire();
        panel->sync(false);
        panel.reset();
        // The panel is destroyed, so lastPanel is null and settling waits for the pool alone. The
        // resumed task has to notice that its panel is gone.
        allow();
    }
    {
        auto panel = makePanel();
        open(*panel, SyncProvider::folder);
        expire();
        panel->revealKey();
        panel.reset();
        allow();
    }
    {
        auto panel = makePanel();
        expire();
        panel->appear();
        // Leaves two prompts waiting, one for the folder's load and one for the account's, to be
        // answered with a yes and a refusal.
        panel->setProvider(SyncProvider::account);
        panel.reset();
        auth.answerNewest();
        auth.answerNewest(std::make_exception_ptr(std::runtime_error("refused")));
    }
    // The one call is from the first block; none of the prompts answered late led to another.
    EXPECT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(folderStore.data, before);
    EXPECT_EQ(folderStore.writes, 0);
    EXPECT_EQ(accountStore.writes, 0);
    EXPECT_EQ(vault.revision(), revision);
}

TEST_F(SyncPanelTest, DisconnectErasesOnlyTheSelectedItem) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    accountStore.data = savedConnection(kOtherKey, QStringLiteral("t"), std::nullopt, vaultB);
    const QByteArray accountBefore = *accountStore.data;
    auto panel = makePanel();
    open(*panel, SyncProvider::folder);

    panel->askDisconnect();
    EXPECT_TRUE(panel->confirmDisconnect());
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::disconnect});
    expire();
    panel->answerDisconnect(true);
    EXPECT_FALSE(panel->confirmDisconnect());
    EXPECT_TRUE(panel->working());
    // The question is closed and the run has begun, but the erase still waits behind the owner
    // prompt.
    EXPECT_TRUE(folderStore.data) << "nothing is erased before the owner check";
    allow();
    EXPECT_FALSE(folderStore.data);
    EXPECT_EQ(accountStore.data, accountBefore);
    // One cue for opening the question and one for the confirmed disconnect.
    EXPECT_EQ(cues, (std::vector<VaultCue>{VaultCue::disconnect, VaultCue::disconnect}));
    // The destination counts as loaded, just without a connection, so a new one can be entered
    // without loading again.
    EXPECT_EQ(panel->loadedProvider(), SyncProvider::folder);
    EXPECT_FALSE(panel->connection());
    EXPECT_EQ(panel->folder(), std::nullopt);
    EXPECT_TRUE(noticeIs(*panel, Plain::disconnected));
    EXPECT_FALSE(panel->working());

    // The other destination still loads its connection.
    expire();
    panel->setProvider(SyncProvider::account);
    allow();
    ASSERT_TRUE(panel->connection());
    EXPECT_EQ(panel->connection()->recoveryKey, kOtherKey);
}

TEST_F(SyncPanelTest, OwnerCheckedActionsWaitTheirTurnAndReportFailures) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    auto panel = makePanel();
    open(*panel, SyncProvider::folder);

    // While a sync runs, "Show key" and a second sync do nothing.
    expire();
    panel->sync(false);
    allow();
    panel->revealKey();
    panel->sync(false);
    // No prompt means that both calls were turned away at the start and are not queued behind the
    // running sync.
    EXPECT_EQ(auth.waitingCount(), 0u);
    EXPECT_EQ(engine.calls.size(), 1u);
    engine.succeed(0, vaultA);
    // The finished sync has played its cues; they are dropped before the next part.
    cues.clear();

    // A refused owner check is the vault's error; the action does not run.
    expire();
    panel->revealKey();
    auth.answerNewest(std::make_exception_ptr(std::runtime_error("refused")));
    EXPECT_FALSE(panel->showKey());
    EXPECT_FALSE(panel->working());
    ASSERT_TRUE(noticeAs<VaultError>(*panel));
    EXPECT_EQ(*noticeAs<VaultError>(*panel), VaultError::authenticationFailed());

    // An erase that fails is the store's error, and the item stays.
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    // Reading and writing work as in the base class, so the panel loads normally and the erase is
    // the one step that throws.
    struct FailingErase : MemoryStore {
        void erase() override { throw VaultError::storage(KeychainStatus::refused); }
    };
    FailingErase failing;
    failing.data = folderStore.data;
    SyncPanel::Needs needs{clipboard, text.copy, pool, scheduler};
    needs.play = [this](VaultCue cue) { cues.push_back(cue); };
    SyncPanel other(vault, failing, accountStore, needs);
    expire();
    other.appear();
    allow();
    expire();
    // Goes straight to the answer, as the question itself is not what is tested here.
    other.answerDisconnect(true);
    allow();
    ASSERT_TRUE(noticeAs<VaultError>(other));
    EXPECT_EQ(*noticeAs<VaultError>(other), VaultError::storage(KeychainStatus::refused));
    EXPECT_TRUE(failing.data);
    // The panel forgets its connection after a successful erase and not before, so it still
    // matches the stored item.
    EXPECT_TRUE(other.connection());
    EXPECT_FALSE(other.working());
}

// A connection item whose calls wait on their pool thread while the test holds them, as a
// keyring that takes its time does.
class HeldStore : public ErasableSecretStore {
public:
    ~HeldStore() override { release(); }
    // Each of the three calls passes the gate first and touches the data afterwards, so a held
    // read returns what is stored at the moment it is let through.
    std::optional<QByteArray> read() override {
        std::unique_lock lock(m_mutex);
        pass(lock);
        return m_data;
    }
    void write(const QByteArray& bytes) override {
        std::unique_lock lock(m_mutex);
        pass(lock);
        m_data = bytes;
    }
    void erase() override {
        std::unique_lock lock(m_mutex);
        pass(lock);
        m_data.reset();
    }
    // Affects calls that arrive from now on. It does not wait for one, so a test asks holdsACall()
    // to learn when a call is there.
    void hold() {
        std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void release() {
        {
            // The lock ends with this block, before the waiting threads are woken, so they can
            // take the mutex at once.
            std::lock_guard lock(m_mutex);
            m_held = false;
        }
        m_moved.notify_all();
    }
    bool holdsACall() const {
        std::lock_guard lock(m_mutex);
        // A call that may pass at once raises and lowers the count under one lock, so a number
        // above zero seen here means a call that is really waiting.
        return m_waiting > 0;
    }
    // Reads the data without passing the gate, as does setData() when it writes, so the test can
    // look and prepare while calls are held.
    std::optional<QByteArray> data() const {
        std::lock_guard lock(m_mutex);
        return m_data;
    }
    void setData(std::optional<QByteArray> data) {
        std::lock_guard lock(m_mutex);
        m_data = std::move(data);
    }

private:
    // Bounded, so that a call on the main thread cannot hang the test for good.
    void pass(std::unique_lock<std::mutex>& lock) {
        ++m_waiting;
        // Waiting gives up the mutex, which lets release() and holdsACall() in. After ten seconds
        // the call goes on even if it is still held.
        m_moved.wait_for(lock, std::chrono::seconds(10), [this] { return !m_held; });
        --m_waiting;
    }
    // Mutable, so that the const getters can lock it. It guards the three fields below, which the
    // test and the pool thread share.
    mutable std::mutex m_mutex;
    std::condition_variable m_moved;
    std::optional<QByteArray> m_data;
    bool m_held = false;
    int m_waiting = 0;
};

TEST_F(SyncPanelTest, KeyringAnswersThatComeAfterTheSheetMovedOnLandNowhere) {
    HeldStore held;
    accountStore.data = savedConnection(kOtherKey, QStringLiteral("device-token"), std::nullopt, vaultB);
    SyncPanel::Needs needs{clipboard, text.copy, pool, scheduler};
    needs.sync = engine.run();
    needs.chooseFolder = [this](const QString&) { return SyncPanel::FolderChoice{true, syncDir.path()}; };
    // lastPanel stays null in this test, so settle() waits for the pool alone and the state of
    // this panel is checked by hand.
    SyncPanel panel(vault, held, accountStore, needs);
    QSignalSpy dismissed(&panel, &SyncPanel::dismissRequested);
    const auto reopen = [&] {
        auth.gated = false;
        unlock();
        auth.gated = true;
    };
    // Answers the waiting owner check; the store's call then waits in the keyring.
    const auto answerAndHold = [&] {
        // Held before the prompt is answered; the other way round the store's call could be
        // through before the gate closes.
        held.hold();
        auth.answerNewest();
        // Returns once the call is on its pool thread and waiting, so the next step surely happens
        // during it.
        ASSERT_TRUE(waitUntil([&] { return held.holdsACall(); }));
    };

    // The vault locks while the folder's record is on its way: the sheet stays empty.
    held.setData(savedConnection(kKey, std::nullopt, syncDir.path(), vaultA));
    expire();
    panel.appear();
    answerAndHold();
    EXPECT_EQ(panel.loadedProvider(), std::nullopt);
    // The read has begun and cannot be taken back. What the panel does with its answer is what
    // counts.
    vault.lock();
    EXPECT_EQ(dismissed.count(), 1);
    held.release();
    // Lets the released read finish and its waiting task run on the main thread before the sheet
    // is checked.
    settle();
    EXPECT_EQ(panel.loadedProvider(), std::nullopt);
    EXPECT_FALSE(panel.connection());
    EXPECT_EQ(panel.folder(), std::nullopt);
    EXPECT_TRUE(noticeIs(panel, Plain::none));

    // The destination changes meanwhile: only the new one's record is shown.
    reopen();
    expire();
    panel.appear();
    answerAndHold();
    expire();
    panel.setProvider(SyncProvider::account);
    // allow() would not do here: it settles, and the pool cannot become idle while the folder's
    // read is held in it.
    auth.answerNewest();
    held.release();
    settle();
    EXPECT_EQ(panel.loadedProvider(), SyncProvider::account);
    ASSERT_TRUE(panel.connection());
    EXPECT_EQ(panel.connection()->recoveryKey, kOtherKey);
    EXPECT_EQ(panel.folder(), std::nullopt);

    // The sheet closes while a new connection is being saved: it is saved, nothing else happens.
    held.setData(std::nullopt);
    expire();
    panel.setProvider(SyncProvider::folder);
    allow();
    ASSERT_EQ(panel.loadedProvider(), SyncProvider::folder);
    panel.setKey(kKey);
    panel.chooseFolder();
    ASSERT_TRUE(panel.ready());
    expire();
    panel.sync(false);
    // The held call is the write of the new connection, which comes after the owner check and
    // before the exchange.
    answerAndHold();
    EXPECT_TRUE(panel.working());
    panel.disappear();
    // The write was already under way, so it completes although the sheet is closed.
    held.release();
    settle();
    EXPECT_TRUE(engine.calls.empty()) << "no exchange after the sheet closed";
    EXPECT_FALSE(panel.working());
    EXPECT_FALSE(panel.connection());
    EXPECT_EQ(panel.key(), QString());
    ASSERT_TRUE(held.data());
    // The connection is there for the next time the sheet opens, even though no exchange has taken
    // place.
    EXPECT_EQ(SyncConnection::decode(*held.data()).recoveryKey, kKey);

    // The vault locks while the keyring erases: the erase ends, and the sheet shows nothing of it.
    expire();
    panel.appear();
    allow();
    // Loads the connection that was saved in the step before, which gives the disconnect something
    // to erase.
    ASSERT_TRUE(panel.connection());
    expire();
    panel.answerDisconnect(true);
    answerAndHold();
    vault.lock();
    held.release();
    settle();
    // Locking does not undo an erase that has started: the item is gone, but the sheet shows no
    // "disconnected" line.
    EXPECT_FALSE(held.data());
    EXPECT_TRUE(noticeIs(panel, Plain::none));
    EXPECT_EQ(panel.loadedProvider(), std::nullopt);
    EXPECT_FALSE(panel.working());
}

TEST_F(SyncPanelTest, ReportMapsErrorsToTheStatusLine) {
    auto panel = makePanel();
    panel->report(std::make_exception_ptr(VaultError::locked()));
    ASSERT_TRUE(noticeAs<VaultError>(*panel));
    EXPECT_EQ(*noticeAs<VaultError>(*panel), VaultError::locked());

    panel->report(std::make_exception_ptr(SyncFailure(Kind::cannotOpen)));
    ASSERT_TRUE(noticeAs<SyncFailure>(*panel));
    EXPECT_EQ(noticeAs<SyncFailure>(*panel)->kind(), Kind::cannotOpen);

    // Cancellation shows nothing and leaves the line as it was.
    panel->report(std::make_exception_ptr(Cancelled()));
    // The failure reported before is still on the line.
    ASSERT_TRUE(noticeAs<SyncFailure>(*panel));

    // The three are an I/O error, a plain standard exception and a thrown number that is no
    // std::exception, so the mapping needs a branch for everything else.
    for (const std::exception_ptr& other : {std::make_exception_ptr(SyncIoError("write", 28)),
                                            std::make_exception_ptr(std::runtime_error("transport")),
                                            std::make_exception_ptr(42)}) {
        // Puts another notice on the line first; otherwise the second and third round would pass
        // on what the round before left there.
        panel->report(std::make_exception_ptr(VaultError::locked()));
        panel->report(other);
        EXPECT_TRUE(noticeIs(*panel, Plain::unfinished));
    }
}

TEST_F(SyncPanelTest, ControlsAndTheirCues) {
    accountStore.data = savedConnection(kKey, QStringLiteral("t"), std::nullopt, vaultA);
    auto panel = makePanel();
    QSignalSpy dismissed(panel.get(), &SyncPanel::dismissRequested);
    open(*panel, SyncProvider::account);

    // Show key after an owner check; hide without one.
    expire();
    panel->revealKey();
    // The owner has not answered yet, so the key stays hidden.
    EXPECT_FALSE(panel->showKey());
    allow();
    EXPECT_TRUE(panel->showKey());
    // Hiding takes effect at once: no prompt is answered between this call and the check.
    panel->concealKey();
    EXPECT_FALSE(panel->showKey());
    EXPECT_EQ(cues, (std::vector<VaultCue>{VaultCue::reveal, VaultCue::conceal}));
    cues.clear();

    // Change device token, then Cancel changes: reloads the saved connection.
    panel->changeDestination();
    panel->setToken(QStringLiteral("typed"));
    // Cancelling loads the saved connection again, and that load goes through an owner check like
    // the first one.
    expire();
    panel->cancelChanges();
    EXPECT_EQ(cues, (std::vector<VaultCue>{VaultCue::syncProvider, VaultCue::cancel}));
    allow();
    EXPECT_FALSE(panel->replacing());
    EXPECT_EQ(panel->token(), QString());
    ASSERT_TRUE(panel->connection());
    // The saved token and not the typed one: the typed text has not reached the connection.
    EXPECT_EQ(panel->connection()->token, QStringLiteral("t"));
    cues.clear();

    // Folder chooser: its cue, its prompt; a cancelled choice changes nothing.
    expire();
    panel->setProvider(SyncProvider::folder);
    allow();
    cues.clear();
    // The flag decides and not the path: a path comes with this choice too, but it must not be
    // used.
    choice = {false, syncDir.path()};
    panel->chooseFolder();
    EXPECT_EQ(panel->folder(), std::nullopt);
    choice = {true, syncDir.path()};
    panel->chooseFolder();
    EXPECT_EQ(panel->folder(), syncDir.path());
    // Two entries, because the cancelled choice asked as well; the cue list shows the same.
    EXPECT_EQ(prompts, (QStringList{"Use folder", "Use folder"}));
    EXPECT_EQ(cues, (std::vector<VaultCue>{VaultCue::chooseFolder, VaultCue::chooseFolder}));
    cues.clear();

    // Create recovery key: a valid new key, shown at once.
    panel->createRecoveryKey();
    EXPECT_TRUE(VaultSync::validRecoveryKey(panel->key()));
    EXPECT_TRUE(panel->showKey());
    // Ready without more input, because the folder was chosen in the step above.
    EXPECT_TRUE(panel->ready());
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::recoveryKey});
    cues.clear();

    // Only asks for the sheet to be closed. The typed key and the loaded state are cleared in
    // disappear(), which whoever shows the panel calls.
    panel->done();
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
    EXPECT_EQ(dismissed.count(), 1);
    panel->disappear();
    EXPECT_FALSE(panel->showKey());
    EXPECT_EQ(panel->key(), QString());
    EXPECT_EQ(panel->loadedProvider(), std::nullopt);
}

} // namespace

namespace {

// The folder chooser is modal: the vault may lock, or the sheet go, while it is open.
TEST_F(SyncPanelTest, FolderChooserAnswersAfterTheSheetMovedOn) {
    auto panel = makePanel();
    open(*panel, SyncProvider::folder);
    // Built by hand, because each of the two panels below needs a chooser that does something
    // while it is open.
    SyncPanel::Needs needs{clipboard, text.copy, pool, scheduler};
    needs.play = [this](VaultCue cue) { cues.push_back(cue); };

    needs.chooseFolder = [&](const QString&) {
        // The vault locks inside the chooser's call, so the panel has handled the lock before it
        // gets the chosen path.
        vault.lock();
        return SyncPanel::FolderChoice{true, syncDir.path()};
    };
    auto locking = std::make_unique<SyncPanel>(vault, folderStore, accountStore, needs);
    locking->chooseFolder();
    // The path arrives after the lock and is dropped, though the choice itself was confirmed.
    EXPECT_EQ(locking->folder(), std::nullopt);

    auth.gated = false;
    // The second half needs an unlocked vault, so that the deletion is the one thing that happens
    // during the choice.
    unlock();
    // Declared ahead of the chooser, which captures it by reference and reads it after it has been
    // set below.
    SyncPanel* closing = nullptr;
    needs.chooseFolder = [&](const QString&) {
        // Deletes the panel whose chooseFolder() is still on the stack. After the chooser returns,
        // that method may not use any member before it has found out that the panel still exists.
        delete closing;
        return SyncPanel::FolderChoice{true, syncDir.path()};
    };
    closing = new SyncPanel(vault, folderStore, accountStore, needs);
    closing->chooseFolder(); // must not touch the deleted panel
    // One cue for each of the two panels, played before the chooser opened; the second panel no
    // longer existed afterwards.
    EXPECT_EQ(cues, (std::vector<VaultCue>{VaultCue::chooseFolder, VaultCue::chooseFolder}));
}

} // namespace
