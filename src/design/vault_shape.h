#pragma once

#include <QPainterPath>
#include <QRectF>

#include <optional>

namespace kv {

// The outlines the design draws: rectangles, rounded rectangles (circular or continuous
// corners), circles and capsules, each insettable so that strokes can sit inside the outline.
class VaultShape {
public:
    enum class Kind { rectangle, roundedRectangle, circle, capsule };

    static VaultShape rectangle() { return VaultShape(Kind::rectangle, 0, false); }
    static VaultShape roundedRectangle(double radius, bool continuous = true) {
        return VaultShape(Kind::roundedRectangle, radius, continuous);
    }
    static VaultShape circle() { return VaultShape(Kind::circle, 0, false); }
    static VaultShape capsule() { return VaultShape(Kind::capsule, 0, false); }

    // The same shape drawn amount further inside; a rounded rectangle's radius shrinks with it.
    VaultShape inset(double amount) const;

    Kind kind() const { return m_kind; }
    double insetAmount() const { return m_inset; }
    // The corner radius of a rounded rectangle after inset; none for the other kinds.
    std::optional<double> cornerRadius() const;
    bool continuous() const { return m_continuous; }

    QPainterPath path(const QRectF& rect) const;
    // A stable text for cache keys.
    QString key() const;

private:
    VaultShape(Kind kind, double radius, bool continuous)
        : m_kind(kind), m_radius(radius), m_continuous(continuous) {}

    Kind m_kind;
    double m_radius;
    bool m_continuous;
    double m_inset = 0;
};

// A rounded rectangle whose corners ease into the straight sides instead of meeting them as
// quarter circles.
QPainterPath continuousRoundedRect(const QRectF& rect, double radius);

} // namespace kv
