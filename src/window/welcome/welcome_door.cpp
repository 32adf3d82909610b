#include "window/welcome/welcome_door.h"

#include "design/vault_button.h"
#include "design/password_icon_tile.h"
#include "design/password_mark.h"
#include "design/symbols.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"
#include "design/vault_palette.h"
#include "design/vault_pointer.h"

#include <QEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {

namespace WelcomeDoorArt {

Geometry geometry(const QRectF& frame) {
    Geometry g;
    const double s = std::max(0.0, std::min(frame.width(), frame.height()));
    g.side = s;
    g.radius = 0.225 * s;
    g.square = QRectF(frame.center().x() - s / 2, frame.center().y() - s / 2, s, s);
    g.recess = g.square.adjusted(2, 2, -2, -2);
    const double key = 0.38 * s;
    g.key = QRectF(g.square.center().x() - key / 2, g.square.center().y() - key / 2, key, key);
    const double badge = 0.32 * s;
    g.badge = QRectF(g.square.right() - badge, g.square.bottom() - badge, badge, badge);
    g.sweepWidth = 0.34 * s;
    return g;
}

double panelAngle(bool open, bool hovered, bool reduced) {
    if (reduced) return 0;
    if (open) return 79;
    return hovered ? 9 : 0;
}

double panelOpacity(bool open, bool reduced) { return open && reduced ? 0 : 1; }

QString badgeSymbol(int page) {
    if (page == 1) return QStringLiteral("checkmark.shield.fill");
    if (page == 2) return QStringLiteral("person.text.rectangle.fill");
    return {};
}

QPainterPath keyPath(const QRectF& rect) { return PasswordMark::centered(rect); }

QTransform hingeTurn(const QRectF& square, double degrees, double perspective) {
    const double s = std::max(1e-6, std::min(square.width(), square.height()));
    const double a = degrees * std::numbers::pi / 180;
    // About the hinge: x' = x cos a, and the depth of a point left of the hinge (x < 0) grows
    // towards the viewer with sin a, dividing by w = 1 + x sin a · p / s.
    const QTransform turn(std::cos(a), 0, std::sin(a) * perspective / s, 0, 1, 0, 0, 0, 1);
    const QPointF hinge(square.right(), square.center().y());
    return QTransform::fromTranslate(-hinge.x(), -hinge.y()) * turn * QTransform::fromTranslate(hinge.x(), hinge.y());
}

QRectF reach(const QRectF& frame) {
    const Geometry g = geometry(frame);
    if (g.side <= 0) return frame;
    // The layer the tile and its shadow are drawn into (see paint), in each resting pose.
    const QRectF layer = g.square.adjusted(-0.15 * g.side, -0.15 * g.side, 0.15 * g.side, 0.2 * g.side);
    QRectF reached = frame;
    for (const double degrees : {0.0, panelAngle(false, true, false), panelAngle(true, false, false)})
        reached |= hingeTurn(g.square, degrees).mapRect(layer);
    return reached;
}

double sweepOffset(double progress, double side) { return (-0.9 + 1.8 * progress) * side; }

QTransform landingPose(const QRectF& rect, double landed) {
    const double s = std::max(1e-6, std::min(rect.width(), rect.height()));
    const double scale = 0.5 + 0.5 * landed;
    const double a = 38 * (1 - landed) * std::numbers::pi / 180;
    // Tilted back: the top recedes (y < 0 gives w > 1), the bottom comes forward.
    const QTransform tilt(1, 0, 0, 0, std::cos(a), -std::sin(a) * 0.5 / s, 0, 0, 1);
    const QPointF c = rect.center();
    return QTransform::fromTranslate(-c.x(), -c.y()) * tilt * QTransform::fromScale(scale, scale) *
           QTransform::fromTranslate(c.x(), c.y());
}

namespace {

QColor withAlpha(QColor color, double alpha) {
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

QPainterPath rounded(const QRectF& rect, double radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

// What every pose of the door draws alike, made once per size: the tile alone in the layer the
// panel is drawn into, and the tile's mask for the light. The tile is the first thing drawn
// into that layer, so a copy of this one is the same picture.
struct TileLayers {
    QImage layer; // the panel's layer holding only the tile
    QImage mask;  // an opaque white tile-sized image masked by the tile's own layers
};

const TileLayers& tileLayers(const QSize& layerPixels, const QPointF& tileAt, const QSizeF& tileSize, double scale) {
    struct Made {
        QSize layerPixels;
        QPointF tileAt;
        QSizeF tileSize;
        double scale = 0;
        TileLayers images;
    };
    static Made made;
    if (made.layerPixels == layerPixels && made.tileAt == tileAt && made.tileSize == tileSize && made.scale == scale &&
        !made.images.layer.isNull())
        return made.images;
    made = Made{layerPixels, tileAt, tileSize, scale, {}};
    QImage layer(layerPixels, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    layer.setDevicePixelRatio(scale);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setRenderHint(QPainter::SmoothPixmapTransform);
        PasswordIconTile::paint(lp, QRectF(tileAt, tileSize));
    }
    // The light lands only on the tile's artwork: each of the tile's layers keeps of it what
    // that layer covers.
    QImage mask((tileSize * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::white);
    mask.setDevicePixelRatio(scale);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing);
        mp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        PasswordIconTile::paint(mp, QRectF(QPointF(0, 0), tileSize));
    }
    made.images = TileLayers{std::move(layer), std::move(mask)};
    return made.images;
}

// The light and the badge over the tile, upright, drawn into the panel's layer so that it can be
// turned as one piece.
void paintPanelOver(QPainter& p, const Geometry& g, const State& state, const DesignEnv& env, const QImage& mask) {
    const QRectF tile = g.square;
    if (state.showSweep) {
        const double scale = VaultFinish::deviceScale(p);
        QImage light((tile.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        light.fill(Qt::transparent);
        light.setDevicePixelRatio(scale);
        {
            QPainter lp(&light);
            lp.setRenderHint(QPainter::Antialiasing);
            const QRectF local(QPointF(0, 0), tile.size());
            lp.translate(local.center().x() + sweepOffset(state.sweep, g.side), local.center().y());
            lp.rotate(20);
            const QRectF band(-g.sweepWidth / 2, -local.height() / 2, g.sweepWidth, local.height());
            QLinearGradient gradient(band.topLeft(), band.topRight());
            gradient.setColorAt(0, QColor(255, 255, 255, 0));
            gradient.setColorAt(0.5, QColor(255, 255, 255, 140));
            gradient.setColorAt(1, QColor(255, 255, 255, 0));
            lp.fillRect(band, gradient);
            lp.resetTransform();
            lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            lp.drawImage(QPointF(0, 0), mask);
        }
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        p.drawImage(tile.topLeft(), light);
        p.restore();
    }
    const QString symbol = badgeSymbol(state.badgePage);
    if (!symbol.isEmpty() && state.badgeArrival > 0) {
        p.save();
        p.setOpacity(p.opacity() * std::clamp(state.badgeArrival, 0.0, 1.0));
        const double grow = 0.8 + 0.2 * std::clamp(state.badgeArrival, 0.0, 1.0);
        const QPointF c = g.badge.center();
        p.translate(c);
        p.scale(grow, grow);
        p.translate(-c);
        QPainterPath circle;
        circle.addEllipse(g.badge);
        p.fillPath(circle, VaultPalette::gold().resolve(g.badge, env.dark));
        const QColor ink = VaultPalette::actionInk().resolve(env.dark);
        p.setPen(QPen(withAlpha(ink, 0.35), 1));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(g.badge.adjusted(0.5, 0.5, -0.5, -0.5));
        const double inset = 0.07 * g.side;
        Symbols::paint(p, symbol, g.badge.adjusted(inset, inset, -inset, -inset), ink);
        p.restore();
    }
}

} // namespace

void paint(QPainter& painter, const QRectF& frame, const State& state, const DesignEnv& env) {
    const Geometry g = geometry(frame);
    if (g.side <= 0) return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The recess and its rim.
    painter.fillPath(rounded(g.recess, g.radius), VaultPalette::well().resolve(env.dark));
    painter.setPen(QPen(QColor(255, 255, 255, int(0.22 * 255)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(rounded(g.recess.adjusted(0.5, 0.5, -0.5, -0.5), std::max(0.0, g.radius - 0.5)));
    // The gold mark in the recess.
    painter.save();
    painter.setOpacity(painter.opacity() * 0.7);
    QPainterPath key = keyPath(g.key);
    key.setFillRule(Qt::OddEvenFill);
    painter.fillPath(key, VaultPalette::gold().resolve(g.key, env.dark));
    painter.restore();

    if (state.panelOpacity <= 0) {
        painter.restore();
        return;
    }
    // The tile, drawn upright into a layer with room for its shadow, then turned on its hinge.
    const double scale = VaultFinish::deviceScale(painter);
    const QRectF bounds = g.square.adjusted(-0.15 * g.side, -0.15 * g.side, 0.15 * g.side, 0.2 * g.side);
    const TileLayers& tile =
        tileLayers((bounds.size() * scale).toSize(), g.square.topLeft() - bounds.topLeft(), g.square.size(), scale);
    QImage layer = tile.layer;
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.setRenderHint(QPainter::SmoothPixmapTransform);
        lp.translate(-bounds.topLeft());
        paintPanelOver(lp, g, state, env, tile.mask);
    }
    // Shadow of the tile: its alpha blurred, shade at 36 %, radius 0.07 s, 0.035 s down.
    const QImage shadow = VaultFinish::castShadow(layer, VaultFinish::blurSigma(0.07 * g.side) * scale,
                                                  0.035 * g.side * scale, VaultPalette::shade().resolve(env.dark), 0.36);
    painter.setOpacity(painter.opacity() * std::clamp(state.panelOpacity, 0.0, 1.0));
    painter.setTransform(hingeTurn(g.square, state.angle), true);
    painter.drawImage(bounds.topLeft(), shadow);
    painter.drawImage(bounds.topLeft(), layer);
    painter.restore();
}

} // namespace WelcomeDoorArt

WelcomeDoor::WelcomeDoor(Theme& theme, QWidget* parent) : QAbstractButton(parent), m_theme(theme) {
    setLayoutDirection(Qt::LeftToRight);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setAccessibleName(QString());
    vaultPointer(this);
    for (Animated* value : {&m_angle, &m_sweep, &m_badge, &m_press})
        connect(value, &Animated::valueChanged, this, &WelcomeDoor::refresh);
    connect(&m_theme, &Theme::changed, this, &WelcomeDoor::refresh);
    // The shadow and the turned tile reach past the square, into room around it.
    m_overflow = new VaultOverflow(
        this, m_theme, [this] { return spill(); }, [this](QPainter& painter) { paintLook(painter); });
    connect(this, &QAbstractButton::pressed, this, [this] {
        m_press.animateTo(1, MotionCurve::easeOut(0.13), reduced());
    });
    connect(this, &QAbstractButton::released, this, [this] {
        m_press.animateTo(0, MotionCurve::easeOut(0.13), reduced());
    });
}

WelcomeDoor::~WelcomeDoor() = default;

bool WelcomeDoor::reduced() const { return m_theme.reduceMotion(); }

QMarginsF WelcomeDoor::spill() const {
    const QRectF own(rect());
    const QRectF reached = WelcomeDoorArt::reach(own);
    return QMarginsF(own.left() - reached.left(), own.top() - reached.top(), reached.right() - own.right(),
                     reached.bottom() - own.bottom());
}

void WelcomeDoor::refresh() {
    update();
    m_overflow->update();
}

void WelcomeDoor::setPage(int page) {
    if (page == m_page) return;
    m_page = page;
    // The new badge comes in growing from 0.8 and fading in.
    m_badge.jumpTo(0);
    m_badge.animateTo(1, MotionCurve::easeOut(0.25), reduced());
    refresh();
}

void WelcomeDoor::setLanding(double landed) {
    if (landed == m_landing) return;
    const bool landing = landed >= 1 && m_landing < 1;
    m_landing = landed;
    refresh();
    // The fade of the landing is the gate's graphics effect on the door, which keeps the spill
    // from showing; once landed the effect goes, and the spill is placed again after it.
    if (landing) QMetaObject::invokeMethod(m_overflow, &VaultOverflow::sync, Qt::QueuedConnection);
}

void WelcomeDoor::setOpen(bool open) {
    if (open == m_open) return;
    m_open = open;
    turnTo(0.58, true);
    refresh();
}

void WelcomeDoor::setShine(bool shine) {
    if (shine == m_shine) return;
    m_shine = shine;
    m_sweep.animateTo(shine ? 1 : 0, MotionCurve::easeInOut(0.85), reduced());
}

void WelcomeDoor::turnTo(double seconds, bool easeInOut) {
    const double target = WelcomeDoorArt::panelAngle(m_open, m_hovered, reduced());
    m_angle.animateTo(target, easeInOut ? MotionCurve::easeInOut(seconds) : MotionCurve::easeOut(seconds), reduced());
}

WelcomeDoorArt::State WelcomeDoor::artState() const {
    WelcomeDoorArt::State state;
    state.badgePage = m_page;
    state.badgeArrival = m_badge.value();
    state.angle = reduced() ? 0 : m_angle.value();
    state.panelOpacity = WelcomeDoorArt::panelOpacity(m_open, reduced());
    state.sweep = m_sweep.value();
    state.showSweep = !reduced();
    return state;
}

double WelcomeDoor::pressScale() const { return reduced() ? 1.0 : 1.0 - 0.04 * m_press.value(); }
double WelcomeDoor::pressBrightness() const { return 0.05 * m_press.value(); }

void WelcomeDoor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

bool WelcomeDoor::ArtKey::operator==(const ArtKey& o) const {
    return state.badgePage == o.state.badgePage && state.badgeArrival == o.state.badgeArrival &&
           state.angle == o.state.angle && state.panelOpacity == o.state.panelOpacity && state.sweep == o.state.sweep &&
           state.showSweep == o.state.showSweep && size == o.size && scale == o.scale && dark == o.dark &&
           brightness == o.brightness;
}

void WelcomeDoor::paintLook(QPainter& painter) {
    const DesignEnv env = m_theme.env(VaultFinish::deviceScale(painter));
    const double scale = env.displayScale;
    // The art in the whole room it takes, the square's surroundings included.
    const QRectF look = QRectF(rect()).marginsAdded(spill());
    const ArtKey key{artState(), size(), scale, env.dark, pressBrightness()};
    if (m_artKey != key) {
        QImage art((look.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        art.fill(Qt::transparent);
        art.setDevicePixelRatio(scale);
        {
            QPainter ap(&art);
            ap.translate(-look.topLeft());
            WelcomeDoorArt::paint(ap, QRectF(rect()), key.state, env);
        }
        addBrightness(art, key.brightness);
        m_art = std::move(art);
        m_artKey = key;
    }
    const QImage& art = m_art;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPointF centre = QRectF(rect()).center();
    const double s = pressScale();
    if (m_landing < 1) painter.setTransform(WelcomeDoorArt::landingPose(QRectF(rect()), m_landing), true);
    painter.translate(centre);
    painter.scale(s, s);
    painter.translate(-centre);
    painter.drawImage(look.topLeft(), art);
    painter.restore();
}

bool WelcomeDoor::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverLeave: {
        const bool hovered = event->type() == QEvent::HoverEnter;
        if (hovered != m_hovered) {
            m_hovered = hovered;
            turnTo(0.16, false);
        }
        break;
    }
    default:
        break;
    }
    return QAbstractButton::event(event);
}

} // namespace kv
