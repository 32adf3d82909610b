/*
 * Shrinks an icon to a small raster, measures its opaque pixels and decides how it should sit in a
 * square tile. plan calls raster, gathers the bounds, edge colour and colour spread of the ink,
 * then tries the plate cases before the mark cases, the first match winning. tileDrawRect turns
 * the resulting focus and span into pixels, using the same aspect fit as raster. paint is
 * independent of this and picks a colour from a text. No function keeps state between calls.
 */
#include "icons/website_icon_art.h"

#include <QColorSpace>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kv::WebsiteIconArt {

namespace {

using Colour = std::array<double, 3>;

// paintIndex takes its hash modulo 10, so the number of rows must match that divisor. Reordering
// rows changes the colour existing texts get.
constexpr std::array<Colour, 10> kPaints{{
    {0.16, 0.45, 0.86},
    {0.10, 0.58, 0.55},
    {0.20, 0.62, 0.34},
    {0.55, 0.36, 0.84},
    {0.84, 0.30, 0.46},
    {0.86, 0.42, 0.18},
    {0.72, 0.52, 0.10},
    {0.30, 0.40, 0.78},
    {0.14, 0.60, 0.74},
    {0.70, 0.30, 0.70},
}};

// Mean absolute channel difference, from 0 for equal colours to 1 for black against white; the
// thresholds in plan are on this scale.
double distance(const Colour& p, const Colour& q) {
    return (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2])) / 3;
}

double luminance(const Colour& c) { return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]; }

Colour clamped(Colour c) {
    for (double& v : c) v = std::min(v, 1.0);
    return c;
}

struct Weight {
    int source;
    double amount;
};

// For each raster cell along one axis, the source cells it overlaps and by how much, when the
// source's count cells of size scale start at offset.
std::vector<std::vector<Weight>> overlaps(int count, double offset, double scale) {
    std::vector<std::vector<Weight>> cells(rasterSide);
    for (int i = 0; i < rasterSide; ++i) {
        const int first = std::max(0, int(std::floor((i - offset) / scale)));
        // Rounding up may name one source cell too many; the hi > lo test drops it. With 192
        // source cells the scale is 0.5, so raster cell 0 tries cells 0 to 2 and keeps 0 and 1 at
        // 0.5 each.
        const int last = std::min(count - 1, int(std::ceil((i + 1 - offset) / scale)));
        for (int u = first; u <= last; ++u) {
            const double lo = std::max(double(i), offset + u * scale);
            const double hi = std::min(double(i + 1), offset + (u + 1) * scale);
            if (hi > lo) cells[i].push_back({u, hi - lo});
        }
    }
    return cells;
}

struct Pixel {
    Colour colour;
    bool ink = false;
};

} // namespace

QImage raster(const QImage& image) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0) return {};
    QImage source = image;
    if (source.colorSpace().isValid() && source.colorSpace() != QColorSpace(QColorSpace::SRgb)) {
        source.convertToColorSpace(QColorSpace(QColorSpace::SRgb));
    }
    source = source.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (source.isNull()) return {};
    const int w = source.width();
    const int h = source.height();
    const double t = double(rasterSide) / std::max(w, h);
    const auto columns = overlaps(w, (rasterSide - w * t) / 2, t);
    const auto rows = overlaps(h, (rasterSide - h * t) / 2, t);

    QImage out(rasterSide, rasterSide, QImage::Format_RGBA8888_Premultiplied);
    out.setColorSpace(QColorSpace(QColorSpace::SRgb));
    for (int j = 0; j < rasterSide; ++j) {
        uchar* line = out.scanLine(j);
        for (int i = 0; i < rasterSide; ++i) {
            // Averaging premultiplied values keeps transparent pixels from tinting the result.
            // Cells in the letterbox margins have no weights and come out fully transparent, so
            // the new image needs no clearing.
            std::array<double, 4> sum{};
            for (const Weight& wy : rows[j]) {
                const uchar* src = source.constScanLine(wy.source);
                for (const Weight& wx : columns[i]) {
                    const uchar* px = src + 4 * wx.source;
                    const double weight = wy.amount * wx.amount;
                    for (int k = 0; k < 4; ++k) sum[k] += weight * px[k];
                }
            }
            const int alpha = std::clamp(int(std::lround(sum[3])), 0, 255);
            // Colour is held at or below alpha, as premultiplied pixels require; plan's division
            // by alpha then yields at most 1.
            for (int k = 0; k < 3; ++k) line[4 * i + k] = uchar(std::clamp(int(std::lround(sum[k])), 0, alpha));
            line[4 * i + 3] = uchar(alpha);
        }
    }
    return out;
}

// The longer side becomes 1 and the shorter is centred: 200 × 100 gives x 0, y 0.25, width 1,
// height 0.5. The size must not be empty, since its longer side is the divisor.
QRectF unitImageRect(QSize imageSize) {
    const double m = std::max(imageSize.width(), imageSize.height());
    const double w = imageSize.width() / m;
    const double h = imageSize.height() / m;
    return QRectF((1 - w) / 2, (1 - h) / 2, w, h);
}

QRectF tileDrawRect(QSize imageSize, const Plan& plan) {
    const QRectF image = unitImageRect(imageSize);
    // Tile pixels per unit of the analysis square. A focus 0.5 wide with span 0.6 gives 0.6 * 256
    // / 0.5 = 307.2, so the focus covers 153.6 pixels and its centre lands at 128.
    const double s = plan.span * side / std::max(plan.focus.width(), plan.focus.height());
    const QPointF mid = plan.focus.center();
    return QRectF((image.x() - mid.x()) * s + side / 2.0, (image.y() - mid.y()) * s + side / 2.0,
                  image.width() * s, image.height() * s);
}

std::optional<Plan> plan(const QImage& image) {
    if (image.width() <= 0 || image.height() <= 0) return std::nullopt;
    const QImage r = raster(image);
    if (r.isNull()) return std::nullopt;

    // Ink: pixels at least half opaque, their colour un-premultiplied.
    std::vector<Pixel> pixels(rasterSide * rasterSide);
    int n = 0;
    int x0 = rasterSide, x1 = -1, y0 = rasterSide, y1 = -1;
    Colour sum{};
    for (int y = 0; y < rasterSide; ++y) {
        const uchar* line = r.constScanLine(y);
        for (int x = 0; x < rasterSide; ++x) {
            const uchar* px = line + 4 * x;
            const int a = px[3];
            if (double(a) / 255 <= 0.5) continue;
            Pixel& p = pixels[y * rasterSide + x];
            p.ink = true;
            p.colour = {double(px[0]) / a, double(px[1]) / a, double(px[2]) / a};
            for (int k = 0; k < 3; ++k) sum[k] += p.colour[k];
            ++n;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    // Past this point the ink bounds are valid and n, width, height and the edge list are
    // non-zero, which the divisions below rely on.
    if (n <= 11) return std::nullopt;
    const auto at = [&](int x, int y) -> const Pixel& { return pixels[y * rasterSide + x]; };
    const auto inkAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < rasterSide && y < rasterSide && at(x, y).ink;
    };

    const int width = x1 - x0 + 1;
    const int height = y1 - y0 + 1;
    const int shortSide = std::min(width, height);
    const int longSide = std::max(width, height);
    const double fill = double(n) / (double(width) * height);
    const bool square = double(shortSide) / longSide >= 0.85;
    // Raster rows count downwards but the plan's y points up, so the lowest ink row y1 gives the
    // box's origin; y1 = 95 becomes 0.
    const QRectF box(x0 / 96.0, (95 - y1) / 96.0, width / 96.0, height / 96.0);
    const double aspect = double(longSide) / shortSide;

    // The edge: ink on the raster's border or next to a pixel without ink.
    std::vector<Colour> edge;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            if (!at(x, y).ink) continue;
            const bool border = x == 0 || y == 0 || x == rasterSide - 1 || y == rasterSide - 1;
            if (border || !inkAt(x - 1, y) || !inkAt(x + 1, y) || !inkAt(x, y - 1) || !inkAt(x, y + 1)) {
                edge.push_back(at(x, y).colour);
            }
        }
    }
    Colour e{};
    for (const Colour& c : edge) {
        for (int k = 0; k < 3; ++k) e[k] += c[k];
    }
    const double divisor = edge.size() < 2 ? 1.0 : double(edge.size());
    for (double& v : e) v /= divisor;
    bool uniform = true;
    if (!edge.empty()) {
        double total = 0;
        for (const Colour& c : edge) total += distance(c, e);
        uniform = total / edge.size() < 0.05;
    }
    // Measured on the original image, not the raster, so that small icons are not enlarged as far
    // as big ones.
    const double sourceSide = std::max(image.width(), image.height());

    const auto plate = [&](QRectF focus, double span) { return Plan{Plan::Kind::plate, clamped(e), focus, span}; };

    if (square && fill >= 0.9 && !uniform) return plate(box, 1);

    if (square && uniform && fill >= 0.72) {
        // A logo inside a frame of one colour: find what differs from the frame.
        int s = 0;
        int ix0 = rasterSide, ix1 = -1, iy0 = rasterSide, iy1 = -1;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                if (!at(x, y).ink || distance(at(x, y).colour, e) <= 0.12) continue;
                ++s;
                ix0 = std::min(ix0, x);
                ix1 = std::max(ix1, x);
                iy0 = std::min(iy0, y);
                iy1 = std::max(iy1, y);
            }
        }
        // Differences covering under 1% of the ink are treated as noise, and the frame is then
        // drawn whole.
        if (s > 0 && s >= 0.01 * n) {
            const int innerWidth = ix1 - ix0 + 1;
            const int innerHeight = iy1 - iy0 + 1;
            const int innerLong = std::max(innerWidth, innerHeight);
            const double ratio = double(innerLong) / longSide;
            if (ratio < 0.6) {
                const double y = sourceSide * (innerLong / 96.0) / 60;
                // The logo may grow to 1.7 times its share, within limits set by its source
                // pixels. A 24-cell logo in a 96-cell frame from a 192-pixel icon has ratio 0.25
                // and y 0.8, so b is 0.425. When b would not enlarge it, the whole frame is used
                // instead.
                const double b = std::min({1.7 * ratio, 0.6, std::max(std::min(y, 1.0), 0.38)});
                if (ratio < b) {
                    return plate(QRectF(ix0 / 96.0, (95 - iy1) / 96.0, innerWidth / 96.0, innerHeight / 96.0), b);
                }
            }
        }
        // A span equal to the aspect makes the shorter side fill the tile and crops the longer
        // one, by little here because square keeps the aspect below about 1.18.
        return plate(box, aspect);
    }

    // Square shapes this full have already returned, so these are banners. One with a uniform edge
    // is shown whole on its edge colour; otherwise the ends are cropped, half of a 96 × 48 one.
    if (fill >= 0.9 && longSide >= 94) return plate(box, uniform ? 1 : aspect);

    // A mark: a shape set on a background.
    Colour m{};
    for (int k = 0; k < 3; ++k) m[k] = sum[k] / n;
    double spreadTotal = 0;
    int distinct = 0;
    for (const Pixel& p : pixels) {
        if (!p.ink) continue;
        const double d = distance(p.colour, m);
        spreadTotal += d;
        if (d > 0.2) ++distinct;
    }
    const double spread = spreadTotal / n;
    const double cap = square && fill > 0.7 ? 0.648 : 0.6;
    // Full drawing size needs enough source pixels: ink filling a 32-pixel icon gets 32 / 60 =
    // 0.533, a 16-pixel one is raised to 0.38, and a 180-pixel one stops at the cap.
    const double span = std::min(std::max(std::min(sourceSide * (longSide / 96.0) / 60, 1.0), 0.38), cap);
    const double lum = luminance(m);
    const double chroma = std::max({m[0], m[1], m[2]}) - std::min({m[0], m[1], m[2]});

    // One colour throughout. The distinct count catches a small accent that the mean spread would
    // hide.
    if (spread < 0.07 && distinct < 0.01 * n) {
        if (lum > 0.8 && chroma < 0.25) return Plan{Plan::Kind::mark, darkBackground, box, span};
        if (chroma < 0.2) return Plan{Plan::Kind::mark, whiteBackground, box, span};
        // A coloured shape lends its colour to the background and is redrawn in white, or in dark
        // grey if that colour is bright. Blue (0.16, 0.45, 0.86) has luminance 0.42 and turns
        // white; yellow (1, 0.85, 0) has 0.82 and turns dark.
        return Plan{lum > 0.72 ? Plan::Kind::darkMark : Plan::Kind::whiteMark, clamped(m), box, span};
    }
    const bool dark = lum > 0.82 && luminance(e) <= 0.85;
    return Plan{Plan::Kind::mark, dark ? darkBackground : whiteBackground, box, span};
}

int paintIndex(const QString& text) {
    quint32 h = 7;
    // Unsigned arithmetic wraps on long texts, so the result stays defined. "a" gives 7 * 31 + 97
    // = 314, index 4; an empty text gives 7.
    for (char32_t v : text.toLower().toUcs4()) h = h * 31 + quint32(v);
    return int(h % 10);
}

QColor paint(const QString& text) {
    const Colour& c = kPaints[std::size_t(paintIndex(text))];
    return QColor::fromRgbF(float(c[0]), float(c[1]), float(c[2]));
}

} // namespace kv::WebsiteIconArt
