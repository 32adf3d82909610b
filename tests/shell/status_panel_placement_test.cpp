// Where the status panel goes: hand-worked frames for the tray positions a desktop offers.
#include "shell/status_panel_placement.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// 1920 × 1080 with a 28-point panel strip at the top.
const StatusPanelScreen topPanel{QRect(0, 0, 1920, 1080), QRect(0, 28, 1920, 1052)};
// The same with a 40-point strip at the bottom.
const StatusPanelScreen bottomPanel{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)};
// No strip at all (the tray floats, or the desktop reserves nothing).
const StatusPanelScreen bare{QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1080)};
// A second screen to the right, and one to the left of the origin.
const StatusPanelScreen rightScreen{QRect(1920, 0, 1280, 1024), QRect(1920, 24, 1280, 1000)};
// Its negative x exercises the rounding of negative halves. The screens stand above the table
// because its rows copy them, and objects in one file are initialised from top to bottom.
const StatusPanelScreen leftScreen{QRect(-1920, 0, 1920, 1080), QRect(-1920, 28, 1920, 1052)};

// One row of the table. Rows are filled by position, so a field added or moved here shifts the
// values in the rows below.
struct Case {
    // Also becomes the test's name through testName, so two rows may not differ in punctuation
    // alone.
    const char* name;
    // Empty means no known anchor, which sends the panel to the corner of the primary screen.
    std::optional<QRectF> anchor;
    QSizeF content;
    QList<StatusPanelScreen> screens;
    // An index into screens. It decides the result when there is no anchor or the anchor lies on
    // no screen: index 1 with rightScreen gives a right edge of 1920 + 1280 - 6 = 3194.
    qsizetype primary;
    QRect frame;
    // Tells of a cut height only: the row 2000 wide is cut to 1908 and still expects false.
    bool scrolls;
    bool upward;
};

// Free area = available less 6 at the sides and 4 at the ends. Below the anchor: top =
// max(anchor bottom + 4, area top); above it: bottom = min(anchor top − 4, area bottom);
// x = clamp(anchor centre − width / 2) into the area.
const Case cases[] = {
    {"top panel, anchored: 4 below the icon, held under the strip", QRectF(1000, 3, 22, 22), {344, 400}, {topPanel}, 0,
     QRect(1011 - 172, 32, 344, 400), false, false},
    {"the 4-point gap shows where nothing is reserved", QRectF(1000, 0, 24, 24), {344, 400}, {bare}, 0,
     QRect(1012 - 172, 28, 344, 400), false, false},
    {"bottom panel: opens upward, 4 above the icon, held above the strip", QRectF(1500, 1049, 22, 22), {344, 400},
     {bottomPanel}, 0, QRect(1511 - 172, 1036 - 400, 344, 400), false, true},
    {"an anchor in the lower half opens upward", QRectF(700, 960, 22, 22), {344, 300}, {bottomPanel}, 0,
     QRect(711 - 172, 956 - 300, 344, 300), false, true},
    {"no anchor: the top right corner of the free area", std::nullopt, {344, 400}, {topPanel}, 0,
     QRect(1914 - 344, 32, 344, 400), false, false},
    {"right screen edge: 6 inside the free area", QRectF(1900, 3, 20, 22), {344, 400}, {topPanel}, 0,
     QRect(1914 - 344, 32, 344, 400), false, false},
    {"left screen edge: 6 inside the free area", QRectF(0, 3, 20, 22), {344, 400}, {topPanel}, 0,
     QRect(6, 32, 344, 400), false, false},
    {"anchor on the second screen places it there", QRectF(2500, 2, 20, 20), {344, 400}, {topPanel, rightScreen}, 0,
     QRect(2510 - 172, 28, 344, 400), false, false},
    {"an anchor on no screen falls back to the primary's corner", QRectF(5000, 5000, 20, 20), {344, 400},
     {topPanel, rightScreen}, 1, QRect(3194 - 344, 28, 344, 400), false, false},
    {"halves round away from zero (positive)", QRectF(1000, 3, 22, 22), {345, 400}, {topPanel}, 0,
     QRect(839, 32, 345, 400), false, false}, // 1011 − 172.5 = 838.5
    {"halves round away from zero (negative)", QRectF(-1001, 3, 22, 22), {345, 400}, {leftScreen, topPanel}, 1,
     QRect(-1163, 32, 345, 400), false, false}, // −990 − 172.5 = −1162.5
    {"fractional content is rounded up", QRectF(1000, 3, 22, 22), {343.2, 399.1}, {topPanel}, 0,
     QRect(1011 - 172, 32, 344, 400), false, false},
    {"content taller than the room: exactly the room, scrolling", QRectF(1000, 3, 22, 22), {344, 1200}, {topPanel}, 0,
     QRect(1011 - 172, 32, 344, 1076 - 32), true, false},
    {"content wider than the free area is cut to it", std::nullopt, {2000, 400}, {topPanel}, 0,
     QRect(6, 32, 1908, 400), false, false},
};

class Placement : public ::testing::TestWithParam<Case> {};

TEST_P(Placement, PutsThePanelWhereTheRulesSay) {
    const Case& c = GetParam();
    const auto placed = StatusPanelPlacer::place(c.anchor, c.content, c.screens, c.primary);
    // Stops the test here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(placed.has_value());
    EXPECT_EQ(placed->frame, c.frame);
    EXPECT_EQ(placed->scrolls, c.scrolls);
    EXPECT_EQ(placed->upward, c.upward);
    // The document keeps the full content size, rounded up, even where the frame is cut: content
    // of 344 × 1200 gets a frame 1044 high but a document 1200 high.
    EXPECT_EQ(placed->document, QSize(int(std::ceil(c.content.width())), int(std::ceil(c.content.height()))));
}

// GoogleTest accepts only letters, digits and underscores in a parameterised test's name, so the
// other characters of the row's sentence become underscores.
std::string testName(const ::testing::TestParamInfo<Case>& entry) {
    std::string name = entry.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
}

// These runs are listed under Table/Placement, apart from the plain Placement tests below.
INSTANTIATE_TEST_SUITE_P(Table, Placement, ::testing::ValuesIn(cases), testName);

// With an empty list the primary index 0 names no screen, so the answer has to be empty. A zero
// width or a zero height is enough by itself to give nothing.
TEST(Placement, NothingWithoutScreensOrSize) {
    EXPECT_FALSE(StatusPanelPlacer::place(std::nullopt, {344, 400}, {}, 0));
    EXPECT_FALSE(StatusPanelPlacer::place(std::nullopt, {0, 400}, {topPanel}, 0));
    EXPECT_FALSE(StatusPanelPlacer::place(std::nullopt, {344, 0}, {topPanel}, 0));
}

TEST(Placement, ContentTallerThanTheRoomUnderALowAnchorScrolls) {
    // Just above the middle: still downward, with 302 points left under the anchor.
    const StatusPanelScreen tiny{QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)};
    // The anchor's centre, 285, is above the middle at 300, so the panel opens downward from 290 +
    // 4 = 294 to the area's end at 596. It does not move up to gain room.
    const auto placed = StatusPanelPlacer::place(QRectF(400, 280, 10, 10), {344, 400}, {tiny}, 0);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->frame, QRect(405 - 172, 294, 344, 596 - 294));
    EXPECT_TRUE(placed->scrolls);
}

// The pointer at (10, 500) is in the free area and would give no anchor by itself, so the result
// can come only from the icon's rectangle.
TEST(Anchor, TheTrayIconWhenTheTrayTellsIt) {
    EXPECT_EQ(StatusPanelPlacer::anchor(QRect(1800, 3, 22, 22), QPoint(10, 500), {topPanel}), QRectF(1800, 3, 22, 22));
}

// An empty QRect stands for a tray that does not tell its icon's place. The anchor is then a
// rectangle of no size, whose centre and edges all fall on the pointer.
TEST(Anchor, ElseThePointerWhenItIsOverAPanelStrip) {
    EXPECT_EQ(StatusPanelPlacer::anchor(QRect(), QPoint(500, 10), {topPanel}), QRectF(500, 10, 0, 0));
    EXPECT_EQ(StatusPanelPlacer::anchor(QRect(), QPoint(500, 1060), {bottomPanel}), QRectF(500, 1060, 0, 0));
    EXPECT_EQ(StatusPanelPlacer::anchor(QRect(), QPoint(2500, 5), {topPanel, rightScreen}), QRectF(2500, 5, 0, 0));
    // The strip's last row belongs to it, the free area's first row does not.
    EXPECT_TRUE(StatusPanelPlacer::anchor(QRect(), QPoint(500, 27), {topPanel}));
    EXPECT_FALSE(StatusPanelPlacer::anchor(QRect(), QPoint(500, 28), {topPanel}));
}

TEST(Anchor, NothingWhenThePointerIsInTheFreeAreaOrOffEveryScreen) {
    EXPECT_FALSE(StatusPanelPlacer::anchor(QRect(), QPoint(500, 500), {topPanel}));
    // The same pointer counts as over the strip with topPanel; here nothing is reserved, so there
    // is no strip to be over.
    EXPECT_FALSE(StatusPanelPlacer::anchor(QRect(), QPoint(500, 10), {bare}));
    EXPECT_FALSE(StatusPanelPlacer::anchor(QRect(), QPoint(-50, -50), {topPanel}));
}

// Feeds the result of anchor into place. The pointer's 10 + 4 = 14 lies inside the strip, so the
// top is held at the free area's start, 28 + 4 = 32, while x stays centred on the pointer.
TEST(Anchor, APointerInTheTopStripPlacesThePanelUnderTheStrip) {
    const auto anchor = StatusPanelPlacer::anchor(QRect(), QPoint(500, 10), {topPanel});
    const auto placed = StatusPanelPlacer::place(anchor, {344, 400}, {topPanel}, 0);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->frame, QRect(500 - 172, 32, 344, 400));
}

} // namespace
