#include "design/icons/painted_icon_tiles.h"
#include "design/icons/website_brand_tiles.h"
#include "design/icons/website_icon.h"
#include "design/icons/website_icon_art_compose.h"
#include "support/test_images.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace kv;
using test::blank;
using test::fill;
using test::ring;

namespace {

::testing::AssertionResult near(const QColor& got, const QColor& expected, int tolerance = 3) {
    if (std::abs(got.red() - expected.red()) <= tolerance && std::abs(got.green() - expected.green()) <= tolerance &&
        std::abs(got.blue() - expected.blue()) <= tolerance && std::abs(got.alpha() - expected.alpha()) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << got.name(QColor::HexArgb).toStdString() << ", expected "
                                         << expected.name(QColor::HexArgb).toStdString();
}

QColor rgbF(double r, double g, double b) { return QColor::fromRgbF(float(r), float(g), float(b)); }

struct Probe {
    QPoint at;
    QColor colour;
};

} // namespace

TEST(WebsiteIconTilesTest, ComposedTilesPlaceAndColourTheIcon) {
    struct Case {
        const char* name;
        QImage icon;
        std::vector<Probe> probes;
    };
    QImage quadrants = blank(64, 64);
    fill(quadrants, QRect(0, 0, 32, 32), Qt::red);
    fill(quadrants, QRect(32, 0, 32, 32), Qt::green);
    fill(quadrants, QRect(0, 32, 32, 32), Qt::blue);
    fill(quadrants, QRect(32, 32, 32, 32), Qt::yellow);
    // A 40-pixel square in the top-left corner, red above blue: a plate whose box fills the tile,
    // upright.
    QImage corner = blank(96, 96);
    fill(corner, QRect(10, 10, 40, 20), Qt::red);
    fill(corner, QRect(10, 30, 40, 20), Qt::blue);
    const std::vector<Case> cases = {
        {"full-bleed plate fills the tile upright",
         quadrants,
         {{{64, 64}, Qt::red}, {{192, 64}, Qt::green}, {{64, 192}, Qt::blue}, {{192, 192}, Qt::yellow}}},
        {"off-centre plate is centred", corner, {{{128, 60}, Qt::red}, {{128, 196}, Qt::blue}, {{5, 5}, Qt::red}}},
        // Outline box 64 of 96 at span 0.6: 153.6 pixels from 51.2, bars 9.6 pixels thick.
        {"black outline on white",
         ring(96, QRect(16, 16, 64, 64), 4, Qt::black),
         {{{5, 5}, Qt::white}, {{128, 56}, Qt::black}, {{56, 128}, Qt::black}, {{128, 128}, Qt::white}}},
        {"blue outline turns white on blue",
         ring(96, QRect(16, 16, 64, 64), 4, Qt::blue),
         {{{5, 5}, Qt::blue}, {{128, 56}, Qt::white}, {{128, 128}, Qt::blue}}},
        {"yellow outline turns grey 0.1 on yellow",
         ring(96, QRect(16, 16, 64, 64), 4, Qt::yellow),
         {{{5, 5}, Qt::yellow}, {{128, 56}, rgbF(0.1, 0.1, 0.1)}, {{128, 128}, Qt::yellow}}},
        // A 32-pixel outline in the image's corner: span 96 × (32 / 96) / 60 = 0.5333, so 136.5
        // pixels centred (59.7 to 196.3) with bars 17 pixels thick.
        {"small mark in a corner is centred",
         ring(96, QRect(0, 0, 32, 32), 4, Qt::black),
         {{{128, 40}, Qt::white}, {{128, 68}, Qt::black}, {{128, 188}, Qt::black}, {{68, 128}, Qt::black},
          {{128, 128}, Qt::white}, {{215, 128}, Qt::white}}},
    };
    for (const Case& c : cases) {
        const std::optional<QImage> tile = WebsiteIconArt::compose(c.icon);
        ASSERT_TRUE(tile) << c.name;
        EXPECT_EQ(tile->size(), QSize(256, 256)) << c.name;
        for (const Probe& probe : c.probes) {
            EXPECT_TRUE(near(tile->pixelColor(probe.at), probe.colour))
                << c.name << " at " << probe.at.x() << "," << probe.at.y();
        }
    }
    EXPECT_FALSE(WebsiteIconArt::compose(blank(96, 96)));
    EXPECT_FALSE(WebsiteIconArt::compose(QImage()));
}

TEST(WebsiteIconTilesTest, BrandTilesOfThreeSlugs) {
    const RegistrableDomain none;
    // vercel: no style, black brand: a white triangle (bounds 24 × 20.784 from y 1.608, so
    // k = 6.4 about (12, 12)). Its centroid (12, 15.464) lands at (128, 150.2).
    const auto vercel = WebsiteBrandMarks::tile("vercel.com", none);
    ASSERT_TRUE(vercel);
    EXPECT_TRUE(near(vercel->pixelColor(4, 4), Qt::black));
    EXPECT_TRUE(near(vercel->pixelColor(128, 150), Qt::white));
    // Path point (2, 3) is inside the bounds but left of the triangle: (64, 70.4).
    EXPECT_TRUE(near(vercel->pixelColor(64, 70), Qt::black));

    // netflix: its style draws the brand red on black.
    const auto netflix = WebsiteBrandMarks::tile("www.netflix.com", none);
    ASSERT_TRUE(netflix);
    EXPECT_TRUE(near(netflix->pixelColor(4, 4), Qt::black));
    EXPECT_TRUE(near(netflix->pixelColor(251, 251), Qt::black));
    int red = 0;
    int other = 0;
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const QColor c = netflix->pixelColor(x, y);
            if (near(c, QColor(0xE5, 0x09, 0x14), 0)) {
                ++red;
            } else if (!near(c, Qt::black, 0)) {
                ++other; // antialiased edge pixels between the two
            }
        }
    }
    EXPECT_GT(red, 2000);
    EXPECT_LT(other, red / 4);

    // instagram: the radial gradient, centred below the bottom-left corner at (71.68, -15.36) with
    // y up, radius 345.6; expected colours interpolated by hand between the five stops.
    const auto instagram = WebsiteBrandMarks::tile("instagram.com", none);
    ASSERT_TRUE(instagram);
    EXPECT_TRUE(near(instagram->pixelColor(71, 255), rgbF(0.9882, 0.7711, 0.3151), 4)); // t = 0.046
    EXPECT_TRUE(near(instagram->pixelColor(0, 255), rgbF(0.9816, 0.4871, 0.1896), 4));  // t = 0.211
    EXPECT_TRUE(near(instagram->pixelColor(0, 0), rgbF(0.5224, 0.2235, 0.7717), 4));    // t = 0.810
    EXPECT_TRUE(near(instagram->pixelColor(255, 0), rgbF(0.3691, 0.3220, 0.8210), 4));  // t = 0.947
    // The mark is white, in the middle.
    int white = 0;
    for (int y = 51; y < 205; ++y) {
        for (int x = 51; x < 205; ++x) white += near(instagram->pixelColor(x, y), Qt::white, 0) ? 1 : 0;
    }
    EXPECT_GT(white, 3000);
}

TEST(WebsiteIconTilesTest, BrandTileRules) {
    const QString square = "000000|M0 0H24V24H0Z";
    // The square's longer side is 0.6 of the tile: 51.2 to 204.8.
    const auto styled = WebsiteBrandMarks::renderMark(square, QString("FFFFFF|ink"));
    ASSERT_TRUE(styled);
    EXPECT_TRUE(near(styled->pixelColor(10, 10), Qt::white));
    EXPECT_TRUE(near(styled->pixelColor(128, 128), rgbF(0.07, 0.07, 0.07)));
    EXPECT_TRUE(near(styled->pixelColor(53, 53), rgbF(0.07, 0.07, 0.07)));
    EXPECT_TRUE(near(styled->pixelColor(49, 128), Qt::white));
    EXPECT_TRUE(near(styled->pixelColor(206, 128), Qt::white));

    // A mark cut short still draws what came before; a mark without area draws nothing.
    const auto cut = WebsiteBrandMarks::renderMark("3366CC|M0 0H24V24H0Z L5", std::nullopt);
    ASSERT_TRUE(cut);
    EXPECT_TRUE(near(cut->pixelColor(10, 10), QColor(0x33, 0x66, 0xCC)));
    EXPECT_TRUE(near(cut->pixelColor(128, 128), Qt::white));
    EXPECT_FALSE(WebsiteBrandMarks::renderMark("3366CC|M0 0H24", std::nullopt));
    EXPECT_FALSE(WebsiteBrandMarks::renderMark("3366CC|", std::nullopt));
    EXPECT_FALSE(WebsiteBrandMarks::renderMark("M0 0H24V24H0Z", std::nullopt));

    // Non-zero winding: a square inside a square drawn the same way round stays filled.
    const auto nested = WebsiteBrandMarks::renderMark("000000|M0 0H24V24H0ZM6 6H18V18H6Z", std::nullopt);
    ASSERT_TRUE(nested);
    EXPECT_TRUE(near(nested->pixelColor(128, 128), Qt::white));

    EXPECT_FALSE(WebsiteBrandMarks::tile("name:github", RegistrableDomain()));
    EXPECT_FALSE(WebsiteBrandMarks::tile("example.com", RegistrableDomain()));

    const PaintedIconTiles tiles([](const QString& host) -> std::optional<QString> {
        return host.section(u'.', -2); // the last two labels
    });
    EXPECT_TRUE(tiles.brandTile("gist.github.com"));
    EXPECT_FALSE(tiles.brandTile("gist.example.com"));
}

TEST(WebsiteIconTilesTest, IconViewPaintsTheTileRoundedWithItsFallback) {
    QImage canvas(80, 80, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    WebsiteIconPicture picture;
    picture.fallback = WebsiteIconFallback::forHost("www.example.com"); // W on colour 5
    {
        QPainter painter(&canvas);
        WebsiteIcon::paint(painter, QRectF(10, 10, 60, 60), picture);
    }
    const QColor colour = rgbF(0.86, 0.42, 0.18);
    // Low in the tile, away from the letter and the edges: the gradient is nearly full there.
    EXPECT_TRUE(near(canvas.pixelColor(20, 64), colour, 6));
    // The rounded corner (radius 13.5) leaves the tile's very corner to the shadow alone.
    EXPECT_LT(canvas.pixelColor(10, 10).alpha(), 60);
    // Outside the tile: only the shadow, darker below than above.
    EXPECT_EQ(canvas.pixelColor(40, 2).alpha(), 0);
    EXPECT_GT(canvas.pixelColor(40, 71).alpha(), 0);
    EXPECT_LT(canvas.pixelColor(40, 71).alpha(), 60);
    // The white letter sits in the middle.
    int white = 0;
    for (int y = 25; y < 55; ++y) {
        for (int x = 25; x < 55; ++x) white += canvas.pixelColor(x, y).lightness() > 240 ? 1 : 0;
    }
    EXPECT_GT(white, 40);

    // A picture is stretched over the tile.
    QImage magenta(256, 256, QImage::Format_ARGB32_Premultiplied);
    magenta.fill(Qt::magenta);
    picture.image = magenta;
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        WebsiteIcon::paint(painter, QRectF(10, 10, 60, 60), picture);
    }
    EXPECT_TRUE(near(canvas.pixelColor(40, 50), Qt::magenta, 4));
    EXPECT_TRUE(near(canvas.pixelColor(20, 64), Qt::magenta, 4));
}
