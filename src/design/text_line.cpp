#include "design/text_line.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kv::TextLine {

Qt::LayoutDirection direction(const QString& text) {
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

double width(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    const QRectF laid = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), Qt::TextSingleLine, text);
    return std::max(metrics.horizontalAdvance(text), laid.width());
}

QString elided(const QString& text, const QFontMetricsF& metrics, double width) {
    // Qt cuts the logical end, which is the end of the text's own reading order.
    return metrics.elidedText(text, Qt::ElideRight, width);
}

void draw(QPainter& painter, const QRectF& rect, Qt::Alignment alignment, const QString& text, int flags) {
    painter.save();
    // The painter's direction is the paragraph's: the text's own, not the interface's.
    painter.setLayoutDirection(direction(text));
    drawWrapped(painter, rect, int(alignment | Qt::AlignAbsolute) | flags, text);
    painter.restore();
}

void drawWrapped(QPainter& painter, const QRectF& rect, int flags, const QString& text) {
    // The paragraph's direction, as drawText takes it: forced by the flags, else the painter's, else the text's.
    Qt::LayoutDirection direction = painter.layoutDirection();
    if (flags & Qt::TextForceLeftToRight) direction = Qt::LeftToRight;
    else if (flags & Qt::TextForceRightToLeft) direction = Qt::RightToLeft;
    else if (direction == Qt::LayoutDirectionAuto) direction = TextLine::direction(text);
    const bool mnemonic = (flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) && text.contains(QLatin1Char('&'));
    if (!(flags & Qt::TextWordWrap) || direction != Qt::RightToLeft || mnemonic || text.contains(QLatin1Char('\t'))) {
        painter.drawText(rect, flags, text);
        return;
    }
    QString paragraphs = text;
    paragraphs.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(paragraphs, painter.font(), painter.device());
    QTextOption option(QStyle::visualAlignment(direction, Qt::Alignment(flags) & Qt::AlignHorizontal_Mask) |
                       Qt::AlignAbsolute);
    option.setWrapMode((flags & Qt::TextWrapAnywhere) ? QTextOption::WrapAnywhere : QTextOption::WordWrap);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    // Lines broken and stacked as drawText stacks them: leading between lines, each on a whole pixel.
    const qreal leading = QFontMetricsF(painter.font(), painter.device()).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = rect.top();
    if (flags & Qt::AlignBottom) top = rect.bottom() - height;
    else if (flags & Qt::AlignVCenter) top = rect.top() + (rect.height() - height) / 2;
    const bool clip = !(flags & Qt::TextDontClip) && height > rect.height();
    painter.save();
    if (clip) painter.setClipRect(rect, Qt::IntersectClip);
    layout.draw(&painter, QPointF(rect.left(), top));
    painter.restore();
}

} // namespace kv::TextLine
