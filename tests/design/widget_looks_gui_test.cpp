// The real widgets' looks, probed in their pixels: shadows outside the face, focus rings clear
// of content, wrapped chooser texts inside the rim, right-to-left mirroring, disabled looks and
// the contrast of the off switch and the field placeholder.
#include "design/app_icon.h"
#include "design/key_tile.h"
#include "platform/desktop_settings.h"
#include "design/lit_panel.h"
#include "design/vault_button.h"
#include "design/password_icon_tile.h"
#include "design/text_line.h"
#include "design/theme.h"
#include "design/vault_choices.h"
#include "design/vault_field.h"
#include "design/vault_finishes.h"
#include "design/vault_overflow.h"
#include "design/vault_panel.h"
#include "design/vault_press_button.h"
#include "design/vault_toggle.h"
#include "design/vault_type.h"
#include "support/design_scopes.h"
#include "support/virtual_time.h"
#include "support/widget_pixels.h"

#include <QAccessible>
#include <QApplication>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

using namespace kv;
using test::maxAlpha;
using test::render;

namespace {

// WCAG 2 relative luminance and contrast ratio of opaque sRGB colours.
double luminance(const QColor& c) {
    const auto lin = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// A colour of the given opacity laid over an opaque one.
QColor over(const QColor& top, const QColor& ground) {
    const double a = top.alphaF();
    return QColor::fromRgbF(float(top.redF() * a + ground.redF() * (1 - a)), float(top.greenF() * a + ground.greenF() * (1 - a)),
                            float(top.blueF() * a + ground.blueF() * (1 - a)));
}

int distance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

class WidgetLooks : public ::testing::Test {
protected:
    void SetUp() override {
        applicationTheme.emplace(theme);
    }
    void TearDown() override {
        // What the test program had set before comes back, for the tests that run after this one.
        applicationTheme.reset();
    }
    void hover(QWidget* widget, QEvent::Type type) {
        QHoverEvent event(type, QPointF(5, 5), QPointF(5, 5), QPointF(-1, -1));
        QCoreApplication::sendEvent(widget, &event);
        scheduler.advance(std::chrono::seconds(1));
    }
    void setScheme(bool dark) {
        settings.setColorScheme(dark ? DesktopSettings::ColorScheme::Dark : DesktopSettings::ColorScheme::Light);
    }

    DesktopSettings settings{DesktopSettings::Values{DesktopSettings::ColorScheme::Dark, false, false}};
    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    MotionTime motion{clock, scheduler};
    Theme theme{settings, motion};
    std::optional<test::ApplicationThemeScope> applicationTheme;
};

// A window on the backdrop holding one widget at a known place.
struct Stage {
    VaultBackdrop window;
    QWidget* widget;
    Stage(const Theme& theme, QWidget* w, const QRect& geometry, QSize size = QSize(240, 160))
        : window(theme), widget(w) {
        window.resize(size);
        w->setParent(&window);
        w->setGeometry(geometry);
        w->show();
        window.show();
    }
    // The window as drawn, and as drawn without the widget (the bare backdrop).
    QImage with(double scale) { return render(window, scale); }
    QImage without(double scale) {
        widget->hide();
        QImage image = render(window, scale);
        widget->show();
        return image;
    }
};

} // namespace

TEST_F(WidgetLooks, RaisedWidgetsCastTheirShadowsOutsideTheFace) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
        QSize size;
    };
    const Case cases[] = {
        {"primary", [this] { return new VaultButton(theme, QStringLiteral("Save"), VaultButton::Kind::primary); }, {120, 44}},
        {"secondary", [this] { return new VaultButton(theme, QStringLiteral("Save"), VaultButton::Kind::secondary); }, {120, 44}},
        {"danger", [this] { return new VaultButton(theme, QStringLiteral("Delete"), VaultButton::Kind::danger); }, {120, 44}},
        {"prominent", [this] { return new VaultPressButton(theme, QStringLiteral("Unlock"), true); }, {120, 44}},
        {"option", [this] { return new VaultChoiceOption(theme, 1, QStringLiteral("Light"), QStringLiteral("sun.max")); }, {100, 44}},
        {"panel", [this] { return new VaultPanel(theme); }, {160, 90}},
        {"lit panel", [this] { return new LitPanel(theme); }, {160, 90}},
    };
    for (bool dark : {true, false}) {
        setScheme(dark);
        for (const Case& c : cases) {
            Stage stage(theme, c.make(), QRect(QPoint(40, 20), c.size));
            const double scale = 2;
            const QImage with = stage.with(scale);
            const QImage bare = stage.without(scale);
            // 2 pt below the face's foot, under its middle: darker than the backdrop there.
            const QPoint below(int((40 + c.size.width() / 2) * scale), int((20 + c.size.height() + 2) * scale));
            EXPECT_LT(luminance(with.pixelColor(below)), luminance(bare.pixelColor(below)))
                << c.name << (dark ? " dark" : " light");
            // The widget itself still measures the face only.
            EXPECT_EQ(stage.widget->size(), c.size) << c.name;
        }
    }
}

TEST_F(WidgetLooks, HoverLiftLengthensTheShadowBelowTheButton) {
    const std::function<QAbstractButton*()> makes[] = {
        [this] { return new VaultButton(theme, QStringLiteral("Save"), VaultButton::Kind::secondary); },
        [this] { return new VaultPressButton(theme, QStringLiteral("Unlock"), true); },
    };
    for (const auto& make : makes) {
        Stage stage(theme, make(), QRect(40, 20, 120, 44));
        // 5 pt below the foot: the resting far shadow has faded out there, the lifted one not.
        const QPoint probe(2 * 100, 2 * (20 + 44 + 5));
        const QColor rest = stage.with(2).pixelColor(probe);
        hover(stage.widget, QEvent::HoverEnter);
        const QColor lifted = stage.with(2).pixelColor(probe);
        EXPECT_LT(luminance(lifted), luminance(rest)) << stage.widget->metaObject()->className();
        hover(stage.widget, QEvent::HoverLeave);
        EXPECT_EQ(stage.with(2).pixelColor(probe), rest);
    }
}

TEST_F(WidgetLooks, ShadowLayersReachPastTightContainersButTakeNoPointerAndStayOutOfAccessibility) {
    // A chooser's options sit flush with its own edges; the last option's shadow still shows
    // below the chooser, drawn under it in the window.
    const QList<VaultChoices::Choice> choices{{1, QStringLiteral("System"), QStringLiteral("circle.lefthalf.filled")},
                                              {2, QStringLiteral("Light"), QStringLiteral("sun.max")},
                                              {3, QStringLiteral("Dark"), QStringLiteral("moon")}};
    auto* chooser = new VaultChoices(theme, QStringLiteral("Appearance"), choices);
    chooser->setSelection(1);
    const int width = 90;
    Stage stage(theme, chooser, QRect(30, 20, width, chooser->heightForWidth(width)), QSize(200, 260));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage.window));
    ASSERT_FALSE(chooser->isRow());
    VaultChoiceOption* last = chooser->options().last();
    ASSERT_EQ(chooser->mapTo(&stage.window, last->geometry().bottomLeft()).y(), chooser->geometry().bottom());
    const QPoint below(2 * (30 + last->width() / 2), 2 * (chooser->geometry().bottom() + 1 + 2));
    EXPECT_LT(luminance(stage.with(2).pixelColor(below)), luminance(stage.without(2).pixelColor(below)));
    EXPECT_GT(VaultOverflow::margins(last).bottom(), 0);

    // The pointer over the shadow meets what is under it, not a layer.
    const QPoint inShadow = chooser->geometry().bottomLeft() + QPoint(10, 2);
    EXPECT_EQ(stage.window.childAt(inShadow), nullptr);
    // Assistive technologies see the window's one child, not the layers.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&stage.window);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->childCount(), 1);
    EXPECT_EQ(window->child(0)->object(), chooser);
}

TEST_F(WidgetLooks, HoverPoseOfTheIconTileIsNotCutAtItsEdge) {
    auto* tile = new KeyTile(theme, 64);
    Stage stage(theme, tile, QRect(60, 40, 64, 64), QSize(200, 160));
    // Half a point above the tile's top edge, over its middle: only the grown, turned tile
    // reaches there.
    const QPoint above(2 * 92, 2 * 40 - 1);
    const QImage rest = stage.with(2);
    QHoverEvent enter(QEvent::HoverEnter, QPointF(32, 32), QPointF(32, 32), QPointF(-1, -1));
    QCoreApplication::sendEvent(tile, &enter);
    scheduler.advance(std::chrono::seconds(1));
    const QImage hovered = stage.with(2);
    EXPECT_EQ(rest.pixel(above), stage.without(2).pixel(above));
    EXPECT_GT(distance(hovered.pixel(above), rest.pixel(above)), 8);
}

namespace {
// Pixels that differ between two renders by more than a trace.
QList<QPoint> differing(const QImage& a, const QImage& b, const QRect& within) {
    QList<QPoint> points;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (distance(a.pixel(x, y), b.pixel(x, y)) > 24) points << QPoint(x, y);
        }
    }
    return points;
}
} // namespace

TEST_F(WidgetLooks, FocusRingsStayClearOfLabelsAndGlyphs) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
        QSize size;
    };
    const Case cases[] = {
        {"switch", [this] { return new VaultToggle(theme, QStringLiteral("Wide effects")); }, {200, 44}},
        {"switch right to left",
         [this] {
             auto* toggle = new VaultToggle(theme, QStringLiteral("المؤثرات الصوتية"));
             toggle->setLayoutDirection(Qt::RightToLeft);
             return toggle;
         },
         {}},
        {"quiet press",
         [this] {
             auto* button = new VaultPressButton(theme, QStringLiteral("Generate"), false);
             button->setGlyph(new VaultGlyph(theme, QStringLiteral("dice")));
             return button;
         },
         {}},
        {"key button",
         [this] { return new KeyButton(theme, [](QPainter& p, const QRectF& r) { PasswordIconTile::paint(p, r); }); },
         {64, 64}},
    };
    for (const Case& c : cases) {
        QWidget* widget = c.make();
        const QSize size = c.size.isValid() ? c.size : widget->sizeHint();
        Stage stage(theme, widget, QRect(QPoint(30, 30), size), QSize(size.width() + 60, size.height() + 60));
        stage.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&stage.window));
        widget->clearFocus(); // the window gave it focus on arrival, not the keyboard
        const QImage bare = stage.without(2);
        const QImage plain = stage.with(2);
        widget->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(widget->hasFocus()) << c.name;
        const QImage focused = stage.with(2);

        const QRect all(QPoint(0, 0), plain.size() - QSize(1, 1));
        const QList<QPoint> ring = differing(focused, plain, all);
        EXPECT_GT(ring.size(), 40) << c.name; // a ring shows
        // The content: whatever the widget draws on the backdrop without focus.
        int overContent = 0;
        for (const QPoint& p : ring) overContent += distance(plain.pixel(p), bare.pixel(p)) > 24;
        EXPECT_EQ(overContent, 0) << c.name;
        widget->clearFocus();
    }
}

TEST_F(WidgetLooks, WrappedOptionTextEndsInsideTheRimAlsoWhenSunk) {
    for (bool selected : {false, true}) {
        VaultChoiceOption option(theme, 1, QStringLiteral("Dark, always, whatever the desktop says"), QStringLiteral("moon"));
        option.setChecked(selected);
        const int width = 130;
        option.resize(width, option.heightForWidth(width));
        scheduler.advance(std::chrono::seconds(1));
        const QImage withText = render(option, 2);
        const QString text = option.text();
        option.setText(QString());
        const QImage withoutText = render(option, 2);
        option.setText(text);
        int lowest = -1;
        for (int y = 0; y < withText.height(); ++y) {
            bool inked = false;
            for (int x = 0; x < withText.width(); ++x) inked = inked || distance(withText.pixel(x, y), withoutText.pixel(x, y)) > 24;
            if (inked) lowest = y;
        }
        ASSERT_GE(lowest, 0);
        // The text wraps (it is taller than one line) and ends clear of the rim and the 3-pt
        // focus ring inside it: at least 4 pt above the bottom edge.
        EXPECT_GT(option.height(), 44) << selected;
        EXPECT_LE(lowest, 2 * (option.height() - 4)) << selected << " lowest " << lowest << " of " << withText.height();
    }
}

// Right-to-left text wrapped at a space: every line of a paragraph, full or not, ends at the same
// edge, for labels (drawn by the application's style) and for self-drawn text alike. Measured at
// every width over a range, so that some line is always nearly full.
TEST_F(WidgetLooks, RightToLeftWrappedLinesAllEndAtTheirEdge) {
    const QString text = QString::fromUtf8("اختر مجلد المزامنة نفسه على كل جهاز، مجلدًا يبقيه برنامج المزامنة محدّثًا. "
                                           "يحتفظ المجلد المحلي بالملف المشفّر على هذا الكمبيوتر.");
    const QFont font = VaultType::body();
    // Glyphs stand off their edge by their side bearing, well under half a space.
    const double halfSpace = QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) / 2;
    const double scale = 2;
    // The first and last inked columns of each line, in points, from the widget's left.
    const auto lineEnds = [&](const QImage& image, int lines) {
        QList<std::pair<double, double>> ends;
        const int pitch = image.height() / lines;
        for (int line = 0; line < lines; ++line) {
            int first = image.width(), last = -1;
            for (int y = line * pitch; y < (line + 1) * pitch; ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qAlpha(image.pixel(x, y)) < 128) continue;
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
            }
            ends.append({first / scale, (last + 1) / scale});
        }
        return ends;
    };
    enum class Drawer { label, selfDrawn };
    struct Case {
        const char* name;
        Drawer drawer;
        Qt::Alignment alignment; // logical, as the label is given it
        bool rightEdge;          // where the lines end in the picture
    };
    const Case cases[] = {{"label, leading", Drawer::label, Qt::AlignLeading, true},
                          {"label, trailing", Drawer::label, Qt::AlignTrailing, false},
                          {"self-drawn, right", Drawer::selfDrawn, Qt::AlignRight, true},
                          {"self-drawn, left", Drawer::selfDrawn, Qt::AlignLeft, false}};
    for (const Case& c : cases) {
        for (int width = 180; width <= 300; width += 3) {
            QLabel label(text);
            label.setFont(font);
            label.setWordWrap(true);
            label.setLayoutDirection(Qt::RightToLeft);
            label.setAlignment(c.alignment | Qt::AlignTop);
            const int height = label.heightForWidth(width);
            const QFontMetrics metrics(font);
            const int lines = (height + metrics.leading()) / metrics.lineSpacing();
            ASSERT_GE(lines, 2) << width;
            QImage image;
            if (c.drawer == Drawer::label) {
                label.resize(width, height);
                image = render(label, scale);
            } else {
                image = QImage(QSize(width, height) * scale, QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(scale);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.setFont(font);
                painter.setPen(Qt::black);
                TextLine::draw(painter, QRectF(0, 0, width, height), c.alignment | Qt::AlignTop, text, Qt::TextWordWrap);
            }
            const auto ends = lineEnds(image, lines);
            for (int line = 0; line < lines; ++line) {
                const auto [first, last] = ends[line];
                // A line placed a space away from the edge, or cut by the far one, misses it.
                if (c.rightEdge) {
                    EXPECT_GE(last, width - halfSpace) << c.name << ", width " << width << ", line " << line;
                } else {
                    EXPECT_LE(first, halfSpace) << c.name << ", width " << width << ", line " << line;
                }
            }
        }
    }
}

TEST_F(WidgetLooks, SwitchChooserAndPressButtonMirrorRightToLeft) {
    // The switch: track and knob at the left, the label at the right; the track and knob are the
    // left-to-right ones mirrored.
    for (bool on : {false, true}) {
        VaultToggle ltr(theme, QStringLiteral("Sound"));
        VaultToggle rtl(theme, QStringLiteral("Sound"));
        rtl.setLayoutDirection(Qt::RightToLeft);
        for (VaultToggle* t : {&ltr, &rtl}) {
            t->setChecked(on);
            t->resize(200, 44);
        }
        EXPECT_EQ(rtl.trackRect().left(), 0);
        EXPECT_EQ(rtl.knobRect().center().x(), 200 - ltr.knobRect().center().x());
        const QImage a = render(ltr, 2);
        const QImage b = render(rtl, 2).mirrored(true, false);
        // The check mark on the knob is a glyph: placed, not mirrored. The grain under the
        // finishes is not mirrored either, hence up to 13 levels of difference.
        const QRectF check = QRectF(ltr.knobRect().center() - QPointF(5, 5), QSizeF(10, 10));
        int worst = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = a.width() - 2 * 48; x < a.width(); ++x) {
                if (on && check.contains(QPointF(x / 2.0, y / 2.0))) continue;
                worst = std::max(worst, distance(a.pixel(x, y), b.pixel(x, y)));
            }
        }
        EXPECT_LE(worst, 13) << "on " << on;
        // The label's ink is on the right, clear of the track.
        int leftInk = 0, rightInk = 0;
        const QImage r = render(rtl, 2);
        for (int y = 0; y < r.height(); ++y) {
            for (int x = 2 * 50; x < r.width(); ++x) rightInk += qAlpha(r.pixel(x, y)) > 0;
            for (int x = 2 * 47; x < 2 * 70; ++x) leftInk += qAlpha(r.pixel(x, y)) > 0;
        }
        EXPECT_GT(rightInk, 0);
        EXPECT_EQ(leftInk, 0) << "on " << on; // the row's gap between track and label
    }

    // The chooser: options run from the right, each with its icon at its right end.
    const QList<VaultChoices::Choice> choices{{1, QStringLiteral("One"), QStringLiteral("sun.max")},
                                              {2, QStringLiteral("Two"), QStringLiteral("moon")}};
    VaultChoices chooser(theme, QStringLiteral("Title"), choices);
    chooser.setLayoutDirection(Qt::RightToLeft);
    chooser.show();
    chooser.resize(400, chooser.heightForWidth(400));
    ASSERT_TRUE(chooser.isRow());
    VaultChoiceOption* first = chooser.options()[0];
    EXPECT_EQ(first->geometry().right(), 399);
    EXPECT_GT(first->x(), chooser.options()[1]->x());
    const auto iconInk = [](VaultChoiceOption& option, int from, int to) {
        const QImage image = render(option, 2);
        int ink = 0;
        for (int y = 2 * 14; y < 2 * 30; ++y) { // the icon's band, clear of rim and top edge
            for (int x = 2 * from; x < 2 * to; ++x) {
                ink += distance(image.pixel(x, y), image.pixel(2 * (option.width() / 2), 2)) > 60;
            }
        }
        return ink;
    };
    VaultChoiceOption ltrOption(theme, 1, QStringLiteral("One"), QStringLiteral("sun.max"));
    VaultChoiceOption rtlOption(theme, 1, QStringLiteral("One"), QStringLiteral("sun.max"));
    rtlOption.setLayoutDirection(Qt::RightToLeft);
    for (VaultChoiceOption* o : {&ltrOption, &rtlOption}) o->resize(120, 44);
    EXPECT_GT(iconInk(ltrOption, 10, 26), 0);
    EXPECT_EQ(iconInk(ltrOption, 120 - 26, 120 - 10), 0);
    EXPECT_EQ(iconInk(rtlOption, 10, 26), 0);
    // The icon itself is drawn, not mirrored: as many inked pixels at the other end.
    EXPECT_NEAR(iconInk(rtlOption, 120 - 26, 120 - 10), iconInk(ltrOption, 10, 26), 2);

    // The press button: glyph leading, so on the right, the text to its left.
    VaultPressButton button(theme, QStringLiteral("Generate"), false);
    auto* glyph = new VaultGlyph(theme, QStringLiteral("dice"));
    button.setGlyph(glyph);
    button.show(); // a hidden widget gets no resize events
    button.resize(button.sizeHint());
    const int ltrGlyph = glyph->x();
    EXPECT_LT(ltrGlyph, button.width() / 2);
    button.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(glyph->x(), button.width() - ltrGlyph - glyph->width());
    EXPECT_GT(glyph->x(), button.width() / 2);
    // Wider than it needs: glyph and text stay together in the middle, the text just before
    // the glyph with the row's spacing of 6.
    button.resize(button.sizeHint().width() + 80, button.height());
    const QImage image = render(button, 2);
    int textLeft = -1, textRight = -1;
    for (int x = 0; x < 2 * glyph->x(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (qAlpha(image.pixel(x, y)) > 0) {
                textRight = x;
                if (textLeft < 0) textLeft = x;
            }
        }
    }
    EXPECT_GT(textLeft, 2 * 40 - 2); // nothing in the 40 pt the wider button added on the left
    EXPECT_LE(textRight, 2 * (glyph->x() - 6) + 1);
    EXPECT_GE(textRight, 2 * (glyph->x() - 6 - 2));
}

TEST_F(WidgetLooks, DisabledControlsFade) {
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
        double opacity;
    };
    const Case cases[] = {
        {"switch", [this] { return new VaultToggle(theme, QStringLiteral("Sound effects")); }, VaultToggle::disabledOpacity},
        {"switch on",
         [this] {
             auto* t = new VaultToggle(theme, QStringLiteral("Sound effects"));
             t->setChecked(true);
             return t;
         },
         VaultToggle::disabledOpacity},
        {"option", [this] { return new VaultChoiceOption(theme, 1, QStringLiteral("Light"), QStringLiteral("sun.max")); },
         VaultChoiceOption::disabledOpacity},
        {"app icon", [] { return new AppIcon(64); }, AppIcon::disabledOpacity},
        {"key tile", [this] { return new KeyTile(theme, 64); }, AppIcon::disabledOpacity},
        {"key button",
         [this] { return new KeyButton(theme, [](QPainter& p, const QRectF& r) { PasswordIconTile::paint(p, r); }); },
         KeyButton::disabledOpacity},
    };
    EXPECT_DOUBLE_EQ(VaultToggle::disabledOpacity, 0.48);
    EXPECT_DOUBLE_EQ(VaultChoiceOption::disabledOpacity, 0.48);
    EXPECT_DOUBLE_EQ(AppIcon::disabledOpacity, 0.45);
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> widget(c.make());
        widget->resize(std::max(widget->sizeHint().width(), 64), std::max(widget->sizeHint().height(), 64));
        scheduler.advance(std::chrono::seconds(1));
        const QImage enabled = render(*widget, 2);
        widget->setEnabled(false);
        const QImage disabled = render(*widget, 2);
        EXPECT_NE(enabled, disabled) << c.name;
        EXPECT_GT(maxAlpha(enabled), int(c.opacity * 255) + 1) << c.name;
        // Faded as one group: nothing is more opaque than the disabled opacity.
        EXPECT_LE(maxAlpha(disabled), int(std::ceil(c.opacity * 255)) + 1) << c.name;
    }
    // A disabled chooser's title fades too.
    VaultChoices chooser(theme, QStringLiteral("Appearance"), {{1, QStringLiteral("One"), QStringLiteral("sun.max")}});
    chooser.setEnabled(false);
    const QColor title = chooser.titleLabel()->palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_NEAR(title.alphaF(), 0.48, 0.01);
}

TEST_F(WidgetLooks, OffSwitchTrackStandsOutFromItsSurroundingsByThreeToOne) {
    // The outline pixel along the top of the off track against the surface just above it, on
    // the backdrop and on a key panel, in both schemes, both contrasts and both scales.
    for (bool dark : {true, false}) {
        setScheme(dark);
        for (bool increased : {false, true}) {
            settings.setIncreasedContrast(increased);
            for (bool onPanel : {false, true}) {
                for (double scale : {1.0, 2.0}) {
                    std::unique_ptr<QWidget> ground(onPanel ? static_cast<QWidget*>(new VaultPanel(theme))
                                                            : static_cast<QWidget*>(new VaultBackdrop(theme)));
                    ground->resize(260, 90);
                    auto* toggle = new VaultToggle(theme, QStringLiteral("Sound effects"), ground.get());
                    toggle->setGeometry(20, 23, 220, 44);
                    const QImage image = render(*ground, scale);
                    const QRectF track = toggle->trackRect().translated(toggle->pos());
                    const int x = int((track.left() + 32) * scale); // clear of the knob at the leading end
                    const QColor edge = image.pixelColor(x, int(track.top() * scale));
                    const QColor around = image.pixelColor(x, int((track.top() - 2) * scale));
                    EXPECT_GE(contrast(edge, around), 3.0)
                        << (dark ? "dark" : "light") << (increased ? " increased" : " standard")
                        << (onPanel ? " panel" : " backdrop") << " @" << scale << " " << qPrintable(edge.name()) << " "
                        << qPrintable(around.name());
                }
            }
        }
    }
}

TEST_F(WidgetLooks, PlaceholderNeverReadsAsTypedText) {
    // The placeholder and the typed text render the same word in the same place; their most
    // intense glyph pixels must differ by 2.5:1 while the placeholder stays 4.5:1 from the well.
    for (bool dark : {true, false}) {
        setScheme(dark);
        const auto extreme = [&](bool typed) {
            VaultField field(theme);
            field.resize(200, 44);
            if (typed) field.lineEdit()->setText(QStringLiteral("Search"));
            else field.lineEdit()->setPlaceholderText(QStringLiteral("Search"));
            const QImage image = render(field, 2);
            const QColor well = image.pixelColor(image.width() - 30, image.height() / 2);
            QColor most = well;
            // Where the word is: inside the field's 12/9 pt margins.
            for (int y = 2 * 9; y < 2 * 35; ++y) {
                for (int x = 2 * 12; x < 2 * 100; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (contrast(c, well) > contrast(most, well)) most = c;
                }
            }
            return std::pair{most, well};
        };
        const auto [placeholder, well] = extreme(false);
        const auto [typed, unused] = extreme(true);
        (void)unused;
        EXPECT_GE(contrast(placeholder, typed), 2.5) << dark << " " << qPrintable(placeholder.name());
        EXPECT_GE(contrast(placeholder, well), 4.5) << dark << " " << qPrintable(placeholder.name());
        // The colour itself, laid on the plain well fill.
        const QColor flat = over(VaultField::placeholderColor(dark), VaultPalette::well().resolve(dark));
        EXPECT_GE(contrast(flat, VaultPalette::ink().resolve(dark)), 2.5) << dark;
        EXPECT_GE(contrast(flat, VaultPalette::well().resolve(dark)), 4.5) << dark;
    }
}
