// The vault window's root over the real window model: the one-page welcome tour in front of a
// stand-in for the vault view, the audio settings' confirmation cues, language changes
// reported once each, and the tree's direction.
#include "vault_model_fixture.h"
#include "welcome_fixture.h"

#include "design/vault_press_button.h"
#include "window/vault_root.h"
#include "window/welcome/welcome_door.h"

#include <QLabel>
#include <QTest>

#include <memory>

namespace kv {
namespace {

using Cue = VaultCue::Value;

class VaultRootTest : public test::VaultModelFixture {
protected:
    std::unique_ptr<VaultRoot> makeRoot() {
        WelcomeNeeds welcome{.defaults = defaults,
                                .device = device,
                                .theme = world.theme,
                                .scheduler = world.scheduler,
                                .visit = world.visit,
                                .sound = world.sound(),
                                .languagePicker = {},
                                .strings = {}};
        auto root = std::make_unique<VaultRoot>(
            model,
            [this](QWidget* parent) {
                unlockAfterWelcomeAtBuild = model.unlockAfterWelcome();
                ++contentBuilds;
                return new QWidget(parent);
            },
            [this] { ++languageChanges; },
            VaultRootNeeds{welcome, [this](const AudioPreferences& p) { updates.push_back(p); }});
        root->resize(720, 600);
        return root;
    }

    test::WelcomeWorld world;
    std::vector<AudioPreferences> updates;
    int languageChanges = 0;
    int contentBuilds = 0;
    std::optional<bool> unlockAfterWelcomeAtBuild;
};

TEST_F(VaultRootTest, FinishingTheTourAsksForAnUnlockBeforeTheVaultViewShows) {
    auto root = makeRoot();
    root->show();
    world.settle();
    ASSERT_EQ(root->gate()->pageCount(), 1);
    EXPECT_FALSE(model.unlockAfterWelcome());
    QTest::mouseClick(root->gate()->mainButton(), Qt::LeftButton);
    EXPECT_TRUE(defaults.boolValue(PasswordWelcomeGate::completedKey));
    EXPECT_EQ(contentBuilds, 1);
    EXPECT_EQ(unlockAfterWelcomeAtBuild, std::optional<bool>(true));
}

TEST_F(VaultRootTest, AReturningOwnerNeverSetsTheUnlockFlag) {
    defaults.setValue(PasswordWelcomeGate::completedKey, true);
    auto root = makeRoot();
    root->show();
    world.settle();
    EXPECT_TRUE(root->gate()->entered());
    EXPECT_EQ(contentBuilds, 1);
    EXPECT_EQ(unlockAfterWelcomeAtBuild, std::optional<bool>(false));
    EXPECT_FALSE(model.unlockAfterWelcome());
}

TEST_F(VaultRootTest, AudioChangesPlayOneConfirmationWhileEffectsStayOn) {
    struct Case {
        const char* name;
        AudioPreferences before;
        AudioPreferences after;
        std::vector<Cue> cues;
    };
    // effects, music
    const std::vector<Case> cases = {
        {"effects switched on", {false, true}, {true, true}, {Cue::effects}},
        {"music off while effects on", {true, true}, {true, false}, {Cue::music}},
        {"music on while effects off", {false, false}, {false, true}, {}},
        {"effects switched off", {true, true}, {false, true}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.setValue(PasswordWelcomeGate::effectsKey, c.before.effects);
        defaults.setValue(PasswordWelcomeGate::musicKey, c.before.music);
        auto root = makeRoot();
        updates.clear();
        world.takeCues();
        defaults.setValue(PasswordWelcomeGate::effectsKey, c.after.effects);
        defaults.setValue(PasswordWelcomeGate::musicKey, c.after.music);
        EXPECT_EQ(world.takeCues(), c.cues);
        ASSERT_EQ(updates.size(), 1u);
        EXPECT_EQ(updates.back(), c.after);
        // Writing the same values again changes nothing and plays nothing.
        defaults.setValue(PasswordWelcomeGate::effectsKey, c.after.effects);
        EXPECT_TRUE(world.takeCues().empty());
        EXPECT_EQ(updates.size(), 1u);
    }
}

TEST_F(VaultRootTest, TheMuteButtonPlaysNothingAndRestoringPlaysTheEffectsCue) {
    defaults.setValue(PasswordWelcomeGate::effectsKey, true);
    defaults.setValue(PasswordWelcomeGate::musicKey, true);
    auto root = makeRoot();
    root->show();
    world.settle();
    world.takeCues();
    root->gate()->toggleAudio(); // both off at once
    EXPECT_TRUE(world.takeCues().empty());
    ASSERT_FALSE(updates.empty());
    EXPECT_EQ(updates.back(), (AudioPreferences{false, false}));
    root->gate()->toggleAudio(); // both back on
    EXPECT_EQ(world.takeCues(), std::vector<Cue>{Cue::effects});
    EXPECT_EQ(updates.back(), (AudioPreferences{true, true}));
}

// Before the owner enters, the tour is where they are: it shows the window's problem line (a
// launch's settings notice) in the chosen language, whole, between the page's text and the main
// button, until the line is cleared.
TEST_F(VaultRootTest, TheTourShowsTheWindowsProblemLineInTheChosenLanguage) {
    auto root = makeRoot();
    root->show();
    world.settle();
    PasswordWelcomeGate* gate = root->gate();
    QLabel* line = gate->noticeLabel();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->isVisible());

    const Notice problem("That file could not be read.");
    model.holdProblem(problem);
    world.settle();
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("That file could not be read."));
    // The line's parts share the tour's column: below the page text, above the main button,
    // tall enough for every line it wraps to.
    const QRect text = gate->detailLabel()->parentWidget()->geometry();
    EXPECT_GE(line->geometry().top(), text.bottom());
    EXPECT_LE(line->geometry().bottom(), gate->mainButton()->geometry().top());
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_EQ(line->graphicsEffect(), nullptr) << "not fully shown";

    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("de"));
    EXPECT_EQ(line->text(), problem.localized(QLocale(QLocale::German)));
    EXPECT_NE(line->text(), QStringLiteral("That file could not be read."));

    model.setProblem(Notice());
    EXPECT_FALSE(line->isVisible());
    // A problem set once the tour is gone has nowhere to go but the vault view.
    QTest::mouseClick(gate->mainButton(), Qt::LeftButton);
    EXPECT_EQ(gate->noticeLabel(), nullptr);
    model.setProblem(problem);
}

TEST_F(VaultRootTest, EachLanguageChangeIsReportedOnceAndMirrorsTheTreeButNotTheDoor) {
    auto root = makeRoot();
    root->show();
    world.settle();
    EXPECT_EQ(root->layoutDirection(), Qt::LeftToRight);
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("ar"));
    EXPECT_EQ(languageChanges, 1);
    EXPECT_EQ(root->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(root->gate()->mainButton()->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(root->gate()->audioButton()->layoutDirection(), Qt::RightToLeft);
    // The door keeps its hinge on the right.
    EXPECT_EQ(root->gate()->door()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(root->locale().language(), QLocale::Arabic);
    // The same choice written again is no change.
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("ar"));
    EXPECT_EQ(languageChanges, 1);
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("system"));
    EXPECT_EQ(languageChanges, 2);
    EXPECT_EQ(root->layoutDirection(), Qt::LeftToRight);
}

} // namespace
} // namespace kv
