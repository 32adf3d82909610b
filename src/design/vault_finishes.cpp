#include "design/vault_finishes.h"

#include "design/theme.h"

namespace kv {

VaultSurface::VaultSurface(Kind kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
    connect(&Theme::current(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void VaultSurface::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The backdrop's glow and the enamel's run turn with the layout direction.
    painter.setLayoutDirection(layoutDirection());
    const bool dark = Theme::current().isDark();
    switch (m_kind) {
    case Kind::backdrop: VaultFinish::paintBackdrop(painter, rect(), dark); break;
    case Kind::pane: VaultFinish::paintPane(painter, rect(), dark); break;
    case Kind::enamel: VaultFinish::paintEnamel(painter, rect()); break;
    case Kind::grain: VaultFinish::paintGrain(painter, rect()); break;
    }
}

} // namespace kv
