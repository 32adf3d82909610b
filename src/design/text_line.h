#pragma once

#include <QRectF>
#include <QString>

class QFont;
class QFontMetricsF;
class QPainter;

namespace kv::TextLine {

// The direction a text reads in by itself: that of its first letter with a direction (Latin
// left to right, Arabic right to left), left to right when it has none.
Qt::LayoutDirection direction(const QString& text);

// The room one line of the text takes when drawn in the font: its advance, or the width the
// text layout gives it where that is more (shaping and the last glyph's overhang).
double width(const QFont& font, const QString& text);

// The text cut to the width, the ellipsis at the end its own direction gives it (a Latin name
// loses its right end, also in a right-to-left interface).
QString elided(const QString& text, const QFontMetricsF& metrics, double width);

// Draws one line of text laid out in its own direction, placed in the rectangle by the given
// visual alignment (left stays left in a right-to-left interface). Further flags (such as
// Qt::TextWordWrap) are passed on.
void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text, int flags = 0);

// QPainter::drawText(rect, flags, text) for word-wrapped text: the same lines at the same
// heights, but a right-to-left line that breaks at a space is placed by its letters alone. Qt's
// own drawing counts that space on the line's leading side, so such a line stands a space away
// from the others and, when full, loses its last letters at the far edge.
void drawWrapped(QPainter& painter, const QRectF& rect, int flags, const QString& text);

} // namespace kv::TextLine
