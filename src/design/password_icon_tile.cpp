/*
 * Draws an SVG page into a centred square and lays the rim rings over it, either straight onto a
 * painter or through an icon engine. An icon request reaches the engine's paint, which calls the
 * namespace's paint with the shared page. The page and the ring list are each built on first use
 * and kept for the rest of the run. Ring outlines and gradients live in a 1024-unit box that paint
 * scales to the target square, so one set of rings serves every size.
 */
#include "design/password_icon_tile.h"

#include "design/vault_finish.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <algorithm>
#include <memory>

namespace kv::PasswordIconTile {

QSvgRenderer* loadPage(const QString& file) {
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly)) return nullptr;
    // Our own artwork, but still bounded: a page is a few kilobytes.
    const QByteArray bytes = source.read(4 * 1024 * 1024);
    // The renderer stays in the unique_ptr until it proves valid, so a page that fails to parse is
    // freed here. After release() the caller owns it.
    auto renderer = std::make_unique<QSvgRenderer>(bytes);
    if (!renderer->isValid()) return nullptr;
    return renderer.release();
}

QSvgRenderer* page() {
    // The result of the first call is kept, a failed load included: after a nullptr the file is
    // not tried again.
    static QSvgRenderer* const shared = loadPage(pageResource);
    return shared;
}

QPainterPath contour(double inset) {
    // near() maps 0 to inset and leaves 282 where it is, so the straight sides always run from 282
    // to 742 and only the corner curves tighten. With inset 24, near(96) is 96 * 258 / 282 + 24,
    // about 111.8. At 282 the factor is 0, so insets must stay below that.
    const double k = (282 - inset) / 282;
    const auto near = [&](double v) { return v * k + inset; };
    const auto far = [&](double v) { return 1024 - near(v); };
    QPainterPath path;
    path.moveTo(near(0), near(282));
    // top-left
    path.cubicTo(near(0), near(184), near(0), near(135), near(20), near(96));
    path.cubicTo(near(36.4), near(64), near(64), near(36.4), near(96), near(20));
    path.cubicTo(near(135), near(0), near(184), near(0), near(282), near(0));
    path.lineTo(far(282), near(0));
    // top-right
    path.cubicTo(far(184), near(0), far(135), near(0), far(96), near(20));
    path.cubicTo(far(64), near(36.4), far(36.4), near(64), far(20), near(96));
    path.cubicTo(far(0), near(135), far(0), near(184), far(0), near(282));
    path.lineTo(far(0), far(282));
    // bottom-right
    path.cubicTo(far(0), far(184), far(0), far(135), far(20), far(96));
    path.cubicTo(far(36.4), far(64), far(64), far(36.4), far(96), far(20));
    path.cubicTo(far(135), far(0), far(184), far(0), far(282), far(0));
    path.lineTo(near(282), far(0));
    // bottom-left
    path.cubicTo(near(184), far(0), near(135), far(0), near(96), far(20));
    path.cubicTo(near(64), far(36.4), near(36.4), far(64), near(20), far(96));
    path.cubicTo(near(0), far(135), near(0), far(184), near(0), far(282));
    path.closeSubpath();
    return path;
}

namespace {

// One gradient stop. Green is fixed at 255 in shading(), so only red and blue are given.
struct Stop {
    double at;
    int red;
    int blue;
    double opacity;
};

QLinearGradient shading(std::initializer_list<Stop> stops) {
    // Runs from the top-left to the bottom-right corner of the box, in the same units as
    // contour(), so the painter's scale carries both along.
    QLinearGradient gradient(0, 0, 1024, 1024);
    for (const Stop& stop : stops) {
        QColor color(stop.red, 255, stop.blue);
        color.setAlphaF(float(stop.opacity));
        gradient.setColorAt(stop.at, color);
    }
    return gradient;
}

} // namespace

const std::vector<RimLayer>& rimLayers() {
    static const std::vector<RimLayer> layers = [] {
        // Both gradients are fully transparent around the middle of the diagonal, here from 0.40
        // to 0.63, which leaves the rim lit at two opposite corners.
        const QLinearGradient first = shading({{0.04, 241, 218, 0.95}, {0.10, 215, 203, 0.84}, {0.19, 186, 196, 0.41},
                                               {0.31, 153, 190, 0.08}, {0.40, 153, 190, 0}, {0.63, 140, 218, 0},
                                               {0.74, 145, 224, 0.09}, {0.84, 172, 228, 0.39}, {0.93, 220, 241, 0.74},
                                               {1.00, 234, 245, 0.76}});
        const QLinearGradient second = shading({{0.04, 255, 241, 1}, {0.12, 243, 227, 0.88}, {0.22, 218, 218, 0.22},
                                                {0.36, 218, 218, 0}, {0.67, 209, 235, 0}, {0.80, 209, 235, 0.21},
                                                {0.91, 231, 247, 0.78}, {1.00, 239, 249, 0.89}});
        // Ring width in box units, then opacity, from widest and faintest to narrowest and
        // strongest.
        const std::pair<double, double> rings[] = {{24, 0.055}, {18, 0.085}, {14, 0.13}, {10.5, 0.2},
                                                   {8, 0.3},    {5.5, 0.3},  {3.2, 0.8}};
        std::vector<RimLayer> list;
        for (std::size_t i = 0; i < std::size(rings); ++i) {
            // Every ring starts at the outer contour, and the even-odd rule leaves just the band
            // between the two outlines. The bands therefore overlap: on a straight side, a point
            // 20 units in lies under the first ring only, one 2 units in under all seven.
            QPainterPath ring = contour(0);
            ring.addPath(contour(rings[i].first));
            ring.setFillRule(Qt::OddEvenFill);
            list.push_back({ring, i + 1 == std::size(rings) ? second : first, rings[i].second});
        }
        return list;
    }();
    return layers;
}

void paint(QPainter& painter, const QRectF& rect, QSvgRenderer* page) {
    if (!page) return;
    const double side = std::min(rect.width(), rect.height());
    if (side <= 0) return;
    // Centres the square: a 100 by 60 rect gives side 60, moved 20 to the right.
    const QRectF square(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2, side, side);
    // A faded host fades the finished tile as a whole: the page's and the rim's own layers never
    // add up to more than the host allows.
    VaultFinish::paintAsGroup(painter, square, 1.0, [&](QPainter& p) {
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The page is rendered before the painter is moved and scaled, because square is in the
        // caller's coordinates while the rings are in box units.
        page->render(&p, square);
        p.translate(square.topLeft());
        p.scale(side / 1024, side / 1024);
        // Read once before the loop: setOpacity replaces the value, so multiplying the current
        // opacity each time would fade every ring by those before it.
        const double host = p.opacity();
        p.setPen(Qt::NoPen);
        for (const RimLayer& layer : rimLayers()) {
            p.setOpacity(host * layer.opacity);
            p.setBrush(layer.shading);
            p.drawPath(layer.path);
        }
        p.restore();
    });
}

namespace {

class TileEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        // Multiplied into the painter's opacity, so an already faded painter stays faded.
        if (mode == QIcon::Disabled) painter->setOpacity(painter->opacity() * 0.45);
        // Qualified because this member hides the namespace's function of the same name.
        PasswordIconTile::paint(*painter, rect);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pixmap(size);
        // A new QPixmap has undefined contents, and the tile does not cover its corners.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }
    // The engine holds no state, so a fresh one is a full copy.
    QIconEngine* clone() const override { return new TileEngine; }
    QString key() const override { return QStringLiteral("kv-password-tile"); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {22, 22}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}, {512, 512}};
    }
};

} // namespace

QIcon icon() { return QIcon(new TileEngine); }

} // namespace kv::PasswordIconTile
