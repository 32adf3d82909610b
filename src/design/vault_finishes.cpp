/*
 * A widget that fills its own rectangle with one of four finishes, chosen at construction, and
 * repaints itself when the theme changes.
 */
#include "design/vault_finishes.h"

#include "design/theme.h"

namespace kv {

VaultSurface::VaultSurface(const Theme& theme, Kind kind, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_kind(kind) {
    // The empty qOverload picks the QWidget::update() that takes no arguments; with this as
    // context, the connection ends when the widget is destroyed.
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void VaultSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The backdrop's glow and the enamel's run turn with the layout direction.
    painter.setLayoutDirection(layoutDirection());
    const bool dark = m_theme.isDark();
    switch (m_kind) {
    case Kind::backdrop: VaultFinish::paintBackdrop(painter, rect(), dark); break;
    case Kind::pane: VaultFinish::paintPane(painter, rect(), dark); break;
    case Kind::enamel: VaultFinish::paintEnamel(painter, rect()); break;
    case Kind::grain: VaultFinish::paintGrain(painter, rect()); break;
    }
}

} // namespace kv
