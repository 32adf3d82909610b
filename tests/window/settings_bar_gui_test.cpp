// The settings button and its panel: opening and closing with their cues, the menu command,
// the stored settings it writes, the appearance applied at once, and the relay field's states.
#include "view_fixture.h"

#include "design/preferences.h"
#include "design/vault_button.h"
#include "design/vault_choices.h"
#include "design/vault_field.h"
#include "design/vault_toggle.h"
#include "support/print_fixture.h"
#include "support/run_task.h"
#include "window/settings/preferences_bar.h"
#include "window/settings/password_language_picker.h"
#include "window/settings/relay_url.h"
#include "window/parts/ink_label.h"

#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace kv {
namespace {

// Compared word for word with the panel's text, so a change of wording there has to be made here
// too.
const QString pathMessage = QStringLiteral("Use the address alone, without a path, query or fragment.");

// Puts a real PreferencesBar in a window of its own, above a plain button that serves as the place
// to click outside the panel. The bar works on the same theme and store that the assertions read,
// so an effect can be checked at its source as well as on screen.
class SettingsBar : public test::ViewFixture {
protected:
    void SetUp() override { build(); }

    // May be called again within a test to get another window size. Assigning the new window
    // deletes the old one together with its bar and button, so a pointer taken from them before
    // the call must be fetched again.
    void build(QSize size = QSize(640, 760)) {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        auto* top = new QHBoxLayout;
        top->addStretch(1);
        bar = new PreferencesBar(false, viewNeeds(), center);
        top->addWidget(bar);
        layout->addLayout(top);
        elsewhere = new QPushButton(QStringLiteral("elsewhere"));
        layout->addWidget(elsewhere);
        layout->addStretch(1);
        window->resize(size);
        showWindow(*window);
        // Empties the list of cues recorded while the window came up, so a test's first takeCues()
        // reports what its own actions caused.
        takeCues();
    }
    // Expects a closed panel: the click toggles, so on an open one it would close it, and tests
    // call dismiss() before opening again. The cue of opening is dropped here. A failed ASSERT
    // leaves this helper, not the test that called it.
    void openPanel() {
        bar->click();
        ASSERT_TRUE(bar->isOpen());
        takeCues();
    }
    // Goes through `bar` at each call, so it gives the field of the bar that build() made last.
    QLineEdit* relay() const { return bar->panel()->relayField()->lineEdit(); }
    // Clears the field with one Backspace over the selected text and then types, so the panel gets
    // key presses as from a person and not a setText().
    void retype(const QString& text) {
        relay()->selectAll();
        QTest::keyClick(relay(), Qt::Key_Backspace);
        QTest::keyClicks(relay(), text);
    }
    // Reads the raw string in the store, so a test can tell what was saved from what the field
    // shows.
    QString stored() const { return defaults.stringValue(QStringLiteral("relayOrigin")); }

    // Preferences is built with a sink; this one does nothing, since the tests follow the cues
    // through takeCues().
    struct SilentSink : AudioFeedbackSink {
        void configure(bool, bool, bool) override {}
        void greet() override {}
    } sink;
    // The order of these members matters: they are destroyed from last to first, so the window and
    // its bar go before the preferences they were given, and the preferences before the sink.
    Preferences center{theme, sink, defaults};
    std::unique_ptr<QWidget> window;
    PreferencesBar* bar = nullptr;
    QPushButton* elsewhere = nullptr;
};

// The expected values fit a margin of 100 with a floor of 260: 1000 gives 900, 360 gives 260, and
// 300 would give 200 but is raised to 260. With no height to go by, the limit is 600.
TEST(SettingsPanelSize, StaysWithinTheScreen) {
    EXPECT_EQ(PreferencesBar::panelMaximumHeight(std::nullopt), 600);
    EXPECT_EQ(PreferencesBar::panelMaximumHeight(300), 260);
    EXPECT_EQ(PreferencesBar::panelMaximumHeight(360), 260);
    EXPECT_EQ(PreferencesBar::panelMaximumHeight(1000), 900);
}

// The cues of both clicks add up and are compared once at the end, which shows that closing with
// the button plays the cue as opening does.
TEST_F(SettingsBar, TheButtonPlaysItsCueOnEveryPressAndTogglesThePanel) {
    EXPECT_EQ(bar->text(), QStringLiteral("Settings"));
    EXPECT_EQ(bar->symbol(), QStringLiteral("slider.horizontal.3"));
    EXPECT_EQ(bar->kind(), VaultButton::Kind::onHeader);
    EXPECT_EQ(bar->toolTip(), QStringLiteral("Settings"));
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_TRUE(bar->isOpen());
    EXPECT_TRUE(bar->panel()->isVisible());
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_EQ(takeCues(), (std::vector<VaultCue::Value>{VaultCue::settings, VaultCue::settings}));
}

// The icon-only bar is not shown; its size hint is enough for the comparison. Its text is empty,
// so the accessible name cannot come from the text, as it does by default for a Qt button.
TEST_F(SettingsBar, AnIconOnlyButtonShowsJustItsSymbolButKeepsItsName) {
    PreferencesBar iconOnly(true, viewNeeds(), center);
    EXPECT_TRUE(iconOnly.text().isEmpty());
    EXPECT_EQ(iconOnly.symbol(), QStringLiteral("slider.horizontal.3"));
    EXPECT_EQ(accessibleText(&iconOnly, QAccessible::Name), QStringLiteral("Settings"));
    EXPECT_LT(iconOnly.sizeHint().width(), bar->sizeHint().width());
}

// Emitting the signal takes the place of choosing the menu command. On an open panel it must do
// nothing, where a click on the button would close the panel and play the cue again.
TEST_F(SettingsBar, TheMenuCommandOpensOnlyAClosedPanel) {
    emit center.openSettings();
    EXPECT_TRUE(bar->isOpen());
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::settings});
    emit center.openSettings();
    EXPECT_TRUE(bar->isOpen());
    EXPECT_TRUE(takeCues().empty());
}

TEST_F(SettingsBar, AClickOutsideOrEscapeClosesWithoutACue) {
    openPanel();
    QTest::mouseClick(bar->panel()->effectsToggle(), Qt::LeftButton); // inside: stays open
    EXPECT_TRUE(bar->isOpen());
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    EXPECT_FALSE(bar->isOpen());
    openPanel();
    // The key is sent to the relay field, so this covers closing while that field is in use.
    QTest::keyClick(relay(), Qt::Key_Escape);
    EXPECT_FALSE(bar->isOpen());
    EXPECT_TRUE(takeCues().empty());
}

TEST_F(SettingsBar, SoundEffectsOnlyWritesItsSetting) {
    openPanel();
    VaultToggle* effects = bar->panel()->effectsToggle();
    EXPECT_TRUE(effects->isChecked()); // the default is on
    EXPECT_EQ(effects->text(), QStringLiteral("Sound effects"));
    QTest::mouseClick(effects, Qt::LeftButton);
    // The fallback is the opposite of the expected value, true here and false further down, so a
    // setting that was not written fails the check instead of passing by default.
    EXPECT_FALSE(defaults.boolValue(QStringLiteral("vaultEffects"), true));
    EXPECT_TRUE(takeCues().empty());
    QTest::mouseClick(effects, Qt::LeftButton);
    EXPECT_TRUE(defaults.boolValue(QStringLiteral("vaultEffects"), false));
}

TEST_F(SettingsBar, AChosenAppearanceAppliesAtOnceWithItsCue) {
    openPanel();
    VaultChoices* appearance = bar->panel()->appearanceChoices();
    EXPECT_EQ(appearance->titleLabel()->text(), QStringLiteral("Appearance"));
    ASSERT_EQ(appearance->options().size(), 3);
    EXPECT_EQ(appearance->options()[0]->text(), QStringLiteral("System"));
    EXPECT_EQ(appearance->options()[1]->symbol(), QStringLiteral("sun.max"));
    EXPECT_EQ(appearance->options()[2]->symbol(), QStringLiteral("moon"));
    EXPECT_EQ(appearance->selection(), QVariant(QStringLiteral("System")));
    // One click has to reach the store, the theme and the sound with no Save step between. The
    // store holds the string "Dark" while the theme holds an enum value, so both are checked.
    QTest::mouseClick(appearance->options()[2], Qt::LeftButton);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("vaultAppearance")), QStringLiteral("Dark"));
    EXPECT_EQ(theme.appearance(), VaultAppearance::dark);
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::darkTheme});
    QTest::mouseClick(appearance->options()[0], Qt::LeftButton);
    EXPECT_EQ(theme.appearance(), VaultAppearance::system);
    EXPECT_FALSE(theme.isDark()); // the desktop is light
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::systemTheme});
    // The watch sits on the button: a change stored elsewhere applies with the panel closed.
    bar->dismiss();
    defaults.setValue(QStringLiteral("vaultAppearance"), QStringLiteral("Light"));
    EXPECT_EQ(theme.appearance(), VaultAppearance::light);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::lightTheme});
}

TEST_F(SettingsBar, TheRelayFieldStartsUntouchedFromTheStoredOrigin) {
    openPanel();
    EXPECT_EQ(relay()->text(), RelayURL::hosted());
    EXPECT_EQ(relay()->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(accessibleText(relay(), QAccessible::Name), QStringLiteral("Relay URL"));
    EXPECT_FALSE(bar->panel()->saveButton()->isEnabled());
    EXPECT_FALSE(bar->panel()->relayProblemLine()->isVisible());
    // The origin is written to the store while the panel is closed, so the next check sees the
    // field as an opening fills it.
    bar->dismiss();
    // A stored origin that no longer reads shows as the hosted one.
    defaults.setValue(QStringLiteral("relayOrigin"), QStringLiteral("ftp://relay.example.com/path"));
    openPanel();
    EXPECT_EQ(relay()->text(), RelayURL::hosted());
    bar->dismiss();
    // The field shows the canonical form: the host in small letters and without 443, the default
    // port of https. The stored string still has both, which is the difference that enables Save.
    defaults.setValue(QStringLiteral("relayOrigin"), QStringLiteral("https://Relay.Example.org:443"));
    openPanel();
    EXPECT_EQ(relay()->text(), QStringLiteral("https://relay.example.org"));
    EXPECT_TRUE(bar->panel()->saveButton()->isEnabled()); // it differs from what is stored
}

TEST_F(SettingsBar, AnAddressWithAPathIsRefusedUntilTheNextEdit) {
    defaults.setValue(QStringLiteral("relayOrigin"), QStringLiteral("https://relay.example.org"));
    openPanel();
    QTest::keyClicks(relay(), QStringLiteral("/inbox"));
    // Save depends on the text differing from the stored one, not on its being valid. The address
    // is judged when it is submitted, here with Return.
    EXPECT_TRUE(bar->panel()->saveButton()->isEnabled());
    QTest::keyClick(relay(), Qt::Key_Return);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::error});
    EXPECT_EQ(stored(), QStringLiteral("https://relay.example.org"));
    ASSERT_TRUE(bar->panel()->relayProblem().has_value());
    EXPECT_EQ(bar->panel()->relayProblem()->kind(), RelayURL::Invalid::Kind::extraParts);
    EXPECT_TRUE(bar->panel()->relayProblemLine()->isVisible());
    EXPECT_EQ(bar->panel()->relayProblemText()->text(), pathMessage);
    EXPECT_EQ(bar->panel()->relayProblemText()->ink(), VaultPalette::dangerInk());
    // An edit clears the problem without judging the new text: it now ends in "/inboxx" and still
    // has a path, yet the message goes until the next submission.
    QTest::keyClicks(relay(), QStringLiteral("x"));
    EXPECT_FALSE(bar->panel()->relayProblem().has_value());
    EXPECT_FALSE(bar->panel()->relayProblemLine()->isVisible());
}

TEST_F(SettingsBar, SavingStoresTheCanonicalOriginAndReplacesTheText) {
    openPanel();
    // No scheme is typed. For localhost the saved form gets http and keeps the port, so the text
    // in the field has to change on saving.
    retype(QStringLiteral("localhost:8787"));
    QTest::mouseClick(bar->panel()->saveButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), QStringLiteral("http://localhost:8787"));
    EXPECT_EQ(relay()->text(), QStringLiteral("http://localhost:8787"));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::saveHost});
    // Replacing the typed text was itself an edit: no check mark, nothing left to save.
    EXPECT_FALSE(bar->panel()->relaySaved());
    EXPECT_FALSE(bar->panel()->saveButton()->isEnabled());
}

TEST_F(SettingsBar, SavingTheStoredTextAgainShowsTheCheckMark) {
    defaults.setValue(QStringLiteral("relayOrigin"), QStringLiteral("https://relay.example.org"));
    openPanel();
    // One character typed and deleted again leaves a field that has been edited but whose text
    // equals the stored one.
    QTest::keyClicks(relay(), QStringLiteral("x"));
    QTest::keyClick(relay(), Qt::Key_Backspace); // back to the stored text
    EXPECT_FALSE(bar->panel()->saveButton()->isEnabled());
    // Return submits even while Save is disabled. The text is already canonical, so saving does
    // not replace it and the saved state lasts, unlike with "localhost:8787" in the test before.
    QTest::keyClick(relay(), Qt::Key_Return);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::saveHost});
    EXPECT_EQ(stored(), QStringLiteral("https://relay.example.org"));
    EXPECT_TRUE(bar->panel()->relaySaved());
    EXPECT_TRUE(bar->panel()->saveButton()->isEnabled()); // saved: still enabled
    QTest::keyClicks(relay(), QStringLiteral("y")); // any edit: back to edited
    EXPECT_FALSE(bar->panel()->relaySaved());
    // Reopening returns to untouched.
    bar->dismiss();
    openPanel();
    EXPECT_EQ(relay()->text(), QStringLiteral("https://relay.example.org"));
    EXPECT_FALSE(bar->panel()->relaySaved());
}

TEST_F(SettingsBar, TheLocalRelayIsSavedInOneStep) {
    openPanel();
    EXPECT_EQ(bar->panel()->localRelayButton()->text(), QStringLiteral("Use Local Relay"));
    EXPECT_EQ(bar->panel()->localRelayButton()->symbol(), QStringLiteral("desktopcomputer"));
    QTest::mouseClick(bar->panel()->localRelayButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), RelayURL::localDefault);
    EXPECT_EQ(relay()->text(), RelayURL::localDefault);
    // The saved state must still stand after the button has put the address in the field, whereas
    // a typed address that is rewritten on saving loses it.
    EXPECT_TRUE(bar->panel()->relaySaved());
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::saveHost});
}

TEST_F(SettingsBar, TheFooterNamesTheProductAndItsVersion) {
    // The application version belongs to the whole process, so it is kept here and put back on the
    // last line for the tests that follow. The checks between are EXPECTs, which let the test run
    // on to that line when they fail.
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    openPanel();
    // With an empty version the text still ends in the space that would come before it.
    EXPECT_EQ(bar->panel()->footer()->text(), QStringLiteral("Kestravond\u00AE Password "));
    bar->dismiss();
    QCoreApplication::setApplicationVersion(QStringLiteral("2.4.1"));
    openPanel();
    EXPECT_EQ(bar->panel()->footer()->text(), QStringLiteral("Kestravond\u00AE Password 2.4.1"));
    QCoreApplication::setApplicationVersion(version);
}

TEST_F(SettingsBar, OnAShortWindowTheControlsScroll) {
    openPanel();
    // The height in the 760 high window, where the scroll range below is 0 and the controls fit
    // whole, is the measure for the short window.
    const int natural = bar->panel()->height();
    EXPECT_GE(bar->panel()->width(), PreferencesBar::panelMinimumWidth);
    EXPECT_LE(bar->panel()->width(), PreferencesBar::panelMaximumWidth);
    EXPECT_EQ(bar->panel()->scroller()->verticalScrollBar()->maximum(), 0);
    bar->dismiss();
    build(QSize(640, 360));
    openPanel();
    EXPECT_LT(bar->panel()->height(), natural);
    EXPECT_LE(bar->panel()->geometry().bottom(), window->height());
    EXPECT_GT(bar->panel()->scroller()->verticalScrollBar()->maximum(), 0);
}

// Whether the widget lies wholly inside the panel's visible controls, the panel and the window.
::testing::AssertionResult wholeInPanel(const QWidget* widget, const SettingsPanel* panel) {
    const QWidget* port = panel->scroller()->viewport();
    // The widget's corner is mapped into three frames, because a widget can lie inside the window
    // and still be scrolled out of the viewport or cut off by the panel. mapTo() needs an ancestor
    // as its target, so the widget passed in has to live inside the scroller.
    const QRect inPort(widget->mapTo(port, QPoint()), widget->size());
    const QRect inPanel(widget->mapTo(panel, QPoint()), widget->size());
    const QRect inWindow(widget->mapTo(panel->window(), QPoint()), widget->size());
    if (port->rect().contains(inPort) && panel->rect().contains(inPanel) && panel->window()->rect().contains(inWindow))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << widget->objectName().toStdString() << " at " << inPanel.y() << "+"
                                         << inPanel.height() << " in a panel " << panel->height() << " high, viewport "
                                         << port->height() << ", window " << panel->window()->height();
}

// The problem line under the relay field makes the controls taller: the panel grows with them
// while the window has room, so Save and the footer stay on screen, and shrinks once it goes.
TEST_F(SettingsBar, ThePanelFollowsTheRelaysProblemLine) {
    openPanel();
    SettingsPanel* panel = bar->panel();
    const int before = panel->height();
    // Plain http is taken for localhost but refused for this host, which brings up the problem
    // line.
    retype(QStringLiteral("http://evil.example"));
    QTest::keyClick(relay(), Qt::Key_Return);
    // Qt posts layout requests to the event queue, so the new height is there only once the posted
    // events are sent.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(panel->relayProblemLine()->isVisible());
    // The panel has to grow by more than the message text is high. If it stayed as it was, the
    // controls would scroll instead, which the next check rules out.
    EXPECT_GT(panel->height(), before + panel->relayProblemText()->height());
    EXPECT_EQ(panel->scroller()->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(wholeInPanel(panel->saveButton(), panel));
    EXPECT_TRUE(wholeInPanel(panel->footer(), panel));

    QTest::keyClicks(relay(), QStringLiteral("x"));
    ASSERT_FALSE(panel->relayProblemLine()->isVisible());
    // Shrinking may take some turns of the event loop, so it is waited for, while the growth above
    // must be there as soon as the posted events are sent.
    EXPECT_TRUE(test::waitUntil([&] { return panel->height() == before; })) << panel->height() << " for " << before;
}

// When the controls scroll, the scroll bar stands beside them: they keep the width they have
// in a window tall enough for them, so the appearance row does not break for its width.
TEST_F(SettingsBar, TheScrollBarTakesNoWidthFromTheControls) {
    openPanel();
    // Both lambdas read `bar` when called, so after build() they look at the new panel and not at
    // the one measured first.
    const auto scrolls = [this] { return bar->panel()->scroller()->verticalScrollBar()->isVisible(); };
    const auto viewportWidth = [this] { return bar->panel()->scroller()->viewport()->width(); };
    ASSERT_TRUE(test::waitUntil([&] { return !scrolls(); }));
    const int width = viewportWidth();
    const bool row = bar->panel()->appearanceChoices()->isRow();
    bar->dismiss();
    build(QSize(640, 360));
    openPanel();
    ASSERT_TRUE(test::waitUntil(scrolls));
    EXPECT_TRUE(test::waitUntil([&] { return viewportWidth() == width; })) << viewportWidth() << " for " << width;
    EXPECT_EQ(bar->panel()->appearanceChoices()->isRow(), row);
    EXPECT_LE(bar->panel()->width(), PreferencesBar::panelMaximumWidth);
}

// Options too wide for the ideal panel widen it, up to its widest, to stand in one row.
TEST_F(SettingsBar, ThePanelWidensForTheAppearanceRow) {
    openPanel();
    SettingsPanel* panel = bar->panel();
    VaultChoices* appearance = panel->appearanceChoices();
    // The width the panel takes around the row. Added to the row's size hint it gives the panel
    // width that the row needs.
    const int insets = panel->width() - appearance->width();
    ASSERT_EQ(panel->width(), PreferencesBar::panelIdealWidth);
    // A first option long enough that the row needs more than the ideal panel, less than the widest.
    QString title = QStringLiteral("System");
    // Adds one letter a round and stops at the first title that needs over 20 pixels more than the
    // ideal panel. The overshoot is about one letter, and the ASSERT after the loop makes sure
    // that the result still fits the widest panel.
    while (appearance->sizeHint().width() + insets <= PreferencesBar::panelIdealWidth + 20) {
        title += QLatin1Char('m');
        appearance->options()[0]->setText(title);
    }
    ASSERT_LE(appearance->sizeHint().width() + insets, PreferencesBar::panelMaximumWidth);
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(appearance->isRow());
    EXPECT_EQ(panel->width(), appearance->sizeHint().width() + insets);
    EXPECT_TRUE(wholeInPanel(appearance->options()[2], panel));
}

TEST_F(SettingsBar, ThePanelFollowsTheChosenLanguageAtOnce) {
    openPanel();
    PasswordLanguagePicker* picker = bar->panel()->languagePicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->objectName(), QStringLiteral("language-picker"));
    // Written straight to the store while the panel is open. No events are processed before the
    // checks, so the texts have to change within this call.
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("de"));
    EXPECT_EQ(bar->text(), QStringLiteral("Einstellungen"));
    EXPECT_EQ(picker->text(), QStringLiteral("Deutsch"));
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("ar"));
    EXPECT_EQ(bar->panel()->layoutDirection(), Qt::RightToLeft);
    // The relay address still reads left to right.
    EXPECT_EQ(bar->panel()->relayField()->layoutDirection(), Qt::LeftToRight);
}

} // namespace
} // namespace kv
