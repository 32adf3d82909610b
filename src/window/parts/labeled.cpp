/*
 * Stacks a header row over a field's content; the widgets passed in become children of this one
 * through its layouts.
 */
#include "window/parts/labeled.h"

#include "design/theme.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "window/parts/ink_label.h"
#include "window/parts/view_accessibility.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kv {

Labeled::Labeled(Theme& theme, const QString& label, QWidget* content, QWidget* accessory, QWidget* parent)
    : QWidget(parent), m_label(new InkLabel(theme, VaultPalette::muted(), VaultType::callout(QFont::DemiBold))), m_content(content),
      m_accessory(accessory) {
    m_label->setText(label);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->setSpacing(headerSpacing);
    // The height is set on the label, so the header keeps it even without an accessory.
    m_label->setMinimumHeight(headerHeight);
    ViewAccessibility::hide(m_label);
    header->addWidget(m_label);
    // The stretch keeps the label at the leading edge and pushes an accessory to the trailing one.
    header->addStretch(1);
    if (m_accessory) header->addWidget(m_accessory);
    column->addLayout(header);
    column->addWidget(m_content);
}

} // namespace kv
