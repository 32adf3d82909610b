#include "icons/website_icon_art.h"
#include "support/test_images.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kv;
using test::blank;
using test::fill;
using test::ring;
using Plan = WebsiteIconArt::Plan;
using Kind = Plan::Kind;

namespace {

struct Case {
    const char* name;
    std::function<QImage()> make;
    std::optional<Plan> expected;
};

const QColor kGrey = QColor(128, 128, 128);
const double kGreyF = 128.0 / 255.0;

std::vector<Case> cases() {
    return {
        {"fully transparent", [] { return blank(96, 96); }, std::nullopt},
        {"eleven ink pixels",
         [] {
             QImage image = blank(96, 96);
             fill(image, QRect(10, 10, 11, 1), Qt::black);
             return image;
         },
         std::nullopt},
        {"half-transparent pixels are no ink",
         [] {
             QImage image = blank(96, 96);
             fill(image, QRect(0, 0, 96, 96), QColor(0, 0, 0, 127));
             return image;
         },
         std::nullopt},
        // Square, full bleed, four colours: a plate on the mean of its border, drawn whole.
        // The border holds 95 pixels of each colour: (1+0+0+1, 0+1+0+1, 0+0+1+0) / 4.
        {"many-coloured full-bleed square",
         [] {
             QImage image = blank(96, 96);
             fill(image, QRect(0, 0, 48, 48), Qt::red);
             fill(image, QRect(48, 0, 48, 48), Qt::green);
             fill(image, QRect(0, 48, 48, 48), Qt::blue);
             fill(image, QRect(48, 48, 48, 48), Qt::yellow);
             return image;
         },
         Plan{Kind::plate, {0.5, 0.5, 0.25}, QRectF(0, 0, 1, 1), 1}},
        // A 16-pixel favicon with a black cross of 10 × 10 pixels: drawn 6 times larger, its box
        // is rows and columns 18 to 77 of the raster; 16 × (60 / 96) / 60 is below 0.38.
        {"small favicon mark",
         [] {
             QImage image = blank(16, 16);
             fill(image, QRect(7, 3, 2, 10), Qt::black);
             fill(image, QRect(3, 7, 10, 2), Qt::black);
             return image;
         },
         Plan{Kind::mark, WebsiteIconArt::whiteBackground, QRectF(18 / 96.0, 18 / 96.0, 60 / 96.0, 60 / 96.0), 0.38}},
        // Thin one-colour outlines (fill 960 / 4096): span min(96 × (64 / 96) / 60, 1) capped at 0.6.
        {"black outline goes on white", [] { return ring(96, QRect(16, 16, 64, 64), 4, Qt::black); },
         Plan{Kind::mark, WebsiteIconArt::whiteBackground, QRectF(1 / 6.0, 1 / 6.0, 2 / 3.0, 2 / 3.0), 0.6}},
        {"white outline goes on dark", [] { return ring(96, QRect(16, 16, 64, 64), 4, Qt::white); },
         Plan{Kind::mark, WebsiteIconArt::darkBackground, QRectF(1 / 6.0, 1 / 6.0, 2 / 3.0, 2 / 3.0), 0.6}},
        {"saturated dark colour becomes white on its colour",
         [] { return ring(96, QRect(16, 16, 64, 64), 4, Qt::blue); },
         Plan{Kind::whiteMark, {0, 0, 1}, QRectF(1 / 6.0, 1 / 6.0, 2 / 3.0, 2 / 3.0), 0.6}},
        {"saturated light colour becomes grey on its colour",
         [] { return ring(96, QRect(16, 16, 64, 64), 4, Qt::yellow); },
         Plan{Kind::darkMark, {1, 1, 0}, QRectF(1 / 6.0, 1 / 6.0, 2 / 3.0, 2 / 3.0), 0.6}},
        {"two-coloured outline stays in its colours on white",
         [] {
             QImage image = ring(96, QRect(16, 16, 64, 64), 4, Qt::red);
             fill(image, QRect(48, 16, 32, 4), Qt::blue);
             return image;
         },
         Plan{Kind::mark, WebsiteIconArt::whiteBackground, QRectF(1 / 6.0, 1 / 6.0, 2 / 3.0, 2 / 3.0), 0.6}},
        // A wide banner of one colour, 96 × 40, centred at rows 28 to 67: fitted whole.
        {"uniform wide banner",
         [] {
             QImage image = blank(96, 40);
             fill(image, QRect(0, 0, 96, 40), kGrey);
             return image;
         },
         Plan{Kind::plate, {kGreyF, kGreyF, kGreyF}, QRectF(0, 28 / 96.0, 1, 40 / 96.0), 1}},
        // Red above, blue below: the edge is varied, so the short side fills the tile (96 / 40).
        {"varied wide banner",
         [] {
             QImage image = blank(96, 40);
             fill(image, QRect(0, 0, 96, 20), Qt::red);
             fill(image, QRect(0, 20, 96, 20), Qt::blue);
             return image;
         },
         Plan{Kind::plate, {0.5, 0, 0.5}, QRectF(0, 28 / 96.0, 1, 40 / 96.0), 2.4}},
        // A 20-pixel logo in a grey frame: r = 20 / 96, b = min(1.7 r, 0.6, max(96 × (20 / 96) / 60, 0.38)).
        {"small logo in a frame is re-centred",
         [] {
             QImage image = blank(96, 96);
             fill(image, QRect(0, 0, 96, 96), kGrey);
             fill(image, QRect(38, 30, 20, 20), Qt::red);
             return image;
         },
         Plan{Kind::plate, {kGreyF, kGreyF, kGreyF}, QRectF(38 / 96.0, 46 / 96.0, 20 / 96.0, 20 / 96.0),
              1.7 * 20 / 96.0}},
        // A 70-pixel logo: r = 70 / 96 is not below 0.6, so the whole frame is drawn.
        {"large logo in a frame keeps the frame",
         [] {
             QImage image = blank(96, 96);
             fill(image, QRect(0, 0, 96, 96), kGrey);
             fill(image, QRect(13, 13, 70, 70), Qt::red);
             return image;
         },
         Plan{Kind::plate, {kGreyF, kGreyF, kGreyF}, QRectF(0, 0, 1, 1), 1}},
        // A big source: the inner span reaches b's cap of 0.6 only through 1.7 r; with r = 0.3,
        // 1.7 r = 0.51 and the size term is min(192 × (29 / 96) / 60, 1) = 0.9667.
        {"inner logo of a large source",
         [] {
             QImage image = blank(192, 192);
             fill(image, QRect(0, 0, 192, 192), kGrey);
             fill(image, QRect(68, 68, 58, 58), Qt::red);
             return image;
         },
         Plan{Kind::plate, {kGreyF, kGreyF, kGreyF}, QRectF(34 / 96.0, (95 - 62) / 96.0, 29 / 96.0, 29 / 96.0),
              1.7 * 29 / 96.0}},
    };
}

void expectPlan(const char* name, const std::optional<Plan>& got, const std::optional<Plan>& expected) {
    ASSERT_EQ(got.has_value(), expected.has_value()) << name;
    if (!got) return;
    EXPECT_EQ(int(got->kind), int(expected->kind)) << name;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(got->background[k], expected->background[k], 1e-6) << name << " channel " << k;
    EXPECT_NEAR(got->focus.x(), expected->focus.x(), 1e-9) << name;
    EXPECT_NEAR(got->focus.y(), expected->focus.y(), 1e-9) << name;
    EXPECT_NEAR(got->focus.width(), expected->focus.width(), 1e-9) << name;
    EXPECT_NEAR(got->focus.height(), expected->focus.height(), 1e-9) << name;
    EXPECT_NEAR(got->span, expected->span, 1e-9) << name;
}

} // namespace

TEST(WebsiteIconArtTest, PlansSyntheticIcons) {
    for (const Case& c : cases()) expectPlan(c.name, WebsiteIconArt::plan(c.make()), c.expected);
}

TEST(WebsiteIconArtTest, EmptyImageHasNoPlan) {
    EXPECT_FALSE(WebsiteIconArt::plan(QImage()));
    EXPECT_TRUE(WebsiteIconArt::raster(QImage()).isNull());
}

TEST(WebsiteIconArtTest, RasterAveragesTheSourcePixelsItCovers) {
    // 192 columns alternating opaque black and transparent: every raster pixel covers one of
    // each, so its alpha is 127.5, rounded to 128, which just counts as ink.
    QImage stripes = blank(192, 192);
    for (int x = 0; x < 192; x += 2) fill(stripes, QRect(x, 0, 1, 192), Qt::black);
    const QImage r = WebsiteIconArt::raster(stripes);
    ASSERT_EQ(r.size(), QSize(96, 96));
    EXPECT_EQ(r.format(), QImage::Format_RGBA8888_Premultiplied);
    EXPECT_EQ(r.constScanLine(40)[4 * 40 + 3], 128);
    EXPECT_EQ(r.constScanLine(40)[4 * 40 + 0], 0);

    // A 100 × 50 image lands in rows 24 to 71 (96 × 50 / 100 = 48 rows, centred); a premultiplied
    // raster keeps the colour in proportion to the alpha.
    QImage wide = blank(100, 50);
    fill(wide, QRect(0, 0, 100, 50), QColor(255, 0, 0, 255));
    const QImage w = WebsiteIconArt::raster(wide);
    EXPECT_EQ(w.pixelColor(50, 23).alpha(), 0);
    EXPECT_EQ(w.pixelColor(50, 24), QColor(255, 0, 0));
    EXPECT_EQ(w.pixelColor(50, 71), QColor(255, 0, 0));
    EXPECT_EQ(w.pixelColor(50, 72).alpha(), 0);
}

TEST(WebsiteIconArtTest, DrawRectPutsTheFocusCentreInTheTileCentre) {
    // A square image whose focus is its top-left quarter (y up: x 0 to 0.5, y 0.5 to 1) at span
    // 0.5: the quarter becomes 128 wide and spans 64 to 192 both ways, so the whole image is 256
    // wide, from x 64 and (y up) from -64.
    const Plan plan{Kind::mark, WebsiteIconArt::whiteBackground, QRectF(0, 0.5, 0.5, 0.5), 0.5};
    const QRectF r = WebsiteIconArt::tileDrawRect(QSize(50, 50), plan);
    EXPECT_NEAR(r.x(), 64, 1e-9);
    EXPECT_NEAR(r.y(), -64, 1e-9);
    EXPECT_NEAR(r.width(), 256, 1e-9);
    EXPECT_NEAR(r.height(), 256, 1e-9);
    // A wide image keeps its aspect in unit space: 100 × 50 → height 0.5, centred.
    EXPECT_EQ(WebsiteIconArt::unitImageRect(QSize(100, 50)), QRectF(0, 0.25, 1, 0.5));
}
