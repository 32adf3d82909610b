#include "design/vault_panel.h"

#include "design/theme.h"
#include "design/vault_finish.h"

#include <QPainter>

namespace kv {

VaultPanel::VaultPanel(QWidget* parent) : QWidget(parent) {
    connect(&Theme::current(), &Theme::changed, this, qOverload<>(&QWidget::update));
}

void VaultPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    VaultFinish::paintRaised(painter, rect(), VaultShape::roundedRectangle(cornerRadius), VaultMetal::key, false,
                             false, VaultRaisedFace::panel, Theme::current().env(VaultFinish::deviceScale(painter)));
}

} // namespace kv
