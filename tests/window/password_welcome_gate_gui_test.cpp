// The welcome gate on virtual time: the intro's timeline, the reduced-motion path, the tour's
// pages and finishing, the returning owner's door, and the mute button.
#include "welcome_fixture.h"

#include "design/vault_press_button.h"
#include "window/welcome/welcome_door.h"

#include <QLabel>
#include <QTest>

#include <memory>

using namespace std::chrono_literals;

namespace kv {
namespace {

using Cue = VaultCue::Value;

class WelcomeGateTest : public ::testing::Test {
protected:
    // A gate over a plain stand-in content, counting finishes and content builds.
    std::unique_ptr<PasswordWelcomeGate> makeGate(int pages) {
        auto gate = std::make_unique<PasswordWelcomeGate>(
            pages, [this] { ++finishes; },
            [this](QWidget* parent) {
                ++contentBuilds;
                auto* content = new QWidget(parent);
                content->setObjectName(QStringLiteral("stand-in-content"));
                return content;
            },
            world.needs());
        gate->resize(640, 560);
        return gate;
    }

    test::WelcomeWorld world;
    int finishes = 0;
    int contentBuilds = 0;
};

TEST_F(WelcomeGateTest, TheIntroRunsOnItsTimeline) {
    auto gate = makeGate(3);
    gate->show();
    EXPECT_EQ(world.musicStarts, 1);
    // The design's cumulative times: stage 1 at 0.25 s, the land cue at 0.59 s, the shine and
    // its cue at 0.85 s, stage 2 at 1.07 s, stage 3 at 1.31 s, stage 4 at 1.61 s.
    struct Moment {
        std::chrono::milliseconds at;
        int stage;
        bool shine;
        std::vector<Cue> cues;
    };
    const std::vector<Moment> moments = {
        {249ms, 0, false, {}},  {250ms, 1, false, {}},          {589ms, 1, false, {}},
        {590ms, 1, false, {Cue::land}}, {849ms, 1, false, {}},  {850ms, 1, true, {Cue::shine}},
        {1069ms, 1, true, {}},  {1070ms, 2, true, {}},           {1309ms, 2, true, {}},
        {1310ms, 3, true, {}},  {1609ms, 3, true, {}},           {1610ms, 4, true, {}},
    };
    std::chrono::milliseconds now{0};
    for (const Moment& m : moments) {
        world.scheduler.advance(m.at - now);
        now = m.at;
        EXPECT_EQ(gate->stage(), m.stage) << "at " << m.at.count() << " ms";
        EXPECT_EQ(gate->shine(), m.shine) << "at " << m.at.count() << " ms";
        EXPECT_EQ(world.takeCues(), m.cues) << "at " << m.at.count() << " ms";
    }
    EXPECT_TRUE(gate->door()->shine());
    // Once the motions land, the top bar and the main button are fully shown.
    world.settle();
    EXPECT_DOUBLE_EQ(gate->topBarOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(gate->mainButtonOpacity(), 1.0);

    // Shown again, the same gate does not replay its intro.
    gate->hide();
    gate->show();
    world.settle();
    EXPECT_TRUE(world.takeCues().empty());
}

TEST_F(WelcomeGateTest, BeforeTheIntroEndsTheButtonsAreHidden) {
    auto gate = makeGate(3);
    gate->show();
    world.scheduler.advance(1400ms); // stage 3
    EXPECT_EQ(gate->stage(), 3);
    EXPECT_DOUBLE_EQ(gate->topBarOpacity(), 0.0);
    EXPECT_DOUBLE_EQ(gate->mainButtonOpacity(), 0.0);
}

TEST_F(WelcomeGateTest, UnderReducedMotionEverythingShowsAtOnce) {
    world.desktop.setReduceMotion(true);
    auto gate = makeGate(3);
    gate->show();
    EXPECT_EQ(gate->stage(), 4);
    EXPECT_DOUBLE_EQ(gate->topBarOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(gate->mainButtonOpacity(), 1.0);
    world.settle();
    EXPECT_TRUE(world.takeCues().empty()); // no land, no shine
    EXPECT_FALSE(gate->shine());
    // The door neither tilts nor sweeps.
    EXPECT_DOUBLE_EQ(gate->door()->artState().angle, 0.0);
    EXPECT_FALSE(gate->door()->artState().showSweep);
}

TEST_F(WelcomeGateTest, AnIntroCutShortShowsEverything) {
    auto gate = makeGate(3);
    gate->show();
    world.scheduler.advance(600ms);
    ASSERT_EQ(gate->stage(), 1);
    gate->hide();
    EXPECT_EQ(gate->stage(), 4);
    world.takeCues();
    world.settle();
    EXPECT_TRUE(world.takeCues().empty()); // the rest of the intro never runs
}

TEST_F(WelcomeGateTest, FinishingTheOnePageTourStoresItAndEnters) {
    enum class Press { mainButton, returnKey, door };
    for (const Press press : {Press::mainButton, Press::returnKey, Press::door}) {
        SCOPED_TRACE(int(press));
        world.defaults.remove(PasswordWelcomeGate::completedKey);
        world.visit.entered = false;
        finishes = contentBuilds = 0;
        world.musicFinishes = 0;
        auto gate = makeGate(1);
        gate->show();
        world.settle();
        world.takeCues();
        EXPECT_TRUE(gate->progressLabel()->parentWidget()->isHidden()); // no progress block
        EXPECT_TRUE(gate->skipButton()->parentWidget()->isHidden());    // no navigation row
        EXPECT_EQ(gate->mainButton()->text(), QStringLiteral("Open vault"));
        EXPECT_EQ(gate->mainButton()->objectName(), QStringLiteral("welcome-continue"));
        EXPECT_EQ(contentBuilds, 0);

        switch (press) {
        case Press::mainButton: QTest::mouseClick(gate->mainButton(), Qt::LeftButton); break;
        case Press::returnKey:
            gate->activateWindow();
            gate->mainButton()->setFocus();
            QTest::keyClick(gate->mainButton(), Qt::Key_Return);
            break;
        case Press::door: QTest::mouseClick(gate->door(), Qt::LeftButton); break;
        }
        EXPECT_EQ(world.takeCues(), std::vector<Cue>{Cue::finishTour});
        EXPECT_EQ(world.musicFinishes, 1);
        EXPECT_TRUE(world.defaults.boolValue(PasswordWelcomeGate::completedKey));
        EXPECT_EQ(finishes, 1);
        EXPECT_TRUE(gate->entered());
        EXPECT_TRUE(world.visit.entered);
        EXPECT_EQ(contentBuilds, 1);
        ASSERT_NE(gate->content(), nullptr);
        // Pressing again does nothing.
        gate->advance();
        gate->finishTour();
        EXPECT_EQ(finishes, 1);
    }
}

TEST_F(WelcomeGateTest, AReturningOwnerGoesStraightToTheContent) {
    world.defaults.setValue(PasswordWelcomeGate::completedKey, true);
    auto gate = makeGate(1);
    gate->show();
    world.settle();
    EXPECT_TRUE(gate->entered());
    EXPECT_EQ(contentBuilds, 1);
    EXPECT_EQ(gate->mainButton(), nullptr);
    EXPECT_EQ(world.musicStarts, 0);
    EXPECT_TRUE(world.takeCues().empty());
    EXPECT_EQ(finishes, 0);
}

TEST_F(WelcomeGateTest, TheReturningOwnersDoorOpensWithoutFinishing) {
    for (const bool reduce : {false, true}) {
        SCOPED_TRACE(reduce);
        world.desktop.setReduceMotion(reduce);
        world.defaults.remove(PasswordWelcomeGate::completedKey);
        world.visit.entered = false;
        finishes = contentBuilds = world.doorOpenings = 0;
        auto gate = makeGate(3);
        gate->show();
        world.settle();
        // The tour was finished by another window: this one becomes the returning owner's door.
        world.defaults.setValue(PasswordWelcomeGate::completedKey, true);
        EXPECT_EQ(gate->titleLabel()->text(), QStringLiteral("Welcome back"));
        EXPECT_EQ(gate->mainButton()->text(), QStringLiteral("Open the vault door"));
        EXPECT_EQ(gate->mainButton()->objectName(), QStringLiteral("welcome-return"));
        EXPECT_TRUE(gate->detailLabel()->isHidden());
        EXPECT_EQ(gate->door()->page(), 0);

        gate->advance();
        EXPECT_EQ(world.doorOpenings, 1);
        if (!reduce) {
            EXPECT_TRUE(gate->opened());
            EXPECT_FALSE(gate->mainButton()->isEnabled());
            EXPECT_FALSE(gate->door()->isEnabled());
            gate->advance(); // disabled while opening
            EXPECT_EQ(world.doorOpenings, 1);
            world.scheduler.advance(619ms);
            EXPECT_FALSE(gate->entered());
            world.scheduler.advance(1ms);
        }
        EXPECT_TRUE(gate->entered());
        EXPECT_EQ(contentBuilds, 1);
        EXPECT_EQ(finishes, 0);
    }
}

TEST_F(WelcomeGateTest, ThreePagesMoveForwardBackAndSkip) {
    auto gate = makeGate(3);
    gate->show();
    world.settle();
    world.takeCues();
    EXPECT_FALSE(gate->progressLabel()->parentWidget()->isHidden());
    EXPECT_TRUE(gate->backButton()->isHidden()); // none on page 1
    EXPECT_EQ(gate->progress(), QStringLiteral("Step 1 of 3"));
    EXPECT_EQ(gate->mainButton()->text(), QStringLiteral("Continue"));
    EXPECT_EQ(gate->door()->page(), 0);

    QTest::mouseClick(gate->mainButton(), Qt::LeftButton);
    EXPECT_EQ(gate->step(), 1);
    EXPECT_EQ(world.takeCues(), std::vector<Cue>{Cue::continueTour});
    EXPECT_EQ(gate->titleLabel()->text(), QStringLiteral("You approve each sign-in"));
    EXPECT_FALSE(gate->backButton()->isHidden());
    EXPECT_EQ(gate->door()->page(), 1);
    EXPECT_EQ(WelcomeDoorArt::badgeSymbol(gate->door()->page()), QStringLiteral("checkmark.shield.fill"));

    QTest::mouseClick(gate->backButton(), Qt::LeftButton);
    EXPECT_EQ(gate->step(), 0);
    EXPECT_FALSE(gate->forward());
    EXPECT_EQ(world.takeCues(), std::vector<Cue>{Cue::backTour});
    gate->move(-1); // nothing before the first page
    EXPECT_EQ(gate->step(), 0);
    EXPECT_TRUE(world.takeCues().empty());

    gate->advance();
    gate->advance();
    EXPECT_EQ(gate->step(), 2);
    EXPECT_EQ(gate->mainButton()->text(), QStringLiteral("Open vault"));
    EXPECT_EQ(gate->progress(), QStringLiteral("Step 3 of 3"));
    world.takeCues();

    QTest::mouseClick(gate->skipButton(), Qt::LeftButton);
    EXPECT_EQ(world.takeCues(), std::vector<Cue>{Cue::finishTour});
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(gate->entered());
}

TEST_F(WelcomeGateTest, PageCountsAreClamped) {
    const std::vector<std::pair<int, int>> cases = {{-2, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {7, 3}};
    for (const auto& [asked, expected] : cases) {
        auto gate = makeGate(asked);
        EXPECT_EQ(gate->pageCount(), expected) << asked;
    }
}

TEST_F(WelcomeGateTest, ALaterGateOfTheSameProcessStartsEntered) {
    {
        auto first = makeGate(1);
        first->show();
        first->finishTour();
    }
    world.defaults.remove(PasswordWelcomeGate::completedKey);
    auto second = makeGate(1);
    EXPECT_TRUE(second->entered());
    EXPECT_EQ(second->mainButton(), nullptr);
    EXPECT_EQ(finishes, 1);
}

TEST_F(WelcomeGateTest, TheMuteButtonSavesAndRestoresBothSettings) {
    auto gate = makeGate(1);
    gate->show();
    world.settle();
    auto music = [&] { return world.defaults.boolValue(PasswordWelcomeGate::musicKey, true); };
    auto effects = [&] { return world.defaults.boolValue(PasswordWelcomeGate::effectsKey, true); };
    EXPECT_EQ(gate->audioButton()->accessibleName(), QStringLiteral("Mute audio"));

    world.defaults.setValue(PasswordWelcomeGate::musicKey, false); // music off elsewhere
    QTest::mouseClick(gate->audioButton(), Qt::LeftButton);
    EXPECT_FALSE(music());
    EXPECT_FALSE(effects());
    EXPECT_EQ(gate->audioButton()->accessibleName(), QStringLiteral("Enable audio"));
    QTest::mouseClick(gate->audioButton(), Qt::LeftButton);
    EXPECT_FALSE(music()); // the saved pair
    EXPECT_TRUE(effects());

    // Both switched off elsewhere: the button turns both on (the saved pair starts on).
    auto fresh = makeGate(1);
    fresh->show();
    world.defaults.setValue(PasswordWelcomeGate::musicKey, false);
    world.defaults.setValue(PasswordWelcomeGate::effectsKey, false);
    fresh->toggleAudio();
    EXPECT_TRUE(music());
    EXPECT_TRUE(effects());
}

TEST_F(WelcomeGateTest, TextsFollowTheChosenLanguageAtOnce) {
    auto gate = makeGate(3);
    gate->show();
    world.settle();
    EXPECT_EQ(gate->current(), QStringLiteral("en"));
    EXPECT_EQ(gate->layoutDirection(), Qt::LeftToRight);
    // Arabic: its own words, with Arabic digits in the progress line (U+0661 and U+0663).
    world.defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("ar"));
    EXPECT_EQ(gate->current(), QStringLiteral("ar"));
    EXPECT_NE(gate->titleLabel()->text(), QStringLiteral("Your password vault"));
    const QString progress = gate->progressLabel()->text();
    EXPECT_TRUE(progress.contains(QChar(0x0661)) && progress.contains(QChar(0x0663))) << progress.toStdString();
    EXPECT_FALSE(progress.contains(QStringLiteral("Step"))) << progress.toStdString();
    world.defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("en"));
    EXPECT_EQ(gate->progressLabel()->text(), QStringLiteral("Step 1 of 3"));
}

} // namespace
} // namespace kv
