/*
 * Holds a row of widgets inside the field well and calls refresh whenever one of the added widgets
 * gains or loses focus, with showsFocus giving the state.
 */
#include "window/parts/field_frame.h"

#include <QEvent>
#include <QHBoxLayout>

#include <algorithm>
#include <cmath>

namespace kv {

FieldFrame::FieldFrame(Theme& theme, double verticalInset, QWidget* parent) : FieldWell(theme, parent) {
    m_row = new QHBoxLayout(this);
    // An inset of 2.5 leaves 6.5, rounded to 7; an inset above 9 stops at 0.
    const int vertical = std::max(0, int(std::lround(9 - verticalInset)));
    m_row->setContentsMargins(12, vertical, 12, vertical);
    m_row->setSpacing(0);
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
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) refresh();
    return QWidget::eventFilter(watched, event);
}

} // namespace kv
