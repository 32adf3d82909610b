// The vault window's model against a real vault in memory, a gated owner check and the
// application's (offscreen) clipboard; time is virtual.
#include "vault_model_fixture.h"
#include "support/pool_hold.h"
#include "support/run_task.h"

#include <QMimeData>

#include <coroutine>
#include <deque>

using namespace std::chrono_literals;

namespace kv {
namespace {

using Kind = VaultModel::Breach::Kind;
using test::passwordOf;
using test::rangeAnswer;

// Notices are compared whole, and passwordCopied.key is also compared with what the announcer
// spoke, so a changed wording in the program has to be changed here too.
const Notice passwordCopied("Password copied. It will be cleared from the clipboard in 60 seconds.");
const Notice notVerified("You were not verified, so nothing was opened.");

// Takes the fixture with its defaults. Here a call on the model has finished by the next line,
// except where auth.gated, a held step or an unanswered range query keeps it waiting, so the tests
// check results without waiting loops.
class VaultModelTest : public test::VaultModelFixture {};

// ---- Unlocking -------------------------------------------------------------------------

TEST_F(VaultModelTest, TwoQuickUnlocksAskTheOwnerOnce) {
    // With the gate on, an unlock stops at the owner check until the test answers it. That opens
    // the gap in which the second unlock is pressed.
    auth.gated = true;
    model.setProblem(Notice("an earlier problem"));
    model.unlock();
    EXPECT_TRUE(model.unlocking());
    EXPECT_TRUE(model.problem().isEmpty());
    model.setProblem(Notice("set while the prompt is open"));
    model.unlock(); // does nothing at all, not even clearing the error line
    // One waiting prompt shows that the second call never reached the owner check. The line set
    // between the two calls shows that it turned back before clearing the problem, which is the
    // first thing seen of a real unlock.
    EXPECT_EQ(auth.waitingCount(), 1u);
    EXPECT_EQ(model.problem(), Notice("set while the prompt is open"));

    auth.answerNewest();
    EXPECT_TRUE(vault.isUnlocked());
    EXPECT_FALSE(model.unlocking());
    EXPECT_EQ(auth.reasons, QStringList{QStringLiteral("unlock your password vault")});
    EXPECT_EQ(afterUnlockCalls, 1);

    // Unlocking an open vault changes nothing.
    model.setProblem(Notice("kept"));
    model.unlock();
    // The one reason counted here is still that of the first unlock; an open vault does not ask
    // again.
    EXPECT_EQ(auth.reasons.size(), 1);
    EXPECT_EQ(model.problem(), Notice("kept"));
    EXPECT_FALSE(model.unlocking());
}

TEST_F(VaultModelTest, AFailedUnlockShowsTheVaultsMessageAndCanBeTriedAgain) {
    // A row fails at one of two places: promptError fails the owner check, readError fails the
    // read of the store. The read rows leave promptError null, because a failed check would hide
    // the store's error behind notVerified.
    struct Row {
        std::exception_ptr promptError;
        std::optional<VaultError> readError;
        Notice expected;
    };
    const std::vector<Row> rows = {
        {std::make_exception_ptr(VaultError::authenticationFailed()), std::nullopt, notVerified},
        // A prompt that fails in its own way counts as not verified.
        {std::make_exception_ptr(std::runtime_error("prompt went away")), std::nullopt, notVerified},
        {nullptr, VaultError::storage(KeychainStatus::busy),
         Notice("The vault is busy. Close any other copy of Password and try again.")},
        {nullptr, VaultError::unreadable(),
         Notice("The saved vault could not be read. It has been left untouched and the vault stays locked.")},
    };
    for (const Row& row : rows) {
        // Both are assigned in every round, so a null or empty value also removes what the row
        // before left behind.
        auth.failure = row.promptError;
        store.readError = row.readError;
        model.unlock();
        EXPECT_FALSE(vault.isUnlocked());
        EXPECT_FALSE(model.unlocking());
        EXPECT_EQ(model.problem(), row.expected);
    }
    // The after-unlock step and the icon key belong to an opened vault, so four failed tries must
    // have reached neither.
    EXPECT_EQ(afterUnlockCalls, 0);
    EXPECT_TRUE(attachedKeys.isEmpty());

    // The last row leaves its read error in the store. The retry uses the same model, which shows
    // that a failure leaves no state that blocks the next unlock and that the old message goes
    // away by itself.
    auth.failure = nullptr;
    store.readError.reset();
    model.unlock();
    EXPECT_TRUE(vault.isUnlocked());
    EXPECT_TRUE(model.problem().isEmpty());
}

TEST_F(VaultModelTest, TheAfterUnlockNoticeStaysInTheErrorLineUntilReplaced) {
    afterUnlockNotice = Notice("Some items still need upgraded Keychain protection. Password will try again the "
                                  "next time you unlock.");
    unlockModel();
    EXPECT_EQ(model.problem(), *afterUnlockNotice);
    // Sixty seconds is far past the four after which a passing notice clears. This text sits in
    // the problem line, which no timer empties; the lock below does.
    scheduler.advance(60s);
    EXPECT_EQ(model.problem(), *afterUnlockNotice);
    model.lock();
    EXPECT_TRUE(model.problem().isEmpty());
}

// The problem a launch found (a settings file that could not be read) must reach the owner: the
// unlock that the welcome tour leads into does not clear it, and it shows in the open vault.
TEST_F(VaultModelTest, AHeldProblemOutlastsTheUnlockAndThenShowsInTheOpenVault) {
    const Notice found("Your settings could not be read.");
    model.holdProblem(found);
    // The gate lets the test look at the problem line in the middle of the unlock, at the point
    // where an ordinary problem has already been cleared.
    auth.gated = true;
    model.unlock();
    EXPECT_EQ(model.problem(), found);
    auth.answerNewest();
    ASSERT_TRUE(vault.isUnlocked());
    EXPECT_EQ(model.problem(), found);
    scheduler.advance(60s);
    EXPECT_EQ(model.problem(), found);
    // Seen in the vault: from now on an ordinary problem, which a lock clears.
    EXPECT_FALSE(model.problemHeld());
    model.lock();
    EXPECT_TRUE(model.problem().isEmpty());

    // The after-unlock step's notice does not cover it; that step speaks again at the next unlock.
    afterUnlockNotice = Notice("Some items still need upgraded Keychain protection. Password will try again the "
                               "next time you unlock.");
    // Now two texts want the same line in one unlock: the held problem and the step's notice. The
    // held one wins and is used up by it, so the next unlock, with nothing held, shows the step's
    // notice.
    model.holdProblem(found);
    unlockModel();
    EXPECT_EQ(model.problem(), found);
    model.lock();
    unlockModel();
    EXPECT_EQ(model.problem(), *afterUnlockNotice);
    model.lock();
    afterUnlockNotice.reset();

    // A failed unlock says why instead; the next unlock clears the line as usual.
    model.holdProblem(found);
    // Without the gate the refusal is met inside unlock() itself, so its message can be checked on
    // the next line.
    auth.gated = false;
    auth.failure = std::make_exception_ptr(VaultError::authenticationFailed());
    model.unlock();
    EXPECT_EQ(model.problem(), notVerified);
    auth.failure = nullptr;
    // The hold ended when the refusal took the line. If it had survived, the found problem would
    // come back here instead of an empty line.
    model.unlock();
    ASSERT_TRUE(vault.isUnlocked());
    EXPECT_TRUE(model.problem().isEmpty());
    model.lock();

    // Any other problem set replaces it and is cleared by the unlock as before.
    model.holdProblem(found);
    model.setProblem(Notice("That file could not be read."));
    EXPECT_FALSE(model.problemHeld());
    unlockModel();
    EXPECT_TRUE(model.problem().isEmpty());
}


// The after-unlock step as a keyring that takes its time makes it: each call waits until the
// test answers it, oldest first. Steps still waiting at the end are answered with nothing.
class HeldStep {
public:
    // The queue has the only handles to the suspended steps, so one left in it could never finish.
    // In the tests the HeldStep is declared before its models and is destroyed after them, so
    // these last answers arrive when the models are gone.
    ~HeldStep() {
        while (!m_waiting.empty()) answer(std::nullopt);
    }
    // The returned function keeps a plain pointer to this object, so the HeldStep must outlive
    // every model that holds it. Several models may share one; their steps then stand in one
    // queue, in the order they were called.
    VaultModel::AfterUnlock step() {
        return [this] { return wait(); };
    }
    std::size_t waiting() const { return m_waiting.size(); }
    // Writes the answer into the oldest waiting step and lets it run on. With nothing waiting, the
    // assertion fails the test and returns, so front() is never called on an empty queue.
    void answer(std::optional<Notice> notice) {
        ASSERT_FALSE(m_waiting.empty()) << "no step is waiting";
        // Copied out and removed before the resume, because the resumed code runs inside this call
        // and may queue a new step or answer another one.
        const Waiter next = m_waiting.front();
        m_waiting.pop_front();
        *next.notice = std::move(notice);
        // This runs the rest of wait() and whatever awaits it before answer() returns, which is
        // why the tests can check the model on the next line. The notice pointer must not be used
        // afterwards, since its coroutine may have ended.
        next.handle.resume();
    }

private:
    // The pointer leads to a local variable of the suspended wait() and is good only until that
    // coroutine is resumed.
    struct Waiter {
        std::coroutine_handle<> handle;
        std::optional<Notice>* notice;
    };
    // The awaiter that parks a step. It is never ready, so each step suspends even if the test
    // answers at once; await_suspend files the handle together with the place for the answer, and
    // control goes back to whoever started the step.
    struct Wait {
        HeldStep* self;
        std::optional<Notice>* notice;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { self->m_waiting.push_back({h, notice}); }
        void await_resume() const noexcept {}
    };
    // The notice is a local of a coroutine, so it lives in the coroutine's frame and keeps its
    // address while suspended. answer() fills it through the pointer before resuming, and the
    // co_return then hands it on.
    QCoro::Task<std::optional<Notice>> wait() {
        std::optional<Notice> notice;
        Wait waiting{this, &notice};
        co_await waiting;
        co_return notice;
    }
    // New steps go in at the back and answers are taken from the front, so the oldest unlock is
    // answered first.
    std::deque<Waiter> m_waiting;
};

const Notice upgradeNotice(
    "Some items still need upgraded Keychain protection. Password will try again the next time you unlock.");
const Notice keyringSilent("The keyring did not answer in time. Try again in a moment. Nothing was changed.");

TEST_F(VaultModelTest, TheDoorStopsTurningWhileTheAfterUnlockStepStillWaits) {
    HeldStep held;
    // The step is a constructor argument, so the test needs a model of its own on the fixture's
    // vault. Being declared after held, it is destroyed first.
    VaultModel waiting(vault, held.step(), needs(clipboard));
    waiting.unlock();
    ASSERT_TRUE(vault.isUnlocked());
    // The model counts as done with unlocking while its step is still suspended. A keyring that
    // answers slowly must not keep the door turning.
    EXPECT_FALSE(waiting.unlocking());
    EXPECT_EQ(attachedKeys.size(), 1) << "the icon cache does not wait for the step";
    ASSERT_EQ(held.waiting(), 1u);
    EXPECT_TRUE(waiting.problem().isEmpty());
    held.answer(upgradeNotice);
    EXPECT_EQ(waiting.problem(), upgradeNotice);

    // A problem reported while the step waits is newer than its answer, and stays.
    waiting.lock();
    waiting.unlock();
    // The first step was answered above, so the one waiting here belongs to the second unlock.
    ASSERT_EQ(held.waiting(), 1u);
    waiting.setProblem(Notice("That login no longer exists."));
    held.answer(upgradeNotice);
    EXPECT_EQ(waiting.problem(), Notice("That login no longer exists."));
}

TEST_F(VaultModelTest, TheAfterUnlockNoticeOfAnUnlockThatIsOverLandsNowhere) {
    HeldStep held;
    VaultModel waiting(vault, held.step(), needs(clipboard));

    // Locked while the step waits.
    waiting.unlock();
    waiting.lock();
    // The same answer would have filled the problem line had the vault stayed open; the lock in
    // between makes it stale.
    held.answer(upgradeNotice);
    EXPECT_TRUE(waiting.problem().isEmpty());

    // Locked and opened again: the first unlock's answer is stale, the second's lands.
    waiting.unlock();
    waiting.lock();
    waiting.unlock();
    ASSERT_EQ(held.waiting(), 2u);
    // Answers go to the oldest step, so this one reaches the unlock that the lock ended. The vault
    // is open again by now, so a check that merely asked whether it is open would let the stale
    // notice through.
    held.answer(upgradeNotice);
    EXPECT_TRUE(waiting.problem().isEmpty());
    held.answer(keyringSilent);
    EXPECT_EQ(waiting.problem(), keyringSilent);

    // A model gone while its step waits is not touched.
    waiting.lock();
    auto gone = std::make_unique<VaultModel>(vault, held.step(), needs(clipboard));
    gone->unlock();
    // Both models share the vault and the HeldStep. One waiting step shows that only the model
    // that was asked to unlock runs its step, not each model that sees the vault open.
    ASSERT_EQ(held.waiting(), 1u);
    // The model goes while the code awaiting its step is still suspended. The answer below resumes
    // that code, which has to find out that the model is gone before it touches a member.
    gone.reset();
    held.answer(upgradeNotice);
    EXPECT_TRUE(waiting.problem().isEmpty());
    EXPECT_TRUE(vault.isUnlocked());
}

// Only a Boolean true, or no value at all, counts as on: a value of another kind may have been
// meant as off.
TEST_F(VaultModelTest, WebsiteIconsGetTheirDiskCacheOnlyWhenOn) {
    // An empty stored value means that the setting is removed, which is a different case from a
    // stored false.
    struct Row {
        const char* label;
        std::optional<QVariant> stored;
        bool attached;
    };
    const std::vector<Row> rows = {
        {"absent", std::nullopt, true},
        {"true", QVariant(true), true},
        {"false", QVariant(false), false},
        {"the text false", QVariant(QStringLiteral("false")), false},
        {"the text true", QVariant(QStringLiteral("true")), false},
        {"the number 0", QVariant(qint64(0)), false},
        {"the number 1", QVariant(qint64(1)), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The fixture collects the keys of all unlocks, so the list is emptied for each row to
        // count this unlock's alone.
        attachedKeys.clear();
        if (row.stored) defaults.setValue(QStringLiteral("vaultWebsiteIcons"), *row.stored);
        else defaults.remove(QStringLiteral("vaultWebsiteIcons"));
        unlockModel();
        if (row.attached) {
            ASSERT_EQ(attachedKeys.size(), 1);
            // The key the vault saved with its record on first use.
            const VaultRecord::File saved = VaultRecord::decode(store.data);
            // The expected key is read back from the stored record, not from the vault. This
            // proves that the key handed out is the one that was saved, so a cache written with it
            // can be opened after a restart.
            ASSERT_TRUE(saved.iconKey.has_value());
            EXPECT_EQ(saved.iconKey->size(), 32);
            EXPECT_EQ(attachedKeys.front(), *saved.iconKey);
        } else {
            EXPECT_TRUE(attachedKeys.isEmpty());
        }
        // The next row needs a real unlock, since unlocking an open vault does nothing and would
        // attach no key.
        model.lock();
    }
}

TEST_F(VaultModelTest, NoIconKeyMeansNoDiskCacheAndStillAnOpenVault) {
    // The key cannot be saved with the record, so the vault hands out none.
    store.writeError = VaultError::storage(KeychainStatus::locked);
    // This is the vault's first unlock and its record has no icon key yet, so one has to be
    // written, and that write fails. Website icons lose their disk cache, but the owner sees no
    // error and the vault opens.
    unlockModel();
    EXPECT_TRUE(attachedKeys.isEmpty());
    EXPECT_TRUE(model.problem().isEmpty());
    EXPECT_FALSE(model.unlocking());
}

// ---- Locking ---------------------------------------------------------------------------

TEST_F(VaultModelTest, ALockKeepsTheGhostListWhileTheDoorShuts) {
    unlockModel();
    const QList<LoginSummary> before = vault.summaries();
    ASSERT_EQ(before.size(), 2);
    // From here on nearly every piece of the model's state is given a value other than its
    // default, so that the checks after the lock can tell what was reset from what was never set.
    model.setSelection(betaID());
    model.setQuery(QStringLiteral("be"));
    model.toggleReveal();
    ASSERT_TRUE(model.revealed().has_value());
    // The query is left unanswered, so the check is still running when the vault locks; its answer
    // comes further down.
    model.checkBreach(passwordOf(QStringLiteral("beta-Fake-2")));
    model.startAdding();
    model.setNotice(Notice("Username copied."));
    model.setConfirmingDelete(true);
    model.setShowingImportGuide(true);
    model.requestSearch();
    model.setUnlockAfterWelcome(true);
    model.setProblem(Notice("an error line"));

    // What the closing door shows is taken while the vault still holds the list.
    QList<LoginSummary> ghostSeen;
    bool ghostWhileUnlocked = false;
    // The handler notes whether the vault was open at the moment of the signal. A look at the
    // ghost after the lock could not show that it was taken in time.
    QObject::connect(&model, &VaultModel::ghostChanged, &model, [&] {
        ghostSeen = model.ghost();
        ghostWhileUnlocked = vault.isUnlocked();
    });
    // The vault is locked directly, so the model learns of it only from the vault. It must reset
    // itself without its own lock() having been called.
    vault.lock(); // e.g. the idle timer, not the model

    EXPECT_TRUE(ghostWhileUnlocked);
    EXPECT_EQ(ghostSeen, before);
    EXPECT_EQ(model.ghost(), before);
    EXPECT_EQ(model.ghostSelection(), betaID());
    // What could show a secret or refers to a login is dropped. The checks further down show that
    // the problem line, the import guide, the search count and the welcome flag stay.
    EXPECT_EQ(model.selection(), std::nullopt);
    EXPECT_EQ(model.draft(), std::nullopt);
    EXPECT_TRUE(model.query().isEmpty());
    EXPECT_EQ(model.revealed(), std::nullopt);
    EXPECT_EQ(model.revealedNotes(), std::nullopt);
    EXPECT_TRUE(model.notice().isEmpty());
    EXPECT_FALSE(model.confirmingDelete());
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());
    // Left as they were.
    EXPECT_EQ(model.problem(), Notice("an error line"));
    EXPECT_TRUE(model.showingImportGuide());
    EXPECT_EQ(model.searchRequest(), 1);
    EXPECT_TRUE(model.unlockAfterWelcome());

    // The breach answer for the locked vault never shows.
    range.answer(0, rangeAnswer(QStringLiteral("beta-Fake-2"), 3));
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());

    // Locking the locked vault resets again and takes no ghost.
    model.setQuery(QStringLiteral("typed while locked"));
    model.startAdding();
    model.setConfirmingDelete(true);
    // The model's own lock() also clears the problem line, which the lock of the vault alone left
    // standing.
    model.lock();
    EXPECT_TRUE(model.problem().isEmpty());
    EXPECT_TRUE(model.query().isEmpty());
    EXPECT_EQ(model.draft(), std::nullopt);
    EXPECT_FALSE(model.confirmingDelete());
    // The locked vault no longer holds its list. Taking the ghost again would replace the logins
    // in the closing door, so the old one has to stay until forgetGhost() drops it.
    EXPECT_EQ(model.ghost(), before);
    EXPECT_EQ(model.ghostSelection(), betaID());

    model.forgetGhost();
    EXPECT_TRUE(model.ghost().isEmpty());
    EXPECT_EQ(model.ghostSelection(), std::nullopt);
}

// ---- Selection and notices ---------------------------------------------------------------

TEST_F(VaultModelTest, AChangeOfSelectionHidesTheSecretAndClearsNoticeAndMarker) {
    unlockModel();
    model.setSelection(alphaID());
    model.toggleReveal();
    model.copyUsername(QStringLiteral("ann"));
    ASSERT_EQ(model.revealed(), QStringLiteral("alpha-Fake-1"));
    EXPECT_EQ(model.revealedNotes(), QStringLiteral("alpha notes"));
    ASSERT_EQ(model.copied(), QStringLiteral("username"));
    model.checkBreach(passwordOf(QStringLiteral("alpha-Fake-1")));
    ASSERT_EQ(model.breach().kind, Kind::checking);

    // The same login again: nothing changes.
    model.setSelection(alphaID());
    // Setting the selection to the value it already has must not count as a change; otherwise a
    // list that reports the same row again would hide the password and stop the running check.
    EXPECT_EQ(model.revealed(), QStringLiteral("alpha-Fake-1"));
    EXPECT_EQ(model.notice(), Notice("Username copied."));
    EXPECT_EQ(model.copied(), QStringLiteral("username"));
    EXPECT_EQ(model.breach().kind, Kind::checking);

    model.setSelection(betaID());
    EXPECT_EQ(model.revealed(), std::nullopt);
    EXPECT_EQ(model.revealedNotes(), std::nullopt);
    EXPECT_TRUE(model.notice().isEmpty());
    EXPECT_EQ(model.copied(), std::nullopt);
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());
    // The late answer of the check for the other login does not bring it back.
    range.answer(0, rangeAnswer(QStringLiteral("alpha-Fake-1"), 12));
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());

    model.toggleReveal();
    ASSERT_EQ(model.revealed(), QStringLiteral("beta-Fake-2"));
    // Beta has no notes, and that shows as no value at all, even while its password is revealed.
    EXPECT_EQ(model.revealedNotes(), std::nullopt);
    model.setSelection(std::nullopt);
    EXPECT_EQ(model.revealed(), std::nullopt);
}

TEST_F(VaultModelTest, ANoticeLastsFourSecondsFromItsOwnAssignment) {
    model.setNotice(Notice("first"));
    // On the test's clock the first notice is due to clear at 4 s. The second is set at 3 s and so
    // is due at 7 s: it must outlive the first one's clearing at 4 s, still stand at 6.999 s and
    // be gone at 7 s.
    scheduler.advance(3s);
    model.setNotice(Notice("second"));
    scheduler.advance(1s); // the first one's clearing comes and does nothing
    EXPECT_EQ(model.notice(), Notice("second"));
    scheduler.advance(2999ms);
    EXPECT_EQ(model.notice(), Notice("second"));
    scheduler.advance(1ms);
    EXPECT_TRUE(model.notice().isEmpty());

    // Clearing by hand voids the pending clearing; a notice set later keeps its own 4 s.
    model.setNotice(Notice("third"));
    scheduler.advance(2s);
    model.setNotice(Notice());
    model.setNotice(Notice("fourth"));
    // Counted from the third notice, the fourth is set at 2 s and this step reaches 4 s, when the
    // third's clearing would have come. The fourth stays until 6 s, its own four seconds.
    scheduler.advance(2s);
    EXPECT_EQ(model.notice(), Notice("fourth"));
    scheduler.advance(2s);
    EXPECT_TRUE(model.notice().isEmpty());
}

TEST_F(VaultModelTest, TheCopiedMarkerLastsOnePointSixSecondsFromTheNewestCopy) {
    unlockModel();
    model.copyUsername(QStringLiteral("ann"));
    EXPECT_EQ(model.copied(), QStringLiteral("username"));
    // The username marker would end at 1.6 s. The email copied at 1 s moves the end to 2.6 s, so
    // the steps below look at 1.6 s, 2.599 s and 2.6 s.
    scheduler.advance(1000ms);
    model.copyEmail(QStringLiteral("ann@alpha.example"));
    EXPECT_EQ(model.copied(), QStringLiteral("email"));
    scheduler.advance(600ms); // the username's marker time: nothing
    EXPECT_EQ(model.copied(), QStringLiteral("email"));
    scheduler.advance(999ms);
    EXPECT_EQ(model.copied(), QStringLiteral("email"));
    scheduler.advance(1ms);
    EXPECT_EQ(model.copied(), std::nullopt);
}

// ---- Reveal -------------------------------------------------------------------------------

TEST_F(VaultModelTest, ARevealAnswerThatTurnedStaleIsDropped) {
    unlockModel();
    // While an owner check still counts, a secret is read without asking again. Time has to pass
    // beyond that, or no prompt would open and there would be no gap in which to make the answer
    // stale.
    outlastVerification();
    auth.gated = true;

    // Locked while the owner was asked: nothing is shown; the read itself failed as locked.
    model.setSelection(alphaID());
    model.toggleReveal();
    ASSERT_EQ(auth.waitingCount(), 1u);
    EXPECT_EQ(auth.reasons.back(), QStringLiteral("show a saved password"));
    model.lock();
    auth.answerNewest();
    EXPECT_EQ(model.revealed(), std::nullopt);
    EXPECT_EQ(model.problem(), Notice("The vault is locked."));

    // Another login selected before the answer: nothing is shown for either.
    unlockModel();
    outlastVerification();
    model.setSelection(alphaID());
    model.toggleReveal();
    // The prompt was opened for alpha. Neither alpha's password nor beta's may appear now, because
    // the owner asked for the one and is looking at the other.
    model.setSelection(betaID());
    auth.answerNewest();
    EXPECT_EQ(model.revealed(), std::nullopt);
    EXPECT_EQ(model.revealedNotes(), std::nullopt);

    // The vault was written meanwhile.
    outlastVerification();
    model.toggleReveal();
    auth.answerNewest();
    ASSERT_EQ(model.revealed(), QStringLiteral("beta-Fake-2"));
    // Hiding needs no owner check, so this call takes effect at once even with the gate on.
    model.toggleReveal();
    EXPECT_EQ(model.revealed(), std::nullopt);
    outlastVerification();
    model.toggleReveal();
    // The add finishes while the reveal's prompt is still open. The reveal is dropped although
    // beta itself was not changed: a write to the vault by itself makes a waiting read stale.
    test::runTask(vault.add(QStringLiteral("gamma.example"), QStringLiteral("gus"), QStringLiteral("gamma-Fake-3")));
    auth.answerNewest();
    EXPECT_EQ(model.revealed(), std::nullopt);

    // A refused prompt is reported.
    outlastVerification();
    model.toggleReveal();
    // Nothing was locked, selected or written during this prompt, so its failure is still current
    // and is shown.
    auth.answerNewest(std::make_exception_ptr(VaultError::authenticationFailed()));
    EXPECT_EQ(model.problem(), notVerified);
    EXPECT_EQ(auth.waitingCount(), 0u);
}

TEST_F(VaultModelTest, AModelGoneBeforeTheAnswerIsLeftAlone) {
    unlockModel();
    outlastVerification();
    auth.gated = true;
    // It has an empty after-unlock step and shares the fixture's open vault and clipboard, so a
    // copy made for it after its end would show on the clipboard.
    auto other = std::make_unique<VaultModel>(vault, VaultModel::AfterUnlock(), needs(clipboard));
    other->setSelection(alphaID());
    other->toggleReveal();
    other->copyPassword(alphaID());
    other->deleteSelected();
    ASSERT_EQ(auth.waitingCount(), 3u);
    // Three pieces of work are suspended at their prompts: a reveal, a copy and a delete. Each is
    // resumed below without its model and must not touch it.
    other.reset();
    while (auth.waitingCount() > 0) auth.answerNewest();
    EXPECT_TRUE(system()->text().isEmpty());
}

// ---- Copies ------------------------------------------------------------------------------

TEST_F(VaultModelTest, APasswordCopyIsConcealedAndClearedSixtySecondsLater) {
    unlockModel();
    model.setSelection(alphaID());
    model.setProblem(Notice("an earlier problem"));
    // Takes away the cues recorded so far, so that the next call returns only those of the copy.
    takeCues();
    model.copyPassword();

    const QMimeData* data = system()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->text(), QStringLiteral("alpha-Fake-1"));
    EXPECT_EQ(data->data(Clipboard::passwordManagerHintType), QByteArray("secret"));
    EXPECT_TRUE(data->formats().contains(Clipboard::concealedType));
    EXPECT_EQ(model.notice(), passwordCopied);
    EXPECT_TRUE(model.problem().isEmpty());
    EXPECT_EQ(model.copied(), QStringLiteral("password"));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::copyPassword});
    EXPECT_EQ(announcer.spoken, QStringList{passwordCopied.key});
    // The model remembers the clipboard's change count of its own copy. Any later write changes
    // the count, which tells the model's text from somebody else's.
    EXPECT_EQ(model.clipboardChange(), clipboard.changeCount());
    EXPECT_EQ(auth.reasons.size(), 1); // within the verification window: no second prompt

    // The text must stand for the whole minute: 59,999 ms later it is still there, and the one
    // millisecond after that removes it.
    scheduler.advance(59'999ms);
    EXPECT_EQ(system()->text(), QStringLiteral("alpha-Fake-1"));
    scheduler.advance(1ms);
    EXPECT_TRUE(system()->text().isEmpty());
    const QMimeData* after = system()->mimeData();
    // An emptied clipboard may give no data object or one without formats. Both count as empty,
    // and checking the formats also covers the hint types that went with the password.
    EXPECT_TRUE(!after || after->formats().isEmpty());
}

TEST_F(VaultModelTest, OnlyTheNewestPasswordCopyIsClearedAndOnlyIfUnchanged) {
    unlockModel();
    // Two passwords 30 s apart: the second stays until 60 s after it was copied.
    model.copyPassword(alphaID());
    // The first copy is due for clearing at 60 s, the second, made at 30 s, at 90 s. At 60 s beta
    // must still be there; at 90 s it is gone.
    scheduler.advance(30s);
    model.copyPassword(betaID());
    scheduler.advance(30s);
    EXPECT_EQ(system()->text(), QStringLiteral("beta-Fake-2"));
    scheduler.advance(30s);
    EXPECT_TRUE(system()->text().isEmpty());

    // A username copied 10 s after a password is still there after 60 s.
    model.copyPassword(alphaID());
    scheduler.advance(10s);
    model.copyUsername(QStringLiteral("ann"));
    // This ends 70 s after the password was copied, so its clearing time has passed and has left
    // the username alone.
    scheduler.advance(60s);
    EXPECT_EQ(system()->text(), QStringLiteral("ann"));
    EXPECT_FALSE(clipboard.isConcealed());

    // Something the owner copied elsewhere is never cleared.
    model.copyPassword(alphaID());
    // Written straight to the application's clipboard, past the Clipboard class, as another
    // program's copy would be. The pending clearing has to notice that the content is no longer
    // its own.
    system()->setText(QStringLiteral("copied in another program"));
    scheduler.advance(60s);
    EXPECT_EQ(system()->text(), QStringLiteral("copied in another program"));
}

TEST_F(VaultModelTest, QuittingClearsAPasswordButNotWhatTheOwnerCopiedSince) {
    unlockModel();
    model.copyPassword(alphaID());
    clipboard.clearOwnSecret(); // what the program runs when it quits
    EXPECT_TRUE(system()->text().isEmpty());

    model.copyPassword(alphaID());
    // The email takes the password's place, so at quitting there is no secret of the program's own
    // left to clear.
    model.copyEmail(QStringLiteral("ann@alpha.example"));
    clipboard.clearOwnSecret();
    EXPECT_EQ(system()->text(), QStringLiteral("ann@alpha.example"));
}

TEST_F(VaultModelTest, PlainCopiesConfirmThemselvesAndNeedAnOpenVaultAndText) {
    unlockModel();
    takeCues();
    model.copyEmail(QStringLiteral("ann@alpha.example"));
    EXPECT_EQ(system()->text(), QStringLiteral("ann@alpha.example"));
    EXPECT_FALSE(clipboard.isConcealed());
    EXPECT_EQ(model.notice(), Notice("Email address copied."));
    EXPECT_EQ(model.copied(), QStringLiteral("email"));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::copyEmail});
    EXPECT_EQ(announcer.spoken, QStringList{QStringLiteral("Email address copied.")});

    model.copyUsername(QStringLiteral("ann"));
    EXPECT_EQ(model.notice(), Notice("Username copied."));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::copyUsername});

    // Empty text, or a locked vault: nothing at all.
    scheduler.advance(5s);
    const qint64 count = clipboard.changeCount();
    // A copy that goes through clears the problem line, so this text serves as a probe: if it is
    // still there, the call did nothing. The lock clears it too, which is why it is set again
    // after the lock.
    model.setProblem(Notice("kept"));
    model.copyUsername(QString());
    model.copyEmail(QString());
    model.lock();
    model.setProblem(Notice("kept"));
    model.copyUsername(QStringLiteral("ann"));
    EXPECT_EQ(clipboard.changeCount(), count);
    EXPECT_EQ(system()->text(), QStringLiteral("ann"));
    EXPECT_TRUE(model.notice().isEmpty());
    EXPECT_EQ(model.problem(), Notice("kept"));
    EXPECT_EQ(model.copied(), std::nullopt);
    EXPECT_TRUE(takeCues().empty());
    // The two are the email and the username that were really copied; the three ignored calls
    // announced nothing.
    EXPECT_EQ(announcer.spoken.size(), 2);
}

TEST_F(VaultModelTest, APasswordCopyForALoginNotSelectedSetsNoMarker) {
    unlockModel();
    model.setSelection(betaID());
    model.copyPassword(alphaID()); // the status panel's copy
    EXPECT_EQ(system()->text(), QStringLiteral("alpha-Fake-1"));
    EXPECT_EQ(model.notice(), passwordCopied);
    // The marker has no login of its own and shows beside the selected one. Setting it here would
    // claim that beta's password was copied.
    EXPECT_EQ(model.copied(), std::nullopt);
    EXPECT_EQ(auth.reasons.back(), QStringLiteral("unlock your password vault"));

    // The same copy again, now by the path that waits for the owner, as the marker is decided only
    // after the answer.
    outlastVerification();
    auth.gated = true;
    model.copyPassword(alphaID());
    EXPECT_EQ(auth.reasons.back(), QStringLiteral("copy a saved password"));
    auth.answerNewest();
    EXPECT_EQ(model.copied(), std::nullopt);
}

TEST_F(VaultModelTest, ACopyWhoseVaultLockedOrChangedMeanwhileDoesNothing) {
    unlockModel();
    model.copyUsername(QStringLiteral("ann"));
    // The count is kept along with the text: a wrong copy shows in it even if something later put
    // the old text back.
    const qint64 count = clipboard.changeCount();
    outlastVerification();
    auth.gated = true;

    // Locked while the prompt is open, and the prompt then fails: no copy, no error.
    model.copyPassword(alphaID());
    model.lock();
    // The refusal belongs to a copy that the lock already ended, so even the error is dropped.
    // Otherwise the locked window would complain about something the owner has left behind.
    auth.answerNewest(std::make_exception_ptr(VaultError::authenticationFailed()));
    EXPECT_TRUE(model.problem().isEmpty());
    // Locked, and the prompt then succeeds: no copy either.
    unlockModel();
    outlastVerification();
    model.copyPassword(alphaID());
    model.lock();
    auth.answerNewest();
    EXPECT_TRUE(model.problem().isEmpty());

    // Written meanwhile: dropped silently too.
    unlockModel();
    outlastVerification();
    model.copyPassword(betaID());
    test::runTask(vault.add(QStringLiteral("gamma.example"), QStringLiteral("gus"), QStringLiteral("gamma-Fake-3")));
    // As with a reveal, a write during the prompt makes the copy stale, and its failure then goes
    // unreported.
    auth.answerNewest(std::make_exception_ptr(VaultError::authenticationFailed()));
    EXPECT_TRUE(model.problem().isEmpty());

    EXPECT_EQ(clipboard.changeCount(), count);
    EXPECT_EQ(system()->text(), QStringLiteral("ann"));

    // Still current: the failure is reported.
    outlastVerification();
    model.copyPassword(betaID());
    auth.answerNewest(std::make_exception_ptr(VaultError::authenticationFailed()));
    EXPECT_EQ(model.problem(), notVerified);
    // A login that is gone.
    outlastVerification();
    // The id is new and belongs to no login. The owner is asked first and the missing login is
    // noticed only after the answer.
    model.copyPassword(QUuid::createUuid());
    auth.answerNewest();
    EXPECT_EQ(model.problem(), Notice("That login no longer exists."));
}

TEST_F(VaultModelTest, AClipboardThatRefusesTheTextShowsCouldNotCopy) {
    unlockModel();
    test::VirtualScheduler otherScheduler{clock};
    // Without a clipboard behind it, each write fails. The scheduler and the Clipboard are
    // declared before the model that uses them, so they are destroyed after it.
    Clipboard none(nullptr, otherScheduler); // no clipboard to write to
    VaultModel other(vault, VaultModel::AfterUnlock(), needs(none));
    other.setSelection(alphaID());
    other.setNotice(Notice("Email address copied."));
    takeCues();
    announcer.spoken.clear();

    other.copyPassword();
    const Notice failed("Couldn\u2019t copy. Try again.");
    // The earlier "copied" notice has to go, or it would stand next to the error and seem to
    // confirm the copy that failed.
    EXPECT_TRUE(other.notice().isEmpty());
    EXPECT_EQ(other.problem(), failed);
    EXPECT_EQ(other.copied(), std::nullopt);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::error});
    EXPECT_EQ(announcer.spoken, QStringList{failed.key});

    other.copyUsername(QStringLiteral("ann"));
    EXPECT_EQ(other.problem(), failed);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::error});
}

// ---- Drafts ------------------------------------------------------------------------------

class VaultModelOnPool : public test::VaultModelFixture {
protected:
    // With this argument the store's work no longer ends before the call returns, so tests on this
    // fixture wait with waitUntil() where the others check at once.
    VaultModelOnPool() : VaultModelFixture(true) {}
};

// While a new login's write waits for the store, pressing Save again stores it once.
TEST_F(VaultModelOnPool, SavingTwiceWhileTheStoreWaitsStoresTheLoginOnce) {
    model.unlock();
    ASSERT_TRUE(test::waitUntil([&] { return vault.isUnlocked(); }));
    model.startAdding();
    ASSERT_TRUE(model.draft().has_value());
    VaultModel::Draft draft = *model.draft();
    draft.website = QStringLiteral("gamma.example");
    draft.password = QStringLiteral("gamma-Fake-3");
    model.setDraft(draft);
    {
        // Holding the pool keeps the first save waiting while the second is pressed. Without it
        // the first could finish in between and close the draft, and the second would have nothing
        // left to store.
        test::PoolHold hold(importPool, 2);
        model.saveDraft();
        model.saveDraft();
        hold.release();
    }
    // The closing of the draft marks the end of the save. The condition is polled for up to ten
    // seconds, because the write finishes on its own time after the release.
    ASSERT_TRUE(test::waitUntil([&] { return !model.draft().has_value(); }, 10s));
    EXPECT_EQ(vault.search(QStringLiteral("gamma")).size(), 1);
    // The fixture's two logins and the new one make three; a second store would make four. The
    // record is decoded from the store, so this counts what was written and not only what the
    // vault shows.
    EXPECT_EQ(VaultRecord::decode(*store.data).logins.size(), 3);
}

TEST_F(VaultModelTest, SavingANewLoginSelectsItAndStoresTheTrimmedEmail) {
    unlockModel();
    model.setSelection(alphaID());
    model.toggleReveal();
    model.startAdding();
    ASSERT_TRUE(model.draft().has_value());
    VaultModel::Draft draft = *model.draft();
    // A draft without a login id is a new login. One made by startEditing() carries the id of the
    // login it changes.
    EXPECT_EQ(draft.loginID, std::nullopt);
    draft.website = QStringLiteral("gamma.example");
    draft.username = QStringLiteral("gus");
    draft.password = QStringLiteral("gamma-Fake-3");
    draft.email = QStringLiteral("  gus@gamma.example\n");
    model.setDraft(draft);
    takeCues();
    model.saveDraft();

    ASSERT_TRUE(model.selection().has_value());
    EXPECT_NE(*model.selection(), alphaID());
    // Saving moves the selection from alpha to the new login, and like any change of selection
    // this hides alpha's revealed password.
    EXPECT_EQ(model.revealed(), std::nullopt);
    EXPECT_EQ(model.draft(), std::nullopt);
    EXPECT_EQ(model.notice(), Notice("Login saved."));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::save});
    const QList<LoginSummary> found = vault.search(QStringLiteral("gamma"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found.front().id, *model.selection());
    EXPECT_EQ(found.front().email, QStringLiteral("gus@gamma.example"));
    scheduler.advance(4s);
    EXPECT_TRUE(model.notice().isEmpty());

    // An email of spaces only is no email.
    model.startAdding();
    draft = *model.draft();
    draft.website = QStringLiteral("delta.example");
    draft.password = QStringLiteral("delta-Fake-4");
    draft.email = QStringLiteral("   ");
    model.setDraft(draft);
    model.saveDraft();
    ASSERT_EQ(vault.search(QStringLiteral("delta")).size(), 1);
    // The trimmed text is empty and is stored as no value, so there is no empty email for the
    // detail pane to show.
    EXPECT_EQ(vault.search(QStringLiteral("delta")).front().email, std::nullopt);
}

TEST_F(VaultModelTest, AFailedSaveKeepsTheSheetWithItsProblemLine) {
    unlockModel();
    model.startAdding();
    VaultModel::Draft draft = *model.draft();
    draft.website = QStringLiteral("gamma.example");
    model.setDraft(draft);
    // This line belongs to the window and not to the sheet. It shows that a failed save writes its
    // reason into the draft only and does not clear the window's problem either.
    model.setProblem(Notice("the window's own problem"));
    model.saveDraft();
    ASSERT_TRUE(model.draft().has_value());
    EXPECT_EQ(model.draft()->problem, Notice("Enter a password."));
    EXPECT_EQ(model.draft()->website, QStringLiteral("gamma.example"));
    EXPECT_EQ(model.problem(), Notice("the window's own problem"));
    EXPECT_EQ(vault.summaries().size(), 2);

    // The keyring refuses the write: the vault's own message.
    draft.password = QStringLiteral("gamma-Fake-3");
    // The local draft was copied before the first failure and has no problem text. The line read
    // after the next save can therefore only come from that save.
    model.setDraft(draft);
    store.writeError = VaultError::storage(KeychainStatus::locked);
    model.saveDraft();
    ASSERT_TRUE(model.draft().has_value());
    EXPECT_EQ(model.draft()->problem, VaultError::storage(KeychainStatus::locked).notice());
}

TEST_F(VaultModelTest, EditingFillsTheDraftAndSavingForgetsTheShownSecrets) {
    unlockModel();
    model.setSelection(alphaID());
    model.startEditing();
    ASSERT_TRUE(model.draft().has_value());
    // This refers to the draft inside the model and is good only until the draft is set or closed;
    // the copy made below is what the test goes on to change.
    const VaultModel::Draft& opened = *model.draft();
    EXPECT_EQ(opened.loginID, alphaID());
    EXPECT_EQ(opened.website, QStringLiteral("alpha.example"));
    EXPECT_EQ(opened.username, QStringLiteral("ann"));
    EXPECT_EQ(opened.password, QStringLiteral("alpha-Fake-1"));
    EXPECT_EQ(opened.email, QStringLiteral("ann@alpha.example"));
    EXPECT_EQ(opened.notes, QStringLiteral("alpha notes"));
    EXPECT_TRUE(opened.name.isEmpty());
    EXPECT_FALSE(opened.shown);
    EXPECT_TRUE(opened.problem.isEmpty());

    VaultModel::Draft draft = opened;
    draft.username = QStringLiteral("annie");
    draft.notes = QString();
    model.setDraft(draft);
    // The password is shown and a check is running when the edit is saved. Both belong to the
    // login as it was and have to be forgotten, although the selection stays on it.
    model.toggleReveal();
    model.checkBreach(passwordOf(QStringLiteral("alpha-Fake-1")));
    takeCues();
    model.saveDraft();
    EXPECT_EQ(model.draft(), std::nullopt);
    EXPECT_EQ(model.notice(), Notice("Login updated."));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::save});
    EXPECT_EQ(model.revealed(), std::nullopt);
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());
    EXPECT_EQ(model.selection(), alphaID());
    const QList<LoginSummary> found = vault.search(QStringLiteral("annie"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_FALSE(found.front().hasNotes);
    // The answer comes after the save has reset the check. A count for the former password must
    // not appear under the updated login.
    range.answer(0, rangeAnswer(QStringLiteral("alpha-Fake-1"), 1));
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());
}

TEST_F(VaultModelTest, AnEditThatWaitsOnTheOwnerMeetsANewerSheetOrARefusal) {
    unlockModel();
    model.setSelection(alphaID());
    model.startEditing();
    VaultModel::Draft draft = *model.draft();
    draft.username = QStringLiteral("annie");
    model.setDraft(draft);
    outlastVerification();
    auth.gated = true;

    // The owner pressed "Add Login" while the save waited: the edit is stored, the new sheet stays.
    model.saveDraft();
    EXPECT_EQ(auth.reasons.back(), QStringLiteral("change a saved login"));
    model.startAdding();
    // The id names the sheet and not the login. It is how the test knows that the sheet open after
    // the save is the newer one and not the edit's.
    const QUuid newer = model.draft()->id;
    // The save ends while another sheet is open. The edit is stored and confirmed, but the save
    // may close only the sheet it came from; closing the current one would throw away what the
    // owner began to type.
    auth.answerNewest();
    EXPECT_EQ(vault.search(QStringLiteral("annie")).size(), 1);
    EXPECT_EQ(model.notice(), Notice("Login updated."));
    ASSERT_TRUE(model.draft().has_value());
    EXPECT_EQ(model.draft()->id, newer);
    EXPECT_TRUE(model.draft()->problem.isEmpty());

    // The owner cancels the prompt: the sheet stays open with the reason under the form.
    model.setDraft(draft);
    outlastVerification();
    model.saveDraft();
    auth.answerNewest(std::make_exception_ptr(VaultError::authenticationFailed()));
    ASSERT_TRUE(model.draft().has_value());
    EXPECT_EQ(model.draft()->problem, notVerified);
    EXPECT_TRUE(model.problem().isEmpty());

    // An edit read that turned stale opens nothing.
    model.setDraft(std::nullopt);
    outlastVerification();
    model.startEditing();
    EXPECT_EQ(auth.reasons.back(), QStringLiteral("edit a saved login"));
    model.setSelection(betaID());
    auth.answerNewest();
    EXPECT_EQ(model.draft(), std::nullopt);
}

// ---- Delete ------------------------------------------------------------------------------

TEST_F(VaultModelTest, DeletingTheSelectedLogin) {
    unlockModel();
    takeCues();
    model.deleteSelected(); // nothing selected: nothing at all
    // The single reason is that of the unlock: without a selection the owner is not even asked.
    EXPECT_EQ(auth.reasons.size(), 1);
    EXPECT_TRUE(takeCues().empty());

    outlastVerification();
    auth.gated = true;
    model.setSelection(alphaID());
    model.deleteSelected();
    model.deleteSelected(); // pressed twice: both wait on the owner
    ASSERT_EQ(auth.waitingCount(), 2u);
    EXPECT_EQ(auth.reasons.back(), QStringLiteral("delete a saved login"));
    // The newest prompt is answered first, so the second press does the deleting and the first is
    // still waiting with the id of a login that is now gone.
    auth.answerNewest();
    EXPECT_EQ(model.selection(), std::nullopt);
    EXPECT_EQ(model.notice(), Notice("Login deleted."));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::remove});
    EXPECT_EQ(vault.summaries().size(), 1);

    // The other one finds the login removed meanwhile.
    auth.answerNewest();
    // The late delete kept the id it was started with. It reports the missing login and does not
    // fall upon the one that is left.
    EXPECT_EQ(model.problem(), Notice("That login no longer exists."));
    EXPECT_EQ(vault.summaries().size(), 1);

    // A refused prompt leaves the vault as it was.
    outlastVerification();
    model.setSelection(betaID());
    model.deleteSelected();
    auth.answerNewest(std::make_exception_ptr(VaultError::authenticationFailed()));
    EXPECT_EQ(model.problem(), notVerified);
    EXPECT_EQ(model.selection(), betaID());
    EXPECT_EQ(vault.summaries().size(), 1);
}

// ---- Import ------------------------------------------------------------------------------

TEST_F(VaultModelTest, ImportingRowsReportsWhatWasStored) {
    unlockModel();
    // Set so that the empty import can be seen to take the old notice away and not leave it beside
    // the error.
    model.setNotice(Notice("Username copied."));
    takeCues();

    // No rows: the owner is not asked.
    model.importRows({});
    EXPECT_TRUE(model.notice().isEmpty());
    EXPECT_EQ(model.problem(), Notice("No logins were found in that file."));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::error});
    EXPECT_EQ(auth.reasons.size(), 1);

    using Row = LoginImport::Row;
    model.importRows({Row(std::nullopt, QStringLiteral("one.example"), QStringLiteral("u1"), QStringLiteral("p-Fake-1")),
                      Row(std::nullopt, QStringLiteral("two.example"), QStringLiteral("u2"), QStringLiteral("p-Fake-2"))});
    EXPECT_TRUE(model.problem().isEmpty());
    EXPECT_EQ(model.notice(), Notice(QStringLiteral("Logins imported: %d"), 2));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::save});

    // Only the second of these rows carries a one-time code, and that is enough for the longer
    // wording. The number in it still counts all the stored logins, which is 3, and not the codes.
    model.importRows({Row(std::nullopt, QStringLiteral("three.example"), QStringLiteral("u3"), QStringLiteral("p-Fake-3")),
                      Row(QStringLiteral("Four"), QStringLiteral("four.example"), QStringLiteral("u4"),
                          QStringLiteral("p-Fake-4"), std::nullopt, QStringLiteral("JBSWY3DPEHPK3PXP")),
                      Row(std::nullopt, QStringLiteral("five.example"), QStringLiteral("u5"), QStringLiteral("p-Fake-5"))});
    const Notice withCodes(
        QStringLiteral("Logins imported: %d. Their one-time codes are kept for Kestravond\u00AE Authenticator."), 3);
    EXPECT_EQ(model.notice(), withCodes);
    // The fixture's 2 logins, 2 from the first import and 3 from the second make 7. The refused
    // import at the end must leave that number as it is.
    EXPECT_EQ(vault.summaries().size(), 7);
    // A notice keeps its text and its number apart, and equality was checked on those. This line
    // also checks the sentence the owner reads, with %d replaced by 3.
    EXPECT_EQ(withCodes.localized(QLocale(QStringLiteral("en"))),
              QStringLiteral("Logins imported: 3. Their one-time codes are kept for Kestravond\u00AE Authenticator."));

    // Refused by the owner.
    outlastVerification();
    auth.failure = std::make_exception_ptr(VaultError::authenticationFailed());
    model.importRows({Row(std::nullopt, QStringLiteral("six.example"), QStringLiteral("u6"), QStringLiteral("p-Fake-6"))});
    EXPECT_EQ(model.problem(), notVerified);
    EXPECT_EQ(auth.reasons.back(), QStringLiteral("import logins into your vault"));
    EXPECT_EQ(vault.summaries().size(), 7);
}

// ---- Breach checks -----------------------------------------------------------------------

TEST_F(VaultModelTest, OverlappingBreachChecksShowOnlyTheNewestWhateverTheOrderOfAnswers) {
    unlockModel();
    for (const bool newestFirst : {false, true}) {
        SCOPED_TRACE(newestFirst ? "newest answers first" : "oldest answers first");
        // The queries are numbered through the whole test, so in the second round they start at 2.
        // Counting from here lets both rounds use the same code.
        const std::size_t base = range.asked();
        model.checkBreach(passwordOf(QStringLiteral("first-Fake")));
        model.checkBreach(passwordOf(QStringLiteral("second-Fake")));
        EXPECT_EQ(model.breach().kind, Kind::checking);
        ASSERT_EQ(range.asked(), base + 2);
        if (newestFirst) {
            range.answer(base + 1, rangeAnswer(QStringLiteral("second-Fake"), 4));
            range.answer(base, rangeAnswer(QStringLiteral("first-Fake"), 9));
        } else {
            range.answer(base, rangeAnswer(QStringLiteral("first-Fake"), 9));
            // The older answer has arrived and must not end the check: the model still waits for
            // the newest query, whose password is the one in question.
            EXPECT_EQ(model.breach().kind, Kind::checking);
            range.answer(base + 1, rangeAnswer(QStringLiteral("second-Fake"), 4));
        }
        EXPECT_EQ(model.breach(), VaultModel::Breach::found(4));
    }
    // Only the first five digits of each password's SHA-1 were sent.
    for (const QString& prefix : std::as_const(range.prefixes)) EXPECT_EQ(prefix.size(), 5);
}

TEST_F(VaultModelTest, BreachCheckOutcomes) {
    unlockModel();
    model.checkBreach(passwordOf(QStringLiteral("unlisted-Fake")));
    // A count of zero is reported as clear and not as found(0).
    range.answer(0, rangeAnswer(QStringLiteral("unlisted-Fake"), 0));
    EXPECT_EQ(model.breach(), VaultModel::Breach::clear());

    model.checkBreach(passwordOf(QStringLiteral("slow-Fake")));
    range.fail(1, std::make_exception_ptr(BreachCheck::TransportError(true)));
    EXPECT_EQ(model.breach(),
              VaultModel::Breach::failed(Notice("The check took too long and was stopped. Nothing was learned.")));

    model.checkBreach(passwordOf(QStringLiteral("busy-Fake")));
    range.answer(2, {503, QString()});
    EXPECT_EQ(model.breach(), VaultModel::Breach::failed(Notice(
                                  "Have I Been Pwned is busy right now. Nothing was learned. Try again in a minute.")));

    // The password could not be had: the vault's message, or a plain one.
    model.checkBreach([]() -> QCoro::Task<QString> {
        throw VaultError::locked();
        // Never reached, but the co_return makes the lambda a coroutine. The exception is then
        // kept in the task and comes out where the task is awaited; without it the throw would
        // leave the call itself.
        co_return QString();
    });
    EXPECT_EQ(model.breach(), VaultModel::Breach::failed(Notice("The vault is locked.")));
    model.checkBreach([]() -> QCoro::Task<QString> {
        throw std::runtime_error("no password");
        co_return QString();
    });
    EXPECT_EQ(model.breach(), VaultModel::Breach::failed(Notice("The check could not be run.")));
    // The two sources that threw gave no password, so nothing was sent for them. The next query
    // therefore has index 3.
    EXPECT_EQ(range.asked(), 3u);

    // The detail pane's source reads the saved password behind the owner check.
    model.setSelection(alphaID());
    model.checkBreach([this]() -> QCoro::Task<QString> {
        const Login login = co_await vault.login(alphaID(), QStringLiteral("check a saved password"));
        co_return login.password;
    });
    range.answer(3, rangeAnswer(QStringLiteral("alpha-Fake-1"), 2));
    EXPECT_EQ(model.breach(), VaultModel::Breach::found(2));

    // Failures and answers that come for a locked vault are not shown.
    model.checkBreach(passwordOf(QStringLiteral("late-Fake")));
    model.lock();
    // The failure arrives after the lock has set the check back to idle. Shown now, it would put
    // an error about a password on a locked window.
    range.fail(4, std::make_exception_ptr(BreachCheck::TransportError(false)));
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());
}

TEST_F(VaultModelTest, APasswordArrivingAfterALockIsNeverLookedUp) {
    unlockModel();
    outlastVerification();
    auth.gated = true;
    model.setSelection(alphaID());
    // The captured pointer lives in the lambda object and not in the coroutine's frame. While this
    // source is suspended at the prompt, the lambda must stay alive in whatever runs the check, or
    // the resumed code would read a dead capture.
    model.checkBreach([this]() -> QCoro::Task<QString> {
        const Login login = co_await vault.login(alphaID(), QStringLiteral("check a saved password"));
        co_return login.password;
    });
    // The lock falls between asking for the password and getting it, the one moment at which no
    // query exists yet that could be ignored later.
    vault.lock();
    auth.answerNewest();
    // Dropping the result would not be enough here: no part of the password's hash may be sent
    // once the vault is locked, so the check has to be given up before the query.
    EXPECT_EQ(range.asked(), 0u);
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());
}

} // namespace
} // namespace kv
