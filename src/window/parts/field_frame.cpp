#include "window/parts/field_frame.h"

#include "design/finish_params.h"
#include "design/theme.h"
#include "design/vault_field.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>

#include <cmath>

namespace kv {

FieldFrame::FieldFrame(Theme& theme, double verticalInset, QWidget* parent) : QWidget(parent), m_theme(theme) {
    m_row = new QHBoxLayout(this);
    const int vertical = std::max(0, int(std::lround(9 - verticalInset)));
    m_row->setContentsMargins(12, vertical, 12, vertical);
    m_row->setSpacing(0);
    setMinimumHeight(44);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(&m_theme, &Theme::changed, this, [this] {
        update();
        m_overflow->update();
    });
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            return VaultFinish::wellSpill(
                FinishParams::well(true, std::nullopt, VaultPalette::keyRim(), false, m_theme.env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
}

void FieldFrame::add(QWidget* widget, int stretch) {
    m_row->addWidget(widget, stretch);
    widget->installEventFilter(this);
}

bool FieldFrame::showsFocus() const {
    const QWidget* focus = focusWidget();
    return focus && focus->hasFocus() && isAncestorOf(focus);
}

bool FieldFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        update();
        m_overflow->update();
    }
    return QWidget::eventFilter(watched, event);
}

void FieldFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void FieldFrame::paintLook(QPainter& painter) {
    const double scale = VaultFinish::deviceScale(painter);
    VaultFinish::paintWell(painter, rect(), VaultShape::roundedRectangle(VaultField::cornerRadius),
                           FinishParams::well(showsFocus(), std::nullopt, VaultPalette::keyRim(), false,
                                              m_theme.env(scale)),
                           scale);
}

} // namespace kv
