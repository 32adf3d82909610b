/*
 * Tests SvgPath by parsing short path strings and comparing the result with hand-worked values. A
 * table pairs strings with the absolute move, line, cubic and close elements they must become,
 * whether written in relative, shorthand, quadratic or arc form; malformed strings keep only what
 * came before the fault. Separate tests cover the joints of a large arc, bounds that follow the
 * curve itself, and an arc whose radii overflow.
 */
#include "icons/svg_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace kv;

namespace {

using Kind = SvgPath::Kind;
using E = SvgPath::Element;

E move(double x, double y) { return {Kind::move, {}, {}, {x, y}}; }
E line(double x, double y) { return {Kind::line, {}, {}, {x, y}}; }
E cubic(QPointF c1, QPointF c2, QPointF to) { return {Kind::cubic, c1, c2, to}; }
// A close carries the start of its subpath as its end point, so the comparison also checks where
// the pen returns to.
E close(double x, double y) { return {Kind::close, {}, {}, {x, y}}; }

std::string describe(const std::vector<E>& elements) {
    std::string out;
    for (const E& e : elements) {
        // Indexed by the number behind Kind, so the letters must stand in the enum's order.
        const char* names[] = {"M", "L", "C", "Z"};
        out += names[int(e.kind)];
        if (e.kind == Kind::cubic) {
            out += " (" + std::to_string(e.c1.x()) + "," + std::to_string(e.c1.y()) + ") (" +
                   std::to_string(e.c2.x()) + "," + std::to_string(e.c2.y()) + ")";
        }
        out += " (" + std::to_string(e.to.x()) + "," + std::to_string(e.to.y()) + ")\n";
    }
    return out;
}

// The tolerance is absolute and applies to each axis. A NaN coordinate makes the comparison false,
// so it is near nothing.
bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-4 && std::abs(a.y() - b.y()) < 1e-4; }

bool same(const std::vector<E>& a, const std::vector<E>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].kind != b[i].kind || !near(a[i].to, b[i].to)) return false;
        // Control points count only for cubics; the builders above leave them at (0, 0) for the
        // other kinds.
        if (a[i].kind == Kind::cubic && (!near(a[i].c1, b[i].c1) || !near(a[i].c2, b[i].c2))) return false;
    }
    return true;
}

// The name appears only in failure messages. An empty expected list means the data must yield no
// element, as for "M1".
struct Case {
    const char* name;
    const char* data;
    std::vector<E> expected;
};

// 4/3 × tan(π/8) × 5: the control distance of a quarter of a circle of radius 5.
constexpr double q5 = 2.7614237491539666;

// A quadratic's cubic control points lie two thirds of the way from each end to its own control
// point: Q3 3 6 0 from (0, 0) gives (2, 2) and (4, 2). The T12 0 after it reflects (3, 3) about
// (6, 0) to (9, -3), which gives (8, -2) and (10, -2). S reflects the second control point: (2, 2)
// about (3, 3) is (4, 4). An arc of radius 1 across a distance of 10 is scaled to radius 5, a half
// circle.
const std::vector<Case> kCases = {
    // Moves, lines and their relative forms.
    {"absolute move and line", "M1 2L3 4", {move(1, 2), line(3, 4)}},
    {"relative move and line", "m1 2l3 4", {move(1, 2), line(4, 6)}},
    {"pairs after M are lines", "M1 2 3 4 5 6", {move(1, 2), line(3, 4), line(5, 6)}},
    {"pairs after m are relative lines", "m1 2 3 4 5 6", {move(1, 2), line(4, 6), line(9, 12)}},
    {"horizontal and vertical", "M1 2H5V7h-1v-2", {move(1, 2), line(5, 2), line(5, 7), line(4, 7), line(4, 5)}},
    {"separators", " M 1,2\tL\r\n3 , 4 ", {move(1, 2), line(3, 4)}},
    {"a sign or a second point starts a number", "M1-2L.5.5", {move(1, -2), line(0.5, 0.5)}},
    {"exponents and plus signs", "M1e1 2E-1L+1,+2.5e+1", {move(10, 0.2), line(1, 25)}},
    // Curves.
    {"cubic", "M0 0C1 2 3 4 5 6", {move(0, 0), cubic({1, 2}, {3, 4}, {5, 6})}},
    {"relative cubic", "M1 1c1 2 3 4 5 6", {move(1, 1), cubic({2, 3}, {4, 5}, {6, 7})}},
    {"smooth cubic reflects the last control point",
     "M0 0C1 1 2 2 3 3S5 5 6 6",
     {move(0, 0), cubic({1, 1}, {2, 2}, {3, 3}), cubic({4, 4}, {5, 5}, {6, 6})}},
    {"relative smooth cubic after a relative cubic",
     "M0 0c1 1 2 2 3 3s2 2 3 3",
     {move(0, 0), cubic({1, 1}, {2, 2}, {3, 3}), cubic({4, 4}, {5, 5}, {6, 6})}},
    {"smooth cubic without a cubic before starts at the pen", "M1 1S2 2 3 3", {move(1, 1), cubic({1, 1}, {2, 2}, {3, 3})}},
    {"smooth cubic after a line starts at the pen",
     "M0 0L1 1S2 2 3 3",
     {move(0, 0), line(1, 1), cubic({1, 1}, {2, 2}, {3, 3})}},
    {"quadratic raised to a cubic", "M0 0Q3 3 6 0", {move(0, 0), cubic({2, 2}, {4, 2}, {6, 0})}},
    {"smooth quadratic reflects the last control point",
     "M0 0Q3 3 6 0T12 0",
     {move(0, 0), cubic({2, 2}, {4, 2}, {6, 0}), cubic({8, -2}, {10, -2}, {12, 0})}},
    {"relative quadratic and smooth quadratic",
     "M0 0q3 3 6 0t6 0",
     {move(0, 0), cubic({2, 2}, {4, 2}, {6, 0}), cubic({8, -2}, {10, -2}, {12, 0})}},
    {"smooth quadratic without one before is a line-like curve", "M0 0T6 0", {move(0, 0), cubic({0, 0}, {2, 0}, {6, 0})}},
    // Closing.
    {"close returns to the start", "M1 1L3 1L3 3Z", {move(1, 1), line(3, 1), line(3, 3), close(1, 1)}},
    {"a command after close starts from the closed subpath's start",
     "M1 1l2 0zl0 2",
     {move(1, 1), line(3, 1), close(1, 1), move(1, 1), line(1, 3)}},
    // Arcs (y runs down; sweep 1 turns clockwise on screen).
    {"zero radius is a line", "M0 0A0 5 0 0 1 10 0", {move(0, 0), line(10, 0)}},
    {"an arc to the current point is a line", "M1 1A5 5 0 0 1 1 1", {move(1, 1), line(1, 1)}},
    {"half circle in two quarter pieces",
     "M0 0A5 5 0 0 1 10 0",
     {move(0, 0), cubic({0, -q5}, {5 - q5, -5}, {5, -5}), cubic({5 + q5, -5}, {10, -q5}, {10, 0})}},
    {"flags without separators",
     "M0 0A5 5 0 0110 0",
     {move(0, 0), cubic({0, -q5}, {5 - q5, -5}, {5, -5}), cubic({5 + q5, -5}, {10, -q5}, {10, 0})}},
    {"radii too small are scaled up",
     "M0 0A1 1 0 0 1 10 0",
     {move(0, 0), cubic({0, -q5}, {5 - q5, -5}, {5, -5}), cubic({5 + q5, -5}, {10, -q5}, {10, 0})}},
    {"negative radii count by their size",
     "M0 0A-5 -5 0 0 1 10 0",
     {move(0, 0), cubic({0, -q5}, {5 - q5, -5}, {5, -5}), cubic({5 + q5, -5}, {10, -q5}, {10, 0})}},
    {"small counter-clockwise quarter", "M0 0A5 5 0 0 0 5 5", {move(0, 0), cubic({0, q5}, {5 - q5, 5}, {5, 5})}},
    {"relative arc", "M10 10a5 5 0 0 0 5 5", {move(10, 10), cubic({10, 10 + q5}, {15 - q5, 15}, {15, 15})}},
    {"rotated ellipse",
     "M0 0A5 10 90 0 1 20 0",
     {move(0, 0), cubic({0, -q5}, {10 - 2 * q5, -5}, {10, -5}), cubic({10 + 2 * q5, -5}, {20, -q5}, {20, 0})}},
    // Malformed data: what was read before the fault stays.
    {"a number before any command", "5 5 M1 1", {}},
    {"a letter that is no command", "M0 0L1 1X3 3L4 4", {move(0, 0), line(1, 1)}},
    {"missing numbers at the end", "M0 0L1 1L2", {move(0, 0), line(1, 1)}},
    {"a move without its y", "M1", {}},
    {"a cut-off cubic", "M0 0L1 1C1 2 3 4 5", {move(0, 0), line(1, 1)}},
    {"numbers after close", "M0 0L1 1Z 2 2L3 3", {move(0, 0), line(1, 1), close(0, 0)}},
    {"a lone point is no number", "M0 0L1 1L. 2", {move(0, 0), line(1, 1)}},
    {"an exponent without digits", "M0 0L1 1L1e 2", {move(0, 0), line(1, 1)}},
    {"an unknown character", "M0 0L1 1 #2 2", {move(0, 0), line(1, 1)}},
    {"an arc flag that is not 0 or 1", "M0 0L1 1A5 5 0 2 1 10 0", {move(0, 0), line(1, 1)}},
    {"an arc cut short after its flags", "M0 0A5 5 0 0 1 10", {move(0, 0)}},
    {"a command letter without numbers", "M0 0LL1 1", {move(0, 0)}},
};

} // namespace

TEST(SvgPathTest, ParsesEveryCommandAndStopsAtTheFirstFault) {
    for (const Case& c : kCases) {
        const SvgPath path = SvgPath::parse(QString::fromLatin1(c.data));
        // The element count must match too, so a half-read command may not leave anything behind:
        // "M0 0L1 1L2" gives two elements, not three.
        EXPECT_TRUE(same(path.elements(), c.expected))
            << c.name << "\n got:\n" << describe(path.elements()) << " expected:\n" << describe(c.expected);
    }
}

// With sweep 0 and y running down, the arc leaves the top towards the left: (0, 0), (-5, 5), (0,
// 10), (5, 5).
TEST(SvgPathTest, LargeArcTakesTheLongWayRoundInThreePieces) {
    // From the top of a circle of radius 5 about (0, 5) to its right point the long way round:
    // three quarters, ending exactly on the end point.
    const SvgPath path = SvgPath::parse(u"M0 0A5 5 0 1 0 5 5");
    // One move and three cubics. The test stops here on another count, as the lines below index
    // the elements.
    ASSERT_EQ(path.elements().size(), 4u);
    EXPECT_TRUE(near(path.elements().back().to, {5, 5}));
    // The centre is (0, 5): the pieces pass through the circle's left and bottom points.
    EXPECT_TRUE(near(path.elements()[1].to, {-5, 5}));
    EXPECT_TRUE(near(path.elements()[2].to, {0, 10}));
}

TEST(SvgPathTest, BoundsFollowTheCurvesNotTheirControlPoints) {
    struct Bounds {
        const char* data;
        QRectF expected;
    };
    // In the fourth row the pair after m is a relative line, so (12, 1.608) leads to (24, 22.392)
    // and H0 runs back to x = 0; the height is 22.392 - 1.608 = 20.784. The last row is flat and
    // must keep its width of 6 although its height is 0.
    const Bounds cases[] = {
        // The curve's top is at t = 0.5: 0.375 × -10 twice = -7.5, not the control points' -10.
        {"M0 0C0 -10 10 -10 10 0", QRectF(0, -7.5, 10, 7.5)},
        {"M0 0A5 5 0 0 1 10 0", QRectF(0, -5, 10, 5)},
        {"M0 0A5 10 90 0 1 20 0", QRectF(0, -5, 20, 5)},
        {"m12 1.608 12 20.784H0Z", QRectF(0, 1.608, 24, 20.784)},
        {"M3 3H9", QRectF(3, 3, 6, 0)},
    };
    for (const Bounds& c : cases) {
        const QRectF bounds = SvgPath::parse(QString::fromLatin1(c.data)).bounds();
        EXPECT_NEAR(bounds.left(), c.expected.left(), 1e-3) << c.data;
        EXPECT_NEAR(bounds.top(), c.expected.top(), 1e-3) << c.data;
        EXPECT_NEAR(bounds.width(), c.expected.width(), 1e-3) << c.data;
        EXPECT_NEAR(bounds.height(), c.expected.height(), 1e-3) << c.data;
    }
    // A path without elements has nothing to enclose; isNull holds when width and height are both
    // 0.
    EXPECT_TRUE(SvgPath::parse(u"").bounds().isNull());
}

TEST(SvgPathTest, AnArcBeyondTheRangeOfNumbersIsAStraightLine) {
    // The radii grow to reach an end this far away and overflow; the arc is drawn as a line to
    // its end, as a zero radius is, and the outline keeps finite bounds.
    const SvgPath path = SvgPath::parse(u"M0 0A1 1 0 0 1 1e308 -1e308");
    // Near 1e308 neighbouring doubles lie much further apart than the tolerance, so the end point
    // must match exactly.
    EXPECT_TRUE(same(path.elements(), {move(0, 0), line(1e308, -1e308)})) << describe(path.elements());
    const QRectF bounds = path.bounds();
    // The right and bottom edges are sums of position and size and could overflow on their own.
    // Here the sizes are 1e308, which fits below the double limit of about 1.8e308.
    EXPECT_TRUE(std::isfinite(bounds.left()) && std::isfinite(bounds.top()) && std::isfinite(bounds.right()) &&
                std::isfinite(bounds.bottom()));
}
