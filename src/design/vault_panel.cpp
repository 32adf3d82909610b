#include "design/vault_panel.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"

#include <QPainter>

namespace kv {

VaultPanel::VaultPanel(QWidget* parent) : QWidget(parent) {
    connect(&Theme::current(), &Theme::changed, this, qOverload<>(&QWidget::update));
    m_overflow = new VaultOverflow(
        this,
        [] {
            return VaultFinish::raisedSpill(
                FinishParams::raised(VaultMetal::key, false, false, VaultRaisedFace::panel, Theme::current().env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
}

void VaultPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void VaultPanel::paintLook(QPainter& painter) {
    VaultFinish::paintRaised(painter, rect(), VaultShape::roundedRectangle(cornerRadius), VaultMetal::key, false,
                             false, VaultRaisedFace::panel, Theme::current().env(VaultFinish::deviceScale(painter)));
}

} // namespace kv
