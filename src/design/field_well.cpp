/*
 * Paints a rounded well and hands the same paintLook to an overflow object for what reaches past
 * the widget's edges. Changes of theme, tint or rim go through refresh, so both repaint together,
 * and the finish is worked out anew at each paint from the current focus, tint and rim.
 */
#include "design/field_well.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"

#include <QPainter>

namespace kv {

FieldWell::FieldWell(const Theme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_rim(VaultPalette::keyRim()) {
    setMinimumHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(&m_theme, &Theme::changed, this, &FieldWell::refresh);
    // The focused well's halo reaches furthest.
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            // Measured as if focused, whatever the present state, so the room allowed does not
            // depend on focus.
            return VaultFinish::wellSpill(
                FinishParams::well(true, std::nullopt, VaultPalette::keyRim(), false, m_theme.env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
}

WellFinishParams FieldWell::finishParams(double displayScale) const {
    return FinishParams::well(showsFocus(), m_tint, m_rim, false, m_theme.env(displayScale));
}

void FieldWell::setWellTint(std::optional<AdaptiveColor> tint) {
    m_tint = tint;
    refresh();
}

void FieldWell::setWellRim(AdaptiveColor rim) {
    m_rim = rim;
    refresh();
}

void FieldWell::refresh() {
    update();
    m_overflow->update();
}

void FieldWell::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void FieldWell::paintLook(QPainter& painter) {
    const double scale = VaultFinish::deviceScale(painter);
    // The shape comes from the well's own rect, even when the overflow supplies the painter.
    VaultFinish::paintWell(painter, rect(), VaultShape::roundedRectangle(cornerRadius), finishParams(scale), scale);
}

} // namespace kv
