// The finishes that are made once and then copied: the backdrop, the wells, the shadow blur.
// A copy must be the very picture painting would give, and a look that differs must never be
// answered with another look's copy.
#include "design/finish_params.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace kv;

namespace {

// The size is in device pixels, while the ratio makes painter coordinates points: 600 by 400 at
// scale 2 is a ground of 300 by 200 points. The fill is a loud opaque colour, so a part left
// unpainted or blended differently shows up in the comparison.
QImage canvas(QSize size, QImage::Format format, double scale, QColor under = QColor(200, 40, 90)) {
    QImage image(size, format);
    image.setDevicePixelRatio(scale);
    image.fill(under);
    return image;
}

// The painter is fresh on each call, so direction, opacity or transform count only if the callback
// sets them.
QImage painted(QSize size, QImage::Format format, double scale, const std::function<void(QPainter&)>& paint) {
    QImage image = canvas(size, format, scale);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// The backdrop as the old code made it: its three layers straight onto the target.
QImage layered(QSize size, QImage::Format format, double scale, QPointF at, QSizeF area, bool dark,
               Qt::LayoutDirection direction) {
    return painted(size, format, scale, [&](QPainter& p) {
        p.setLayoutDirection(direction);
        VaultFinish::paintBackdropLayers(p, QRectF(at, area), dark);
    });
}

// Differs from layered() in the one VaultFinish call alone, so a pixel that differs between the
// two comes from there.
QImage backdrop(QSize size, QImage::Format format, double scale, QPointF at, QSizeF area, bool dark,
                Qt::LayoutDirection direction) {
    return painted(size, format, scale, [&](QPainter& p) {
        p.setLayoutDirection(direction);
        VaultFinish::paintBackdrop(p, QRectF(at, area), dark);
    });
}

} // namespace

// Neighbouring cases differ in a single input where they can: the first two only in dark, the
// first and third only in direction. A copy kept without regard to either would come back for the
// wrong case. At scale 2 the half-point case still lies on whole pixels: it starts at 11 by 7 and
// is 481 pixels wide.
TEST(FinishCaches, TheBackdropIsThePictureItsLayersPaint) {
    const struct {
        const char* what;
        QSize pixels;
        double scale;
        QPointF at;
        QSizeF area;
        bool dark;
        Qt::LayoutDirection direction;
        QImage::Format format;
    } cases[] = {
        {"window, light", {300, 200}, 1, {0, 0}, {300, 200}, false, Qt::LeftToRight, QImage::Format_RGB32},
        {"window, dark", {300, 200}, 1, {0, 0}, {300, 200}, true, Qt::LeftToRight, QImage::Format_RGB32},
        {"right to left", {300, 200}, 1, {0, 0}, {300, 200}, false, Qt::RightToLeft, QImage::Format_RGB32},
        {"inside, moved", {300, 200}, 1, {17, 9}, {240, 150}, false, Qt::LeftToRight,
         QImage::Format_ARGB32_Premultiplied},
        {"scale 2", {600, 400}, 2, {5, 3}, {240, 150}, true, Qt::LeftToRight, QImage::Format_ARGB32_Premultiplied},
        {"scale 2, half points", {600, 400}, 2, {5.5, 3.5}, {240.5, 150}, false, Qt::LeftToRight,
         QImage::Format_RGB32},
        // Off the device grid: painted layer by layer, as before.
        {"fractional place", {300, 200}, 1, {10.25, 4.5}, {200, 120}, false, Qt::LeftToRight, QImage::Format_RGB32},
        {"scale 1.5", {450, 300}, 1.5, {4, 2}, {200, 120}, true, Qt::LeftToRight, QImage::Format_RGB32},
    };
    // Twice: the second round copies what the first made.
    for (int round = 0; round < 2; ++round) {
        // The whole table runs before the second round starts, so a copy has to outlive the other
        // looks or be made again correctly.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(round);
            const QImage expected = layered(c.pixels, c.format, c.scale, c.at, c.area, c.dark, c.direction);
            const QImage got = backdrop(c.pixels, c.format, c.scale, c.at, c.area, c.dark, c.direction);
            EXPECT_EQ(got, expected);
        }
    }
}

// A painter's state acts on each layer in turn, which a flattened copy cannot imitate. With three
// opaque layers at opacity 0.5, for instance, an eighth of the ground would show through, but half
// of it under a single copy. Multiplying has the same trouble.
TEST(FinishCaches, AZoomedOrFadedBackdropIsPaintedAsItsLayersWouldBe) {
    const std::function<void(QPainter&)> states[] = {
        [](QPainter& p) { p.setOpacity(0.5); },
        [](QPainter& p) {
            // Zooms about the middle of the canvas: the point (150, 100) stays put, while x = 0
            // lands at -105 and x = 300 at 405, so the backdrop runs over all the edges.
            p.translate(150, 100);
            p.scale(1.7, 1.7);
            p.translate(-150, -100);
        },
        [](QPainter& p) { p.rotate(3); },
        [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Multiply); },
    };
    for (std::size_t i = 0; i < std::size(states); ++i) {
        SCOPED_TRACE(i);
        const QSize size(300, 200);
        const QImage expected = painted(size, QImage::Format_RGB32, 1, [&](QPainter& p) {
            // The state is set before the backdrop is painted, and in the same way on both sides.
            states[i](p);
            VaultFinish::paintBackdropLayers(p, QRectF(0, 0, 300, 200), false);
        });
        const QImage got = painted(size, QImage::Format_RGB32, 1, [&](QPainter& p) {
            states[i](p);
            VaultFinish::paintBackdrop(p, QRectF(0, 0, 300, 200), false);
        });
        EXPECT_EQ(got, expected);
    }
}

// Each input of a well changes its look: a copy made for one never stands in for another.
TEST(FinishCaches, EveryInputOfAWellHasALookOfItsOwn) {
    const DesignEnv env{false, true, false, 1};
    // The look all the changes start from. It needs two inner shadows, because the changes below
    // write to innerShadows[0] and innerShadows[1].
    WellFinishParams base;
    base.dark = false;
    base.fill = QColor(240, 244, 238);
    base.lipOpacity = 0.6;
    base.innerShadows = {ShadowSpec{QColor(0, 40, 20), 0.3, 4, 1}, ShadowSpec{QColor(0, 40, 20), 0.15, 1, 0.5}};
    base.rim = QColor(150, 170, 160);
    base.rimOpacity = 0.8;
    base.rimWidth = 1;
    base.topEdgeOpacity = 0.3;
    base.topEdgeWidth = 1;
    base.ring = QColor(40, 120, 80);
    base.ringWidth = 3;
    base.halo = ShadowSpec{QColor(40, 120, 80), 0, 6, 0};
    const std::vector<std::pair<const char*, std::function<void(WellFinishParams&)>>> changes = {
        {"fill", [](WellFinishParams& p) { p.fill = QColor(230, 236, 250); }},
        {"lip", [](WellFinishParams& p) { p.lipOpacity = 0.1; }},
        {"inner shadow", [](WellFinishParams& p) { p.innerShadows[0].opacity = 0.6; }},
        {"inner shadow radius", [](WellFinishParams& p) { p.innerShadows[0].radius = 9; }},
        {"second shadow offset", [](WellFinishParams& p) { p.innerShadows[1].yOffset = 2; }},
        {"rim", [](WellFinishParams& p) { p.rim = QColor(200, 60, 60); }},
        {"rim opacity", [](WellFinishParams& p) { p.rimOpacity = 0.2; }},
        {"rim width", [](WellFinishParams& p) { p.rimWidth = 2; }},
        {"top edge", [](WellFinishParams& p) { p.topEdgeOpacity = 0.9; }},
        {"focused", [](WellFinishParams& p) { p.focused = true; }},
        {"ring when focused",
         [](WellFinishParams& p) {
             p.focused = true;
             p.ring = QColor(200, 120, 0);
         }},
        {"halo", [](WellFinishParams& p) { p.halo.opacity = 0.5; }},
    };
    // The well covers x 20 to 140 and y 20 to 60 of a 200 by 100 canvas, which leaves at least 20
    // pixels around it for anything drawn outside its edge.
    const auto render = [&](const WellFinishParams& params, QRectF rect = QRectF(20, 20, 120, 40),
                            VaultShape shape = VaultShape::roundedRectangle(10)) {
        return painted(QSize(200, 100), QImage::Format_ARGB32_Premultiplied, 1,
                       [&](QPainter& p) { VaultFinish::paintWell(p, rect, shape, params, env.displayScale); });
    };
    const QImage first = render(base);
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        // Changes are made to a copy of base, so they do not add up from one entry to the next.
        WellFinishParams changed = base;
        change(changed);
        const QImage look = render(changed);
        // If a copy were looked up without the changed field, the base picture would come back
        // here and the two would be equal. A new field in WellFinishParams needs an entry of its
        // own in the table to be covered.
        EXPECT_NE(look, first);
        // And back: the first look again, copied or painted.
        EXPECT_EQ(render(base), first);
        EXPECT_EQ(render(changed), look);
    }
    // Size and shape are inputs too: here the same params are drawn 4 points taller, then with
    // another outline.
    EXPECT_NE(render(base, QRectF(20, 20, 120, 44)), first);
    EXPECT_NE(render(base, QRectF(20, 20, 120, 40), VaultShape::capsule()), first);
    // Moved by whole points, the same look lands in its new place.
    const QImage moved = render(base, QRectF(30, 25, 120, 40));
    // The well moved by 10 and 5, so pixel (30, 25) of the second picture answers to (20, 20) of
    // the first. Both crops are 190 by 95, the part the two canvases share, and the flat ground
    // matches as well.
    EXPECT_EQ(moved.copy(10, 5, 190, 95), first.copy(0, 0, 190, 95));
}

namespace {

// The shadow as plainly as it can be written: the alpha in floats, three box blurs a line at a
// time (down each column for the vertical ones), then sampled dy above and coloured.
QImage referenceShadow(const QImage& source, double sigma, double dy, const QColor& color, double opacity) {
    const QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = src.width();
    const int h = src.height();
    std::vector<float> a(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) a[std::size_t(y) * w + x] = qAlpha(src.pixel(x, y)) / 255.0f;
    // A smaller sigma leaves the alpha unblurred; it is still shifted and coloured below.
    if (sigma >= 0.3) {
        // Picks three odd box widths whose variances add up to about sigma squared. For sigma 7,
        // ideal is 14.04, so lower becomes 13; m is -84 / -56 = 1.5, which rounds to 2. The passes
        // are then 13, 13 and 15 wide, with radii 6, 6 and 7.
        const double ideal = std::sqrt(12 * sigma * sigma / 3 + 1);
        int lower = int(std::floor(ideal));
        if (lower % 2 == 0) --lower;
        const double m = (12 * sigma * sigma - 3 * lower * lower - 12 * lower - 9) / (-4.0 * lower - 4);
        const int count = int(std::round(m));
        for (int pass = 0; pass < 3; ++pass) {
            const int radius = ((pass < count ? lower : lower + 2) - 1) / 2;
            // A box one pixel wide changes nothing. Sigma 1 gives widths 1, 1 and 3, so just the
            // last pass does any work.
            if (radius <= 0) continue;
            const float scale = 1.0f / float(2 * radius + 1);
            for (int horizontal = 1; horizontal >= 0; --horizontal) {
                std::vector<float> out(a.size());
                const int lines = horizontal ? h : w;
                const int length = horizontal ? w : h;
                for (int line = 0; line < lines; ++line) {
                    // Turns a place along the line into an index: neighbours are 1 apart in a row
                    // and w apart in a column.
                    const auto at = [&](int i) -> std::size_t {
                        return horizontal ? std::size_t(line) * w + i : std::size_t(i) * w + line;
                    };
                    // The sum holds the window from i - radius to i + radius. Places outside the
                    // image count as zero while the divisor stays the full width, so a solid shape
                    // fades towards the image's edge: with radius 1, the end of a line of ones
                    // becomes 2/3.
                    float sum = 0;
                    for (int i = -radius; i <= radius; ++i)
                        if (i >= 0 && i < length) sum += a[at(i)];
                    for (int i = 0; i < length; ++i) {
                        out[at(i)] = sum * scale;
                        if (i - radius >= 0) sum -= a[at(i - radius)];
                        if (i + radius + 1 < length) sum += a[at(i + radius + 1)];
                    }
                }
                // The results went to a second buffer because the running sum still needs the
                // unblurred values behind it. The swap makes them the input of the next direction.
                a.swap(out);
            }
        }
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const double strength = std::clamp(opacity, 0.0, 1.0) * color.alphaF();
    for (int y = 0; y < h; ++y) {
        // Reads dy rows above, so a positive dy moves the shadow down. With dy 3.5, row 10 is half
        // of row 6 and half of row 7. It has to be floor: row 0 gives -3.5, and cutting towards
        // zero would make f negative.
        const double sy = y - dy;
        const int y0 = int(std::floor(sy));
        const float f = float(sy - y0);
        for (int x = 0; x < w; ++x) {
            const auto alphaAt = [&](int yy) { return (yy >= 0 && yy < h) ? a[std::size_t(yy) * w + x] : 0.0f; };
            const double v = std::clamp((alphaAt(y0) * (1 - f) + alphaAt(y0 + 1) * f) * strength, 0.0, 1.0);
            // The format is premultiplied, so the colours are scaled by the same v as the alpha
            // and cannot exceed it.
            out.setPixel(x, y,
                         qRgba(int(std::lround(color.red() * v)), int(std::lround(color.green() * v)),
                               int(std::lround(color.blue() * v)), int(std::lround(255 * v))));
        }
    }
    return out;
}

} // namespace

TEST(FinishCaches, TheShadowIsTheBlurWrittenOutPlainly) {
    QImage shape(90, 70, QImage::Format_ARGB32_Premultiplied);
    shape.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the picture is read. Antialiased edges off the
        // pixel grid and a half-clear ellipse over the lower edge give many alpha values between
        // none and full.
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(20, 90, 60));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(18.5, 12.25, 50, 34), 9, 9);
        p.setBrush(QColor(250, 200, 80, 140));
        p.drawEllipse(QPointF(30, 50), 9, 7);
    }
    // The cases take in a sigma below the blur's threshold, whole, fractional and negative
    // offsets, and a colour with an alpha of its own. At sigma 12 the radii are 11, 11 and 12, so
    // the blur reaches 34 pixels and runs off the image.
    const struct {
        double sigma;
        double dy;
        QColor color;
        double opacity;
    } cases[] = {
        {7, 3.5, QColor(0, 30, 10), 0.45}, {0.2, 0, QColor(0, 0, 0), 1},      {2.5, 0.25, QColor(255, 255, 255), 0.8},
        {12, 7, QColor(10, 40, 20, 200), 0.36}, {1, -2, QColor(200, 0, 0), 0.9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sigma);
        const QImage got = VaultFinish::castShadow(shape, c.sigma, c.dy, c.color, c.opacity);
        const QImage expected = referenceShadow(shape, c.sigma, c.dy, c.color, c.opacity);
        ASSERT_EQ(got.size(), expected.size());
        // QImage equality also compares the format, hence the conversion. There is no tolerance:
        // castShadow has to round to the same 8-bit values, so a change in its arithmetic can fail
        // here without being visible.
        EXPECT_EQ(got.convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    }
}
