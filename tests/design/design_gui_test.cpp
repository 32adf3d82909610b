// The design system's widgets and painters on an offscreen display.
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "design/design_services.h"
#include "design/lit_panel.h"
#include "design/preferences.h"
#include "design/theme.h"
#include "design/vault_button.h"
#include "design/vault_field.h"
#include "design/vault_finishes.h"
#include "design/vault_finish.h"
#include "design/vault_panel.h"
#include "design/vault_pointer.h"
#include "design/vault_type.h"
#include "support/run_task.h"
#include "support/design_scopes.h"
#include "support/virtual_time.h"

#include <QApplication>
#include <QFontInfo>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace kv;

namespace {

struct SilentSink : AudioFeedbackSink {
    void configure(bool, bool, bool) override {}
    void greet() override {}
};

// The design layer as the program's start-up makes it, over fixed desktop settings.
class DesignFixture : public ::testing::Test {
protected:
    DesktopSettings settings{DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}};
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("settings.json"), Clock::system()};
    SilentSink sink;
    DesignServices services{settings, defaults, sink, Clock::system(), Scheduler::system()};
    Theme& theme = services.theme();
};

// Counts its paints, so a test can see that a theme change repainted it.
class ProbePanel : public VaultPanel {
public:
    explicit ProbePanel(const Theme& theme) : VaultPanel(theme) {}
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        VaultPanel::paintEvent(event);
    }
};

QColor centrePixel(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

int channelDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

} // namespace

TEST_F(DesignFixture, ForcedAppearanceOverridesThePortalAndSystemFollowsIt) {
    ProbePanel probe(theme);
    probe.resize(120, 80);
    probe.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&probe));
    // The portal says light; a forced dark wins.
    QSignalSpy changed(&theme, &Theme::changed);
    services.preferences().applyAppearance(VaultAppearance::dark);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(theme.isDark());
    EXPECT_LT(centrePixel(probe).red(), 60); // keyTop/keyFoot dark: 0x16 / 0x0C
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0x08, 0x27, 0x1A));

    const int paintsBefore = probe.paints;
    services.preferences().applyAppearance(VaultAppearance::system);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(test::waitUntil([&] { return probe.paints > paintsBefore; })); // repainted on its own
    EXPECT_GT(centrePixel(probe).red(), 200); // light key metal: 0xFFFFFF to 0xE1E9E2
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), QColor(0xF6, 0xF7, 0xF2));

    // A forced light ignores a dark portal; system then follows it; no preference is light.
    services.preferences().applyAppearance(VaultAppearance::light);
    settings.setColorScheme(DesktopSettings::ColorScheme::Dark);
    EXPECT_FALSE(theme.isDark());
    services.preferences().applyAppearance(VaultAppearance::system);
    EXPECT_TRUE(theme.isDark());
    settings.setColorScheme(DesktopSettings::ColorScheme::NoPreference);
    EXPECT_FALSE(theme.isDark());
}

// Views in one process, each handed its own theme, draw by that theme alone: not by the
// application's and not by each other's, also as either theme changes.
TEST_F(DesignFixture, EachWidgetDrawsWithTheThemeItIsHanded) {
    DesktopSettings darkDesktop{DesktopSettings::Values{DesktopSettings::ColorScheme::Dark, false, false}};
    DesktopSettings lightDesktop{DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}};
    MotionTime motion{Clock::system(), Scheduler::system()};
    const Theme first{darkDesktop, motion};
    const Theme second{lightDesktop, motion};
    struct Case {
        const char* name;
        std::function<QWidget*(const Theme&)> make;
    };
    const Case cases[] = {
        {"panel", [](const Theme& t) { return new VaultPanel(t); }},
        {"button", [](const Theme& t) { return new VaultButton(t, QString(), VaultButton::Kind::secondary); }},
        {"field", [](const Theme& t) { return new VaultField(t); }},
        {"backdrop", [](const Theme& t) { return new VaultBackdrop(t); }},
    };
    struct Pair {
        const char* name;
        std::unique_ptr<QWidget> onFirst, onSecond;
    };
    std::vector<Pair> pairs;
    for (const Case& c : cases) {
        Pair pair{c.name, std::unique_ptr<QWidget>(c.make(first)), std::unique_ptr<QWidget>(c.make(second))};
        pair.onFirst->resize(120, 60);
        pair.onSecond->resize(120, 60);
        pairs.push_back(std::move(pair));
    }
    // The dark scheme's faces are deep green (every channel under 0x50), the light scheme's near
    // white (every channel over 0xD0).
    const auto isDark = [](QColor c) { return std::max({c.red(), c.green(), c.blue()}) < 0x50; };
    const auto isLight = [](QColor c) { return std::min({c.red(), c.green(), c.blue()}) > 0xD0; };
    const auto expect = [&](const char* when, bool firstDark, bool secondDark) {
        for (Pair& pair : pairs) {
            const QColor a = centrePixel(*pair.onFirst), b = centrePixel(*pair.onSecond);
            EXPECT_TRUE(firstDark ? isDark(a) : isLight(a)) << pair.name << " " << when << " " << qPrintable(a.name());
            EXPECT_TRUE(secondDark ? isDark(b) : isLight(b)) << pair.name << " " << when << " " << qPrintable(b.name());
        }
    };
    ASSERT_FALSE(theme.isDark()); // the application's theme
    expect("at first", true, false);
    services.preferences().applyAppearance(VaultAppearance::dark);
    expect("with a dark application", true, false);
    services.preferences().applyAppearance(VaultAppearance::light);
    darkDesktop.setColorScheme(DesktopSettings::ColorScheme::Light);
    lightDesktop.setColorScheme(DesktopSettings::ColorScheme::Dark);
    expect("after both themes turned", false, true);
}

TEST_F(DesignFixture, RaisedFaceCastsAShadowOnlyWhileResting) {
    for (bool soft : {true, false}) {
        for (bool pressed : {false, true}) {
            QImage image(200, 120, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter painter(&image);
                VaultFinish::paintRaised(painter, QRectF(50, 30, 100, 40), VaultShape::roundedRectangle(7),
                                         VaultMetal::key, pressed, false, VaultRaisedFace::button,
                                         DesignEnv{true, soft, false, 1});
            }
            // 3 pt below the face's foot, under its middle.
            const int below = qAlpha(image.pixel(100, 73));
            if (pressed) {
                EXPECT_EQ(below, 0) << "soft " << soft;
                // The contact shadow sits at the foot without offset: nothing 2 pt above either.
                EXPECT_EQ(qAlpha(image.pixel(100, 27)), 0) << "soft " << soft;
            } else {
                EXPECT_GT(below, 0) << "soft " << soft;
            }
        }
    }
}

TEST_F(DesignFixture, RimIsOneDevicePixelAtScaleTwoAndOnePointUnderIncreasedContrast) {
    // Paint the same face with a red rim and with no rim; the columns that differ are the rim.
    const auto rimColumns = [](bool soft) {
        const double scale = 2;
        auto params = FinishParams::raised(VaultMetal::key, false, false, VaultRaisedFace::panel,
                                           DesignEnv{false, soft, false, scale});
        params.rimOpacity = 1;
        const auto render = [&](QColor rim) {
            params.rim = rim;
            QImage image(240, 400, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::white);
            QPainter painter(&image);
            // A position off the device grid: the face snaps to whole device pixels.
            VaultFinish::paintRaised(painter, QRectF(10.3, 10, 80, 160), VaultShape::roundedRectangle(16), params,
                                     scale);
            return image;
        };
        const QImage red = render(Qt::red);
        const QImage none = render(Qt::transparent);
        const int row = int((10 + 0.8 * 160) * scale); // below the top edge's fade, clear of the corners
        int count = 0;
        int first = -1;
        for (int x = 0; x < red.width(); ++x) {
            if (channelDistance(red.pixel(x, row), none.pixel(x, row)) > 8) {
                if (first < 0) first = x;
                if (x < 60) ++count;
            }
        }
        EXPECT_EQ(first, 21); // 10.3 pt snaps to device pixel 21
        return count;
    };
    EXPECT_EQ(rimColumns(true), 1);
    EXPECT_EQ(rimColumns(false), 2);
}

TEST_F(DesignFixture, FieldTintFocusAndHeight) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new VaultField(theme);
    auto* other = new QLineEdit;
    layout->addWidget(field);
    layout->addWidget(other);
    window.resize(260, 10);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_GE(field->height(), 44);
    EXPECT_EQ(field->minimumHeight(), 44);
    EXPECT_EQ(field->lineEdit()->palette().color(QPalette::Highlight), VaultPalette::accent().resolve(false));

    // No tint: the well colour; a tint replaces it.
    const QColor plain = centrePixel(*field);
    EXPECT_LE(channelDistance(plain.rgba(), VaultPalette::well().resolve(false).rgba()), 16);
    field->setTint(AdaptiveColor{0xFFC00000, 0xFFC00000});
    const QColor tinted = centrePixel(*field);
    EXPECT_GT(tinted.red(), 170);
    EXPECT_LT(tinted.green(), 30);
    field->setTint(std::nullopt);

    // The ring: 1.5 pt inside the left edge, half way down.
    const auto ringPixel = [&] {
        const QImage image = field->grab().toImage();
        return image.pixelColor(1, image.height() / 2);
    };
    const QColor ring = VaultPalette::focusRing().resolve(false);
    other->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(field->showsFocus());
    EXPECT_GT(channelDistance(ringPixel().rgba(), ring.rgba()), 40);
    field->lineEdit()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(field->showsFocus());
    EXPECT_LE(channelDistance(ringPixel().rgba(), ring.rgba()), 16);
    other->setFocus(Qt::TabFocusReason);
    field->setExplicitlyFocused(true); // focused on request even without keyboard focus
    EXPECT_LE(channelDistance(ringPixel().rgba(), ring.rgba()), 16);
    field->setExplicitlyFocused(false);

    // Increased contrast: an opaque 1 pt rim in keyRim.
    EXPECT_DOUBLE_EQ(field->finishParams(2).rimWidth, 0.5);
    settings.setIncreasedContrast(true);
    const auto params = field->finishParams(2);
    EXPECT_DOUBLE_EQ(params.rimWidth, 1);
    EXPECT_DOUBLE_EQ(params.rimOpacity, 1);
    EXPECT_EQ(params.rim, VaultPalette::keyRim().resolve(false));
}

TEST_F(DesignFixture, KeyboardOutlineFollowsKeyboardFocusOnly) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    QWidget* first = new QWidget;
    QWidget* second = new QWidget;
    for (QWidget* w : {first, second}) {
        w->setFocusPolicy(Qt::StrongFocus);
        w->setMinimumSize(60, 44);
        trackKeyboardFocus(w);
        layout->addWidget(w);
    }
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_FALSE(hasKeyboardFocus(second)); // focus by click shows no ring
    QTest::keyClick(&window, Qt::Key_Backtab);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_TRUE(hasKeyboardFocus(first));
    EXPECT_FALSE(hasKeyboardFocus(second));
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(hasKeyboardFocus(first));
    EXPECT_FALSE(hasKeyboardFocus(second));

    // The painter draws the ring only when told the focus is the keyboard's.
    for (bool keyboard : {false, true}) {
        QImage image(60, 44, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        VaultFinish::paintKeyboardOutline(painter, image.rect(), VaultShape::roundedRectangle(8), Qt::green, keyboard);
        painter.end();
        EXPECT_EQ(image.pixelColor(1, 22) == QColor(Qt::green), keyboard);
    }
}

TEST_F(DesignFixture, PointerIsAHandOnlyWhileEnabled) {
    QWidget parent;
    QWidget& widget = *new QWidget(&parent);
    vaultPointer(&widget);
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
    widget.setEnabled(false);
    EXPECT_FALSE(widget.testAttribute(Qt::WA_SetCursor));
    widget.setEnabled(true);
    EXPECT_EQ(widget.cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(DesignFixture, LitPanelLightFollowsThePointer) {
    EXPECT_EQ(LitPanel::unitCenter({0, 0}, {200, 100}), QPointF(0, 0));
    EXPECT_EQ(LitPanel::unitCenter({200, 100}, {200, 100}), QPointF(1, 1));
    EXPECT_EQ(LitPanel::unitCenter({5, 7}, {0, 0}), QPointF(5, 7)); // divides by 1, not 0

    test::VirtualClock clock;
    test::VirtualScheduler scheduler(clock);
    MotionTime motion(clock, scheduler);
    Theme moving(settings, motion);
    LitPanel panel(moving);
    panel.resize(200, 100);
    VaultPanel plain(moving);
    plain.resize(200, 100);
    const QImage unlit = plain.grab().toImage();
    EXPECT_EQ(panel.grab().toImage(), unlit);

    const auto hover = [&](QEvent::Type type, QPointF at) {
        QHoverEvent event(type, at, at, at);
        QCoreApplication::sendEvent(&panel, &event);
    };
    hover(QEvent::HoverEnter, {0, 0});
    EXPECT_TRUE(panel.illuminated());
    EXPECT_EQ(panel.lightCenter(), QPointF(0, 0));
    hover(QEvent::HoverMove, {100, 50});
    EXPECT_EQ(panel.lightCenter(), QPointF(0.5, 0.5));
    scheduler.advance(std::chrono::milliseconds(250)); // past the 0.2 s ease-out
    EXPECT_EQ(panel.lightOpacity(), 1);
    EXPECT_NE(panel.grab().toImage(), unlit);

    // Leaving fades where it was; the point stays.
    hover(QEvent::HoverLeave, {});
    EXPECT_FALSE(panel.illuminated());
    scheduler.advance(std::chrono::milliseconds(100));
    EXPECT_GT(panel.lightOpacity(), 0);
    scheduler.advance(std::chrono::milliseconds(150));
    EXPECT_EQ(panel.lightOpacity(), 0);
    EXPECT_EQ(panel.lightCenter(), QPointF(0.5, 0.5));

    // Lit, then reduce motion turns on: gone at once, no fade.
    hover(QEvent::HoverMove, {20, 20});
    scheduler.advance(std::chrono::milliseconds(250));
    ASSERT_EQ(panel.lightOpacity(), 1);
    settings.setReduceMotion(true);
    EXPECT_FALSE(panel.illuminated());
    EXPECT_EQ(panel.lightOpacity(), 0);
    EXPECT_EQ(panel.grab().toImage(), unlit);
    // Under reduce motion the pointer is ignored and the panel stays plain.
    hover(QEvent::HoverMove, {150, 80});
    scheduler.advance(std::chrono::milliseconds(250));
    EXPECT_FALSE(panel.illuminated());
    EXPECT_EQ(panel.lightCenter(), QPointF(0.1, 0.2));
    EXPECT_EQ(panel.grab().toImage(), unlit);
}

TEST_F(DesignFixture, LitPanelFollowsThePointerOverItsContent) {
    LitPanel panel(theme);
    auto* layout = new QVBoxLayout(&panel);
    layout->setContentsMargins(20, 20, 20, 20);
    auto* content = new QLabel(QStringLiteral("Open the browser's password settings."));
    layout->addWidget(content);
    panel.resize(300, 120);
    panel.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Real pointer moves over the child label still light the panel beneath it.
    QTest::mouseMove(content, QPoint(10, 5));
    QTest::mouseMove(content, QPoint(12, 6));
    ASSERT_TRUE(test::waitUntil([&] { return panel.illuminated(); }, std::chrono::seconds(2)));
    const QPointF expected = content->mapTo(&panel, QPointF(12, 6));
    EXPECT_EQ(panel.point(), expected);
}

TEST_F(DesignFixture, EnamelRunsFromTheLeadingCornerInEitherDirection) {
    // The enamel's first stop (0x016B39, the lightest) sits at the top-leading corner: on the
    // left left-to-right and on the right right-to-left; the far side is much darker (the
    // stops 0x004628 and 0x002B16). Samples are mid-height, clear of sheens and rims; the
    // grain adds at most 13/255.
    const QSize size(200, 100);
    const auto enamel = [&](Qt::LayoutDirection direction) {
        VaultEnamel surface(theme);
        surface.setLayoutDirection(direction);
        surface.resize(size);
        return surface.grab().toImage();
    };
    const auto raisedEnamel = [&](Qt::LayoutDirection direction) {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        VaultFinish::paintRaised(painter, QRectF(QPointF(0, 0), size), VaultShape::rectangle(), VaultMetal::enamel,
                                 false, false, VaultRaisedFace::artwork, theme.env(1));
        return image;
    };
    for (const auto& paint : {std::function<QImage(Qt::LayoutDirection)>(enamel),
                              std::function<QImage(Qt::LayoutDirection)>(raisedEnamel)}) {
        const QImage ltr = paint(Qt::LeftToRight);
        const QImage rtl = paint(Qt::RightToLeft);
        const QRgb ltrLeading = ltr.pixel(4, 50);
        const QRgb ltrTrailing = ltr.pixel(195, 50);
        const QRgb rtlLeading = rtl.pixel(195, 50);
        EXPECT_GT(qGreen(ltrLeading) - qGreen(ltrTrailing), 30);
        EXPECT_LE(channelDistance(rtlLeading, ltrLeading), 16)
            << std::hex << rtlLeading << " " << ltrLeading;
    }
}

TEST(VaultType, ManropeIsRegisteredAndMissingFilesFallBack) {
    ASSERT_EQ(VaultType::family(), QStringLiteral("Manrope"));
    EXPECT_EQ(QFontInfo(VaultType::body()).family(), QStringLiteral("Manrope"));
    EXPECT_FALSE(VaultType::registerFamily({QStringLiteral(":/fonts/absent.ttf")}).has_value());
    struct Case { VaultType::Style style; int size; QFont::Weight weight; };
    for (const Case c : {Case{VaultType::Style::title, 30, QFont::Bold}, Case{VaultType::Style::heading, 19, QFont::Bold},
                         Case{VaultType::Style::body, 16, QFont::Normal}, Case{VaultType::Style::action, 15, QFont::DemiBold}}) {
        for (const auto& family : {std::optional<QString>(), std::optional<QString>(QStringLiteral("Manrope"))}) {
            const QFont font = VaultType::make(c.style, family);
            EXPECT_EQ(font.pixelSize(), c.size);
            EXPECT_EQ(font.weight(), c.weight);
        }
    }
    EXPECT_EQ(VaultType::title().family(), QStringLiteral("Manrope"));
}
