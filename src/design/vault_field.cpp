#include "design/vault_field.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"
#include "design/vault_type.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>

namespace kv {

VaultField::VaultField(const Theme& theme, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_edit(new QLineEdit(this)), m_rim(VaultPalette::keyRim()) {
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
    connect(&m_theme, &Theme::changed, this, &VaultField::restyle);
    // The focused well's halo reaches furthest.
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            return VaultFinish::wellSpill(
                FinishParams::well(true, std::nullopt, VaultPalette::keyRim(), false, m_theme.env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
    restyle();
}

QColor VaultField::placeholderColor(bool dark) {
    QColor color = VaultPalette::muted().resolve(dark);
    color.setAlphaF(dark ? 0.55f : 0.75f);
    return color;
}

void VaultField::refresh() {
    update();
    m_overflow->update();
}

void VaultField::setTint(std::optional<AdaptiveColor> tint) {
    m_tint = tint;
    refresh();
}

void VaultField::setRim(AdaptiveColor rim) {
    m_rim = rim;
    refresh();
}

void VaultField::setExplicitlyFocused(bool focused) {
    m_explicitlyFocused = focused;
    refresh();
}

bool VaultField::showsFocus() const { return m_explicitlyFocused || m_edit->hasFocus(); }

WellFinishParams VaultField::finishParams() const { return finishParams(devicePixelRatioF()); }

WellFinishParams VaultField::finishParams(double displayScale) const {
    return FinishParams::well(showsFocus(), m_tint, m_rim, false, m_theme.env(displayScale));
}

void VaultField::restyle() {
    const bool dark = m_theme.isDark();
    QPalette palette = m_edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, VaultPalette::ink().resolve(dark));
    palette.setColor(QPalette::Highlight, VaultPalette::accent().resolve(dark));
    palette.setColor(QPalette::HighlightedText, VaultPalette::well().resolve(dark));
    palette.setColor(QPalette::PlaceholderText, placeholderColor(dark));
    QColor disabledInk = VaultPalette::ink().resolve(dark);
    disabledInk.setAlphaF(0.45f);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabledInk);
    m_edit->setPalette(palette);
    refresh();
}

bool VaultField::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) refresh();
    return QWidget::eventFilter(watched, event);
}

void VaultField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void VaultField::paintLook(QPainter& painter) {
    const double scale = VaultFinish::deviceScale(painter);
    VaultFinish::paintWell(painter, rect(), VaultShape::roundedRectangle(cornerRadius), finishParams(scale), scale);
}

} // namespace kv
