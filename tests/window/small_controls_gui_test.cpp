// The vault window's small controls: the login picture's choice, the copy button's
// confirmation, the eye button, the field label and the list highlight marker.
#include "text_ink_fixture.h"
#include "view_fixture.h"

#include "design/vault_press_button.h"
#include "design/vault_type.h"
#include "icons/website_icon_policy.h"
#include "window/parts/copy_button.h"
#include "window/parts/eye_button.h"
#include "window/parts/labeled.h"
#include "window/parts/ink_label.h"
#include "window/parts/login_icon.h"
#include "window/sheets/sheet_parts.h"
#include "window/logins/vault_list_highlight.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QStringListModel>
#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace kv {
namespace {

using Case = LoginIcon::Case;

// The tests on this fixture need a window, the model or the fake clock. The LoginIconChoice tests
// use plain TEST, because choose and label are static functions that need only their arguments.
class SmallControls : public test::ViewFixture {};

// A policy over a few public suffixes: enough for real hosts, none for made-up endings.
const WebsiteIconPolicy& policy() {
    // One suffix stands on each line. The static is built on the first call and then shared, so
    // the reference handed out stays valid for every test.
    static const WebsiteIconPolicy rules(QStringLiteral("com\norg\nuk\nco.uk\n"));
    return rules;
}

// A Latin text cut to its width in a right-to-left window keeps its beginning and loses its
// end, painted on screen as in a right-to-left program (whose painters start out right to left).
TEST_F(SmallControls, ALatinTextCutInARightToLeftWindowKeepsItsBeginning) {
    // The layout direction belongs to the whole application, so it is kept here and put back right
    // after the picture is taken. The checks come after that, so a failed ASSERT, which leaves the
    // test at once, cannot carry right-to-left layout into later tests.
    const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    QWidget window;
    window.setLayoutDirection(Qt::RightToLeft);
    // The window owns the label and deletes it. The text is far wider than the 120 pixels the
    // label gets below, so it has to be cut.
    auto* label = new FittingLabel(theme, QStringLiteral("Working login with 2fa manually entered"), VaultType::action(),
                                   VaultPalette::ink(), &window);
    label->setGeometry(10, 10, 120, 30);
    window.resize(140, 50);
    showWindow(window);
    // Showing only queues some of the work. Pending events have to run before the grab, or the
    // screen may not hold the painted text yet.
    QCoreApplication::processEvents();
    const QImage picture = window.screen()->grabWindow(window.winId()).toImage();
    QGuiApplication::setLayoutDirection(before);
    // Pixel (2, 2) lies outside the label, which starts at (10, 10), so it gives the bare
    // background that ink is told apart from.
    const test::LineEnds ends = test::inkAtTheEnds(picture, QRect(10, 10, 120, 30), picture.pixelColor(2, 2));
    // The two ends are told apart by height: a capital is tall and an ellipsis is low. With
    // heights of 12 and 3 the check below reads 12 > 6 and passes; cut at the wrong end it would
    // read 3 > 24 and fail.
    ASSERT_GT(ends.leftHeight, 0);
    // A capital W on the left, the ellipsis on the right.
    EXPECT_GT(ends.leftHeight, 2 * ends.rightHeight) << ends.leftHeight << " / " << ends.rightHeight;
}

// The order of preference is picture, usable website, display name, website text as a name,
// letter, key mark. In the expected inputs the second value is true only where the case looks
// something up and the row allows the network, so custom and lettered rows have false even with
// allowNetwork set. The third is true for the two lookups by name.
TEST(LoginIconChoice, SixCasesInTheirOrder) {
    // These bytes need not decode as an image: the rows only check that choose hands the same
    // bytes back.
    const QByteArray picture("\x89PNG fake picture bytes", 24);
    struct Row {
        const char* what;
        QString website;
        std::optional<QString> name;
        std::optional<QByteArray> icon;
        bool allowNetwork;
        LoginIcon::Choice expected;
    };
    // Take the row "Mail.GitHub.com" with the name "Work": there is no picture and the host ends
    // in a listed suffix, so the website wins over the name and is passed on in lower case. With
    // "not a host!" the website drops out and the display name is used instead.
    const std::vector<Row> rows = {
        {"a picture wins and never fetches", "github.com", QStringLiteral(" Ada "), picture, true,
         {Case::custom, WebsiteIconInputs{"Ada", false, false, picture, false}}},
        {"a picture with only a website is labelled by it", "\tgithub.com ", std::nullopt, picture, true,
         {Case::custom, WebsiteIconInputs{"github.com", false, false, picture, false}}},
        {"a usable website is looked up by host", "Mail.GitHub.com", QStringLiteral("Work"), std::nullopt,
         true, {Case::website, WebsiteIconInputs{"mail.github.com", true, false, std::nullopt, true}}},
        {"the setting decides about the network", "github.com", std::nullopt, std::nullopt, false,
         {Case::website, WebsiteIconInputs{"github.com", false, false, std::nullopt, true}}},
        {"a plain display name is looked up by name, untrimmed", "not a host!", QStringLiteral(" My Bank "),
         std::nullopt, true, {Case::displayName, WebsiteIconInputs{" My Bank ", true, true, std::nullopt, true}}},
        {"a documentation host is no website, but a plain name", "example.com", std::nullopt, std::nullopt, false,
         {Case::lettered, WebsiteIconInputs{"example.com", false, false, std::nullopt, false}}},
        {"a plain website text is looked up by name", "Steam", std::nullopt, std::nullopt, true,
         {Case::websiteName, WebsiteIconInputs{"Steam", true, true, std::nullopt, true}}},
        {"a name no rule takes still gets its letter", "café", std::nullopt, std::nullopt, true,
         {Case::lettered, WebsiteIconInputs{"café", false, false, std::nullopt, false}}},
        {"the name is the label when present", "***", QStringLiteral("\tÉcole! "), std::nullopt, true,
         {Case::lettered, WebsiteIconInputs{"École!", false, false, std::nullopt, false}}},
        {"only punctuation: the key mark", "***", QStringLiteral("!?"), std::nullopt, true, {Case::keyMark, std::nullopt}},
        {"blank name and website: the key mark", " \t", QStringLiteral("  "), std::nullopt, true,
         {Case::keyMark, std::nullopt}},
        {"a line break is not trimmed but holds no letter", "", QStringLiteral("\n"), std::nullopt, true,
         {Case::keyMark, std::nullopt}},
        {"one digit is enough for a lettered tile", "#1", std::nullopt, std::nullopt, true,
         {Case::lettered, WebsiteIconInputs{"#1", false, false, std::nullopt, false}}},
    };
    // The streamed text names the failing row, and EXPECT lets the remaining rows run.
    for (const Row& row : rows) {
        EXPECT_EQ(LoginIcon::choose(row.website, row.name, row.icon, row.allowNetwork, policy()), row.expected)
            << row.what;
    }
}

// The name is trimmed first and wins if something is left; otherwise the trimmed website is the
// label. So " \t " becomes empty and gives way to "site", while "\nName\n" keeps its line breaks.
TEST(LoginIconChoice, TheLabelTrimsSpacesAndTabsOnly) {
    EXPECT_EQ(LoginIcon::label(QStringLiteral(" site "), QStringLiteral(" \t ")), QStringLiteral("site"));
    EXPECT_EQ(LoginIcon::label(QStringLiteral("site"), QStringLiteral("\tName ")), QStringLiteral("Name"));
    // Qt compares a null and an empty string as equal, so this accepts either one as the label of
    // a blank login.
    EXPECT_EQ(LoginIcon::label(QStringLiteral(" "), std::nullopt), QString());
    EXPECT_EQ(LoginIcon::label(QStringLiteral("x"), QStringLiteral("\nName\n")), QStringLiteral("\nName\n"));
}

TEST_F(SmallControls, LoginIconWithoutIconServicesDrawsTheKeyMarkOrTheLetteredTile) {
    LoginIcon icon(viewNeeds(), 36);
    EXPECT_EQ(icon.size(), QSize(36, 36));
    EXPECT_TRUE(ViewAccessibility::isHidden(&icon));
    // "***" holds neither a letter nor a digit and there is no name, so nothing is left to put on
    // a tile.
    icon.setLogin(QStringLiteral("***"), std::nullopt, std::nullopt, true);
    EXPECT_EQ(icon.choice().kind, Case::keyMark);
    // Without a fetch policy no website is usable: a host falls to its letter.
    icon.setLogin(QStringLiteral("github.com"), std::nullopt, std::nullopt, true);
    EXPECT_EQ(icon.choice().kind, Case::lettered);
    // With these needs the icon makes no loader, even though setLogin was told that the network is
    // allowed.
    EXPECT_EQ(icon.loader(), nullptr);
    QImage image(36, 36, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Clearing it to alpha 0 makes sure that the opaque
    // centre pixel checked below comes from the drawing.
    image.fill(Qt::transparent);
    icon.render(&image);
    EXPECT_GT(qAlpha(image.pixel(18, 18)), 200); // the tile is drawn
}

// The time of the confirmation is the model's: its marker is still set 1.5 s after the copy and
// gone at 1.6 s, and the button follows through setDone. The clock is the fixture's scheduler, so
// nothing here waits in real time.
TEST_F(SmallControls, CopyButtonConfirmsForAsLongAsTheModelSaysCopied) {
    unlockModel();
    model.setSelection(alphaID());
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* button = new CopyButton(QStringLiteral("Copy username"), viewNeeds());
    layout->addWidget(button);
    // The detail pane's wiring: the button copies, the model's marker drives done.
    QObject::connect(button, &QAbstractButton::clicked, &model, [this] { model.copyUsername(QStringLiteral("ann")); });
    // The comparison ties the button to its own field: any other marker, or none, sets done back
    // to false.
    QObject::connect(&model, &VaultModel::copiedChanged, button,
                     [this, button] { button->setDone(model.copied() == QStringLiteral("username")); });
    showWindow(window);
    EXPECT_EQ(accessibleText(button, QAccessible::Name), QStringLiteral("Copy username"));
    // The accessible name stays the same throughout. The confirmation is told through the value,
    // which is empty except while done holds.
    EXPECT_EQ(accessibleText(button, QAccessible::Value), QString());
    EXPECT_EQ(button->text(), QStringLiteral("Copy"));

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(system()->text(), QStringLiteral("ann"));
    EXPECT_TRUE(button->done());
    EXPECT_EQ(accessibleText(button, QAccessible::Value), QStringLiteral("Copied"));
    scheduler.advance(1500ms);
    EXPECT_TRUE(button->done());
    // By now the change of faces has run to its end. The scale is compared with a tolerance
    // because a spring comes to rest close to its target rather than exactly on it.
    EXPECT_DOUBLE_EQ(button->copiedOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(button->copyOpacity(), 0.0);
    EXPECT_NEAR(button->copiedScale(), 1.0, 1e-6);
    scheduler.advance(100ms); // 1.6 s after the copy
    EXPECT_FALSE(button->done());
    EXPECT_EQ(accessibleText(button, QAccessible::Value), QString());
    // Done is already false, but the way back is animated too, so the resting values can be read
    // only after it has run out.
    settle();
    EXPECT_DOUBLE_EQ(button->copyOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(button->copiedOpacity(), 0.0);
    EXPECT_DOUBLE_EQ(button->copiedScale(), CopyButton::restingScale);
}

TEST_F(SmallControls, CopyButtonSpringsOrSwapsAtOnceUnderReduceMotion) {
    CopyButton button(QStringLiteral("Copy email address"), viewNeeds());
    button.setDone(true);
    scheduler.advance(50ms);
    EXPECT_GT(button.copiedOpacity(), 0.0);
    EXPECT_LT(button.copiedOpacity(), 1.0); // on its way
    // The first animation has to finish here. Otherwise its pending steps could be counted by the
    // pendingCount check at the end.
    settle();
    desktop.setReduceMotion(true);
    // The clock is not advanced after this call, so the values below must have been set within
    // setDone itself.
    button.setDone(false);
    EXPECT_DOUBLE_EQ(button.copyOpacity(), 1.0);
    EXPECT_DOUBLE_EQ(button.copiedScale(), 1.0); // no shrinking without motion
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

// The click goes to the model and the answer comes back through revealedChanged, so glyph, tooltip
// and shown follow what the model really reveals rather than the number of clicks.
TEST_F(SmallControls, EyeButtonSoundsThenShowsAndHidesTheSelectedPassword) {
    unlockModel();
    model.setSelection(alphaID());
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* eye = new EyeButton(viewNeeds());
    layout->addWidget(eye);
    QObject::connect(eye, &QAbstractButton::clicked, &model, [this] { model.toggleReveal(); });
    QObject::connect(&model, &VaultModel::revealedChanged, eye, [this, eye] { eye->setShown(model.revealed().has_value()); });
    showWindow(window);
    // Drops the cues heard during set-up, so that the check after the click sees that click's cue
    // alone.
    takeCues();
    EXPECT_EQ(eye->size(), QSize(44, 44));
    EXPECT_EQ(eye->glyph()->objectName(), QStringLiteral("eye"));
    EXPECT_EQ(eye->toolTip(), QStringLiteral("Show password"));
    EXPECT_EQ(accessibleText(eye, QAccessible::Name), QStringLiteral("Show password"));

    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::reveal});
    EXPECT_EQ(model.revealed(), std::optional<QString>(QStringLiteral("alpha-Fake-1")));
    EXPECT_TRUE(eye->shown());
    EXPECT_EQ(eye->glyph()->objectName(), QStringLiteral("eye.slash"));
    EXPECT_EQ(eye->toolTip(), QStringLiteral("Hide password"));

    QTest::mouseClick(eye, Qt::LeftButton);
    EXPECT_FALSE(model.revealed().has_value());
    EXPECT_FALSE(eye->shown());
    EXPECT_EQ(eye->glyph()->objectName(), QStringLiteral("eye"));
}

TEST_F(SmallControls, EyeButtonPlaysRevealWhileHiddenAndConcealWhileShown) {
    EyeButton eye(viewNeeds());
    bool toggled = false;
    std::vector<VaultCue::Value> heardBeforeAction;
    QObject::connect(&eye, &QAbstractButton::clicked, [&] {
        toggled = true;
        // Copying the list inside the handler records what had sounded before the action ran.
        // Looking at it after click() could not show the order.
        heardBeforeAction = cues;
    });
    eye.click();
    EXPECT_TRUE(toggled);
    EXPECT_EQ(heardBeforeAction, std::vector<VaultCue::Value>{VaultCue::reveal}); // the cue comes first
    // No model is wired up here, so the test sets the shown state itself. The next click must then
    // pick the other cue.
    eye.setShown(true);
    cues.clear();
    eye.click();
    EXPECT_EQ(cues, std::vector<VaultCue::Value>{VaultCue::conceal});
    // The two turns are equal and opposite: -9 when shown, 9 when hidden.
    EXPECT_EQ(EyeButton::turnFor(true), -9);
    EXPECT_EQ(EyeButton::turnFor(false), 9);
}

TEST_F(SmallControls, LabeledPutsItsSilentLabelAboveTheFieldAndTheAccessoryAtTheEnd) {
    for (bool rtl : {false, true}) {
        QWidget window;
        window.setLayoutDirection(rtl ? Qt::RightToLeft : Qt::LeftToRight);
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit;
        // The field carries its own accessible name, because the visible label is hidden from
        // assistive technology and could not name it.
        field->setAccessibleName(QStringLiteral("Password"));
        auto* accessory = new QPushButton(QStringLiteral("Generate"));
        auto* block = new Labeled(theme, QStringLiteral("Password"), field, accessory);
        layout->addWidget(block);
        window.resize(400, 120);
        showWindow(window);
        QLabel* label = block->label();
        EXPECT_TRUE(accessibleState(label).invisible);
        EXPECT_EQ(accessibleText(label, QAccessible::Name), QString());
        EXPECT_GE(label->height(), Labeled::headerHeight);
        // QRect::bottom() is top + height - 1, so adding 1 gives the label's real lower edge. The
        // 1 on the right allows one pixel of rounding: with an edge at 20 and a spacing of 6, the
        // field may start at 25 or lower.
        EXPECT_LE(label->geometry().bottom() + 1 + Labeled::spacing, field->geometry().top() + 1);
        // The end of the row is the left side in a right-to-left layout, so the comparison turns
        // round.
        if (rtl) {
            EXPECT_LT(accessory->geometry().right(), label->geometry().left());
        } else {
            EXPECT_GT(accessory->geometry().left(), label->geometry().right());
        }
        // resolve(false) gives the light scheme's colour, which is the scheme these windows are
        // expected to show.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), VaultPalette::muted().resolve(false));
    }
}

TEST_F(SmallControls, ListHighlightSwitchesOffOnlyTheListAboveIt) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QListView;
    QStringListModel rows(QStringList{QStringLiteral("alpha"), QStringLiteral("beta")});
    list->setModel(&rows);
    auto* other = new QListView;
    layout->addWidget(list);
    layout->addWidget(other);
    // A highlight finds its list by looking upward from its parent. This one sits in the viewport
    // of the first list; the one below sits directly in the window and has no list above it.
    auto* inside = new VaultListHighlight(list->viewport());
    auto* outside = new VaultListHighlight(&window);
    Q_UNUSED(inside);
    // Taken before the window is shown, so that the comparison below would notice a change made to
    // the second list's palette.
    const QColor before = other->palette().color(QPalette::Active, QPalette::Highlight);
    showWindow(window);
    EXPECT_TRUE(VaultListHighlight::highlightIsOff(list));
    EXPECT_FALSE(VaultListHighlight::highlightIsOff(other));
    EXPECT_EQ(other->palette().color(QPalette::Active, QPalette::Highlight), before);
    EXPECT_EQ(outside->apply(), nullptr); // no item view above it: nothing changes
    // Without a highlight behind it, a selected row must keep the ordinary text colour; a colour
    // meant for the highlight could be hard to read on the plain background.
    EXPECT_EQ(list->palette().color(QPalette::Active, QPalette::HighlightedText),
              list->palette().color(QPalette::Active, QPalette::Text));
}

} // namespace
} // namespace kv
