/*
 * Builds painter paths for the design's outlines from small value objects. A shape stores its
 * kind, radius and total inset, and nothing is computed until path() is given a rectangle. There
 * the inset shrinks the rectangle first, and radii are then limited to half the shorter side that
 * remains.
 */
#include "design/vault_shape.h"

#include <QString>

#include <algorithm>

namespace kv {

VaultShape VaultShape::inset(double amount) const {
    VaultShape copy = *this;
    // Insets add up: 2 and then 3 gives 5, measured from the same outer rectangle.
    copy.m_inset += amount;
    return copy;
}

std::optional<double> VaultShape::cornerRadius() const {
    if (m_kind != Kind::roundedRectangle) return std::nullopt;
    // Radius 12 inset by 2 leaves 10; an inset of 15 leaves square corners, not a negative radius.
    return std::max(0.0, m_radius - m_inset);
}

QString VaultShape::key() const {
    return QStringLiteral("%1/%2/%3/%4").arg(int(m_kind)).arg(m_radius).arg(m_continuous).arg(m_inset);
}

QPainterPath continuousRoundedRect(const QRectF& rect, double radius) {
    QPainterPath path;
    const double w = rect.width();
    const double h = rect.height();
    if (w <= 0 || h <= 0) return path;
    // The corner starts 1.528 r along each side; the control length keeps the curve's midpoint
    // where a circular corner of radius r would put it: (e + 3c) / 8 = r (1 - 1/sqrt 2).
    const double extent = std::min(1.528 * std::max(0.0, radius), std::min(w, h) / 2);
    if (extent <= 0) {
        path.addRect(rect);
        return path;
    }
    // With e = 1.528 r, c is about 0.272 r, and (1.528 + 0.816) / 8 gives the 0.293 wanted above.
    // In a 20 by 40 rectangle, radius 10 would ask for 15.28 and is cut to 10, so the top and
    // bottom lines shrink to nothing.
    const double control = extent * 0.178;
    const double l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
    path.moveTo(l + extent, t);
    path.lineTo(r - extent, t);
    path.cubicTo(r - control, t, r, t + control, r, t + extent);
    path.lineTo(r, b - extent);
    path.cubicTo(r, b - control, r - control, b, r - extent, b);
    path.lineTo(l + extent, b);
    path.cubicTo(l + control, b, l, b - control, l, b - extent);
    path.lineTo(l, t + extent);
    path.cubicTo(l, t + control, l + control, t, l + extent, t);
    path.closeSubpath();
    return path;
}

QPainterPath VaultShape::path(const QRectF& outer) const {
    QPainterPath path;
    const QRectF rect = outer.adjusted(m_inset, m_inset, -m_inset, -m_inset);
    // An inset of 5 uses up a rectangle 10 wide, and the result is an empty path.
    if (rect.width() <= 0 || rect.height() <= 0) return path;
    switch (m_kind) {
    case Kind::rectangle:
        path.addRect(rect);
        break;
    case Kind::roundedRectangle: {
        const double radius = *cornerRadius();
        if (m_continuous) return continuousRoundedRect(rect, radius);
        const double r = std::min(radius, std::min(rect.width(), rect.height()) / 2);
        path.addRoundedRect(rect, r, r);
        break;
    }
    case Kind::circle: {
        // Centred in the rectangle, as large as its shorter side allows.
        const double d = std::min(rect.width(), rect.height());
        path.addEllipse(QRectF(rect.center().x() - d / 2, rect.center().y() - d / 2, d, d));
        break;
    }
    case Kind::capsule: {
        const double r = std::min(rect.width(), rect.height()) / 2;
        path.addRoundedRect(rect, r, r);
        break;
    }
    }
    return path;
}

} // namespace kv
