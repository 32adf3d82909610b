// The vault view's shared state and its lock button.
#include "view_fixture.h"

#include "support/memory_keychain.h"
#include "vault/vault_keychain.h"
#include "window/model/vault_view.h"

#include <QVBoxLayout>

namespace kv {
namespace {

class VaultViewTest : public test::ViewFixture {
protected:
    // These tests hand the keychain to the view and compare its address, so it gets no device
    // owner and an empty third argument.
    VaultViewTest() : keychain(std::make_shared<test::MemoryKeychain>(), nullptr, {}) {}
    VaultKeychain keychain;
};

TEST_F(VaultViewTest, StartsWithTheDoorShutAndEveryFlagDown) {
    VaultView view(model, vault, keychain, viewNeeds());
    EXPECT_EQ(view.stage(), VaultView::Stage{});
    EXPECT_FALSE(view.stage().arrived);
    EXPECT_EQ(view.stage().run, 0);
    EXPECT_FALSE(view.showSync());
    EXPECT_EQ(view.hoveredLogin(), std::nullopt);
    EXPECT_EQ(view.gaze(), QSizeF(0, 0));
    EXPECT_FALSE(view.compactShowsDetail());
    EXPECT_TRUE(view.websiteIcons()); // true until stored otherwise
    // Compared by address: the view must work on the caller's own objects, not on copies.
    EXPECT_EQ(&view.model(), &model);
    EXPECT_EQ(&view.vault(), &vault);
    EXPECT_EQ(&view.keychain(), &keychain);
}

TEST_F(VaultViewTest, TheLandedDoorStaysLandedAndTheGazeStaysInRange) {
    VaultView view(model, vault, keychain, viewNeeds());
    int changes = 0;
    QObject::connect(&view, &VaultView::stageChanged, [&] { ++changes; });
    VaultView::Stage stage;
    stage.arrived = true;
    stage.run = 1;
    view.setStage(stage);
    EXPECT_EQ(changes, 1);
    view.setStage(stage); // the same flags: nothing to tell
    EXPECT_EQ(changes, 1);
    // Arrival latches: a stage that takes arrived back while raising opening changes opening
    // alone, so the door cannot become unlanded through setStage().
    stage.arrived = false;
    stage.opening = true;
    view.setStage(stage);
    EXPECT_TRUE(view.stage().arrived);
    EXPECT_TRUE(view.stage().opening);
    // Each axis is clamped to -1...1 by itself, so 1.7 becomes 1 and -3 becomes -1, while values
    // inside the range pass unchanged.
    view.setGaze(QSizeF(1.7, -3));
    EXPECT_EQ(view.gaze(), QSizeF(1, -1));
    view.setGaze(QSizeF(0.25, -0.5));
    EXPECT_EQ(view.gaze(), QSizeF(0.25, -0.5));
}

TEST_F(VaultViewTest, FollowsTheWebsiteIconSettingWrittenElsewhere) {
    VaultView view(model, vault, keychain, viewNeeds());
    int changes = 0;
    QObject::connect(&view, &VaultView::websiteIconsChanged, [&] { ++changes; });
    // Written straight to the settings store, not through the view, which has to notice the change
    // and signal it once.
    defaults.setValue(QStringLiteral("vaultWebsiteIcons"), false);
    EXPECT_FALSE(view.websiteIcons());
    EXPECT_EQ(changes, 1);
    // A different key in the same store must not raise the icon signal, so the count stays at 1.
    defaults.setValue(QStringLiteral("vaultEffects"), false);
    EXPECT_EQ(changes, 1);
}

TEST_F(VaultViewTest, TheLockButtonSoundsLocksAndClearsTheErrorLine) {
    unlockModel();
    model.setSelection(alphaID());
    VaultView view(model, vault, keychain, viewNeeds());
    auto* layout = new QVBoxLayout(&view);
    VaultButton* quiet = view.lockButton(VaultButton::Kind::quiet);
    VaultButton* secondary = view.lockButton(VaultButton::Kind::secondary);
    layout->addWidget(quiet);
    layout->addWidget(secondary);
    showWindow(view);
    EXPECT_EQ(quiet->kind(), VaultButton::Kind::quiet);
    EXPECT_EQ(secondary->kind(), VaultButton::Kind::secondary);
    EXPECT_EQ(quiet->text(), QStringLiteral("Lock"));
    EXPECT_EQ(quiet->symbol(), QStringLiteral("lock"));
    model.setProblem(Notice("an old problem"));
    // Empties the cue record, so that what is read after the click was sounded by the click.
    takeCues();

    QTest::mouseClick(quiet, Qt::LeftButton);
    EXPECT_FALSE(vault.isUnlocked());
    EXPECT_TRUE(model.problem().isEmpty());
    const std::vector<VaultCue::Value> heard = takeCues();
    // The assertion guards front(), which is undefined on an empty vector. Only the first cue is
    // fixed; others may follow the lock sound.
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), VaultCue::lock);

    // In the chosen language, and again when it changes.
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("de"));
    // Both buttons were made before the language changed, so they must retranslate themselves in
    // place.
    EXPECT_EQ(quiet->text(), QStringLiteral("Sperren"));
    EXPECT_EQ(secondary->text(), QStringLiteral("Sperren"));
}

} // namespace
} // namespace kv
