// The vault view's stage: the door flags through the landing, opening and shutting sequences on
// virtual time, the sounds each sequence makes, the icon caches, and the stage geometry.
#include "vault_view_fixture.h"

#include "icons/icon_disk.h"
#include "icons/website_icon_memo.h"
#include "window/vault_stage.h"
#include "window/parts/vault_stage_geometry.h"

#include <QDir>
#include <QFile>

#include <cmath>

using namespace std::chrono_literals;

namespace kv {
namespace {

// Expected strings come from the recording fake's own static function, so the tests don't repeat
// its text format by hand.
QString cue(const char* kind, VaultCue c, int ms) { return test::RecordingDoorSounds::cue(kind, c, ms); }

// Tiles are never drawn here.
class NoTiles : public WebsiteIconTiles {
public:
    // With no image ever composed, the icon tests can judge the memo only by whether it has
    // storage attached, which is all they check.
    std::optional<QImage> compose(const QImage&) const override { return std::nullopt; }
    std::optional<QImage> brandTile(const QString&) const override { return std::nullopt; }
};

// Holds a stage over the base fixture's view and sounds, with the icon caches replaced by
// counters. Time is virtual: a timed step runs only when a test advances the scheduler, so each
// moment can be checked to the millisecond.
class VaultStageTest : public test::VaultViewFixture {
protected:

    // The eight door flags, named in the order of the design's table.
    QString flags() const {
        // The order is fixed and the separator is one space, so a whole set of flags compares as
        // one string. No flags at all gives the empty string.
        QStringList on;
        const VaultView::Stage& s = view.stage();
        if (s.arrived) on << "arrived";
        if (s.opening) on << "opening";
        if (s.ajar) on << "ajar";
        if (s.diving) on << "diving";
        if (s.formed) on << "formed";
        if (s.inside) on << "inside";
        if (s.closing) on << "closing";
        if (s.leaving) on << "leaving";
        return on.join(u' ');
    }

    // Two seconds takes the landing past its last moment, 900 ms, so that none of its steps or
    // sounds fall into what a test measures next. ASSERT macros need a function that returns void,
    // which is why these helpers hand nothing back.
    void land() {
        stage.appeared();
        scheduler.advance(2s);
        ASSERT_TRUE(view.stage().arrived);
    }
    void openVault() { runTaskOrFail(); }
    // Needs authentication that answers by itself. Tests that set auth.gated go through the
    // landing's own unlock request and call answerNewest() instead.
    void runTaskOrFail() {
        test::runTask(vault.unlock());
        ASSERT_TRUE(vault.isUnlocked());
    }

    int storeClears = 0;
    int memoryForgets = 0;
    QList<QByteArray> attached;
    int erases = 0;
    // Declared after the counters because members are built in order and destroyed in reverse: the
    // callbacks write to the counters through this, so the counters must outlive the stage.
    VaultStage stage{view, sounds,
                     StageIconCaches{
                         .forgetMemory = [this] { ++memoryForgets; },
                         .attachDisk = [this](const QByteArray& key) { attached.append(key); },
                         .eraseDisk = [this] { ++erases; },
                         .clearStore = [this] { ++storeClears; },
                     }};
};

// ---- The flag timeline -------------------------------------------------------------------

TEST_F(VaultStageTest, FlagsFollowTheTimelineOfLandingOpeningAndShutting) {
    EXPECT_EQ(flags(), "");
    stage.appeared();
    // Each row: how far to move on, then the flags there (worked out from the moments of each
    // sequence: land 0.12; open 0, 0.45, 0.59, 1.43; shut 0, 0.12, 0.67, 1.21, 1.30).
    scheduler.advance(119ms);
    EXPECT_EQ(flags(), "");
    // The 120th millisecond. Stopping at 119 and then moving by 1 pins the step to its exact
    // moment, and the tables below use the same pairs.
    scheduler.advance(1ms);
    EXPECT_EQ(flags(), "arrived");
    scheduler.advance(2s);

    struct Moment {
        std::chrono::milliseconds after;
        const char* flags;
    };
    // Each wait counts from the row before, not from the unlock. Diving comes at 449 + 1 = 450 ms,
    // formed at 450 + 139 + 1 = 590 ms, and inside at 590 + 839 + 1 = 1430 ms.
    const std::vector<Moment> opening = {
        {0ms, "arrived opening ajar"},
        {449ms, "arrived opening ajar"},
        {1ms, "arrived opening ajar diving"},
        {139ms, "arrived opening ajar diving"},
        {1ms, "arrived opening ajar diving formed"},
        {839ms, "arrived opening ajar diving formed"},
        {1ms, "arrived opening ajar diving formed inside"},
        {3s, "arrived opening ajar diving formed inside"},
    };
    // Marking empties the record and restarts its clock, so it has to come right before the unlock
    // for the times below to count from it.
    sounds.mark();
    openVault();
    for (const Moment& m : opening) {
        scheduler.advance(m.after);
        EXPECT_EQ(flags(), m.flags) << "after " << m.after.count() << " ms more";
    }
    // The form cue at 950 ms falls between formed (590) and inside (1430) and goes with no flag
    // change, so only this list pins it.
    EXPECT_EQ(sounds.heard, (QStringList{"openDoor@0", "enterVault@450", cue("menu", VaultCue::form, 950)}));

    // Formed and inside drop at the lock itself. Diving ends at 119 + 1 = 120 ms, opening at 120 +
    // 549 + 1 = 670 ms, and ajar, closing and leaving go together at 670 + 629 + 1 = 1300 ms.
    const std::vector<Moment> shutting = {
        {0ms, "arrived opening ajar diving closing leaving"},
        {119ms, "arrived opening ajar diving closing leaving"},
        {1ms, "arrived opening ajar closing leaving"},
        {549ms, "arrived opening ajar closing leaving"},
        {1ms, "arrived ajar closing leaving"},
        {629ms, "arrived ajar closing leaving"},
        {1ms, "arrived"},
        {3s, "arrived"},
    };
    sounds.mark();
    vault.lock();
    for (const Moment& m : shutting) {
        scheduler.advance(m.after);
        EXPECT_EQ(flags(), m.flags) << "after " << m.after.count() << " ms more";
    }
    // The first two sounds match the moments when diving and opening end. The last one, at 1210
    // ms, comes 90 ms before the final reset and changes no flag.
    EXPECT_EQ(sounds.heard, (QStringList{"leaveVault@120", "swingShut@670", "closeDoor@1210"}));
}

TEST_F(VaultStageTest, TheLayoutStaysWithTheGhostListUntilTheDoorHasClosed) {
    land();
    openVault();
    scheduler.advance(2s);
    // Gives the lock something to undo or keep: the detail and the sheet must close, while the
    // selection must live on in the ghost.
    model.setSelection(betaID());
    view.setCompactShowsDetail(true);
    view.setShowSync(true);
    EXPECT_FALSE(stage.showsDoor());

    vault.lock();
    // At once: the compact detail and the sync sheet close, the icon caches are emptied, the
    // door group returns, and the layout stays on with the list as it was.
    EXPECT_FALSE(view.compactShowsDetail());
    EXPECT_FALSE(view.showSync());
    // Counted from the start of the test, so exactly one also shows that neither the landing nor
    // the opening emptied the caches.
    EXPECT_EQ(memoryForgets, 1);
    EXPECT_EQ(storeClears, 1);
    EXPECT_TRUE(stage.showsDoor());
    EXPECT_TRUE(stage.showsLayout());
    EXPECT_EQ(model.ghost().size(), 2);
    EXPECT_EQ(model.ghostSelection(), betaID());

    // The ghost has to last through the whole shutting, since the layout still shows it. Both go
    // in the same step, at 1299 + 1 = 1300 ms.
    scheduler.advance(1299ms);
    EXPECT_TRUE(stage.showsLayout());
    EXPECT_EQ(model.ghost().size(), 2);
    scheduler.advance(1ms);
    EXPECT_FALSE(stage.showsLayout());
    EXPECT_TRUE(model.ghost().isEmpty());
    EXPECT_EQ(model.ghostSelection(), std::nullopt);
}

TEST_F(VaultStageTest, ALockBeforeTheLayoutIsActiveResetsAtOnceWithoutSounds) {
    land();
    sounds.mark();
    openVault();
    // 300 ms is short of the 450 ms at which diving starts, so there is no layout yet to shut, and
    // the lock takes the direct reset instead of the timed sequence.
    scheduler.advance(300ms);
    EXPECT_EQ(flags(), "arrived opening ajar");
    vault.lock();
    EXPECT_EQ(flags(), "arrived");
    EXPECT_TRUE(model.ghost().isEmpty()) << "the ghost is forgotten when nothing shuts";
    EXPECT_TRUE(stage.showsDoor());
    EXPECT_FALSE(stage.showsLayout());
    // The opening steps stop at their next check; nothing of the shutting plays.
    scheduler.advance(5s);
    // Five seconds covers the opening's remaining moments at 450, 590, 950 and 1430 ms. If one of
    // them still ran, a flag would return or a second sound would be heard.
    EXPECT_EQ(flags(), "arrived");
    EXPECT_EQ(sounds.heard, QStringList{"openDoor@0"});
}

TEST_F(VaultStageTest, UnlockingWhileTheDoorShutsTakesOverFromWhereItIs) {
    land();
    openVault();
    scheduler.advance(2s);
    vault.lock();
    // Between the shutting's 120 ms step, which ended diving, and its 670 ms step, which would end
    // opening.
    scheduler.advance(300ms); // backed out, the door still open
    EXPECT_EQ(flags(), "arrived opening ajar closing leaving");
    sounds.mark();
    openVault();
    // Closing and leaving must drop at once, and the opening timeline starts again from zero:
    // diving comes a full 450 ms after this unlock.
    EXPECT_EQ(flags(), "arrived opening ajar");
    scheduler.advance(450ms);
    EXPECT_EQ(flags(), "arrived opening ajar diving");
    // The abandoned shutting steps were due 370, 910 and 1000 ms after the second unlock (670,
    // 1210 and 1300 less the 300 already spent). Were they still live, they would take flags away
    // from the open vault.
    scheduler.advance(5s);
    EXPECT_EQ(flags(), "arrived opening ajar diving formed inside");
    // The shutting steps never ran again: no swing, no lock sound.
    EXPECT_EQ(sounds.heard, (QStringList{"openDoor@0", "enterVault@450", cue("menu", VaultCue::form, 950)}));
}

TEST_F(VaultStageTest, UnderReduceMotionTheDoorNeverMoves) {
    // Set before the stage appears, because the landing itself has to skip its wait: arrived is
    // expected below with no time advanced.
    desktop.setReduceMotion(true);
    model.setUnlockAfterWelcome(true);
    stage.appeared();
    EXPECT_EQ(flags(), "arrived");
    scheduler.advance(5s);
    EXPECT_TRUE(model.unlockAfterWelcome()) << "no unlock is asked for";
    EXPECT_EQ(sounds.heard, QStringList{}) << "no landing cue";

    sounds.mark();
    openVault();
    // Opening, ajar and diving are never set, and the end state is there in the same call as the
    // unlock. The door sound is the one part of the sequence that remains.
    EXPECT_EQ(flags(), "arrived formed inside");
    EXPECT_FALSE(stage.showsDoor());
    scheduler.advance(5s);
    EXPECT_EQ(flags(), "arrived formed inside");
    EXPECT_EQ(sounds.heard, QStringList{"openDoor@0"});

    sounds.mark();
    vault.lock();
    EXPECT_EQ(flags(), "arrived");
    // Nothing shuts over time here, so the ghost has no sequence to serve and is forgotten at the
    // lock.
    EXPECT_TRUE(model.ghost().isEmpty());
    scheduler.advance(5s);
    EXPECT_EQ(sounds.heard, QStringList{});
}

TEST_F(VaultStageTest, ALockOfALockedVaultStartsNothing) {
    land();
    sounds.mark();
    // Kept to compare after the lock: a lock that changes nothing must leave the run value alone
    // as well as the caches and the sounds.
    const int run = view.stage().run;
    vault.lock();
    EXPECT_EQ(view.stage().run, run);
    EXPECT_EQ(storeClears, 0);
    scheduler.advance(3s);
    EXPECT_EQ(sounds.heard, QStringList{});
}

// ---- Landing -------------------------------------------------------------------------------

TEST_F(VaultStageTest, TheLandingPlaysItsCueAndUnlocksAfterTheWelcome) {
    // Holds each authentication request until the test answers it, so that the moment of asking
    // can be told apart from the moment of unlocking.
    auth.gated = true;
    model.setUnlockAfterWelcome(true);
    stage.appeared();
    scheduler.advance(639ms);
    EXPECT_EQ(sounds.heard, QStringList{});
    scheduler.advance(1ms);
    EXPECT_EQ(sounds.heard, QStringList{cue("play", VaultCue::land, 640)});
    // The flag is cleared at 640 ms, but the unlock is asked for only at 640 + 259 + 1 = 900 ms.
    // In between, neither the flag nor a waiting request shows that an unlock is coming.
    EXPECT_FALSE(model.unlockAfterWelcome()) << "the request is taken at the landing cue";
    scheduler.advance(259ms);
    EXPECT_EQ(auth.waitingCount(), 0u);
    scheduler.advance(1ms);
    EXPECT_EQ(auth.waitingCount(), 1u) << "0.9 s after the view came on screen";
    EXPECT_TRUE(model.unlocking());
    auth.answerNewest();
    EXPECT_TRUE(vault.isUnlocked());

    // The landing happens once per stage.
    sounds.mark();
    // The mark above restarted the clock, so a second landing would be heard at 640 again, which
    // is the entry looked for below.
    stage.disappeared();
    stage.appeared();
    scheduler.advance(3s);
    EXPECT_FALSE(sounds.heard.contains(cue("play", VaultCue::land, 640)));
}

TEST_F(VaultStageTest, NoLandingCueOverAnOpenVaultAndNoUnlockWithoutTheWelcome) {
    stage.appeared();
    openVault();
    scheduler.advance(3s);
    EXPECT_FALSE(sounds.heard.contains(cue("play", VaultCue::land, 640)));
    // The single request is the one made by openVault(). A landing that asked without the welcome
    // flag would add a second.
    EXPECT_EQ(auth.reasons.size(), 1);
}

TEST_F(VaultStageTest, LeavingTheScreenDuringTheLandingRunsTheRestAtOnce) {
    auth.gated = true;
    model.setUnlockAfterWelcome(true);
    stage.appeared();
    scheduler.advance(50ms);
    // At 50 ms not even the 120 ms arrival has happened. Disappearing must therefore do all of it
    // in this call: set arrived, play the cue (stamped 50, not 640), take the flag and ask for the
    // unlock.
    stage.disappeared();
    EXPECT_TRUE(view.stage().arrived);
    EXPECT_EQ(sounds.heard, QStringList{cue("play", VaultCue::land, 50)});
    EXPECT_FALSE(model.unlockAfterWelcome());
    EXPECT_EQ(auth.waitingCount(), 1u);
    // The old waits do nothing later.
    auth.answerNewest();
    scheduler.advance(3s);
    // Still one request after the original 640 and 900 ms moments have passed, so the landing was
    // not run twice.
    EXPECT_EQ(auth.reasons.size(), 1);
}

// ---- Pointer -----------------------------------------------------------------------------

TEST_F(VaultStageTest, GazeIsThePointerAroundTheDoorCentreClamped) {
    const QSizeF size(320, 408); // door centre (160, 134)
    // The offset from the centre is divided by half of each side: (240 - 160) / 160 = 0.5 across
    // and 102 / 204 = 0.5 down.
    stage.hover(QPointF(240, 134 + 102), size);
    EXPECT_EQ(view.gaze(), QSizeF(0.5, 0.5));
    // Across, (-1000 - 160) / 160 = -7.25 is clamped to -1. Down, -134 / 204 is about -0.66 and
    // stays as it is, so each axis is clamped on its own.
    stage.hover(QPointF(-1000, 0), size);
    EXPECT_EQ(view.gaze(), QSizeF(-1, -134.0 / 204));
    stage.hover(std::nullopt, size);
    EXPECT_EQ(view.gaze(), QSizeF(0, 0));
    // A stage of 2 × 2 (half sides not above 1) is not scaled.
    EXPECT_EQ(VaultStageGeometry::gaze(QPointF(1.5, 121.25), QSizeF(2, 2)), QPointF(0.5, 0.25));

    // The same pointer position gave (0.5, 0.5) above, so the zero comes from the setting alone.
    desktop.setReduceMotion(true);
    stage.hover(QPointF(240, 236), size);
    EXPECT_EQ(view.gaze(), QSizeF(0, 0));
}

// ---- Website icons ---------------------------------------------------------------------

class VaultStageIconsTest : public VaultStageTest {
protected:
    QString folder() const { return dir.filePath(QStringLiteral("icons")); }
    NoTiles tiles;
    WebsiteIconMemo memo{tiles};
    IconDisk disk{folder(), clock};
    int realStoreClears = 0;
    // A second stage on the same view, this time with callbacks that act on a real memo and
    // folder. The inherited stage is alive too, so one change of the setting reaches both, each
    // with its own counter. It comes after the memo and the disk because its callbacks use them.
    VaultStage real{view, sounds,
                    StageIconCaches{
                        .forgetMemory = [this] { memo.forget(); },
                        .attachDisk = [this](const QByteArray& key) { memo.attach(disk.open(key)); },
                        .eraseDisk = [this] { disk.erase(); },
                        .clearStore = [this] { ++realStoreClears; },
                    }};
};

TEST_F(VaultStageIconsTest, SwitchingIconsOffErasesTheFolderAndClearsEvenWhileLocked) {
    // A folder with a file in it and an attached memo are set up by hand, so that the erasing
    // below has something to remove. Without them the checks would pass even if nothing were done.
    ASSERT_TRUE(QDir().mkpath(folder()));
    QFile kept(folder() + QStringLiteral("/0123"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    memo.attach(WebsiteIconDisk{});
    ASSERT_TRUE(memo.storage().has_value());

    defaults.setValue(QStringLiteral("vaultWebsiteIcons"), false);
    EXPECT_FALSE(QDir(folder()).exists());
    EXPECT_FALSE(memo.storage().has_value());
    EXPECT_EQ(realStoreClears, 1);
    
    // On again while locked: there is no key, so nothing is attached or created.
    defaults.setValue(QStringLiteral("vaultWebsiteIcons"), true);
    // Switching on needs the key of an open vault. The next test makes the same change while
    // unlocked and does get storage.
    EXPECT_FALSE(memo.storage().has_value());
    EXPECT_FALSE(QDir(folder()).exists());
}

TEST_F(VaultStageIconsTest, SwitchingIconsOnWhileOpenAttachesTheFolderAgain) {
    // The only difference from the locked case: with the vault open, switching on again can open
    // the disk with a key, which brings the folder back.
    openVault();
    defaults.setValue(QStringLiteral("vaultWebsiteIcons"), false);
    EXPECT_FALSE(memo.storage().has_value());
    defaults.setValue(QStringLiteral("vaultWebsiteIcons"), true);
    EXPECT_TRUE(memo.storage().has_value());
    EXPECT_TRUE(QDir(folder()).exists());
    // Writing the same value again is no change.
    const int clears = realStoreClears;
    defaults.setValue(QStringLiteral("vaultWebsiteIcons"), true);
    EXPECT_EQ(realStoreClears, clears);
}

// The stage, the views and the model's disk cache read the setting by one rule: a value that is
// neither true nor false counts as off everywhere, so none of them fetches or caches on a guess.
TEST_F(VaultStageIconsTest, EveryReaderTakesAValueThatIsNotOnOrOffAsOff) {
    // The text "true" and the number 1 are the telling rows: QVariant's own conversion to bool
    // would make them true, so a reader that converts instead of checking the type fails here.
    const struct {
        const char* what;
        QVariant value;
    } rows[] = {
        {"the text false", QStringLiteral("false")}, {"the text true", QStringLiteral("true")},
        {"the number 0", qint64(0)},                 {"the number 1", qint64(1)},
        {"a fraction", 0.5},                         {"a list", QVariantList{false}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Back to a real true before each row, so that the odd value is a change from on to off
        // and each stage clears exactly once. The counts are taken after this write, so it does
        // not disturb them.
        defaults.setValue(QStringLiteral("vaultWebsiteIcons"), true);
        ASSERT_TRUE(view.websiteIcons());
        const int clears = storeClears;
        const int realClears = realStoreClears;
        defaults.setValue(QStringLiteral("vaultWebsiteIcons"), row.value);
        EXPECT_EQ(storeClears, clears + 1);
        EXPECT_EQ(realStoreClears, realClears + 1);
        EXPECT_FALSE(view.websiteIcons());
        attachedKeys.clear();
        // Covers the third reader, the model's disk cache: an unlock with the setting counted as
        // off must hand over no key. The lock afterwards leaves the next row starting from a
        // locked model.
        unlockModel();
        EXPECT_TRUE(attachedKeys.isEmpty());
        model.lock();
    }
}

// ---- Geometry ----------------------------------------------------------------------------

TEST(VaultStageGeometryTest, DoorCentreAndDiveScale) {
    struct Row {
        QSizeF stage;
        QPointF centre;
        double dive;
    };
    // centre y = max(121, H/2 - 70); dive = max(8, 2.6 × max(W, 2(H - cy), 2cy) / 119.53125).
    const std::vector<Row> rows = {
        {{320, 408}, {160, 134}, 2.6 * 548 / 119.53125}, // the smallest window: ≈ 11.92
        {{320, 381}, {160, 121}, 2.6 * 520 / 119.53125}, // shorter than 382: y stays 121
        {{320, 382}, {160, 121}, 2.6 * 522 / 119.53125},
        {{1200, 800}, {600, 330}, 2.6 * 1200 / 119.53125},
        {{100, 100}, {50, 121}, 8},                       // never below 8
    };
    for (const Row& row : rows) {
        EXPECT_EQ(VaultStageGeometry::doorCentre(row.stage), row.centre) << row.stage.width() << "x" << row.stage.height();
        EXPECT_DOUBLE_EQ(VaultStageGeometry::diveScale(row.stage), row.dive);
    }
    // The rows repeat the formula, so this checks its result against a plain number as well.
    EXPECT_NEAR(VaultStageGeometry::diveScale({320, 408}), 11.92, 0.005);
}

TEST(VaultStageGeometryTest, SizeClassesAndHeaderBand) {
    // The limits themselves count as wide: 720 and 440 are the first widths that are not compact.
    EXPECT_TRUE(VaultStageGeometry::unlockedCompact(719.9));
    EXPECT_FALSE(VaultStageGeometry::unlockedCompact(720));
    EXPECT_TRUE(VaultStageGeometry::faceCompact(439));
    EXPECT_FALSE(VaultStageGeometry::faceCompact(440));
    struct Band {
        double width;
        double inset;
        const char* title;
    };
    // Two separate limits, each tested on both sides: the longer title starts at 380, but the
    // inset stays at 70 until 560. From 380 to 559 the longer title is therefore shown with the
    // inset.
    const std::vector<Band> bands = {
        {379, 70, "Password"},
        {380, 70, "Kestravond® Password"},
        {559, 70, "Kestravond® Password"},
        {560, 0, "Kestravond® Password"},
    };
    for (const Band& band : bands) {
        EXPECT_EQ(VaultStageGeometry::bandTitleInset(band.width), band.inset) << band.width;
        // The longer title has a character outside ASCII, so the bytes must be read as UTF-8 for
        // the comparison to hold.
        EXPECT_EQ(VaultStageGeometry::bandTitleKey(band.width), QString::fromUtf8(band.title)) << band.width;
        EXPECT_EQ(VaultStageGeometry::bandCompact(band.width), band.width < 560) << band.width;
    }
}

TEST(VaultStageGeometryTest, StageCurveOnlyWhileDivingOrClosing) {
    // A true third argument rules out a curve even when the first two are true. Otherwise the
    // first argument decides between the two curves: with it the 0.95 s one, and with the second
    // alone the 0.8 s one.
    EXPECT_EQ(VaultStageGeometry::stageCurve(false, false, false), std::nullopt);
    EXPECT_EQ(VaultStageGeometry::stageCurve(true, true, true), std::nullopt);
    const auto diving = VaultStageGeometry::stageCurve(true, true, false);
    ASSERT_TRUE(diving);
    EXPECT_EQ(diving->seconds, 0.95);
    EXPECT_EQ(diving->x1, 0.6);
    const auto closing = VaultStageGeometry::stageCurve(false, true, false);
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->seconds, 0.8);
    EXPECT_EQ(closing->x1, 0.5);
}

} // namespace
} // namespace kv
