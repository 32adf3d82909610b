#pragma once

#include "design/text_line.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

// Paint helpers the status panel's rows, header and surfaces share.

namespace kv {

// Symbol weights: "medium" and "bold" of the system symbols.
constexpr double mediumWeight = 1.15;
constexpr double boldWeight = 1.5;

// Lines start at the layout's leading edge, while each text runs in its own direction: an
// untranslated English title in a right-to-left layout keeps its trailing "…" at its end.
inline void drawLeading(QPainter& painter, const QWidget* widget, const QRectF& rect, int flags, const QString& text) {
    painter.save();
    painter.setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    const int side = widget->layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    TextLine::drawWrapped(painter, rect, flags | side | Qt::AlignAbsolute, text);
    painter.restore();
}

} // namespace kv
