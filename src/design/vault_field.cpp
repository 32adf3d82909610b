#include "design/vault_field.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_type.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace kv {

VaultField::VaultField(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_rim(VaultPalette::keyRim()) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 9, 12, 9);
    layout->addWidget(m_edit);
    m_edit->setFrame(false);
    m_edit->setAutoFillBackground(false);
    m_edit->setFont(VaultType::body());
    m_edit->installEventFilter(this);
    setMinimumHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setFocusProxy(m_edit);
    connect(&Theme::current(), &Theme::changed, this, &VaultField::restyle);
    restyle();
}

void VaultField::setTint(std::optional<AdaptiveColor> tint) {
    m_tint = tint;
    update();
}

void VaultField::setRim(AdaptiveColor rim) {
    m_rim = rim;
    update();
}

void VaultField::setExplicitlyFocused(bool focused) {
    m_explicitlyFocused = focused;
    update();
}

bool VaultField::showsFocus() const { return m_explicitlyFocused || m_edit->hasFocus(); }

WellFinishParams VaultField::finishParams() const { return finishParams(devicePixelRatioF()); }

WellFinishParams VaultField::finishParams(double displayScale) const {
    return FinishParams::well(showsFocus(), m_tint, m_rim, false, Theme::current().env(displayScale));
}

void VaultField::restyle() {
    const bool dark = Theme::current().isDark();
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, VaultPalette::ink().resolve(dark));
    palette.setColor(QPalette::Highlight, VaultPalette::accent().resolve(dark));
    palette.setColor(QPalette::HighlightedText, VaultPalette::well().resolve(dark));
    QColor disabledInk = VaultPalette::ink().resolve(dark);
    disabledInk.setAlphaF(0.45f);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledInk);
    m_edit->setPalette(palette);
    update();
}

bool VaultField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) update();
    return QWidget::eventFilter(watched, event);
}

void VaultField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double scale = VaultFinish::deviceScale(painter);
    VaultFinish::paintWell(painter, rect(), VaultShape::roundedRectangle(cornerRadius), finishParams(scale), scale);
}

} // namespace kv
