// The welcome door's geometry and painting: square in any frame, the hinge on the right, the
// badge per page, the gold mark revealed when the tile opens, and nothing of it cut where it
// reaches past its square.
#include "design/language_environment.h"
#include "design/motion.h"
#include "design/theme.h"
#include "design/vault_overflow.h"
#include "design/vault_palette.h"
#include "platform/desktop_settings.h"
#include "welcome_fixture.h"
#include "window/welcome/password_welcome_gate.h"
#include "window/welcome/welcome_door.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

namespace kv {
namespace {

TEST(WelcomeDoorArt, TheDoorStaysSquareAndCentredInAnyFrame) {
    struct Case {
        QRectF frame;
        QRectF square;
    };
    const std::vector<Case> cases = {
        {QRectF(0, 0, 300, 100), QRectF(100, 0, 100, 100)},  // wide and short: as tall as the frame
        {QRectF(10, 20, 80, 200), QRectF(10, 80, 80, 80)},   // tall and narrow
        {QRectF(0, 0, 156, 156), QRectF(0, 0, 156, 156)},
    };
    for (const Case& c : cases) {
        const auto g = WelcomeDoorArt::geometry(c.frame);
        EXPECT_EQ(g.square, c.square);
        EXPECT_DOUBLE_EQ(g.radius, 0.225 * c.square.width());
        EXPECT_EQ(g.recess, c.square.adjusted(2, 2, -2, -2));
        EXPECT_NEAR(g.key.width(), 0.38 * c.square.width(), 1e-9);
        EXPECT_EQ(g.key.center(), c.square.center());
        EXPECT_NEAR(g.badge.width(), 0.32 * c.square.width(), 1e-9);
        EXPECT_EQ(g.badge.bottomRight(), c.square.bottomRight());
    }
}

TEST(WelcomeDoorArt, TheTileTurnsOnlyWhenMotionIsAllowed) {
    struct Case {
        bool open, hovered, reduced;
        double angle, opacity;
    };
    const std::vector<Case> cases = {
        {false, false, false, 0, 1}, {false, true, false, 9, 1}, {true, false, false, 79, 1},
        {true, true, false, 79, 1},  {false, true, true, 0, 1},  {true, false, true, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WelcomeDoorArt::panelAngle(c.open, c.hovered, c.reduced), c.angle);
        EXPECT_EQ(WelcomeDoorArt::panelOpacity(c.open, c.reduced), c.opacity);
    }
}

TEST(WelcomeDoorArt, OnlyTheSecondAndThirdPagesCarryABadge) {
    EXPECT_TRUE(WelcomeDoorArt::badgeSymbol(0).isEmpty());
    EXPECT_EQ(WelcomeDoorArt::badgeSymbol(1), QStringLiteral("checkmark.shield.fill"));
    EXPECT_EQ(WelcomeDoorArt::badgeSymbol(2), QStringLiteral("person.text.rectangle.fill"));
    EXPECT_TRUE(WelcomeDoorArt::badgeSymbol(3).isEmpty());
    EXPECT_TRUE(WelcomeDoorArt::badgeSymbol(-1).isEmpty());
}

TEST(WelcomeDoorArt, TheHingeStaysOnTheRightAndTheFreeEdgeComesForward) {
    const QRectF square(0, 0, 100, 100);
    for (const double degrees : {9.0, 79.0}) {
        const QTransform t = WelcomeDoorArt::hingeTurn(square, degrees);
        // Points on the hinge line do not move.
        for (const QPointF p : {QPointF(100, 0), QPointF(100, 50), QPointF(100, 100)}) {
            const QPointF q = t.map(p);
            EXPECT_NEAR(q.x(), p.x(), 1e-9);
            EXPECT_NEAR(q.y(), p.y(), 1e-9);
        }
        // The free (left) edge, nearer the viewer, looks taller than the hinge edge.
        const QPointF top = t.map(QPointF(0, 0));
        const QPointF bottom = t.map(QPointF(0, 100));
        EXPECT_GT(bottom.y() - top.y(), 100);
        EXPECT_LT(top.x(), 100);
    }
    // Swung wide, the tile is seen nearly edge on: its free edge lies close to the hinge.
    {
        const QPointF top = WelcomeDoorArt::hingeTurn(square, 79).map(QPointF(0, 0));
        EXPECT_GT(top.x(), 50);
    }
    // Unturned, nothing moves.
    EXPECT_TRUE(WelcomeDoorArt::hingeTurn(square, 0).map(QPointF(0, 0)) == QPointF(0, 0));
    // The sweep runs from 0.9 of the side before the tile's centre to 0.9 after it.
    EXPECT_DOUBLE_EQ(WelcomeDoorArt::sweepOffset(0, 100), -90);
    EXPECT_DOUBLE_EQ(WelcomeDoorArt::sweepOffset(1, 100), 90);
}

QImage paintDoor(const WelcomeDoorArt::State& state, bool dark) {
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    DesignEnv env;
    env.dark = dark;
    WelcomeDoorArt::paint(painter, QRectF(0, 0, 200, 200), state, env);
    painter.end();
    return image;
}

double distance(QColor a, QColor b) {
    return std::hypot(a.redF() - b.redF(), a.greenF() - b.greenF(), a.blueF() - b.blueF());
}

TEST(WelcomeDoorArt, AnOpenedTileRevealsTheGoldMark) {
    WelcomeDoorArt::State closed;
    WelcomeDoorArt::State vanished;  // opened under reduce motion
    vanished.panelOpacity = 0;
    WelcomeDoorArt::State swung;
    swung.angle = 79;
    for (const bool dark : {false, true}) {
        const QImage shut = paintDoor(closed, dark);
        const QImage gone = paintDoor(vanished, dark);
        const QImage open = paintDoor(swung, dark);
        // A corner of the recess, outside the mark: the well colour once the tile is gone.
        const QColor well = VaultPalette::well().resolve(dark);
        EXPECT_LT(distance(gone.pixelColor(30, 100), well), 0.05);
        EXPECT_GT(distance(shut.pixelColor(30, 100), well), 0.05);
        // The swung tile uncovers the left part of the recess.
        EXPECT_LT(distance(open.pixelColor(30, 100), well), 0.08);
        // Somewhere on the mark the opened door shows gold-tinted pixels the closed one covers.
        int differing = 0;
        for (int y = 70; y < 130; ++y)
            for (int x = 70; x < 130; ++x) differing += shut.pixelColor(x, y) != gone.pixelColor(x, y);
        EXPECT_GT(differing, 500);
    }
}

TEST(WelcomeDoor, StaysLeftToRightAndTurnsWithHoverAndOpening) {
    DesktopSettings desktop{DesktopSettings::Values{}};
    MotionTime motion{Clock::system(), Scheduler::system()};
    Theme theme(desktop, motion);
    QWidget parent;
    parent.setLayoutDirection(Qt::RightToLeft);
    auto* door = new WelcomeDoor(theme, &parent);
    EXPECT_EQ(door->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(door->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(door->heightForWidth(120), 120);
    door->setPage(1);
    EXPECT_EQ(door->artState().badgePage, 1);
    desktop.setReduceMotion(true);
    door->setOpen(true);
    EXPECT_DOUBLE_EQ(door->artState().angle, 0.0);
    EXPECT_DOUBLE_EQ(door->artState().panelOpacity, 0.0);
    EXPECT_DOUBLE_EQ(door->pressScale(), 1.0);
}

TEST(WelcomeDoorArt, ItsReachHoldsTheShadowAndEveryPose) {
    const QRectF frame(10, 20, 100, 100);
    const QRectF reach = WelcomeDoorArt::reach(frame);
    EXPECT_TRUE(reach.contains(frame));
    // The shadow falls furthest below the tile: a fifth of the side.
    EXPECT_GE(reach.bottom(), frame.bottom() + 20);
    for (const double degrees : {0.0, 9.0, 79.0}) {
        // The tile's corners, wherever its turn takes them.
        const QPolygonF tile = WelcomeDoorArt::hingeTurn(frame, degrees).map(QPolygonF(frame));
        for (const QPointF& corner : tile) EXPECT_TRUE(reach.contains(corner)) << degrees;
    }
}

// In the Arabic tour the door leans on hover with its free (left) edge coming forward, taller
// and wider than its square, and casts its shadow below it: all of it drawn, none cut at the
// square, however the window around it is mirrored.
TEST(WelcomeDoor, NothingOfTheLeaningDoorIsCutInARightToLeftTour) {
    test::WelcomeWorld world;
    world.defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("ar"));
    QWidget frame;
    languageEnvironment(&frame, world.defaults, world.device);
    auto* layout = new QVBoxLayout(&frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* gate = new PasswordWelcomeGate(1, {}, [](QWidget* parent) { return new QWidget(parent); }, world.needs(),
                                         &frame);
    layout->addWidget(gate);
    frame.resize(560, 620);
    frame.show();
    world.settle();
    ASSERT_EQ(frame.layoutDirection(), Qt::RightToLeft);
    auto* door = frame.findChild<WelcomeDoor*>();
    ASSERT_NE(door, nullptr);
    QEvent enter(QEvent::HoverEnter);
    QCoreApplication::sendEvent(door, &enter);
    world.settle();
    ASSERT_DOUBLE_EQ(door->artState().angle, 9.0);
    QCoreApplication::processEvents();

    QImage picture(frame.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    frame.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRect square(door->mapTo(&frame, QPoint(0, 0)), door->size());
    const int middle = square.center().y();
    // The tile's own green, well inside it, against the backdrop well away from it.
    const QColor tile = picture.pixelColor(square.left() + 12, middle);
    const QColor backdrop = picture.pixelColor(square.left() - 60, middle);
    ASSERT_GT(distance(tile, backdrop), 0.3);
    // Its free edge, a few points left of the square at mid-height.
    EXPECT_LT(distance(picture.pixelColor(square.left() - 3, middle), tile), 0.15);
    // The lower edge, just under the square past the rounded corner, where the edge comes forward.
    const QColor low = picture.pixelColor(square.left() + 40, square.bottom() - 8);
    EXPECT_LT(distance(picture.pixelColor(square.left() + 40, square.bottom() + 2), low), 0.15);
    frame.hide();
}

// The door keeps its finished art and paints it again while only its pose changes: every change
// of the look itself shows, exactly as a door made afresh in that state shows it.
TEST(WelcomeDoor, EveryChangeOfItsLookIsPaintedAsAFreshDoorPaintsIt) {
    test::WelcomeWorld world;
    const auto picture = [](WelcomeDoor& door) {
        QImage image(door.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        door.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const auto fresh = [&](int side, const std::function<void(WelcomeDoor&)>& into) {
        WelcomeDoor door(world.theme);
        door.resize(side, side);
        into(door);
        world.settle();
        return picture(door);
    };
    const struct {
        const char* what;
        int side;
        std::function<void(WelcomeDoor&)> change;
    } steps[] = {
        {"as made", 156, [](WelcomeDoor&) {}},
        {"a badge", 156, [](WelcomeDoor& d) { d.setPage(1); }},
        {"another badge", 156, [](WelcomeDoor& d) { d.setPage(2); }},
        {"opened", 156, [](WelcomeDoor& d) { d.setOpen(true); }},
        {"smaller", 120, [](WelcomeDoor&) {}},
        {"shut again", 120, [](WelcomeDoor& d) { d.setOpen(false); }},
    };
    WelcomeDoor door(world.theme);
    std::vector<std::function<void(WelcomeDoor&)>> sofar;
    QImage previous;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        door.resize(step.side, step.side);
        step.change(door);
        sofar.push_back(step.change);
        world.settle();
        const QImage now = picture(door);
        EXPECT_NE(now, previous);
        EXPECT_EQ(now, fresh(step.side, [&](WelcomeDoor& d) {
                      for (const auto& change : sofar) change(d);
                  }));
        previous = now;
    }
    // The landing pose moves the same art: nothing of the look is made again, and it still shows.
    door.setLanding(0.5);
    const QImage landing = picture(door);
    EXPECT_NE(landing, previous);
    door.setLanding(1);
    EXPECT_EQ(picture(door), previous);
}

} // namespace
} // namespace kv
