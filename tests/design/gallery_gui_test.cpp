// The gallery shows every state for real: the pointer is away for the rest state, options and
// a band's button are driven themselves, right-to-left sheets differ, no column is left empty.
// (How each widget mirrors is checked on the widgets themselves.)
#include "platform/desktop_settings.h"
#include "design/motion.h"
#include "design/theme.h"
#include "gallery_sheets.h"

#include <QApplication>
#include <gtest/gtest.h>

using namespace kv;
using gallery::State;

namespace {

class Gallery : public ::testing::Test {
protected:
    void SetUp() override { Theme::setApplicationTheme(&theme); }
    void TearDown() override { Theme::setApplicationTheme(nullptr); }

    const gallery::Component& component(const QString& name) {
        for (const gallery::Component& c : all) {
            if (c.name == name) return c;
        }
        ADD_FAILURE() << "no component " << name.toStdString();
        return all.front();
    }
    // One state's cell of a sheet, in device pixels.
    static QImage cell(const QImage& sheet, const gallery::Component& c, State state) {
        const double scale = sheet.devicePixelRatio();
        const QRectF r = gallery::cellRect(c, state);
        return sheet.copy(QRectF(r.topLeft() * scale, r.size() * scale).toRect());
    }
    static int differing(const QImage& a, const QImage& b) {
        int count = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                count += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))}) > 16;
            }
        }
        return count;
    }
    // The sheet with nothing drawn in its cells: the backdrop alone.
    static QImage bare(const gallery::Component& c, const gallery::Look& look) {
        gallery::Component empty = c;
        empty.paint = [](QPainter&, const QRectF&, State, const gallery::Look&) {};
        return gallery::renderSheet(empty, look);
    }
    // How many pixels of two states' cells differ in what the component adds to the backdrop
    // (the backdrop's grain and glow differ from cell to cell and are taken out).
    static int changed(const QImage& sheet, const QImage& backdrop, const gallery::Component& c, State a, State b) {
        const QImage ca = cell(sheet, c, a), ba = cell(backdrop, c, a);
        const QImage cb = cell(sheet, c, b), bb = cell(backdrop, c, b);
        int count = 0;
        for (int y = 0; y < ca.height(); ++y) {
            for (int x = 0; x < ca.width(); ++x) {
                const QRgb p = ca.pixel(x, y), pb = ba.pixel(x, y), q = cb.pixel(x, y), qb = bb.pixel(x, y);
                const auto d = [](int v1, int b1, int v2, int b2) { return std::abs((v1 - b1) - (v2 - b2)); };
                count += std::max({d(qRed(p), qRed(pb), qRed(q), qRed(qb)), d(qGreen(p), qGreen(pb), qGreen(q), qGreen(qb)),
                                   d(qBlue(p), qBlue(pb), qBlue(q), qBlue(qb))}) > 6;
            }
        }
        return count;
    }

    DesktopSettings settings{DesktopSettings::Values{DesktopSettings::ColorScheme::Dark, false, false}};
    MotionTime motion{Clock::system(), Scheduler::system()};
    Theme theme{settings, motion};
    QList<gallery::Component> all = gallery::components(theme);
};

} // namespace

TEST_F(Gallery, RestIsWithoutThePointerAndHoverPressAndFocusReachTheRightPart) {
    // Light: a header button's hover fill is plainer there.
    settings.setColorScheme(DesktopSettings::ColorScheme::Light);
    const gallery::Look look{theme.env(1), false};
    // Components whose hover, press and focus each change how they look; the header band's
    // states are its button's.
    for (const char* name : {"button-secondary", "button-quiet", "press-prominent", "press-quiet", "header-band"}) {
        const gallery::Component& c = component(QString::fromLatin1(name));
        const QImage sheet = gallery::renderSheet(c, look);
        const QImage backdrop = bare(c, look);
        for (State state : {State::hover, State::pressed, State::focus, State::disabled}) {
            EXPECT_GT(changed(sheet, backdrop, c, State::rest, state), 20)
                << name << " " << gallery::stateName(state).toStdString();
        }
    }
    // A chooser option has no hover look of its own, but its press and focus are the option's.
    const gallery::Component& choices = component(QStringLiteral("choices-row"));
    EXPECT_GT(changed(gallery::renderSheet(choices, look), bare(choices, look), choices, State::rest, State::focus), 20);
    // The lit panel lights up under the pointer (seen on the dark key metal; on the light one
    // the white light is white on white near the top).
    settings.setColorScheme(DesktopSettings::ColorScheme::Dark);
    const gallery::Component& lit = component(QStringLiteral("lit-panel"));
    const gallery::Look dark{theme.env(1), false};
    EXPECT_GT(changed(gallery::renderSheet(lit, dark), bare(lit, dark), lit, State::rest, State::hover), 200);
}

TEST_F(Gallery, RightToLeftSheetsDifferAndNoColumnIsEmpty) {
    const gallery::Component& toggle = component(QStringLiteral("toggle-off"));
    const QImage ltr = cell(gallery::renderSheet(toggle, {theme.env(1), false}), toggle, State::rest);
    const QImage rtl = cell(gallery::renderSheet(toggle, {theme.env(1), true}), toggle, State::rest);
    EXPECT_GT(differing(ltr, rtl), 200);

    const gallery::Component& symbols = component(QStringLiteral("symbols"));
    const QImage sheet = gallery::renderSheet(symbols, {theme.env(1), false});
    const QImage backdropOnly = bare(symbols, {theme.env(1), false});
    for (State state : {State::rest, State::hover, State::pressed, State::focus, State::disabled}) {
        EXPECT_GT(differing(cell(sheet, symbols, state), cell(backdropOnly, symbols, state)), 500)
            << gallery::stateName(state).toStdString();
    }
}
