/*
 * Paints a rounded key-metal surface as a widget's background, with one routine, paintLook,
 * serving both the widget's paint event and the overflow layer, so the two cannot drift apart.
 */
#include "design/vault_panel.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"

#include <QPainter>

namespace kv {

VaultPanel::VaultPanel(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            // The spill is worked out without a painter, so it uses scale 1, while paintLook takes
            // its painter's scale.
            return VaultFinish::raisedSpill(
                FinishParams::raised(VaultMetal::key, false, false, VaultRaisedFace::panel, m_theme.env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
}

void VaultPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void VaultPanel::paintLook(QPainter& painter) {
    VaultFinish::paintRaised(painter, rect(), VaultShape::roundedRectangle(cornerRadius), VaultMetal::key, false,
                             false, VaultRaisedFace::panel, m_theme.env(VaultFinish::deviceScale(painter)));
}

} // namespace kv
