#pragma once

#include <QColor>
#include <QGradient>
#include <QRectF>

#include <array>

namespace kv {

// A colour with one value for the dark and one for the light scheme. Resolved at paint time,
// so a change of scheme recolours every view without rebuilding it.
struct AdaptiveColor {
    QRgb dark = 0;
    QRgb light = 0;

    QColor resolve(bool darkScheme) const { return QColor::fromRgb(darkScheme ? dark : light); }
    bool operator==(const AdaptiveColor&) const = default;
};

// Gradient stops evenly spaced, from and to as unit points of the filled area.
struct AdaptiveGradient {
    std::array<AdaptiveColor, 3> colors;
    QPointF from;
    QPointF to;

    QLinearGradient resolve(const QRectF& area, bool darkScheme) const;
};

namespace VaultPalette {
AdaptiveColor canvas();
AdaptiveColor raised();
AdaptiveColor ink();
AdaptiveColor muted();
AdaptiveColor accent();
AdaptiveColor keyTop();
AdaptiveColor keyFoot();
AdaptiveColor actionInk();
AdaptiveColor goldFoot();
AdaptiveColor focusRing();
AdaptiveColor jewel();
AdaptiveColor brass();
AdaptiveColor actionFill();
AdaptiveColor line();
AdaptiveColor selection();
AdaptiveColor canvasTop();
AdaptiveColor raisedTop();
AdaptiveColor keyRim();
AdaptiveColor well();
AdaptiveColor dangerInk();
AdaptiveColor loginListWell();
AdaptiveColor loginListRim();
AdaptiveColor loginListSelection();
AdaptiveColor loginListHover();
AdaptiveColor shade();

AdaptiveGradient gold();
AdaptiveGradient enamel();
} // namespace VaultPalette

} // namespace kv
