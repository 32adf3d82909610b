#include <QSemaphore>
#include "support/vault_fixture.h"

#include "vault/strength_estimator.h"
#include "vault/vault_record.h"

using namespace kv;
using namespace kv::test;
using namespace std::chrono_literals;

namespace {

const char* kIdA = "AAAAAAAA-0000-4000-8000-000000000001";
const char* kIdB = "BBBBBBBB-0000-4000-8000-000000000002";

// Starts a test with two stored logins and an open vault. The counters are zeroed after the
// unlock, so a test that expects no prompt or one write counts its own calls alone.
class UnlockedVault : public VaultFixture {
protected:
    void SetUp() override {
        Login a = storedLogin(kIdA, "bank.example", "alice", "hunter2");
        a.email = QStringLiteral("alice@mail.example");
        Login b = storedLogin(kIdB, "mail.example", "bob", "s3cret!");
        b.name = QStringLiteral("Work Mail");
        // The notes of the second login repeat the password of the first, so a search for that
        // word would betray a leak from either field.
        b.notes = QStringLiteral("hunter2 lives here");
        // The record has to be in the store before unlock(), which is the step that reads it.
        store.data = VaultRecord::encode(VaultRecord::File{1, {a, b}, std::nullopt});
        unlock();
        store.reads = 0;
        store.writes = 0;
        auth.reasons.clear();
    }
    QUuid idA = QUuid::fromString(QString::fromLatin1(kIdA));
    QUuid idB = QUuid::fromString(QString::fromLatin1(kIdB));
};

} // namespace

TEST_F(VaultFixture, StartsLockedAndTouchesNothing) {
    EXPECT_FALSE(vault.isUnlocked());
    EXPECT_TRUE(vault.summaries().isEmpty());
    EXPECT_EQ(vault.epoch(), 0u);
    EXPECT_EQ(store.reads, 0);
    EXPECT_TRUE(auth.reasons.isEmpty());
    EXPECT_TRUE(vault.search(QString()).isEmpty());
}

TEST_F(VaultFixture, UnlockOfANewStoreGivesAnEmptyVault) {
    unlock();
    EXPECT_TRUE(vault.isUnlocked());
    EXPECT_TRUE(vault.summaries().isEmpty());
    EXPECT_EQ(auth.reasons, QStringList{"unlock your password vault"});
    // Opening a store that holds nothing must not create a record in it.
    EXPECT_EQ(store.writes, 0);
    // Already unlocked: no prompt, no read.
    unlock();
    EXPECT_EQ(auth.reasons.size(), 1);
    EXPECT_EQ(store.reads, 1);
}

TEST_F(VaultFixture, UnlockedFlagIsAnnouncedBeforeItChanges) {
    store.data = VaultRecord::encode(VaultRecord::File{1, {storedLogin(kIdA, "a.example", "u", "p")}, std::nullopt});
    struct Seen {
        QString what;
        bool value;
        bool fieldThen;
        qsizetype summariesThen;
    };
    std::vector<Seen> seen;
    QObject context;
    vault.subscribeIsUnlocked(&context, [&](bool value) {
        // Notes both the value handed over and what the getters return during the callback, since
        // the two differ while a change is being announced.
        seen.push_back({"unlocked", value, vault.isUnlocked(), vault.summaries().size()});
    });
    QObject::connect(&vault, &Vault::summariesChanged, &context, [&] {
        seen.push_back({"summaries", false, vault.isUnlocked(), vault.summaries().size()});
    });
    ASSERT_EQ(seen.size(), 1u); // the current value at once
    EXPECT_EQ(seen[0].value, false);

    unlock();
    vault.lock();
    vault.lock();
    const std::vector<std::tuple<QString, bool, bool, qsizetype>> expected = {
        {"unlocked", false, false, 0},
        // Unlock: the flag turns true (subscribers still read false), then the list arrives.
        {"unlocked", true, false, 0},
        {"summaries", false, true, 1},
        // Lock: subscribers still read true and the full list.
        {"unlocked", false, true, 1},
        {"summaries", false, false, 0},
        // Locking a locked vault assigns false again.
        {"unlocked", false, false, 0},
        {"summaries", false, false, 0},
    };
    ASSERT_EQ(seen.size(), expected.size());
    // The sizes were asserted equal first, so indexing expected by i stays in range.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::make_tuple(seen[i].what, seen[i].value, seen[i].fieldThen, seen[i].summariesThen), expected[i]);
    }
}

// The vault was never unlocked here, yet lock() still moves the epoch from 0 to 1, replaces the
// revision and invalidates the authenticator. Lock is therefore not a no-op on a locked vault.
TEST_F(VaultFixture, LockRaisesEpochAndRenewsRevisionEvenWhenLocked) {
    const QUuid r0 = vault.revision();
    vault.lock();
    EXPECT_EQ(vault.epoch(), 1u);
    EXPECT_NE(vault.revision(), r0);
    EXPECT_EQ(auth.invalidations, 1);
}

TEST_F(VaultFixture, LockDuringTheUnlockPromptEndsLockedWithoutReading) {
    auth.gated = true;
    auto unlocking = vault.unlock();
    // The task runs up to its prompt before unlock() returns, so the lock below lands while the
    // owner is being asked.
    ASSERT_EQ(auth.waitingCount(), 1u);
    vault.lock();
    // The answer is a success, but it belongs to an unlock that the lock has overtaken; it must
    // neither open the vault nor reach the store.
    auth.answerNewest();
    EXPECT_EQ(errorOf(std::move(unlocking)), VaultError::locked());
    EXPECT_FALSE(vault.isUnlocked());
    EXPECT_EQ(store.reads, 0);
}

TEST_F(VaultFixture, FailedPromptLeavesTheVaultLocked) {
    auth.failure = std::make_exception_ptr(VaultError::authenticationUnavailable());
    EXPECT_EQ(errorOf(vault.unlock()), VaultError::authenticationUnavailable());
    // Anything but a VaultError from the verifier counts as not verified.
    auth.failure = std::make_exception_ptr(std::runtime_error("cancelled"));
    EXPECT_EQ(errorOf(vault.unlock()), VaultError::authenticationFailed());
    EXPECT_FALSE(vault.isUnlocked());
    EXPECT_EQ(store.reads, 0);
}

TEST_F(VaultFixture, BusyStoreOnUnlockWipesAndInvalidates) {
    store.readError = VaultError::storage(KeychainStatus::busy);
    EXPECT_EQ(errorOf(vault.unlock()), VaultError::storage(KeychainStatus::busy));
    EXPECT_FALSE(vault.isUnlocked());
    // The prompt succeeded and the read failed after it, so the verification has to be dropped
    // along with the contents.
    EXPECT_EQ(auth.invalidations, 1);
    // The next unlock prompts again rather than riding on the failed one.
    store.readError.reset();
    unlock();
    EXPECT_EQ(auth.reasons.size(), 2);
}

TEST_F(VaultFixture, UnreadableRecordIsLeftUntouched) {
    store.data = QByteArray(R"({"logins":[],"version":2})");
    EXPECT_EQ(errorOf(vault.unlock()), VaultError::unreadable());
    EXPECT_FALSE(vault.isUnlocked());
    EXPECT_EQ(auth.invalidations, 1);
    EXPECT_EQ(store.writes, 0);
    // The bytes must survive exactly: a record that cannot be decoded is reported and not replaced
    // by an empty vault.
    EXPECT_EQ(store.data, QByteArray(R"({"logins":[],"version":2})"));
}

TEST_F(UnlockedVault, PublishesSummariesWithoutSecrets) {
    ASSERT_EQ(vault.summaries().size(), 2);
    const LoginSummary& a = vault.summaries()[0];
    // Without a name the title falls back to the website; the second login has a name, which wins
    // over its website.
    EXPECT_EQ(a.title(), QStringLiteral("bank.example"));
    EXPECT_EQ(a.email, QStringLiteral("alice@mail.example"));
    EXPECT_FALSE(a.hasNotes);
    EXPECT_TRUE(vault.summaries()[1].hasNotes);
    EXPECT_EQ(titles(), (QStringList{"bank.example", "Work Mail"}));
}

// With the unlock at second 0, a read at 119 passes silently and one at 120 prompts, so the window
// excludes its end. Setting the clock back to 110 makes the elapsed time -10, which prompts again.
// That prompt restarts the window at 110, so at 115 the elapsed time is 5 and no prompt follows;
// measured from 120 it would be -5.
TEST_F(UnlockedVault, ReverificationWindow) {
    // The unlock itself counts as a verification.
    clock.advanceBy(119s);
    EXPECT_EQ(runTask(vault.login(idA)).password, QStringLiteral("hunter2"));
    EXPECT_TRUE(auth.reasons.isEmpty());

    clock.advanceBy(1s); // exactly 120 s since the unlock
    runTask(vault.login(idA, QStringLiteral("copy a saved password")));
    EXPECT_EQ(auth.reasons, QStringList{"copy a saved password"});

    clock.setWall(clock.now().addSecs(-10)); // clock set back: elapsed is negative
    runTask(vault.login(idA));
    EXPECT_EQ(auth.reasons.size(), 2);
    // This is the reason shown when the caller of login() passes none.
    EXPECT_EQ(auth.reasons.last(), QStringLiteral("show a saved password"));

    clock.advanceBy(5s); // within the window of the last verification
    runTask(vault.login(idB));
    EXPECT_EQ(auth.reasons.size(), 2);
}

TEST_F(UnlockedVault, LockForgetsTheVerification) {
    vault.lock();
    EXPECT_EQ(errorOf(vault.login(idA)), VaultError::locked());
    unlock();
    auth.reasons.clear();
    clock.advanceBy(60s);
    runTask(vault.login(idA));
    // The 60 s are counted from the second unlock, whose own prompt opened a new window.
    EXPECT_TRUE(auth.reasons.isEmpty());
    EXPECT_EQ(errorOf(vault.login(QUuid::createUuid())), VaultError::notFound());
}

TEST_F(UnlockedVault, LockDuringAnOwnerCheckedPromptEndsLocked) {
    // 200 s is past the 120 s window, so the read has to prompt and can be caught waiting.
    clock.advanceBy(200s);
    auth.gated = true;
    auto reading = vault.login(idA);
    ASSERT_EQ(auth.waitingCount(), 1u);
    vault.lock();
    auth.answerNewest();
    EXPECT_EQ(errorOf(std::move(reading)), VaultError::locked());
}

// By the time the read's prompt is answered the vault is open again, so testing the unlocked flag
// alone would let the read through. It has to notice that a lock came between its start and its
// answer.
TEST_F(UnlockedVault, LockAndUnlockDuringAPromptStillEndsLocked) {
    clock.advanceBy(200s);
    auth.gated = true;
    auto reading = vault.login(idA);
    vault.lock();
    auto unlocking = vault.unlock();
    // Prompts are answered newest first, so this one reaches the unlock, and the older read stays
    // suspended.
    auth.answerNewest(); // the unlock prompt
    runTask(std::move(unlocking));
    ASSERT_TRUE(vault.isUnlocked());
    auth.answerNewest(); // the stale read's prompt
    EXPECT_EQ(errorOf(std::move(reading)), VaultError::locked());
}

// The three operations begin while the login exists and are resumed in reverse order: delete,
// edit, read. The last two must look the login up again after their prompts. The single write is
// the delete's; an edit working from an earlier copy would bring the login back.
TEST_F(UnlockedVault, LoginDeletedDuringThePromptIsNotFound) {
    clock.advanceBy(200s);
    auth.gated = true;
    auto reading = vault.login(idA);
    auto editing = vault.update(idA, std::nullopt, QStringLiteral("x.example"), QStringLiteral("u"), QStringLiteral("p"),
                                std::nullopt, std::nullopt);
    auto deleting = vault.remove(idA);
    ASSERT_EQ(auth.waitingCount(), 3u);
    auth.answerNewest(); // the delete runs first
    runTask(std::move(deleting));
    auth.answerNewest();
    auth.answerNewest();
    EXPECT_EQ(errorOf(std::move(editing)), VaultError::notFound());
    EXPECT_EQ(errorOf(std::move(reading)), VaultError::notFound());
    EXPECT_EQ(titles(), QStringList{"Work Mail"});
    EXPECT_EQ(store.writes, 1);
}

// The vault goes away while an owner prompt of one of its operations is open: the answer that
// comes afterwards resumes nothing into the freed vault (AddressSanitizer watches), and the
// operation ends as locked.
TEST_F(VaultFixture, DestroyingTheVaultDuringAPromptResumesNothingIntoIt) {
    struct Case {
        const char* name;
        bool unlocked;
        std::function<QCoro::Task<void>(Vault&)> start;
    };
    // Turns a task with a result into a Task<void>, so operations of different result types fit
    // one table. The task is taken by value and thus lives in the coroutine's frame, and the
    // lambda captures nothing that could dangle while it is suspended.
    const auto ignore = [](auto task) -> QCoro::Task<void> { co_await std::move(task); };
    const QUuid id = QUuid::fromString(QString::fromLatin1(kIdA));
    const Case cases[] = {
        {"unlock", false, [](Vault& v) { return v.unlock(); }},
        {"login", true, [&](Vault& v) { return ignore(v.login(id)); }},
        {"update", true,
         [&](Vault& v) { return v.update(id, std::nullopt, "bank.example", "alice", "new-fake", std::nullopt, std::nullopt); }},
        {"remove", true, [&](Vault& v) { return v.remove(id); }},
        {"import", true, [&](Vault& v) { return ignore(v.importCounting({LoginImport::Row(std::nullopt, "a.example", "u", "p")})); }},
        {"sync", true, [&](Vault& v) { return ignore(v.beginSync()); }},
    };
    // One record serves all rounds, because no round gets as far as writing to the store.
    store.data = VaultRecord::encode(VaultRecord::File{1, {storedLogin(kIdA, "bank.example", "alice", "hunter2")}, std::nullopt});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A vault of its own per round, held by pointer, so that it can be destroyed while the
        // pending task lives on.
        auto doomed = std::make_unique<Vault>(store, auth, 120s, clock, device);
        if (c.unlocked) {
            runTask(doomed->unlock());
            clock.advanceBy(121s); // past the re-verification window: the operation prompts
        }
        // Gated only after the preparing unlock, which would otherwise wait for an answer nobody
        // gives; it is switched off again at the end of the round for the same reason.
        auth.gated = true;
        QCoro::Task<void> pending = c.start(*doomed);
        // Proves that the operation really is suspended in its prompt; without this the
        // destruction below would test nothing.
        ASSERT_EQ(auth.waitingCount(), 1u);
        doomed.reset();
        const int writes = store.writes;
        auth.answerNewest();
        EXPECT_EQ(errorOf(std::move(pending)), VaultError::locked());
        EXPECT_EQ(store.writes, writes);
        auth.gated = false;
    }
}

TEST_F(UnlockedVault, PromptErrorsPassThrough) {
    clock.advanceBy(200s);
    auth.failure = std::make_exception_ptr(VaultError::authenticationFailed());
    EXPECT_EQ(errorOf(vault.login(idA)), VaultError::authenticationFailed());
    EXPECT_EQ(errorOf(vault.remove(idA)), VaultError::authenticationFailed());
    EXPECT_EQ(store.writes, 0);
    // A refused prompt fails the one operation and does not lock the vault.
    EXPECT_TRUE(vault.isUnlocked());
}

TEST_F(UnlockedVault, SearchTable) {
    struct Case {
        const char* query;
        QStringList titles;
    };
    // A query matches as a substring of the searchable fields: "K.EX" is found across the dot of
    // bank.example, while "Mail.Examplex" is one letter longer than the text and finds nothing.
    // Blank queries list everything.
    const Case cases[] = {
        {"", {"bank.example", "Work Mail"}},
        {"   \n", {"bank.example", "Work Mail"}},
        {"BANK", {"bank.example"}},              // upper case finds lower case
        {" alice ", {"bank.example"}},            // trimmed; username
        {"MAIL", {"bank.example", "Work Mail"}}, // email of one, website of the other
        {"work", {"Work Mail"}},                  // name
        {"hunter2", {}},                          // only in a password and in notes
        {"s3cret", {}},
        {"bänk", {}},                             // accents count
        {"zzz", {}},
        {"K.EX", {"bank.example"}},               // punctuation counts
        {"mail.ex", {"bank.example", "Work Mail"}},
        {"Mail.Examplex", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        QStringList found;
        for (const LoginSummary& s : vault.search(QString::fromUtf8(c.query))) found << s.title();
        EXPECT_EQ(found, c.titles);
    }
    // A change is searchable at once.
    runTask(vault.add(QStringLiteral("zürich.example"), QStringLiteral("u"), QStringLiteral("p")));
    // Letter case is folded for ü as well, but the accent is kept, so the plain u below finds
    // nothing.
    ASSERT_EQ(vault.search(QStringLiteral("ZÜRICH")).size(), 1);
    EXPECT_TRUE(vault.search(QStringLiteral("zurich")).isEmpty());
    vault.lock();
    EXPECT_TRUE(vault.search(QStringLiteral("bank")).isEmpty());
    // An empty query lists everything in an open vault, but must give nothing once it is locked.
    EXPECT_TRUE(vault.search(QString()).isEmpty());
}

TEST_F(VaultFixture, SearchFollowsTheSystemLocale) {
    store.data = VaultRecord::encode(VaultRecord::File{1, {storedLogin(kIdA, "istanbul.example", "", "p"), storedLogin(kIdB, "ırmak.example", "", "p")}, std::nullopt});
    unlock();
    struct Case {
        const char* locale;
        const char* query;
        QStringList websites;
    };
    // In Turkish, İ is the capital of i and I the capital of ı; elsewhere I is the capital of i.
    const Case cases[] = {
        {"tr_TR", "İSTANBUL", {"istanbul.example"}},
        {"tr_TR", "ISTANBUL", {}},
        {"tr_TR", "IRMAK", {"ırmak.example"}},
        {"en_US", "IRMAK", {}},
        {"en_US", "ISTANBUL", {"istanbul.example"}},
        {"en_US", "İSTANBUL", {}},
        {"C", "ISTANBUL", {"istanbul.example"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.query);
        // The locale changes after the unlock, so a search has to follow the current locale and
        // not text folded once when the vault was opened.
        device.set({{}, QString::fromLatin1(c.locale)});
        QStringList found;
        for (const LoginSummary& s : vault.search(QString::fromUtf8(c.query))) found << s.website;
        EXPECT_EQ(found, c.websites);
    }
}

// Each vault orders for the device it was handed: two in one process, for two locales, each keep
// their own order at the same time.
TEST_F(VaultFixture, EachVaultOrdersForItsOwnDevice) {
    // Stored with zebra first, so the English order checked below cannot come from merely keeping
    // the stored order.
    store.data = VaultRecord::encode(VaultRecord::File{
        1, {storedLogin(kIdA, "zebra.example", "z", "p"), storedLogin(kIdB, "\u00E4pfel.example", "a", "p")}, std::nullopt});
    MemoryStore swedishStore;
    swedishStore.data = store.data;
    GatedAuthenticator swedishOwner;
    DeviceLocale swedish({{}, QStringLiteral("sv_SE")});
    // Declared after the store, authenticator and locale it is handed, so it is destroyed before
    // them.
    Vault swedishVault(swedishStore, swedishOwner, std::chrono::seconds(120), clock, swedish);
    unlock();
    runTask(swedishVault.unlock());
    // Swedish sorts ä after z; English sorts it with a.
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("\u00E4pfel.example"), QStringLiteral("zebra.example")}));
    EXPECT_EQ(titlesOf(swedishVault.summaries()),
              (QStringList{QStringLiteral("zebra.example"), QStringLiteral("\u00E4pfel.example")}));

    // A change of one device's locale reorders its vault only.
    swedish.set({{}, QStringLiteral("en_US")});
    // The new login sorts between the other two in English, and its arrival shows the whole list
    // in the new order. It goes to the second store alone, so the first vault's list must stay as
    // it was.
    runTask(swedishVault.add(QStringLiteral("mango.example"), QStringLiteral("m"), QStringLiteral("p")));
    EXPECT_EQ(titlesOf(swedishVault.summaries()),
              (QStringList{QStringLiteral("\u00E4pfel.example"), QStringLiteral("mango.example"),
                           QStringLiteral("zebra.example")}));
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("\u00E4pfel.example"), QStringLiteral("zebra.example")}));
}

TEST_F(UnlockedVault, StrengthOfASavedPassword) {
    StrengthEstimator estimator;
    Login weak = runTask(vault.add(QStringLiteral("weak.example"), QStringLiteral("u"), QStringLiteral("password")));
    EXPECT_EQ(runTask(vault.strength(weak.id, estimator), 60s), 0);
    // An unknown id gives no score rather than an error.
    EXPECT_EQ(runTask(vault.strength(QUuid::createUuid(), estimator)), std::nullopt);
    EXPECT_TRUE(auth.reasons.isEmpty());

    // Park the script's thread so that each estimate below is still running when the vault
    // changes; otherwise a fast estimate could finish before the change and race the test.
    QObject parker;
    // Functions invoked on the parker now run on the estimator's thread, which is what lets the
    // test block it.
    parker.moveToThread(estimator.workerThread());
    const auto holdEstimates = [&](QSemaphore& gate) {
        // The gate starts with no permits, so the worker blocks here until the test releases it.
        // The call has to be queued before the estimate it should hold back, and the gate,
        // captured by reference, must outlive the wait.
        QMetaObject::invokeMethod(&parker, [&gate] { gate.acquire(); }, Qt::QueuedConnection);
    };

    // A save while the estimate runs drops the score.
    QSemaphore saveGate;
    holdEstimates(saveGate);
    auto scoring = vault.strength(weak.id, estimator);
    runTask(vault.add(QStringLiteral("other.example"), QStringLiteral("u"), QStringLiteral("p")));
    // Released only after the save is complete, and before the score is awaited, since the
    // estimate cannot finish while the thread is parked.
    saveGate.release();
    EXPECT_EQ(runTask(std::move(scoring), 60s), std::nullopt);

    // So does a lock (and a locked vault scores nothing).
    QSemaphore lockGate;
    holdEstimates(lockGate);
    auto scoringAgain = vault.strength(weak.id, estimator);
    vault.lock();
    lockGate.release();
    EXPECT_EQ(runTask(std::move(scoringAgain), 60s), std::nullopt);
    // Fetched here because inside the lambda the current thread would be the worker.
    QThread* const mainThread = QThread::currentThread();
    // An object can be moved only from the thread it lives in, so the move runs on the worker.
    // Blocking until it is done ensures the parker is back on this thread before it is destroyed
    // at the end of the test.
    QMetaObject::invokeMethod(&parker, [&] { parker.moveToThread(mainThread); }, Qt::BlockingQueuedConnection);
    EXPECT_EQ(runTask(vault.strength(weak.id, estimator)), std::nullopt);
}
