/*
 * Paints the raised faces, sunken wells, backdrops, panes and keyboard outlines of the design, and
 * reports how far some of them reach past their rectangle. paintRaised and paintWell snap their
 * rectangle to device pixels, describe the look in a string key and draw the cached image for it;
 * on a miss they compose one from off-screen layers, with castShadow making the blurs.
 * paintBackdrop does likewise with its own cache, but only where a plain copy gives the same
 * pixels. The caches and the grain tile are shared statics, and the caches have no lock, so
 * painting belongs on one thread.
 */
#include "design/vault_finish.h"

#include "platform/vector_state.h"

#include <QCache>
#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace kv::VaultFinish {

// The length of the x unit vector after the transform, so rotation doesn't disturb it: a quarter
// turn has m11 = 0 and m12 = ±1, which still gives 1. A collapsed transform gives 1 rather than 0,
// so callers can divide by the result.
double deviceScale(const QPainter& painter) {
    const QTransform t = painter.deviceTransform();
    const double scale = std::hypot(t.m11(), t.m12());
    return scale > 0 ? scale : 1.0;
}

void paintAsGroup(QPainter& painter, const QRectF& bounds, double opacity,
                  const std::function<void(QPainter&)>& paint) {
    const double total = painter.opacity() * opacity;
    if (total >= 1) {
        paint(painter);
        return;
    }
    if (total <= 0 || bounds.isEmpty()) return;
    const double scale = deviceScale(painter);
    // At least one pixel each way, since a tiny bounds could round to zero and leave no image to
    // paint on.
    QImage group((bounds.size() * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    group.setDevicePixelRatio(scale);
    group.fill(Qt::transparent);
    {
        QPainter inner(&group);
        inner.setRenderHints(painter.renderHints());
        inner.setFont(painter.font());
        inner.translate(-bounds.topLeft());
        paint(inner);
    }
    painter.save();
    // Replaces the painter's opacity instead of adding to it: total already contains it.
    painter.setOpacity(total);
    painter.drawImage(bounds.topLeft(), group);
    painter.restore();
}

double blurSigma(double radius) { return std::max(0.0, radius) / 2.0; }

// Fills the tile from a 64-bit linear congruential sequence with a fixed seed, so the grain is the
// same in every run; the unsigned overflow is intended. The values come from the high bits,
// because the low bits of such a sequence repeat after short periods.
QImage makeGrainTile() {
    QImage tile(256, 256, QImage::Format_RGBA8888_Premultiplied);
    if (tile.isNull()) return tile;
    quint64 state = 0x9E3779B97F4A7C15ull;
    for (int y = 0; y < 256; ++y) {
        uchar* row = tile.scanLine(y);
        for (int x = 0; x < 256; ++x) {
            state = state * 0x5851F42D4C957F2Dull + 0x14057B7EF767814Full;
            // The speck's alpha, 0 to 13 of 255, so about 5% at the strongest.
            const auto v = uchar((state >> 33) % 14);
            const bool darkSpeck = (state >> 61) & 1u;
            // Premultiplied: a colour equal to its alpha is white, 0 is black. A channel must not
            // exceed the alpha.
            const uchar c = darkSpeck ? 0 : v;
            row[4 * x + 0] = c;
            row[4 * x + 1] = c;
            row[4 * x + 2] = c;
            row[4 * x + 3] = v;
        }
    }
    return tile;
}

// Built on the first call and kept. The image is null if it couldn't be allocated, so check before
// using it.
const QImage& grainTile() {
    static const QImage tile = makeGrainTile();
    return tile;
}

// Rounds the edges, not the size, so that rectangles sharing an edge still share it afterwards. At
// scale 2, left 10.3 becomes 21 / 2 = 10.5 and right 30.4 becomes 61 / 2 = 30.5, turning a width
// of 20.1 into 20. A scale that is zero, negative or NaN leaves the rectangle alone.
QRectF snapped(const QRectF& rect, double scale) {
    if (!(scale > 0)) return rect;
    const double l = std::round(rect.left() * scale) / scale;
    const double t = std::round(rect.top() * scale) / scale;
    const double r = std::round(rect.right() * scale) / scale;
    const double b = std::round(rect.bottom() * scale) / scale;
    return QRectF(QPointF(l, t), QPointF(r, b));
}

void strokeInside(QPainter& painter, const QRectF& rect, const VaultShape& shape, const QBrush& brush,
                  double width) {
    // Qt draws a pen of width 0 as a one-pixel line, so no width has to mean no stroke here.
    if (width <= 0) return;
    QPen pen(brush, width);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    // A pen straddles its path, so the path moves in by half the width: a 1.5-pt stroke runs on an
    // outline inset by 0.75 and its outer edge meets the shape's.
    painter.drawPath(shape.inset(width / 2).path(rect));
    painter.restore();
}

// The grain is anchored to the rectangle's top left, so it moves with the surface. It fills the
// whole rectangle under the painter's current composition mode; callers with a rounded shape set
// SourceAtop first to keep it off the corners.
void paintGrain(QPainter& painter, const QRectF& rect) {
    const QImage& tile = grainTile();
    if (tile.isNull() || rect.isEmpty()) return;
    painter.save();
    painter.translate(rect.topLeft());
    painter.scale(0.5, 0.5); // the tile is shown at scale 2: 128 × 128 points a tile
    painter.fillRect(QRectF(0, 0, rect.width() * 2, rect.height() * 2), QBrush(tile));
    painter.restore();
}

// Strokes the whole outline with a brush that fades downwards, so the light sits on the top edge
// and runs out along the sides. With a height of 40 and a fade of 0.5 it is at half strength 10 pt
// down and gone at 20. Below that the gradient's last stop, fully transparent, carries on.
void paintTopEdge(QPainter& painter, const QRectF& rect, const VaultShape& shape, const QColor& tint,
                  double width) {
    const double fade = FinishParams::topEdgeFade(rect.size(), shape, width);
    const double h = std::max(1.0, rect.height());
    QLinearGradient gradient(QPointF(rect.center().x(), rect.top()),
                             QPointF(rect.center().x(), rect.top() + fade * h));
    const auto at = [&](double opacity) {
        QColor c = tint;
        c.setAlphaF(float(tint.alphaF() * opacity));
        return c;
    };
    gradient.setColorAt(0, at(1));
    gradient.setColorAt(0.2, at(0.9));
    gradient.setColorAt(0.5, at(0.5));
    gradient.setColorAt(0.8, at(0.1));
    gradient.setColorAt(1, at(0));
    strokeInside(painter, rect, shape, gradient, width);
}

namespace {

// Picks three odd box widths whose combined variance comes near sigma squared: count boxes of the
// lower width, the rest of the next odd one. For sigma 3, ideal is √37 ≈ 6.08, so lower is 5 and
// upper 7; m is -36 / -24 = 1.5, rounded to 2, giving 5, 5, 7. Odd widths have a centre pixel, so
// the blur doesn't shift the image.
std::vector<int> boxSizes(double sigma) {
    // Three box blurs approximate a Gaussian.
    const int n = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) --lower;
    const int upper = lower + 2;
    const double m = (12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4.0 * lower - 4);
    const int count = int(std::round(m));
    std::vector<int> sizes;
    for (int i = 0; i < n; ++i) sizes.push_back(i < count ? lower : upper);
    return sizes;
}

// One box blur along one axis, with a running sum, so the cost per pixel doesn't grow with the
// radius. Pixels beyond the edge count as 0 while the divisor stays the same, so coverage fades
// out at the border. With radius 1, the row 0, 3, 0 becomes 1, 1, 1. Both buffers must hold w × h
// values.
void boxPass(std::vector<float>& data, std::vector<float>& scratch, int w, int h, int radius,
             bool horizontal) {
    if (radius <= 0) return;
    const float scale = 1.0f / float(2 * radius + 1);
    if (horizontal) {
        for (int line = 0; line < h; ++line) {
            const float* in = data.data() + std::size_t(line) * w;
            float* out = scratch.data() + std::size_t(line) * w;
            float sum = 0;
            for (int i = -radius; i <= radius; ++i) {
                if (i >= 0 && i < w) sum += in[i];
            }
            for (int i = 0; i < w; ++i) {
                out[i] = sum * scale;
                const int leaving = i - radius;
                const int entering = i + radius + 1;
                if (leaving >= 0) sum -= in[leaving];
                if (entering < w) sum += in[entering];
            }
        }
    } else {
        // Row by row, with one running sum per column: the same sums in the same order as
        // walking each column, without striding through the image.
        std::vector<float> sums(std::size_t(w), 0.0f);
        for (int i = -radius; i <= radius; ++i) {
            if (i < 0 || i >= h) continue;
            const float* in = data.data() + std::size_t(i) * w;
            for (int x = 0; x < w; ++x) sums[std::size_t(x)] += in[x];
        }
        for (int i = 0; i < h; ++i) {
            float* out = scratch.data() + std::size_t(i) * w;
            for (int x = 0; x < w; ++x) out[x] = sums[std::size_t(x)] * scale;
            const int leaving = i - radius;
            const int entering = i + radius + 1;
            if (leaving >= 0) {
                const float* in = data.data() + std::size_t(leaving) * w;
                for (int x = 0; x < w; ++x) sums[std::size_t(x)] -= in[x];
            }
            if (entering < h) {
                const float* in = data.data() + std::size_t(entering) * w;
                for (int x = 0; x < w; ++x) sums[std::size_t(x)] += in[x];
            }
        }
    }
    // The result always ends up in data; scratch then holds the old values and serves as the next
    // pass's output.
    data.swap(scratch);
}

// std::lround for the non-negative values of a channel, without the library call.
inline int roundChannel(double value) { return int(value + 0.5); }

} // namespace

// Turns the source's alpha into a blurred, tinted copy moved down by dy; the source's colours play
// no part. Sigma and dy are in pixels, so callers multiply points by the display scale first. The
// result has the source's size, so whatever spreads past the border is cut off: leave room around
// the shape beforehand.
QImage castShadow(const QImage& source, double sigma, double dy, const QColor& color, double opacity) {
    const QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // What follows is a long run of float arithmetic; the face caches' lookups before it hash
    // strings.
    clearUpperVectorState();
    const int w = src.width();
    const int h = src.height();
    std::vector<float> alpha(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < w; ++x) alpha[std::size_t(y) * w + x] = qAlpha(row[x]) / 255.0f;
    }
    // A blur this small would not show, so the alpha is used as it is.
    if (sigma >= 0.3) {
        std::vector<float> scratch(alpha.size());
        for (int size : boxSizes(sigma)) {
            const int radius = (size - 1) / 2;
            boxPass(alpha, scratch, w, h, radius, true);
            boxPass(alpha, scratch, w, h, radius, false);
        }
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(source.devicePixelRatio());
    const double strength = std::clamp(opacity, 0.0, 1.0) * color.alphaF();
    const int red = color.red();
    const int green = color.green();
    const int blue = color.blue();
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Sample dy above, between two rows, so sub-pixel offsets stay smooth.
        const double sy = y - dy;
        const int y0 = int(std::floor(sy));
        // The weight of the lower row. With dy 1.5, row 10 samples 8.5: y0 is 8 and f 0.5, the
        // mean of rows 8 and 9. Rows outside the image count as transparent.
        const float f = float(sy - y0);
        for (int x = 0; x < w; ++x) {
            const auto at = [&](int yy) {
                return (yy >= 0 && yy < h) ? alpha[std::size_t(yy) * w + x] : 0.0f;
            };
            const double a = std::clamp((at(y0) * (1 - f) + at(y0 + 1) * f) * strength, 0.0, 1.0);
            // The format is premultiplied, hence each channel times a.
            row[x] = qRgba(roundChannel(red * a), roundChannel(green * a), roundChannel(blue * a), roundChannel(255 * a));
        }
    }
    return out;
}

namespace {

// A device-resolution image with room around the drawn rectangle for shadows and halos.
struct Layer {
    // Kept at a pixel ratio of 1 while layers are being composed, because begin applies the scale
    // itself and draw copies pixel for pixel. The ratio is set only on the finished image.
    QImage image;
    double scale;
    double margin;
    QSizeF size;

    // The size is rounded up so that a fractional scale can't cut off the last row or column.
    Layer(QSizeF logical, double marginPoints, double displayScale)
        : scale(displayScale > 0 ? displayScale : 1), margin(marginPoints), size(logical) {
        const int w = int(std::ceil((logical.width() + 2 * margin) * scale));
        const int h = int(std::ceil((logical.height() + 2 * margin) * scale));
        image = QImage(std::max(1, w), std::max(1, h), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    QRectF rect() const { return QRectF(QPointF(0, 0), size); }
    // Maps the painter to points with the origin at the drawn rectangle's top left, so rect() and
    // the shapes need no knowledge of the margin. The painter must be inactive, and must end
    // before draw or castShadow uses the image: an image takes one painter at a time, which is why
    // callers put painters in their own blocks.
    void begin(QPainter& painter) {
        painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.translate(margin, margin);
    }
    // Draws another layer of the same geometry over this one.
    void draw(const QImage& other, QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver) {
        QPainter painter(&image);
        painter.setCompositionMode(mode);
        painter.drawImage(0, 0, other);
    }
};

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(float(std::clamp(color.alphaF() * opacity, 0.0, 1.0)));
    return color;
}

// How far a shadow can show, in points: three sigmas, the offset and 1 for the antialiased edge.
// Radius 8 with offset 4 gives 3 × 4 + 4 + 1 = 17. An invisible shadow needs no room.
double shadowReach(const ShadowSpec& shadow) {
    if (shadow.opacity <= 0) return 0;
    return 3 * blurSigma(shadow.radius) + std::abs(shadow.yOffset) + 1;
}

struct Cached {
    QImage image;
    // In points. The image must be drawn this far up and left of the rectangle.
    double margin;
};

QCache<QString, Cached>& faceCache() {
    static QCache<QString, Cached> cache(64 * 1024); // cost in KiB
    return cache;
}

// The cache owns the entry and may evict others, or drop this one at once if it exceeds the whole
// limit. Callers therefore draw from their own image afterwards, not from the cache. The cost is
// at least 1, so small images count too.
void putCached(const QString& key, const QImage& image, double margin) {
    faceCache().insert(key, new Cached{image, margin}, std::max<qsizetype>(1, image.sizeInBytes() / 1024));
}

// Six significant digits: values that differ only beyond that share a cache entry.
QString number(double value) { return QString::number(value, 'g', 6); }

// Everything that changes the pixels has to be in the key, or one look would be served for
// another; a new parameter that affects the drawing belongs here too. The position is left out,
// since the image is drawn relative to the rectangle. Sheen and glow enter as products because
// only the product reaches the paint. The leading word keeps these keys apart from the wells' in
// the same cache.
QString raisedKey(const QSizeF& size, const VaultShape& shape, const RaisedFinishParams& p, double s, bool rtl) {
    QStringList parts{QStringLiteral("raised"), number(size.width()), number(size.height()), shape.key(),
                      QString::number(rtl),
                      number(s), QString::number(int(p.metal)), QString::number(int(p.face)),
                      QString::number(p.dark), number(p.sheenOpacity * p.sheenLayerOpacity),
                      number(p.glowStrength * p.glowLayerOpacity), QString::number(p.hasGlow),
                      number(p.pressShade), QString::number(p.rim.rgba()), number(p.rimOpacity),
                      number(p.rimWidth), number(p.topEdgeOpacity), number(p.topEdgeWidth)};
    for (const ShadowSpec& shadow : p.shadows) {
        parts << QString::number(shadow.color.rgba()) << number(shadow.opacity) << number(shadow.radius)
              << number(shadow.yOffset);
    }
    return parts.join(QLatin1Char('|'));
}

// The enamel runs from the top-leading to the bottom-trailing corner, so it turns with the
// layout direction.
QLinearGradient enamelGradient(const QRectF& rect, bool rtl) {
    AdaptiveGradient enamel = VaultPalette::enamel();
    if (rtl) {
        // The gradient's ends are in fractions of the rectangle, so 1 - x mirrors them: (0, 0) to
        // (1, 1) would become (1, 0) to (0, 1).
        enamel.from.setX(1 - enamel.from.x());
        enamel.to.setX(1 - enamel.to.x());
    }
    return enamel.resolve(rect, false);
}

QBrush faceBrush(VaultMetal metal, const QRectF& rect, bool dark, bool rtl) {
    switch (metal) {
    case VaultMetal::gold: return VaultPalette::gold().resolve(rect, dark);
    case VaultMetal::enamel: return enamelGradient(rect, rtl);
    case VaultMetal::key: {
        QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
        gradient.setColorAt(0, VaultPalette::keyTop().resolve(dark));
        gradient.setColorAt(1, VaultPalette::keyFoot().resolve(dark));
        return gradient;
    }
    }
    return {};
}

// Paints a layer-local glow (stroked, blurred) atop whatever the layer already holds.
void glowAtop(Layer& target, const VaultShape& shape, double strength) {
    Layer glow(target.size, target.margin, target.scale);
    {
        QPainter painter;
        glow.begin(painter);
        strokeInside(painter, glow.rect(), shape, QColor(255, 255, 255), 1.5);
    }
    const QImage blurred = castShadow(glow.image, blurSigma(1.0) * target.scale, 0, Qt::white, strength);
    target.draw(blurred, QPainter::CompositionMode_SourceAtop);
}

} // namespace

void paintSoftGlow(QPainter& painter, const QRectF& rect, const VaultShape& shape, double strength,
                   double displayScale) {
    Layer layer(rect.size(), 2, displayScale);
    {
        QPainter p;
        layer.begin(p);
        p.fillPath(shape.path(layer.rect()), Qt::black);
    }
    Layer glow(rect.size(), 2, displayScale);
    glowAtop(glow, shape, strength);
    // Keep the glow only inside the shape.
    glow.draw(layer.image, QPainter::CompositionMode_DestinationIn);
    glow.image.setDevicePixelRatio(layer.scale);
    painter.drawImage(rect.topLeft() - QPointF(2, 2), glow.image);
}

// Draws a raised face with its shadows from the cache, or composes it first: fill and sheen, glow,
// then grain, press shade, rim and top edge, with the shadows underneath. An empty rectangle draws
// nothing.
void paintRaised(QPainter& painter, const QRectF& area, const VaultShape& shape,
                 const RaisedFinishParams& p, double displayScale) {
    const double s = displayScale > 0 ? displayScale : 1;
    const QRectF rect = snapped(area, s);
    if (rect.width() <= 0 || rect.height() <= 0) return;
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    const QString key = raisedKey(rect.size(), shape, p, s, rtl);
    // The pointer holds only until the cache next changes, so it is used at once.
    if (const Cached* hit = faceCache().object(key)) {
        painter.drawImage(rect.topLeft() - QPointF(hit->margin, hit->margin), hit->image);
        return;
    }
    double margin = 2;
    // Room for the farthest shadow; without it castShadow would cut the shadow off at the image's
    // border.
    for (const ShadowSpec& shadow : p.shadows) margin = std::max(margin, std::ceil(shadowReach(shadow)));

    Layer face(rect.size(), margin, s);
    const QRectF local = face.rect();
    const QPainterPath outline = shape.path(local);
    {
        QPainter fp;
        face.begin(fp);
        fp.fillPath(outline, faceBrush(p.metal, local, p.dark, rtl));
        if (p.sheenLayerOpacity > 0) {
            QLinearGradient sheen(local.topLeft(), QPointF(local.left(), local.center().y()));
            sheen.setColorAt(0, withOpacity(Qt::white, p.sheenOpacity * p.sheenLayerOpacity));
            sheen.setColorAt(1, withOpacity(Qt::white, 0));
            fp.fillPath(outline, sheen);
        }
    }
    if (p.hasGlow && p.glowLayerOpacity > 0 && p.glowStrength > 0) {
        glowAtop(face, shape, p.glowStrength * p.glowLayerOpacity);
    }
    {
        QPainter fp;
        face.begin(fp);
        // The grain covers the full rectangle; SourceAtop keeps it out of the transparent corners
        // and leaves the face's alpha, from which the shadows are cast, as it was.
        fp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        paintGrain(fp, local);
        fp.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (p.pressShade > 0) fp.fillPath(outline, withOpacity(VaultPalette::shade().resolve(p.dark), p.pressShade));
        strokeInside(fp, local, shape, withOpacity(p.rim, p.rimOpacity), p.rimWidth);
        paintTopEdge(fp, local, shape, withOpacity(Qt::white, p.topEdgeOpacity), p.topEdgeWidth);
    }

    Layer whole(rect.size(), margin, s);
    // Far first, so the contact shadow lies closest under the face.
    for (int i = int(p.shadows.size()) - 1; i >= 0; --i) {
        const ShadowSpec& shadow = p.shadows[std::size_t(i)];
        if (shadow.opacity <= 0) continue;
        // Each shadow is cast from the face alone, not from the image being built up, so shadows
        // never cast shadows of their own.
        whole.draw(castShadow(face.image, blurSigma(shadow.radius) * s, shadow.yOffset * s, shadow.color,
                              shadow.opacity));
    }
    whole.draw(face.image);
    // Only now: a ratio set earlier would make the layers land at the wrong size on one another.
    whole.image.setDevicePixelRatio(s);
    putCached(key, whole.image, margin);
    painter.drawImage(rect.topLeft() - QPointF(margin, margin), whole.image);
}

void paintRaised(QPainter& painter, const QRectF& rect, const VaultShape& shape, VaultMetal metal,
                 bool pressed, bool lifted, VaultRaisedFace face, const DesignEnv& env) {
    paintRaised(painter, rect, shape, FinishParams::raised(metal, pressed, lifted, face, env),
                env.displayScale);
}

namespace {

// The same rule as for raisedKey: whatever alters the pixels must be listed. Colours are kept at
// 16 bits a channel, so close shades stay distinct. The layout direction is missing because
// nothing in a well depends on it.
QString wellKey(const QSizeF& size, const VaultShape& shape, const WellFinishParams& p, double s) {
    QStringList parts{QStringLiteral("well"), number(size.width()), number(size.height()), shape.key(), number(s),
                      QString::number(p.focused), QString::number(p.fill.rgba64()), number(p.lipOpacity),
                      QString::number(p.rim.rgba64()), number(p.rimOpacity), number(p.rimWidth),
                      number(p.topEdgeOpacity), number(p.topEdgeWidth), QString::number(p.ring.rgba64()),
                      number(p.ringWidth)};
    for (const ShadowSpec& shadow : p.innerShadows) {
        parts << QString::number(shadow.color.rgba64()) << number(shadow.opacity) << number(shadow.radius)
              << number(shadow.yOffset);
    }
    parts << QString::number(p.halo.color.rgba64()) << number(p.halo.opacity) << number(p.halo.radius)
          << number(p.halo.yOffset);
    return parts.join(QLatin1Char('|'));
}

} // namespace

void paintWell(QPainter& painter, const QRectF& area, const VaultShape& shape, const WellFinishParams& p,
               double displayScale) {
    const double s = displayScale > 0 ? displayScale : 1;
    const QRectF rect = snapped(area, s);
    if (rect.width() <= 0 || rect.height() <= 0) return;
    // Fixed, unlike a raised face's margin, so halo and lip must fit within 12 pt. A halo of
    // radius 6 without offset reaches 3 × 3 + 1 = 10.
    const double margin = 12;
    // Made once per look, as the raised faces are: a well that animates (the door's centre) or
    // repaints with its field is then only drawn, not blurred again.
    const QString key = wellKey(rect.size(), shape, p, s);
    if (const Cached* hit = faceCache().object(key)) {
        painter.drawImage(rect.topLeft() - QPointF(hit->margin, hit->margin), hit->image);
        return;
    }
    Layer whole(rect.size(), margin, s);
    const QRectF local = whole.rect();
    const QPainterPath outline = shape.path(local);
    {
        QPainter wp;
        whole.begin(wp);
        // The lit lower lip, just below the well.
        QLinearGradient lip(local.topLeft(), local.bottomLeft());
        lip.setColorAt(0.5, withOpacity(Qt::white, 0));
        lip.setColorAt(1, withOpacity(Qt::white, p.lipOpacity));
        // Moved down by 1 pt and drawn before the body, which then covers the part inside the
        // well. The gradient is clear down to mid-height, so no lip shows at the top.
        wp.translate(0, 1);
        wp.strokePath(outline, QPen(QBrush(lip), 1));
    }
    Layer body(rect.size(), margin, s);
    {
        QPainter bp;
        body.begin(bp);
        bp.fillPath(outline, p.fill);
    }
    for (const ShadowSpec& shadow : p.innerShadows) {
        if (shadow.opacity <= 0) continue;
        // An inner shadow is the shadow of the well's surroundings: a black layer with the shape
        // cut out is blurred and spreads into the hole. A positive offset moves it down, making it
        // deeper under the top edge. Black matters only for its alpha; the colour comes from the
        // shadow.
        Layer outside(rect.size(), margin, s);
        outside.image.fill(Qt::black);
        {
            QPainter op;
            outside.begin(op);
            op.setCompositionMode(QPainter::CompositionMode_Clear);
            op.fillPath(outline, Qt::black);
        }
        // SourceAtop confines the shadow to the filled body; the part over the surroundings is
        // dropped.
        body.draw(castShadow(outside.image, blurSigma(shadow.radius) * s, shadow.yOffset * s, shadow.color,
                             shadow.opacity),
                  QPainter::CompositionMode_SourceAtop);
    }
    {
        QPainter bp;
        body.begin(bp);
        bp.setCompositionMode(QPainter::CompositionMode_SourceAtop);
        paintGrain(bp, local);
    }
    whole.draw(body.image);
    {
        QPainter wp;
        whole.begin(wp);
        strokeInside(wp, local, shape, withOpacity(p.rim, p.rimOpacity), p.rimWidth);
        paintTopEdge(wp, local, shape, withOpacity(Qt::white, p.topEdgeOpacity), p.topEdgeWidth);
        if (p.focused) strokeInside(wp, local, shape, p.ring, p.ringWidth);
    }
    if (p.halo.opacity > 0) {
        Layer halo(rect.size(), margin, s);
        // Cast from the finished well, lip included, and then covered by it, so the halo shows
        // outside.
        halo.draw(castShadow(whole.image, blurSigma(p.halo.radius) * s, p.halo.yOffset * s, p.halo.color,
                             p.halo.opacity));
        halo.draw(whole.image);
        whole.image = halo.image;
    }
    whole.image.setDevicePixelRatio(s);
    putCached(key, whole.image, margin);
    painter.drawImage(rect.topLeft() - QPointF(margin, margin), whole.image);
}

void paintBackdropLayers(QPainter& painter, const QRectF& rect, bool dark) {
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0, VaultPalette::canvasTop().resolve(dark));
    base.setColorAt(1, VaultPalette::canvas().resolve(dark));
    painter.fillRect(rect, base);
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    // In the top trailing corner: top right normally, top left under right-to-left. The radius is
    // 640 pt whatever the size of the rectangle.
    QRadialGradient glow(rtl ? rect.topLeft() : rect.topRight(), 640);
    glow.setColorAt(0, withOpacity(VaultPalette::jewel().resolve(dark), 0.18));
    glow.setColorAt(1, withOpacity(VaultPalette::jewel().resolve(dark), 0));
    painter.fillRect(rect, glow);
    paintGrain(painter, rect);
}

namespace {

// The backdrop of the window and of every sheet: an opaque gradient, a glow and the grain over
// the whole surface, repainted on every frame of the motion in front of it. Made once per size
// and look and then copied, which gives the same pixels wherever it lands on whole device
// pixels unscaled; anything else (a zoom, a fade, a fractional place) paints it anew.
struct Backdrop {
    QImage image;
};

QCache<QString, Backdrop>& backdropCache() {
    static QCache<QString, Backdrop> cache(24 * 1024); // cost in KiB: a few windows' worth
    return cache;
}

// Tolerates rounding errors from multiplying by the scale.
bool whole(double value) { return std::abs(value - std::round(value)) < 1e-6; }

} // namespace

void paintBackdrop(QPainter& painter, const QRectF& rect, bool dark) {
    // Moved only (the device's pixel ratio aside), at full opacity, onto whole device pixels.
    const QTransform t = painter.deviceTransform();
    const double s = t.m11();
    const QPointF origin = t.map(rect.topLeft());
    const QSizeF pixels = rect.size() * s;
    // At scale 1.5, a 100 × 60 rectangle at (10, 20) starts at pixel (15, 30) and covers 150 × 90,
    // so it can be copied. A width of 101 would need 151.5 pixels and is painted directly.
    const bool copyable = painter.worldTransform().type() <= QTransform::TxTranslate &&
                          t.type() <= QTransform::TxScale && s > 0 && t.m22() == s && painter.opacity() >= 1 &&
                          painter.compositionMode() == QPainter::CompositionMode_SourceOver && whole(origin.x()) &&
                          whole(origin.y()) && whole(pixels.width()) && whole(pixels.height()) && !rect.isEmpty();
    if (!copyable) {
        paintBackdropLayers(painter, rect, dark);
        return;
    }
    const QSize size(int(std::round(pixels.width())), int(std::round(pixels.height())));
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    // The scale is part of the key although the size is in pixels: the glow's radius and the grain
    // are measured in points, so equal pixel sizes at different scales look different.
    const QString key = QStringLiteral("%1x%2|%3|%4|%5").arg(size.width()).arg(size.height()).arg(number(s)).arg(dark).arg(rtl);
    const Backdrop* made = backdropCache().object(key);
    if (!made) {
        auto fresh = std::make_unique<Backdrop>();
        // Opaque, so that copying it is a plain copy of its rows.
        fresh->image = QImage(size, QImage::Format_RGB32);
        if (fresh->image.isNull()) {
            paintBackdropLayers(painter, rect, dark);
            return;
        }
        fresh->image.setDevicePixelRatio(s);
        {
            QPainter layer(&fresh->image);
            // The glow's corner depends on the direction, which a new painter doesn't take over
            // from the other one.
            layer.setLayoutDirection(painter.layoutDirection());
            layer.setRenderHints(painter.renderHints());
            paintBackdropLayers(layer, QRectF(QPointF(0, 0), rect.size()), dark);
        }
        const qsizetype cost = std::max<qsizetype>(1, fresh->image.sizeInBytes() / 1024);
        // Checked before inserting, because QCache deletes an object that costs more than its
        // limit and made would be left dangling. A 3840 × 2160 image costs 32400 KiB against a
        // limit of 24576 and is painted directly; 1920 × 1080 costs 8100 and is kept.
        if (cost > backdropCache().maxCost()) {
            paintBackdropLayers(painter, rect, dark);
            return;
        }
        made = fresh.get();
        backdropCache().insert(key, fresh.release(), cost);
    }
    painter.drawImage(rect.topLeft(), made->image);
}

// A vertical gradient under grain, painted anew on each call.
void paintPane(QPainter& painter, const QRectF& rect, bool dark) {
    QLinearGradient base(rect.topLeft(), rect.bottomLeft());
    base.setColorAt(0, VaultPalette::raisedTop().resolve(dark));
    base.setColorAt(1, VaultPalette::raised().resolve(dark));
    painter.fillRect(rect, base);
    paintGrain(painter, rect);
}

// The direction comes from the painter, so set it before calling. The white sheen fades out at
// mid-height.
void paintEnamel(QPainter& painter, const QRectF& rect) {
    painter.fillRect(rect, enamelGradient(rect, painter.layoutDirection() == Qt::RightToLeft));
    QLinearGradient sheen(rect.topLeft(), QPointF(rect.left(), rect.center().y()));
    sheen.setColorAt(0, withOpacity(Qt::white, 0.1));
    sheen.setColorAt(1, withOpacity(Qt::white, 0));
    painter.fillRect(rect, sheen);
    paintGrain(painter, rect);
}

void paintKeyboardOutline(QPainter& painter, const QRectF& rect, const VaultShape& shape, const QColor& ink,
                          bool keyboardFocus) {
    if (!keyboardFocus) return;
    strokeInside(painter, rect, shape, ink, ringWidth);
}

// A negative inset grows the shape by gap plus ring, and strokeInside then draws inward from
// there. With a gap of 2 and a ring of 3, the shape grows by 5 and the ring covers 2 to 5 pt
// outside, leaving the gap free.
void paintOutsideKeyboardOutline(QPainter& painter, const QRectF& rect, const VaultShape& shape, const QColor& ink,
                                 bool keyboardFocus) {
    if (!keyboardFocus) return;
    const double out = outsideRingGap + ringWidth;
    strokeInside(painter, rect, shape.inset(-out), ink, ringWidth);
}

// The same distance as in paintOutsideKeyboardOutline; the two must change together.
QMarginsF outsideRingSpill() {
    const double out = outsideRingGap + ringWidth;
    return QMarginsF(out, out, out, out);
}

namespace {
// A blurred copy of the face, moved down by dy: how far it reaches above, below and sideways.
QMarginsF blurredSpill(const ShadowSpec& shadow) {
    const double spread = 3 * blurSigma(shadow.radius) + 1; // + 1 for the antialiased edge
    return QMarginsF(spread, std::max(0.0, spread - shadow.yOffset), spread, spread + shadow.yOffset);
}
// The larger value on each side, since overlapping spills share their room instead of adding up.
QMarginsF unite(const QMarginsF& a, const QMarginsF& b) {
    return QMarginsF(std::max(a.left(), b.left()), std::max(a.top(), b.top()), std::max(a.right(), b.right()),
                     std::max(a.bottom(), b.bottom()));
}
} // namespace

QMarginsF raisedSpill(const RaisedFinishParams& params) {
    QMarginsF spill;
    for (const ShadowSpec& shadow : params.shadows) spill = unite(spill, blurredSpill(shadow));
    return spill;
}

// Inner shadows are left out because they stay within the well; only the lip and a visible halo
// reach outside.
QMarginsF wellSpill(const WellFinishParams& params) {
    // The lip is a 1-pt line moved 1 pt down: it ends 1.5 pt below the outline.
    QMarginsF spill(0.5, 0, 0.5, 1.5);
    if (params.halo.opacity > 0) spill = unite(spill, blurredSpill(params.halo));
    return spill;
}

} // namespace kv::VaultFinish
