/*
 * Springs a view into place and draws the vault door with QPainter. Arrival holds one animated
 * progress, which setArrived sends off at once or after the delay, and pose turns that progress
 * into an opacity and an offset. The drawing parts keep no state: geometry works out plain
 * rectangles for a side length, and paint then layers them from the plate up to the hub. The
 * turning door is a flat picture put through a projective transform, with the angle choosing which
 * of its two faces is drawn.
 */
#include "window/parts/vault_door_art.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"

#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace kv {

// Arrival ------------------------------------------------------------------------------------

Arrival::Pose Arrival::pose(double progress, double rise, double slide) {
    // Only the opacity is clamped. With rise 20 and an overshoot to progress 1.1, away is -0.1, so
    // the view stands 2 past its place at opacity 1.
    const double away = 1.0 - progress;
    return {std::clamp(progress, 0.0, 1.0), QPointF(slide * away, rise * away)};
}

Arrival::Arrival(Theme& theme, double delay, double rise, double slide, QObject* parent)
    : QObject(parent), m_theme(theme), m_delay(delay), m_rise(rise), m_slide(slide) {
    connect(&m_progress, &Animated::valueChanged, this, &Arrival::changed);
}

// The delayed start captures this, so it must not outlive the object.
Arrival::~Arrival() { m_start.cancel(); }

void Arrival::setArrived(bool arrived) {
    if (m_arrived == arrived) return;
    m_arrived = arrived;
    // Dropped before the new direction is chosen: a view that leaves during its delay would
    // otherwise still spring in when the old call fires.
    m_start.cancel();
    const bool reduced = m_theme.reduceMotion();
    if (!arrived || reduced || m_delay <= 0) {
        m_progress.animateTo(arrived ? 1 : 0, curve(), reduced);
        // arrived() has flipped even where progress stays at 0, as when leaving during the delay,
        // so listeners are told here whatever the animation reports.
        emit changed();
        return;
    }
    // The delay is in seconds and the scheduler takes whole milliseconds: 0.125 becomes 125.
    // Reduce motion is read again when the call fires, since it may have changed during the wait.
    m_start = m_theme.motion().scheduler().after(std::chrono::milliseconds(qRound64(m_delay * 1000)), [this] {
        m_progress.animateTo(1, curve(), m_theme.reduceMotion());
    });
}

// Doorway ------------------------------------------------------------------------------------

QPainterPath Doorway::path(const QRectF& rect, const QPointF& centre, double side, bool open) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(rect);
    if (open) {
        const QRectF square(centre - QPointF(side / 2, side / 2), QSizeF(side, side));
        path.addPath(continuousRoundedRect(square, cornerRatio * side));
    }
    path.setFillRule(Qt::OddEvenFill);
    return path;
}

// Swinging door ------------------------------------------------------------------------------

SwingingDoor::Faces SwingingDoor::faces(double degrees) {
    // The faces swap where cos t is 0: the door is then edge on and has no width, so the change
    // does not show.
    return degrees < 90 ? Faces{1, 0} : Faces{0, 1};
}

QPointF SwingingDoor::anchorOf(const QRectF& rect, const QPointF& unit) {
    return QPointF(rect.left() + unit.x() * rect.width(), rect.top() + unit.y() * rect.height());
}

QTransform SwingingDoor::projection(const QRectF& rect, const QPointF& anchor, double degrees, Axis axis,
                                    double perspectiveAmount) {
    const double turn = qDegreesToRadians(degrees);
    // For a door 156 wide and high at 0.45 the depth is about 0.0029, an eye about 347 away. An
    // empty rect or an amount of 0 gives depth 0, a turn without perspective, instead of a
    // division by zero.
    const double reach = std::max(rect.width(), rect.height());
    // How strongly depth shrinks or grows a point: 1 / the eye's distance.
    const double depth = reach > 0 && perspectiveAmount > 0 ? perspectiveAmount / reach : 0;
    QTransform turned;
    // QTransform multiplies row vectors, so the third column makes the divisor. With that depth, a
    // point 100 left of the anchor turned by 60 degrees gets x' = -50 and the divisor 1 - 86.6 *
    // 0.0029, about 0.75, and lands near -67: larger, as it has come nearer.
    if (axis == Axis::vertical) {
        // x' = x cos t, depth z = -x sin t, seen from 1 / depth away: divide by 1 + x sin t * depth.
        turned.setMatrix(std::cos(turn), 0, std::sin(turn) * depth, 0, 1, 0, 0, 0, 1);
    } else {
        // y' = y cos t, depth z = y sin t: divide by 1 - y sin t * depth.
        turned.setMatrix(1, 0, 0, 0, std::cos(turn), -std::sin(turn) * depth, 0, 0, 1);
    }
    // Applied from left to right: the anchor goes to the origin, the turn happens there, and the
    // anchor goes back, so the hinge itself never moves.
    return QTransform::fromTranslate(-anchor.x(), -anchor.y()) * turned *
           QTransform::fromTranslate(anchor.x(), anchor.y());
}

void SwingingDoor::paint(QPainter& painter, const QRectF& rect, double degrees, const QPointF& hinge,
                         const Face& front, const Face& back) {
    const Faces shown = faces(degrees);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Combined with the painter's own transform rather than replacing it, so the caller's placing
    // and scaling still hold.
    painter.setTransform(projection(rect, anchorOf(rect, hinge), degrees), true);
    if (shown.front > 0 && front) {
        front(painter, rect);
    } else if (shown.back > 0 && back) {
        // The back of a turned door reads mirrored.
        painter.translate(rect.center().x(), 0);
        // Past 90 degrees cos t is negative and the projection flips x. This flip about the rect's
        // middle happens before the turn and cancels that one, so the back's drawing reads the
        // right way round.
        painter.scale(-1, 1);
        painter.translate(-rect.center().x(), 0);
        back(painter, rect);
    }
    painter.restore();
}

// Door back ----------------------------------------------------------------------------------

DoorBack::Geometry DoorBack::geometry(double a) {
    Geometry g;
    g.centre = QPointF(a / 2, a / 2);
    const auto centred = [&](QPointF offset, QSizeF size) {
        return QRectF(g.centre + offset - QPointF(size.width() / 2, size.height() / 2), size);
    };
    g.plate = QRectF(0, 0, a, a);
    g.plateRadius = 0.225 * a;
    g.innerBorder = g.plate.adjusted(0.07 * a, 0.07 * a, -0.07 * a, -0.07 * a);
    // Less by the same 0.07 a as the inset, which keeps both corners on one centre: for a = 100
    // the radii are 22.5 and 15.5.
    g.innerRadius = g.plateRadius - 0.07 * a;
    g.innerLineWidth = 1.5;
    for (std::size_t i = 0; i < 4; ++i) {
        // For a = 100 a bolt runs from 9 to 45 above the centre. The rim, 22 in radius and painted
        // later, crosses over it.
        g.bolts[i] = centred(QPointF(0, -0.27 * a), QSizeF(0.07 * a, 0.36 * a));
        g.rivets[i] = centred(QPointF(0.33 * a, -0.33 * a), QSizeF(0.055 * a, 0.055 * a));
    }
    g.rim = centred(QPointF(0, 0), QSizeF(0.44 * a, 0.44 * a));
    g.rimLineWidth = 0.045 * a;
    g.rimShadowRadius = 2;
    g.rimShadowOffset = 1.5;
    g.rimShadowOpacity = 0.6;
    // A spoke reaches 0.2 a from the centre, between the rim's inner edge at 0.175 a and its outer
    // edge at 0.22 a, so no gap shows where they meet.
    for (std::size_t i = 0; i < 3; ++i) g.spokes[i] = centred(QPointF(0, 0), QSizeF(0.04 * a, 0.4 * a));
    g.hub = centred(QPointF(0, 0), QSizeF(0.15 * a, 0.15 * a));
    return g;
}

namespace {

// Turns the painter by degrees about a point.
void turnAbout(QPainter& painter, const QPointF& centre, double degrees) {
    // The painter stays turned, so callers wrap this in save and restore; otherwise the turns
    // would add up from one part to the next.
    painter.translate(centre);
    painter.rotate(degrees);
    painter.translate(-centre);
}

QPainterPath ring(const QRectF& rect, double width) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addEllipse(rect);
    // The width is taken inwards, so the outer size stays that of rect: 44 across with width 4.5
    // leaves a hole of 35.
    path.addEllipse(rect.adjusted(width, width, -width, -width));
    return path;
}

} // namespace

void DoorBack::paint(QPainter& painter, const QRectF& square, const DesignEnv& env) {
    // In a rect that is not square the door takes the shorter side and sits in the middle.
    const double a = std::min(square.width(), square.height());
    const Geometry g = geometry(a);
    const AdaptiveGradient gold = VaultPalette::gold();
    const QColor shade = VaultPalette::shade().resolve(env.dark);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.center() - g.centre);

    // 1. The plate.
    VaultFinish::paintRaised(painter, g.plate, VaultShape::roundedRectangle(g.plateRadius), VaultMetal::enamel, false,
                             false, VaultRaisedFace::artwork, env);
    // 2. The inner border, inside its outline.
    QColor border = shade;
    border.setAlphaF(0.7f);
    VaultFinish::strokeInside(painter, g.innerBorder, VaultShape::roundedRectangle(g.innerRadius), border,
                              g.innerLineWidth);
    // 3. Bolts, pointing up, right, down and left.
    for (std::size_t i = 0; i < 4; ++i) {
        painter.save();
        turnAbout(painter, g.centre, quarterTurns[i]);
        VaultFinish::paintRaised(painter, g.bolts[i], VaultShape::capsule(), VaultMetal::gold, false, false,
                                 VaultRaisedFace::artwork, env);
        painter.restore();
    }
    // 4. Rivets, one near each corner.
    for (std::size_t i = 0; i < 4; ++i) {
        painter.save();
        turnAbout(painter, g.centre, quarterTurns[i]);
        QPainterPath rivet;
        rivet.addEllipse(g.rivets[i]);
        // The gradient is resolved for the unturned rect, so the painter's turn carries it round
        // with the rivet.
        painter.fillPath(rivet, gold.resolve(g.rivets[i], env.dark));
        painter.restore();
    }
    // 5. The wheel rim over its shadow.
    const QPainterPath rim = ring(g.rim, g.rimLineWidth);
    {
        const double scale = VaultFinish::deviceScale(painter);
        // Room for the blur to fade out, three radii on each side, and for the offset below: 6
        // left, above and right, 7.5 underneath. A tighter image would cut the shadow off.
        const QRectF room = g.rim.adjusted(-3 * g.rimShadowRadius, -3 * g.rimShadowRadius, 3 * g.rimShadowRadius,
                                           3 * g.rimShadowRadius + g.rimShadowOffset);
        // The mask is made in device pixels to stay sharp: a room of 56 by 57.5 at scale 2 gives
        // 112 by 115.
        QImage mask((room.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        QPainter maskPainter(&mask);
        maskPainter.setRenderHint(QPainter::Antialiasing);
        maskPainter.scale(scale, scale);
        maskPainter.translate(-room.topLeft());
        maskPainter.fillPath(rim, Qt::black);
        // The painter has to let go of the image before castShadow reads it.
        maskPainter.end();
        QImage shadow = VaultFinish::castShadow(mask, VaultFinish::blurSigma(g.rimShadowRadius) * scale,
                                                g.rimShadowOffset * scale, shade, g.rimShadowOpacity);
        // Makes drawImage lay the pixels out at the room's size again; without it the shadow would
        // be twice too large at scale 2.
        shadow.setDevicePixelRatio(scale);
        painter.drawImage(room.topLeft(), shadow);
    }
    painter.fillPath(rim, gold.resolve(g.rim, env.dark));
    // 6. Three spokes: a wheel of six arms.
    for (std::size_t i = 0; i < 3; ++i) {
        painter.save();
        turnAbout(painter, g.centre, spokeTurns[i]);
        painter.fillPath(VaultShape::capsule().path(g.spokes[i]), gold.resolve(g.spokes[i], env.dark));
        painter.restore();
    }
    // 7. The hub.
    VaultFinish::paintRaised(painter, g.hub, VaultShape::circle(), VaultMetal::gold, false, false,
                             VaultRaisedFace::artwork, env);
    painter.restore();
}

} // namespace kv
