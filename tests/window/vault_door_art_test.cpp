// The vault door's pose and geometry, without a display: which face shows, how the turn
// projects, the doorway's hole and the door back's measures.
#include "window/parts/vault_door_art.h"

#include <QPainterPath>
#include <QtMath>
#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

TEST(SwingingDoorPose, TheFaceSwitchesExactlyAtTheRightAngle) {
    struct Row {
        double degrees;
        SwingingDoor::Faces faces;
    };
    const Row rows[] = {
        {0, {1, 0}},   {9, {1, 0}},   {89.9, {1, 0}}, {89.999999, {1, 0}},
        {90, {0, 1}},  {90.1, {0, 1}}, {138, {0, 1}},  {180, {0, 1}},
    };
    for (const Row& row : rows) EXPECT_EQ(SwingingDoor::faces(row.degrees), row.faces) << row.degrees;
}

// The turn worked out as a pinhole camera: the point turned in space about the hinge's vertical
// axis, its depth towards the eye, then seen from reach / perspective away.
QPointF pinhole(QPointF point, QPointF anchor, double degrees, double reach, double perspective) {
    const double t = qDegreesToRadians(degrees);
    const double x = point.x() - anchor.x();
    const double y = point.y() - anchor.y();
    const double turnedX = x * std::cos(t);
    const double towardsEye = -x * std::sin(t); // the part left of the hinge comes forward
    const double eye = reach / perspective;
    const double seen = eye / (eye - towardsEye);
    return anchor + QPointF(turnedX * seen, y * seen);
}

TEST(SwingingDoorPose, TheProjectionIsAPinholeViewOfTheTurnedDoor) {
    // The vault door: 156 square, hinged at (0.90234375, 0.5).
    const QRectF door(0, 0, 156, 156);
    const QPointF hinge = SwingingDoor::anchorOf(door, QPointF(0.90234375, 0.5));
    EXPECT_DOUBLE_EQ(hinge.x(), 140.765625);
    EXPECT_DOUBLE_EQ(hinge.y(), 78);
    const QPointF points[] = {{0, 0}, {0, 156}, {78, 78}, {156, 0}, {12.5, 140}, {140.765625, 10}};
    for (double degrees : {0.0, 9.0, 45.0, 79.0, 120.0, 138.0}) {
        const QTransform turn = SwingingDoor::projection(door, hinge, degrees);
        for (const QPointF& p : points) {
            const QPointF expected = pinhole(p, hinge, degrees, 156, 0.45);
            const QPointF actual = turn.map(p);
            EXPECT_NEAR(actual.x(), expected.x(), 1e-9) << degrees << " " << p.x() << "," << p.y();
            EXPECT_NEAR(actual.y(), expected.y(), 1e-9) << degrees << " " << p.x() << "," << p.y();
        }
    }
}

TEST(SwingingDoorPose, TurningKeepsTheHingeAndBringsTheDoorTowardsTheViewer) {
    const QRectF door(10, 20, 200, 100); // wider than high: the width sets the eye's distance
    const QPointF hinge = SwingingDoor::anchorOf(door, QPointF(1, 0.5));
    EXPECT_EQ(hinge, QPointF(210, 70));
    const QTransform none = SwingingDoor::projection(door, hinge, 0);
    EXPECT_TRUE(none.map(QPointF(37, 91)) == QPointF(37, 91));
    const QTransform half = SwingingDoor::projection(door, hinge, 60);
    // Points on the hinge do not move.
    EXPECT_NEAR(half.map(QPointF(210, 20)).x(), 210, 1e-9);
    EXPECT_NEAR(half.map(QPointF(210, 20)).y(), 20, 1e-9);
    // The free edge comes forward: it is drawn taller than the door is.
    const QPointF top = half.map(QPointF(10, 20));
    const QPointF bottom = half.map(QPointF(10, 120));
    EXPECT_GT(bottom.y() - top.y(), 100);
    // At the perpendicular the whole door is seen edge-on, on the hinge line.
    const QTransform edge = SwingingDoor::projection(door, hinge, 90);
    EXPECT_NEAR(edge.map(QPointF(10, 50)).x(), 210, 1e-9);
    EXPECT_TRUE(edge.isAffine() == false);
}

TEST(SwingingDoorPose, AHorizontalTurnBringsTheLowerPartForward) {
    const QRectF face(0, 0, 100, 100);
    const QPointF centre(50, 50);
    const QTransform tilt = SwingingDoor::projection(face, centre, 7, SwingingDoor::Axis::horizontal, 0.5);
    const double lowerWidth = tilt.map(QPointF(100, 100)).x() - tilt.map(QPointF(0, 100)).x();
    const double upperWidth = tilt.map(QPointF(100, 0)).x() - tilt.map(QPointF(0, 0)).x();
    EXPECT_GT(lowerWidth, 100);
    EXPECT_LT(upperWidth, 100);
    EXPECT_NEAR(tilt.map(QPointF(0, 50)).x(), 0, 1e-9); // the axis stays
}

TEST(DoorwayShape, TheOpeningIsAHoleUnderTheEvenOddRuleWithRoundedCorners) {
    const QRectF wall(0, 0, 300, 200);
    const QPointF centre(150, 100);
    const double side = 119.53125;
    const QPainterPath closed = Doorway::path(wall, centre, side, false);
    const QPainterPath open = Doorway::path(wall, centre, side, true);
    EXPECT_EQ(open.fillRule(), Qt::OddEvenFill);
    EXPECT_TRUE(closed.contains(centre));
    EXPECT_FALSE(open.contains(centre));
    EXPECT_TRUE(open.contains(QPointF(10, 10)));
    // The corner radius is 0.225 × side (about 26.9): just inside the square's corner is still
    // wall, a little further in along the diagonal is the hole.
    const QPointF corner(centre.x() - side / 2, centre.y() - side / 2);
    EXPECT_TRUE(open.contains(corner + QPointF(2, 2)));
    const double radius = 0.225 * side;
    EXPECT_FALSE(open.contains(corner + QPointF(radius, radius)));
    // Along a side, away from the corners, the hole starts at the edge.
    EXPECT_FALSE(open.contains(QPointF(centre.x(), centre.y() - side / 2 + 1)));
    EXPECT_TRUE(open.contains(QPointF(centre.x(), centre.y() - side / 2 - 1)));
}

TEST(DoorBackGeometry, EverythingScalesWithTheSideExceptTheFixedLines) {
    // At a side of 100 every measure reads directly off the drawing's numbers.
    const DoorBack::Geometry g = DoorBack::geometry(100);
    EXPECT_EQ(g.plate, QRectF(0, 0, 100, 100));
    EXPECT_DOUBLE_EQ(g.plateRadius, 22.5);
    EXPECT_EQ(g.innerBorder, QRectF(7, 7, 86, 86));
    EXPECT_DOUBLE_EQ(g.innerRadius, 15.5);
    EXPECT_EQ(g.bolts[0], QRectF(46.5, 5, 7, 36));     // 0.07 × 0.36, 27 above the centre
    EXPECT_EQ(g.rivets[0], QRectF(80.25, 14.25, 5.5, 5.5)); // 5.5 across at (+33, -33)
    EXPECT_EQ(g.rim, QRectF(28, 28, 44, 44));
    EXPECT_DOUBLE_EQ(g.rimLineWidth, 4.5);
    EXPECT_EQ(g.spokes[0], QRectF(48, 30, 4, 40));
    EXPECT_EQ(g.hub, QRectF(42.5, 42.5, 15, 15));
    EXPECT_EQ(DoorBack::quarterTurns, (std::array<double, 4>{0, 90, 180, 270}));
    EXPECT_EQ(DoorBack::spokeTurns, (std::array<double, 3>{0, 60, 120}));

    for (double side : {24.0, 125.53125, 156.0, 512.0}) {
        const DoorBack::Geometry s = DoorBack::geometry(side);
        const double k = side / 100;
        const auto scaled = [k](const QRectF& r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
        EXPECT_EQ(s.plate, scaled(g.plate)) << side;
        EXPECT_DOUBLE_EQ(s.plateRadius, g.plateRadius * k);
        EXPECT_EQ(s.innerBorder, scaled(g.innerBorder)) << side;
        EXPECT_NEAR(s.innerRadius, g.innerRadius * k, 1e-12);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(s.bolts[i], scaled(g.bolts[i])) << side;
            EXPECT_EQ(s.rivets[i], scaled(g.rivets[i])) << side;
        }
        EXPECT_EQ(s.rim, scaled(g.rim)) << side;
        EXPECT_DOUBLE_EQ(s.rimLineWidth, g.rimLineWidth * k);
        EXPECT_EQ(s.hub, scaled(g.hub)) << side;
        // Fixed in points at every size.
        EXPECT_EQ(s.innerLineWidth, 1.5) << side;
        EXPECT_EQ(s.rimShadowRadius, 2) << side;
        EXPECT_EQ(s.rimShadowOffset, 1.5) << side;
        EXPECT_EQ(s.rimShadowOpacity, 0.6) << side;
    }
}

TEST(ArrivalPose, AViewIsInvisibleAndMovedUntilItArrives) {
    struct Row {
        double progress;
        Arrival::Pose pose;
    };
    // rise 16 (below its place), slide -22 (left of it).
    const Row rows[] = {
        {0, {0, QPointF(-22, 16)}},
        {0.5, {0.5, QPointF(-11, 8)}},
        {1, {1, QPointF(0, 0)}},
        // A spring's overshoot carries the view past its place but never past full opacity.
        {1.25, {1, QPointF(5.5, -4)}},
    };
    for (const Row& row : rows) EXPECT_EQ(Arrival::pose(row.progress, 16, -22), row.pose) << row.progress;
}

} // namespace
} // namespace kv
