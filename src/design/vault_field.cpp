/*
 * Puts a frameless line edit into a painted well and keeps the two in step. The constructor lays
 * out the edit, filters its events and subscribes to theme changes; each theme change runs
 * restyle, which rebuilds the edit's palette and refreshes the well. Focus has two sources, the
 * edit itself and a flag set by the owner, and showsFocus joins them.
 */
#include "design/vault_field.h"

#include "design/theme.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

namespace kv {

VaultField::VaultField(const Theme& theme, QWidget* parent) : FieldWell(theme, parent), m_edit(new QLineEdit(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 9, 12, 9);
    layout->addWidget(m_edit);
    m_edit->setFrame(false);
    m_edit->setAutoFillBackground(false);
    m_edit->setFont(VaultType::body());
    // Focus lands on the edit, not on this widget, so its focus events are watched here to refresh
    // the well.
    m_edit->installEventFilter(this);
    setFocusProxy(m_edit);
    connect(&theme, &Theme::changed, this, &VaultField::restyle);
    restyle();
}

QColor VaultField::placeholderColor(bool dark) {
    QColor color = VaultPalette::muted().resolve(dark);
    color.setAlphaF(dark ? 0.55f : 0.75f);
    return color;
}

void VaultField::setTint(std::optional<AdaptiveColor> tint) { setWellTint(tint); }

void VaultField::setRim(AdaptiveColor rim) { setWellRim(rim); }

void VaultField::setExplicitlyFocused(bool focused) {
    m_explicitlyFocused = focused;
    refresh();
}

bool VaultField::showsFocus() const { return m_explicitlyFocused || m_edit->hasFocus(); }

void VaultField::restyle() {
    const bool dark = theme().isDark();
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, VaultPalette::ink().resolve(dark));
    palette.setColor(QPalette::Highlight, VaultPalette::accent().resolve(dark));
    palette.setColor(QPalette::HighlightedText, VaultPalette::well().resolve(dark));
    palette.setColor(QPalette::PlaceholderText, placeholderColor(dark));
    QColor disabledInk = VaultPalette::ink().resolve(dark);
    disabledInk.setAlphaF(0.45f);
    // This must follow the plain Text colour above: setColor without a group writes all groups and
    // would overwrite the disabled one.
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledInk);
    m_edit->setPalette(palette);
    refresh();
}

bool VaultField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) refresh();
    // The event is passed on, so the edit still handles its own focus change.
    return QWidget::eventFilter(watched, event);
}

} // namespace kv
