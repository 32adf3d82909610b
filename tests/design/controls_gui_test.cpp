// Controls, buttons, the mark and icon tile, window components and the audio rules.
#include "design/header_band.h"
#include "design/key_tile.h"
#include "design/pane_arrival.h"
#include "design/rule.h"
#include "platform/desktop_settings.h"
#include "sound/sound_services.h"
#include "sound/vault_feedback.h"
#include "platform/user_defaults.h"
#include "design/design_services.h"
#include "design/art_response.h"
#include "design/preferences.h"
#include "design/vault_button.h"
#include "design/password_icon_tile.h"
#include "design/password_mark.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_choices.h"
#include "design/vault_press_button.h"
#include "design/vault_toggle.h"
#include "support/design_scopes.h"
#include "support/run_task.h"
#include "support/virtual_time.h"
#include "support/widget_pixels.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QHoverEvent>
#include <QLabel>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kv;
using test::maxAlpha;
using test::render;

namespace {

// Fixture for widget tests that run on virtual time: an animation moves only when a test calls
// scheduler.advance, so a value read part way through one is repeatable, and a check made with no
// advance sees just what changed at once.
class Controls : public ::testing::Test {
protected:
    // Delivers the event straight to the widget, so neither a real cursor nor a shown window is
    // needed. Enter and leave carry the same positions, so a widget must tell them apart by the
    // event type alone.
    void hover(QWidget* widget, QEvent::Type type) {
        QHoverEvent event(type, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(widget, &event);
    }

    // Members are constructed in the order they are declared, and each one below is built from
    // those above it: the scheduler from the clock, motion from both, the theme from settings and
    // motion. Keep that order. The dark scheme set here is what the colours resolved with true are
    // compared against.
    DesktopSettings settings{DesktopSettings::Values{DesktopSettings::ColorScheme::Dark, false, false}};
    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    MotionTime motion{clock, scheduler};
    Theme theme{settings, motion};
    const test::ApplicationThemeScope themeScope{theme};
};

} // namespace

// One toggle is carried through the whole test, and each click builds on the state the last one
// left: on, off, on, then off under reduce motion. Adding or removing a click inverts the checks
// after it.
TEST_F(Controls, ToggleFlipsSpringsOrJumpsAndReadsAsACheckableSwitch) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* toggle = new VaultToggle(theme, QStringLiteral("Sound effects"));
    layout->addWidget(toggle);
    window.show();
    // The layout gives the toggle its size as the window is shown, so the height and the track and
    // knob rectangles are read only after this wait.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_GE(toggle->height(), 44);

    QSignalSpy toggled(toggle, &QAbstractButton::toggled);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(toggled.count(), 1);
    // The spring is under way, then lands.
    EXPECT_LT(toggle->knobPosition(), 1);
    // No frame runs between the click and this advance. After 30 ms the knob must have left 0; a
    // further second must bring it to exactly 1, not merely close to it.
    scheduler.advance(std::chrono::milliseconds(30));
    EXPECT_GT(toggle->knobPosition(), 0);
    scheduler.advance(std::chrono::seconds(1));
    EXPECT_EQ(toggle->knobPosition(), 1);
    EXPECT_GT(toggle->knobRect().left(), toggle->trackRect().center().x() - 2);

    // The track's tint follows the spring: part way through, the leading end of the track (far
    // from the knob by then) is neither the off colour nor yet the on colour.
    {
        QTest::mouseClick(toggle, Qt::LeftButton); // off again, landed below
        scheduler.advance(std::chrono::seconds(1));
        const QRectF track = toggle->trackRect();
        // The probe is in widget coordinates but is used as a pixel index into the grabbed image,
        // so the two agree at a device pixel ratio of 1.
        const QPoint probe(qRound(track.left() + 5), qRound(track.top() + 2));
        const auto trackPixel = [&] { return toggle->grab().toImage().pixelColor(probe); };
        const QColor off = trackPixel();
        QTest::mouseClick(toggle, Qt::LeftButton);
        // Steps 5 ms at a time and stops at the first frame at or past the middle. The cap of 20
        // steps, 100 ms in all, ends the loop even if the knob never moves, and the range asserts
        // below then report it.
        for (int i = 0; i < 20 && toggle->knobPosition() < 0.5; ++i) scheduler.advance(std::chrono::milliseconds(5));
        const double at = toggle->knobPosition();
        const QColor mid = trackPixel();
        scheduler.advance(std::chrono::seconds(1));
        const QColor on = trackPixel();
        ASSERT_GT(at, 0.3);
        ASSERT_LT(at, 0.7);
        // Strictly between in either direction, so the check holds whether the on colour has more
        // green than the off colour or less. A middle value equal to either end fails.
        const auto between = [](int a, int m, int b) { return (a < m && m < b) || (b < m && m < a); };
        EXPECT_NE(off, on);
        EXPECT_TRUE(between(off.green(), mid.green(), on.green()))
            << qPrintable(off.name()) << " " << qPrintable(mid.name()) << " " << qPrintable(on.name());
    }

    settings.setReduceMotion(true);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->knobPosition(), 0); // jumped, no frames needed
    // Nothing may be left waiting in the scheduler: a jump that still queued a frame would show
    // the right position above and fail here.
    EXPECT_EQ(scheduler.pendingCount(), 0u);

    // Qt keeps the returned interface in its own cache, so the test must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(toggle);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::CheckBox);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Sound effects"));
    EXPECT_TRUE(accessible->state().checkable);
    EXPECT_FALSE(accessible->state().checked);
    // The same interface is asked again after the change, which shows that it reads the toggle's
    // state live and not a copy taken when it was created.
    toggle->setChecked(true);
    EXPECT_TRUE(accessible->state().checked);
}

TEST_F(Controls, ChooserRowOrColumnSelectionAndOutlines) {
    const QList<VaultChoices::Choice> choices{
        {QStringLiteral("System"), QStringLiteral("System"), QStringLiteral("circle.lefthalf.filled")},
        {QStringLiteral("Light"), QStringLiteral("Light"), QStringLiteral("sun.max")},
        {QStringLiteral("Dark"), QStringLiteral("Dark, always, whatever the desktop prefers"), QStringLiteral("moon")}};
    VaultChoices chooser(theme, QStringLiteral("Appearance"), choices);
    chooser.show(); // hidden widgets get their resize events only when shown
    chooser.setSelection(QStringLiteral("Light"));
    // The narrowest width that still holds a row: the preferred widths of the three options plus
    // the two gaps between them. The checks below sit on both sides of this limit, a row at
    // exactly this width and no row at one less.
    int ideal = 0;
    for (auto* option : chooser.options()) ideal += option->sizeHint().width();
    ideal += VaultChoices::optionSpacing * 2;

    chooser.resize(ideal, chooser.heightForWidth(ideal));
    EXPECT_TRUE(chooser.isRow());
    const int rowTop = chooser.options()[0]->y();
    for (auto* option : chooser.options()) EXPECT_EQ(option->y(), rowTop);

    chooser.resize(ideal - 1, chooser.heightForWidth(ideal - 1));
    EXPECT_FALSE(chooser.isRow());
    chooser.resize(120, chooser.heightForWidth(120));
    // Starting at -1 lets the first option sit at y 0. QRect::bottom() is the last row inside the
    // rectangle, so options may touch but not overlap: one of height 44 at y 0 has its bottom at
    // 43, and the next may start at 44.
    int previousBottom = -1;
    for (auto* option : chooser.options()) {
        EXPECT_GE(option->width(), 44);
        EXPECT_GE(option->height(), 44);
        EXPECT_GT(option->y(), previousBottom);
        previousBottom = option->geometry().bottom();
    }
    // The long label wraps and keeps its full height.
    VaultChoiceOption* longOne = chooser.options()[2];
    // The sum, 59, is the part of the option's width that the text cannot use. It has to match the
    // option's own layout, or the wrapped height worked out below belongs to another width.
    const int textWidth = longOne->width() - (10 + 16 + 6 + 6 + 11 + 10);
    // The 10000 high rectangle leaves the wrapped text room for as many lines as it needs, so its
    // measured height is limited by the width alone.
    const QRect wrapped = longOne->fontMetrics().boundingRect(QRect(0, 0, textWidth, 10000), Qt::TextWordWrap,
                                                              longOne->text());
    EXPECT_GT(wrapped.height(), longOne->fontMetrics().height()); // it does wrap
    EXPECT_GE(longOne->height(), wrapped.height());
    EXPECT_EQ(chooser.height(), chooser.heightForWidth(120));

    // Re-selecting the selected option changes nothing.
    QSignalSpy changed(&chooser, &VaultChoices::selectionChanged);
    // Option 1 is Light, selected at the start of the test. The click must leave it checked as
    // well as silent: an exclusive choice may not be switched off by clicking it again.
    chooser.options()[1]->click();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(chooser.options()[1]->isChecked());
    chooser.options()[0]->click();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(chooser.selection(), QVariant(QStringLiteral("System")));
    EXPECT_TRUE(chooser.options()[0]->isChecked());
    EXPECT_FALSE(chooser.options()[1]->isChecked());

    QAccessibleInterface* option = QAccessible::queryAccessibleInterface(chooser.options()[0]);
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(chooser.options()[1])->state().selected);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(chooser.titleLabel())->role(), QAccessible::Heading);

    EXPECT_EQ(VaultChoiceOption::outline(true), (std::pair{0.65, 0.75}));
    EXPECT_EQ(VaultChoiceOption::outline(false), (std::pair{1.0, 1.5}));
}

TEST_F(Controls, ButtonKindsFollowTheirTable) {
    using Kind = VaultButton::Kind;
    // One expected line for each kind. The raised column is not a flag in the style itself: it is
    // compared with whether the style has a metal at all, and the two metal checks after the loop
    // say which one.
    struct Row { Kind kind; int padding; bool raised; bool sinks; AdaptiveColor ring; AdaptiveColor text; };
    const Row rows[] = {
        {Kind::primary, 14, true, true, VaultPalette::actionInk(), VaultPalette::actionInk()},
        {Kind::secondary, 14, true, true, VaultPalette::focusRing(), VaultPalette::ink()},
        {Kind::quiet, 9, false, false, VaultPalette::focusRing(), VaultPalette::accent()},
        {Kind::inline_, 6, false, false, VaultPalette::focusRing(), VaultPalette::accent()},
        {Kind::danger, 14, true, true, VaultPalette::focusRing(), VaultPalette::dangerInk()},
        {Kind::onHeader, 9, false, false, VaultPalette::focusRing(), VaultPalette::ink()},
    };
    for (const Row& row : rows) {
        const auto style = VaultButton::styleFor(row.kind);
        EXPECT_EQ(style.horizontalPadding, row.padding) << int(row.kind);
        EXPECT_EQ(style.metal.has_value(), row.raised) << int(row.kind);
        EXPECT_EQ(style.sinksWhenPressed, row.sinks) << int(row.kind);
        EXPECT_EQ(style.ring, row.ring) << int(row.kind);
        EXPECT_EQ(style.text, row.text) << int(row.kind);
        // A one-letter label needs far less than 44 points, so it is the minimum target size and
        // not the text that decides the hint.
        VaultButton tiny(theme, QStringLiteral("i"), row.kind);
        EXPECT_GE(tiny.sizeHint().width(), 44);
        EXPECT_GE(tiny.sizeHint().height(), 44);
    }
    EXPECT_EQ(VaultButton::styleFor(Kind::primary).metal, VaultMetal::gold);
    EXPECT_EQ(VaultButton::styleFor(Kind::danger).metal, VaultMetal::key);
    EXPECT_DOUBLE_EQ(VaultButton::headerFillOpacity(true, true, true), 0.09);
    EXPECT_DOUBLE_EQ(VaultButton::headerFillOpacity(false, false, true), 0.18);
    EXPECT_DOUBLE_EQ(VaultButton::headerFillOpacity(false, false, false), 0);

    // Pressed, a primary sinks 1 pt; disabled it neither sinks nor lifts, at 0.45.
    VaultButton primary(theme, QStringLiteral("Save"), Kind::primary);
    primary.resize(120, 44);
    hover(&primary, QEvent::HoverEnter);
    EXPECT_TRUE(primary.liftedLook());
    // QAbstractButton::setDown changes the state without emitting pressed(), so the signal is sent
    // by hand on the next line for whatever listens to it.
    primary.setDown(true);
    emit primary.pressed();
    scheduler.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(primary.labelOffset(), 1);
    // Disabled while still held down: the pressed and hovered looks must both give way although
    // neither a release nor a hover leave has arrived.
    primary.setEnabled(false);
    scheduler.advance(std::chrono::milliseconds(200));
    EXPECT_FALSE(primary.pressedLook());
    EXPECT_FALSE(primary.liftedLook());
    EXPECT_EQ(primary.labelOffset(), 0);
    EXPECT_DOUBLE_EQ(primary.drawOpacity(), 0.45);
    // 0.45 of 255 is 114.75, cut to 114; the extra 1 allows for rounding when the layers are
    // blended, so no pixel may exceed 115.
    EXPECT_LE(maxAlpha(render(primary, 1)), int(0.45 * 255) + 1);

    // Under reduce motion a pressed secondary changes its finish but does not move.
    settings.setReduceMotion(true);
    VaultButton secondary(theme, QStringLiteral("Cancel"), Kind::secondary);
    secondary.resize(120, 44);
    // Kept as the reference for the comparison at the end. With the label offset still 0, a
    // difference between the two images has to come from the finish.
    const QImage rest = render(secondary, 1);
    secondary.setDown(true);
    emit secondary.pressed();
    EXPECT_EQ(secondary.labelOffset(), 0);
    EXPECT_NE(render(secondary, 1), rest);
}

TEST_F(Controls, QuietButtonFillFadesInOnHoverOrAppearsAtOnceUnderReduceMotion) {
    // A new button is made on each pass after the setting is in place, so no animation state is
    // carried from one pass to the other.
    for (bool reduced : {false, true}) {
        settings.setReduceMotion(reduced);
        VaultButton quiet(theme, QStringLiteral("Options"), VaultButton::Kind::quiet);
        quiet.resize(120, 44);
        // Renders the button anew at each call, so every use below sees the fill as it is at that
        // moment of virtual time.
        const auto corner = [&] { return render(quiet, 1).pixelColor(6, 22); }; // clear of the text
        EXPECT_EQ(corner().alpha(), 0); // nothing at rest
        hover(&quiet, QEvent::HoverEnter);
        const QColor selection = VaultPalette::selection().resolve(true);
        if (!reduced) {
            EXPECT_LT(corner().alpha(), 255);
            scheduler.advance(std::chrono::milliseconds(70));
            EXPECT_GT(corner().alpha(), 0);
            EXPECT_LT(corner().alpha(), 255);
            // With the 70 ms above this makes 170 ms, by which the fade must be complete. The
            // reduced pass skips the whole block and reaches the comparison with no time gone by,
            // which is what proves that its fill appears at once.
            scheduler.advance(std::chrono::milliseconds(100));
        }
        EXPECT_EQ(corner(), selection);
        hover(&quiet, QEvent::HoverLeave);
        scheduler.advance(std::chrono::milliseconds(200));
        EXPECT_EQ(corner().alpha(), 0);
    }
}

TEST_F(Controls, KeyButtonAndArtResponseTables) {
    using K = KeyButton::Effects;
    // The arguments are reduce motion, pressed and hovered, in that order; the later checks on the
    // live button confirm it. Among the results the second value is the rotation and the third the
    // scale, and reduce motion holds these at 0 and 1 while the first value still answers a press.
    EXPECT_EQ(KeyButton::effects(false, true, true), (K{0.045, 7, 0.95})); // pressed wins
    EXPECT_EQ(KeyButton::effects(false, false, true), (K{0.045, -4, 1.04}));
    EXPECT_EQ(KeyButton::effects(false, false, false), (K{0, 0, 1}));
    EXPECT_EQ(KeyButton::effects(true, true, false), (K{0.045, 0, 1}));
    EXPECT_EQ(KeyButton::effects(true, false, false), (K{0, 0, 1}));
    using A = ArtResponse::Effects;
    // The first argument says whether the art turns; reduce motion, pressed and hovered follow.
    // Without the turn a press still shrinks the art to 0.93, but under reduce motion the scale
    // stays at 1 too.
    EXPECT_EQ(ArtResponse::effects(true, false, true, true), (A{-0.13, 9, 0.93}));
    EXPECT_EQ(ArtResponse::effects(true, false, false, true), (A{0.055, -4, 1.03}));
    EXPECT_EQ(ArtResponse::effects(false, false, true, false), (A{-0.13, 0, 0.93})); // no key turn
    EXPECT_EQ(ArtResponse::effects(true, true, true, false), (A{-0.13, 0, 1}));

    // The tile turns and shrinks while pressed, then comes back.
    KeyTile tile(theme, 64);
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(32, 32));
    // 50 ms lands inside the turn, hence the strict bounds of 0 and 9; the next 200 ms must
    // complete it to the exact values of the table.
    scheduler.advance(std::chrono::milliseconds(50));
    EXPECT_GT(tile.response().current().rotation, 0);
    EXPECT_LT(tile.response().current().rotation, 9);
    scheduler.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(tile.response().current(), (A{-0.13, 9, 0.93}));
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(32, 32));
    scheduler.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(tile.response().current(), (A{0, 0, 1}));
    settings.setReduceMotion(true);
    QTest::mousePress(&tile, Qt::LeftButton, {}, QPoint(32, 32));
    // Read straight after the press with no advance: under reduce motion the response takes its
    // final value at once.
    EXPECT_EQ(tile.response().current(), (A{-0.13, 0, 1}));
    QTest::mouseRelease(&tile, Qt::LeftButton, {}, QPoint(32, 32));
    // The key button below shares these settings and is checked part way through its motion, so
    // reduce motion has to be off again.
    settings.setReduceMotion(false);

    // The key button moves the same way through its own table, and draws what it shows.
    KeyButton button(theme, [](QPainter& p, const QRectF& r) { p.fillRect(r, Qt::white); });
    button.resize(44, 44);
    hover(&button, QEvent::HoverEnter);
    scheduler.advance(std::chrono::milliseconds(50));
    EXPECT_LT(button.current().rotation, 0);
    EXPECT_GT(button.current().rotation, -4);
    scheduler.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(button.current(), KeyButton::effects(false, false, true));
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(22, 22));
    scheduler.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(button.current(), KeyButton::effects(false, true, true));
    // Turned by 7 degrees about its centre: the unturned corner is left uncovered.
    const QImage shown = render(button, 1);
    // The button's drawing callback fills its whole rectangle with white, so alpha alone tells
    // covered from uncovered. The press also scales the 44 point square by 0.95, to 41.8, which
    // draws the edges in a little further.
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(22, 22)), 255);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(22, 22));
    hover(&button, QEvent::HoverLeave);
    scheduler.advance(std::chrono::milliseconds(200));
    EXPECT_EQ(button.current(), (A{0, 0, 1}));
}

TEST_F(Controls, GlyphPressureFollowsTheButtonAroundIt) {
    VaultPressButton button(theme, QStringLiteral("Generate"), false);
    // The last three arguments are the glyph's turn, rise and slide at full pressure: 20, -2 and 3
    // come back below as a rotation of 20 and a displacement of (3, -2).
    auto* glyph = new VaultGlyph(theme, QStringLiteral("dice"), 20, -2, 3);
    button.setGlyph(glyph);
    button.resize(160, 44);
    // The same glyph with no button around it has nothing to take pressure from and stays at 0.
    VaultGlyph loose(theme, QStringLiteral("dice"), 20, -2, 3);
    EXPECT_EQ(loose.pressure(), 0);

    EXPECT_EQ(button.glyphPressure(), 0);
    hover(&button, QEvent::HoverEnter);
    // Pressure is a target, not an animated value: it is right immediately after the hover,
    // without an advance. Only the rotation and displacement derived from it need the 250 ms given
    // below.
    EXPECT_DOUBLE_EQ(button.glyphPressure(), 0.58);
    EXPECT_DOUBLE_EQ(glyph->pressure(), 0.58);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(80, 22));
    EXPECT_DOUBLE_EQ(button.glyphPressure(), 1);
    scheduler.advance(std::chrono::milliseconds(250));
    EXPECT_DOUBLE_EQ(glyph->rotation(), 20);
    EXPECT_EQ(glyph->displacement(), QPointF(3, -2));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 22));
    hover(&button, QEvent::HoverLeave);
    EXPECT_EQ(button.glyphPressure(), 0);
    scheduler.advance(std::chrono::milliseconds(250));
    EXPECT_EQ(glyph->rotation(), 0);

    settings.setReduceMotion(true);
    // The pressure still rises under reduce motion; it is the glyph that ignores it and keeps its
    // rotation and displacement at zero.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(80, 22));
    EXPECT_EQ(glyph->rotation(), 0);
    EXPECT_EQ(glyph->displacement(), QPointF(0, 0));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 22));
    EXPECT_DOUBLE_EQ(VaultPressButton::pressure(true, true), 1);
    EXPECT_DOUBLE_EQ(VaultPressButton::pressure(false, true), 0.58);
    EXPECT_DOUBLE_EQ(VaultPressButton::pressure(false, false), 0);
}

TEST_F(Controls, GlyphSinksWithTheLabelOfAPressedProminentButton) {
    // The whole label (glyph and text) moves down 1 pt while a prominent button is pressed;
    // under reduce motion nothing moves. A still glyph (no turn, rise or slide) shows only that.
    const auto firstInkedRow = [](const QImage& image) {
        // Scans downwards and returns the first row holding any pixel that is not fully
        // transparent. An empty image gives -1, which the assert on the rest position turns into a
        // failure; otherwise two empty images could agree with each other.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0) return y;
            }
        }
        return -1;
    };
    for (bool reduced : {false, true}) {
        settings.setReduceMotion(reduced);
        VaultPressButton button(theme, QStringLiteral("Generate"), true);
        auto* glyph = new VaultGlyph(theme, QStringLiteral("dice"));
        button.setGlyph(glyph);
        button.resize(160, 44);
        // The glyph is rendered by itself, not the button, so the button's text and face cannot
        // affect the row that is found.
        const int rest = firstInkedRow(render(*glyph, 1));
        ASSERT_GE(rest, 0);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(80, 22));
        scheduler.advance(std::chrono::milliseconds(250));
        EXPECT_EQ(button.textOffset(), reduced ? 0 : 1);
        EXPECT_EQ(firstInkedRow(render(*glyph, 1)), rest + (reduced ? 0 : 1)) << reduced;
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(80, 22));
        scheduler.advance(std::chrono::milliseconds(250));
        // Checked on both passes: releasing must bring the ink back to the row it started from.
        EXPECT_EQ(firstInkedRow(render(*glyph, 1)), rest);
    }
}

TEST_F(Controls, ProminentLightLineFallsUnderTheGlyphToo) {
    // A prominent label carries a sharp light line 1 pt below all of its content; a quiet one
    // none. The same still glyph therefore reaches one row lower in a prominent button.
    const auto lastInkedRow = [](const QImage& image) {
        // Scans upwards from the bottom edge, so the first hit is the lowest row with ink, or -1
        // if there is none.
        for (int y = image.height() - 1; y >= 0; --y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 0) return y;
            }
        }
        return -1;
    };
    // Indexed by the loop's bool: entry 0 is the quiet button and entry 1 the prominent one.
    int last[2] = {-1, -1};
    for (bool prominent : {false, true}) {
        VaultPressButton button(theme, QStringLiteral("Generate"), prominent);
        auto* glyph = new VaultGlyph(theme, QStringLiteral("dice"));
        button.setGlyph(glyph);
        button.resize(160, 44);
        last[prominent] = lastInkedRow(render(*glyph, 1));
    }
    ASSERT_GE(last[0], 0);
    EXPECT_EQ(last[1], last[0] + 1);
}

TEST(PasswordMark, ParserAcceptsTheFormatAndRefusesMalformedText) {
    const auto shipped = PasswordMark::parse(PasswordMark::pathText());
    ASSERT_TRUE(shipped.has_value());
    EXPECT_FALSE(shipped->isEmpty());
    const QRectF bounds = shipped->boundingRect();
    // The bounds 88 and 936 enclose a square of side 848, the same square that the centring test
    // below scales from.
    EXPECT_GE(bounds.left(), 88);
    EXPECT_GE(bounds.top(), 88);
    EXPECT_LE(bounds.right(), 936);
    EXPECT_LE(bounds.bottom(), 936);

    const auto small = PasswordMark::parse(QStringLiteral("100 100 m\n200.5 100 l\n200 200 150 250 100.125 200 c\nh\n"));
    ASSERT_TRUE(small.has_value());
    // Closing adds a line only when the last point differs from the start of the subpath. Here the
    // curve ends at (100.125, 200) and the path began at (100, 100), which gives the sixth
    // element.
    ASSERT_EQ(small->elementCount(), 6); // move, line, three curve elements, closing line
    EXPECT_EQ(QPointF(small->elementAt(1)), QPointF(200.5, 100));
    // A curve takes three elements, two control points and then the end point, so with the curve
    // starting at index 2 its end is at index 4.
    EXPECT_EQ(QPointF(small->elementAt(4)), QPointF(100.125, 200));

    // Covers, among others, empty text, an unknown operator, too few or too many numbers, a line
    // with no move before it or after a close, double spaces, blank lines, signs, exponents and
    // bare decimal points. Four decimals are refused here, while the three of 100.125 above are
    // accepted.
    const char* bad[] = {"", "\n", "1 2 x", "1 2 l", "1.2345 2 m", "1 2 3 m", "a b m", "1  2 m", "+1 2 m",
                         "1e3 2 m", "1 2 m\nh\n3 4 l", "1 2 m\n1 2 3 4 5 c", "1 2 m\n1 h", "1 2 m\n\n3 4 l",
                         "1. 2 m", ".5 2 m"};
    for (const char* text : bad) EXPECT_FALSE(PasswordMark::parse(QString::fromLatin1(text)).has_value()) << text;
}

TEST(PasswordMark, CenteredFitsTheLargestCentredSquare) {
    // The mark spans x 176..848 and y 110..920 of its design square. Expected edges computed with
    // python3: 30 + 40 (x - 88) / 848 and 40 - 40 (936 - y) / 848.
    const QRectF box = PasswordMark::centered(QRectF(0, 0, 100, 40)).boundingRect();
    // The 100 by 40 frame holds a square of side 40 from x 30 to x 70. The left edge is then 30 +
    // 40 * 88 / 848 = 34.15, and the top edge 40 - 40 * 826 / 848 = 1.04.
    EXPECT_NEAR(box.left(), 34.15094339622642, 0.01);
    EXPECT_NEAR(box.right(), 65.84905660377359, 0.01);
    EXPECT_NEAR(box.top(), 1.0377358490566024, 0.01);
    EXPECT_NEAR(box.bottom(), 39.24528301886792, 0.01);
    // With the odd-even rule an area enclosed by two outlines stays empty whichever way they run,
    // so holes in the mark do not depend on the direction of its contours.
    EXPECT_EQ(PasswordMark::path().fillRule(), Qt::OddEvenFill);
    EXPECT_EQ(KeyMark().path(QRectF(0, 0, 100, 40)), PasswordMark::centered(QRectF(0, 0, 100, 40)));
}

TEST(PasswordIconTile, DrawsCentredNothingWithoutArtAndRimFadesWithItsHost) {
    ASSERT_NE(PasswordIconTile::page(), nullptr);
    // The host's opacity is set on the painter before the tile is painted, so the tile has to
    // multiply its own opacities into it and not replace it. The painter is ended before the image
    // it draws on is returned.
    const auto paintInto = [](QSvgRenderer* page, double hostOpacity) {
        QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setOpacity(hostOpacity);
        PasswordIconTile::paint(painter, QRectF(0, 0, 200, 100), page);
        painter.end();
        return image;
    };
    const QImage full = paintInto(PasswordIconTile::page(), 1);
    // A 200 by 100 frame holds a centred square of side 100, from x 50 to x 150, so pixels 49 and
    // 151 lie just outside it.
    EXPECT_EQ(qAlpha(full.pixel(49, 50)), 0); // the square starts at x = 50
    EXPECT_EQ(qAlpha(full.pixel(151, 50)), 0);
    EXPECT_EQ(qAlpha(full.pixel(100, 50)), 255);
    EXPECT_GT(qAlpha(full.pixel(51, 50)), 0);

    EXPECT_EQ(maxAlpha(paintInto(nullptr, 1)), 0); // no page: no rim either
    EXPECT_EQ(PasswordIconTile::loadPage(QStringLiteral(":/art/absent.svg")), nullptr);
    // 0.3 of 255 is cut to 76, and 1 is allowed for rounding. A rim layer that set its opacity
    // outright would go over this limit.
    EXPECT_LE(maxAlpha(paintInto(PasswordIconTile::page(), 0.3)), int(0.3 * 255) + 1);

    // The contour's straight edges run from 282 to 742 at inset 0.
    const QPainterPath contour = PasswordIconTile::contour(0);
    EXPECT_TRUE(contour.contains(QPointF(512, 0.5)));
    EXPECT_EQ(contour.boundingRect(), QRectF(0, 0, 1024, 1024));
    EXPECT_EQ(QPointF(contour.elementAt(0)), QPointF(0, 282));
    EXPECT_EQ(PasswordIconTile::rimLayers().size(), 7u);
    // An inset of 24 comes off both sides: 1024 - 2 * 24 = 976.
    EXPECT_EQ(PasswordIconTile::contour(24).boundingRect(), QRectF(24, 24, 976, 976));

    const QIcon icon = PasswordIconTile::icon();
    for (int side : {16, 48, 256}) {
        // QIcon::pixmap may give back a smaller image than it was asked for, so the size is
        // checked as well as the ink in the centre.
        const QImage image = icon.pixmap(side, side).toImage();
        EXPECT_EQ(image.size(), QSize(side, side));
        EXPECT_GT(qAlpha(image.pixel(side / 2, side / 2)), 200) << side;
    }
}

TEST_F(Controls, RowsKeepTheirSpacingOnBothSidesOfTheirFlexibleSpace) {
    // Label, flexible space of at least 8, then the track or trailing view, in a row of spacing
    // 12: at least 12 + 8 + 12 = 32 between them however narrow the row gets.
    const int gap = 12 + 8 + 12;
    VaultToggle toggle(theme, QStringLiteral("Play a sound for every key stroke in every window"));
    // The full width is the label, the smallest gap of 32 and 46 for the track. At the 180 points
    // set next, the long label has to give way while the gap stays whole.
    EXPECT_EQ(toggle.sizeHint().width(),
              toggle.fontMetrics().horizontalAdvance(toggle.text()) + gap + 46);
    toggle.resize(180, 44);
    const QImage image = render(toggle, 1);
    const int trackLeft = qRound(toggle.trackRect().left());
    int inked = 0;
    // The track's lit lip may spill half a point to its left, hence up to trackLeft - 1.
    for (int x = trackLeft - gap; x < trackLeft - 1; ++x) {
        for (int y = 0; y < image.height(); ++y) inked += qAlpha(image.pixel(x, y)) > 0;
    }
    EXPECT_EQ(inked, 0); // the label stops 32 before the track
    // Counts the ink where the label belongs. Without it, a toggle that drew no label at all would
    // pass the empty-gap check above.
    int labelInk = 0;
    for (int x = 0; x < trackLeft - gap; ++x) {
        for (int y = 0; y < image.height(); ++y) labelInk += qAlpha(image.pixel(x, y)) > 0;
    }
    EXPECT_GT(labelInk, 0);

    for (bool withTrailing : {true, false}) {
        QWidget* trailing = withTrailing ? new QLabel(QStringLiteral("Done")) : nullptr;
        HeaderBand band(theme, QStringLiteral("Import logins from another password manager"), trailing);
        // The band is tested at its narrowest permitted width, with the height that goes with it,
        // since that is where the gap is under the most pressure.
        band.resize(band.minimumSizeHint().width(), band.heightForWidth(band.minimumSizeHint().width()));
        band.show();
        // Lets pending layout work run, so the geometries read below are the laid-out ones.
        QCoreApplication::processEvents();
        const QRect title = band.titleLabel()->geometry();
        // Without a trailing view the row ends 20 inside the band's right edge, and only one
        // spacing and the flexible space, 12 + 8 = 20, separate the title from that end.
        const int end = withTrailing ? trailing->geometry().left() : band.width() - 20;
        // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge
        // where the title ends.
        EXPECT_GE(end - (title.right() + 1), withTrailing ? gap : 12 + 8) << withTrailing;
    }
}

TEST_F(Controls, RuleIsOneDevicePixelOrOneOpaquePoint) {
    Rule rule(theme);
    rule.resize(40, 1);
    EXPECT_EQ(rule.height(), 1);
    // Returns the alpha of every pixel row in column 20, from top to bottom. The rule is 1 point
    // high, so a render at scale 2 gives two values and one at scale 1 gives a single value.
    const auto rows = [&](const QImage& image) {
        QList<int> alphas;
        for (int y = 0; y < image.height(); ++y) alphas << qAlpha(image.pixel(20, y));
        return alphas;
    };
    // 0.58 of 255 = 147.9
    EXPECT_EQ(rows(render(rule, 2)), (QList<int>{148, 0}));
    EXPECT_EQ(rows(render(rule, 1)), (QList<int>{148}));
    // Increased contrast changes both the strength and the thickness: the line becomes opaque and
    // fills the whole point, so at scale 2 both rows are 255 where the second was empty before.
    settings.setIncreasedContrast(true);
    EXPECT_EQ(rows(render(rule, 2)), (QList<int>{255, 255}));
    const QColor line = render(rule, 2).pixelColor(20, 0);
    EXPECT_EQ(line, VaultPalette::line().resolve(true));
}

TEST_F(Controls, PaneArrivesOnceOrIsSimplyThereUnderReduceMotion) {
    for (bool reduced : {false, true}) {
        // Set before the pane is made and shown, because the arrival is decided by the time these
        // checks run: the reduced pass expects the content in place with no effect, and no time is
        // advanced for it.
        settings.setReduceMotion(reduced);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* content = new QLabel(QStringLiteral("Pane"));
        auto* pane = new PaneArrival(theme, content);
        layout->addWidget(pane);
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        if (reduced) {
            EXPECT_EQ(content->y(), 0);
            EXPECT_EQ(content->graphicsEffect(), nullptr);
            continue;
        }
        // No virtual time has passed since the window was shown, so this is the first state of the
        // arrival: 6 points low and fully transparent.
        EXPECT_EQ(content->y(), 6);
        auto* fade = qobject_cast<QGraphicsOpacityEffect*>(content->graphicsEffect());
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(fade->opacity(), 0);
        // By the end of this advance the effect must be gone from the content, not just at opacity
        // 1. The fade pointer taken above must not be used from here on.
        scheduler.advance(std::chrono::milliseconds(300));
        EXPECT_EQ(content->y(), 0);
        EXPECT_EQ(content->graphicsEffect(), nullptr);
        // Shown again later: no second arrival.
        pane->hide();
        pane->show();
        EXPECT_EQ(content->y(), 0);
        EXPECT_EQ(content->graphicsEffect(), nullptr);
    }
}

TEST(Symbols, UnknownNamesDrawNothingAndKnownOnesStayInTheirBox) {
    EXPECT_TRUE(Symbols::path(QStringLiteral("no.such.symbol"), QRectF(0, 0, 24, 24)).isEmpty());
    for (const char* name : {"checkmark", "chevron.left", "chevron.right", "lock", "eye", "globe", "key", "touchid",
                             "dice"}) {
        EXPECT_TRUE(Symbols::contains(QString::fromLatin1(name))) << name;
    }
    const QRectF box(10, 20, 48, 32);
    for (const QString& name : Symbols::names()) {
        const QPainterPath path = Symbols::path(name, box);
        EXPECT_FALSE(path.isEmpty()) << name.toStdString();
        // The symbol is fitted to the largest square centred in the 48 by 32 box: side 32,
        // starting at x 10 + (48 - 32) / 2 = 18. Half a point is allowed on every side.
        EXPECT_TRUE(QRectF(18, 20, 32, 32).adjusted(-0.5, -0.5, 0.5, 0.5).contains(path.boundingRect()))
            << name.toStdString();
    }
}

namespace {
// Stands in for the player and keeps the arguments of each configure call in order, so a test can
// read the latest decision with last() and count the greetings apart from it.
struct RecordingSink : AudioFeedbackSink {
    struct Call { bool active, effects, music; };
    QList<Call> configured;
    int greetings = 0;
    void configure(bool active, bool effects, bool music) override { configured.append({active, effects, music}); }
    void greet() override { ++greetings; }
};
} // namespace

TEST(Preferences, UpdateAudioFollowsVisibilityActivityAndSettings) {
    QTemporaryDir dir;
    // The store lives in the temporary directory, so the test neither reads nor changes the user's
    // own settings.
    UserDefaults defaults(dir.filePath("settings.json"), Clock::system());
    DesktopSettings settings{DesktopSettings::Values{}};
    MotionTime motion{Clock::system(), Scheduler::system()};
    Theme theme(settings, motion);
    RecordingSink sink;
    Preferences preferences(theme, sink, defaults);
    const AudioPreferences both{true, true};

    // The offscreen desktop never takes activity away again, so this one case asks a probe.
    preferences.setApplicationActiveProbe([] { return false; });
    preferences.updateAudio(true, both);
    // A null probe hands the question back to the application's real state, which the window
    // checks below rely on.
    preferences.setApplicationActiveProbe(nullptr);
    // Stops the test if nothing was recorded, since last() must not be called on an empty list. It
    // also pins one updateAudio call to one configure call.
    ASSERT_EQ(sink.configured.size(), 1);
    EXPECT_FALSE(sink.configured.last().active); // visible but the application is not active
    EXPECT_EQ(sink.greetings, 0);

    QWidget vault;
    // The object name is what identifies the vault window to Preferences; renaming this same
    // window further down makes it count as absent.
    vault.setObjectName(Preferences::vaultWindowID);
    vault.show();
    vault.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vault));
    ASSERT_EQ(QGuiApplication::applicationState(), Qt::ApplicationActive);
    EXPECT_TRUE(Preferences::vaultWindowVisible());

    // With no visibility given, Preferences looks for the vault window itself. This is the first
    // call that is both active and has effects on, and so the first to greet.
    preferences.updateAudio(std::nullopt, AudioPreferences{true, false});
    EXPECT_TRUE(sink.configured.last().active);
    EXPECT_TRUE(sink.configured.last().effects);
    EXPECT_FALSE(sink.configured.last().music);
    EXPECT_EQ(sink.greetings, 1);
    preferences.updateAudio(std::nullopt, AudioPreferences{false, true});
    EXPECT_TRUE(sink.configured.last().active);
    EXPECT_FALSE(sink.configured.last().effects);
    EXPECT_EQ(sink.greetings, 1); // offered once per run

    preferences.updateAudio(false, both); // explicit false silences even while active
    EXPECT_FALSE(sink.configured.last().active);

    // A minimised QWidget still reports isVisible() as true, so the visibility rule has to look at
    // the minimised state as well.
    vault.showMinimized();
    ASSERT_TRUE(test::waitUntil([&] { return vault.isMinimized(); }));
    EXPECT_FALSE(Preferences::vaultWindowVisible());
    vault.setObjectName(QStringLiteral("elsewhere"));
    vault.showNormal();
    EXPECT_FALSE(Preferences::vaultWindowVisible()); // no window carries the identifier
    preferences.updateAudio(std::nullopt, both);
    EXPECT_FALSE(sink.configured.last().active);

    // The stored settings, read from the store it was given: absent reads as off.
    EXPECT_EQ(AudioPreferences::read(defaults), (AudioPreferences{false, false}));
    // From here on activity comes from a fixed answer, so the remaining checks depend on the
    // stored settings and not on which window has the focus.
    preferences.setApplicationActiveProbe([] { return true; });
    // Without explicit audio preferences the call reads them from the store, where nothing has
    // been written yet, so effects are off.
    preferences.updateAudio(true);
    EXPECT_FALSE(sink.configured.last().effects);
    defaults.setValue(QStringLiteral("vaultEffects"), true);
    EXPECT_EQ(AudioPreferences::read(defaults), (AudioPreferences{true, false}));
    // The written value is taken up by a new call: the same arguments as before now turn the
    // effects on, while music, still absent from the store, stays off.
    preferences.updateAudio(true);
    EXPECT_TRUE(sink.configured.last().effects);
    EXPECT_FALSE(sink.configured.last().music);

    QSignalSpy open(&preferences, &Preferences::openSettings);
    preferences.postOpenSettings();
    EXPECT_EQ(open.count(), 1);
    EXPECT_EQ(Preferences::openSettingsName, QStringLiteral("passwordOpenSettings"));
}

// The program's form: the preferences the start-up makes tell the process's own player.
TEST(Preferences, TheProcessPlayerIsTheOneTold) {
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("settings.json"), Clock::system());
    DesktopSettings settings{DesktopSettings::Values{}};
    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    // Sends the output to a file in the temporary directory. The sound services come before the
    // design services because the latter are handed their feedback object and must not outlive it.
    SoundServices sound(defaults, clock, scheduler, AudioOut::Target::capture(dir.filePath("capture.wav")));
    DesignServices design(settings, defaults, sound.feedback(), clock, scheduler);
    design.preferences().setApplicationActiveProbe([] { return true; });
    design.preferences().updateAudio(true, AudioPreferences{true, false});
    EXPECT_TRUE(sound.feedback().effectsEnabled());
    EXPECT_FALSE(sound.feedback().musicEnabled());
    // Both preferences are on, yet both must read as off: being inactive outweighs the settings.
    design.preferences().updateAudio(false, AudioPreferences{true, true});
    EXPECT_FALSE(sound.feedback().effectsEnabled());
    EXPECT_FALSE(sound.feedback().musicEnabled());
    // Applying an appearance changes the program's theme, and the application's palette with it.
    design.preferences().applyAppearance(VaultAppearance::dark);
    EXPECT_TRUE(design.theme().isDark());
    // The palette belongs to the whole process, so this shows the change reaching the application
    // and not just the theme object.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x08, 0x27, 0x1A));
}
