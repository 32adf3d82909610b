/*
 * Holds the palette's colours as dark and light pairs, and turns a gradient given in unit
 * coordinates into a QLinearGradient for a concrete rectangle. The scheme is chosen only on
 * resolving, so the palette functions need no theme.
 */
#include "design/vault_palette.h"

namespace kv {

namespace {
// Dark comes first, light second. Callers write six hex digits and the alpha byte is forced to
// full: 0x08271A becomes 0xFF08271A. A translucent colour can't be made this way.
constexpr AdaptiveColor adaptive(QRgb dark, QRgb light) {
    return AdaptiveColor{dark | 0xFF000000u, light | 0xFF000000u};
}
constexpr AdaptiveColor fixed(QRgb value) { return adaptive(value, value); }
} // namespace

QLinearGradient AdaptiveGradient::resolve(const QRectF& area, bool darkScheme) const {
    // Maps a unit point into area: with left 10 and width 200, x 0.5 lands at 110.
    const auto at = [&](QPointF unit) {
        return QPointF(area.left() + unit.x() * area.width(), area.top() + unit.y() * area.height());
    };
    QLinearGradient gradient(at(from), at(to));
    for (std::size_t i = 0; i < colors.size(); ++i) {
        // Spaces the stops evenly, so three colours sit at 0, 0.5 and 1. At least two are needed,
        // as a single one would make the divisor zero.
        gradient.setColorAt(double(i) / double(colors.size() - 1), colors[i].resolve(darkScheme));
    }
    return gradient;
}

namespace VaultPalette {
AdaptiveColor canvas() { return adaptive(0x08271A, 0xF6F7F2); }
AdaptiveColor raised() { return adaptive(0x0F3A27, 0xE7EFE8); }
AdaptiveColor ink() { return adaptive(0xFFFDF7, 0x05190F); }
AdaptiveColor muted() { return adaptive(0xE8F3EA, 0x304737); }
AdaptiveColor accent() { return adaptive(0xFFEBC0, 0x004126); }
AdaptiveColor keyTop() { return adaptive(0x164532, 0xFFFFFF); }
AdaptiveColor keyFoot() { return adaptive(0x0C3022, 0xE1E9E2); }
AdaptiveColor actionInk() { return adaptive(0x03150B, 0x03150B); }
AdaptiveColor goldFoot() { return adaptive(0xD9A452, 0xD9A452); }
AdaptiveColor focusRing() { return adaptive(0xB3FFE2, 0x005235); }
AdaptiveColor jewel() { return adaptive(0x37BA79, 0x0B7A47); }
AdaptiveColor brass() { return adaptive(0xECB45F, 0x015B30); }
AdaptiveColor actionFill() { return adaptive(0xE4AC55, 0xE4AC55); }
AdaptiveColor line() { return adaptive(0x2C6047, 0xB4C8BA); }
AdaptiveColor selection() { return adaptive(0x17573E, 0xD6ECDC); }
AdaptiveColor canvasTop() { return adaptive(0x0E3A27, 0xFFFFFF); }
AdaptiveColor raisedTop() { return adaptive(0x165038, 0xF1F6F1); }
AdaptiveColor keyRim() { return adaptive(0x03180F, 0x9DB2A4); }
AdaptiveColor well() { return adaptive(0x092C1D, 0xF8FAF7); }
AdaptiveColor dangerInk() { return adaptive(0xFFE7DE, 0x721828); }
AdaptiveColor loginListWell() { return adaptive(0x092C1D, 0xFFFCF2); }
AdaptiveColor loginListRim() { return adaptive(0x03180F, 0xD8CDAD); }
AdaptiveColor loginListSelection() { return adaptive(0x17543D, 0xFFF4D6); }
AdaptiveColor loginListHover() { return adaptive(0x0F3A27, 0xFCF7E7); }
AdaptiveColor shade() { return adaptive(0x021C10, 0x00200F); }

// Runs straight down. Its middle and foot are the palette's own actionFill and goldFoot, so
// changing either of those changes this gradient too.
AdaptiveGradient gold() {
    return {{fixed(0xF2C877), actionFill(), goldFoot()}, QPointF(0.5, 0), QPointF(0.5, 1)};
}
// Runs from the top-left corner to the bottom-right, so its angle follows the proportions of the
// area; both schemes get the same colours.
AdaptiveGradient enamel() {
    return {{fixed(0x016B39), fixed(0x004628), fixed(0x002B16)}, QPointF(0, 0), QPointF(1, 1)};
}
} // namespace VaultPalette

} // namespace kv
