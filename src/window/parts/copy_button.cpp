/*
 * Draws the label as two layers, "Copy" and a check mark with "Copied", blended by one spring
 * value. setDone stores the state, updates the spoken value and starts the spring; each of its
 * steps calls refresh, and painting derives opacity and scale from the progress at that moment.
 * labelSize, labelRuns and paintLabel share the same symbol side, spacing and text widths, so a
 * change to the row's layout has to reach all three.
 */
#include "window/parts/copy_button.h"

#include "design/symbols.h"
#include "design/theme.h"
#include "window/parts/view_accessibility.h"

#include <QPainter>

#include <algorithm>

namespace kv {

CopyButton::CopyButton(QString spoken, const VaultViewNeeds& needs, Kind kind, QWidget* parent)
    : VaultButton(needs.theme, QString(), kind, parent), m_words(needs.defaults, needs.device, nullptr, needs.strings),
      m_theme(needs.theme), m_spoken(std::move(spoken)) {
    ViewAccessibility::setValue(this, QString());
    connect(&m_words, &Copy::selectionChanged, this, &CopyButton::retranslate);
    connect(&m_progress, &Animated::valueChanged, this, &CopyButton::refresh);
    retranslate();
}

void CopyButton::retranslate() {
    setText(m_words("Copy"));
    setAccessibleName(m_words(m_spoken));
    // Repeated here because the language can change while the button is done.
    ViewAccessibility::setValue(this, m_done ? m_words("Copied") : QString());
    updateGeometry();
    refresh();
}

void CopyButton::setDone(bool done) {
    if (m_done == done) return;
    m_done = done;
    ViewAccessibility::setValue(this, done ? m_words("Copied") : QString());
    m_progress.animateTo(done ? 1 : 0, MotionCurve::spring(0.3, 0.7), m_theme.reduceMotion());
    refresh();
}

// Clamped in case the spring passes its target: a progress of 1.1 would give -0.1 here and becomes
// 0.
double CopyButton::copyOpacity() const { return std::clamp(1.0 - m_progress.value(), 0.0, 1.0); }
double CopyButton::copiedOpacity() const { return std::clamp(m_progress.value(), 0.0, 1.0); }
double CopyButton::copiedScale() const {
    if (m_theme.reduceMotion()) return 1.0;
    // Not clamped, so an overshoot shows as size: progress 0 gives 0.86, 0.5 gives 0.93 and 1.1
    // gives 1.014.
    return restingScale + (1.0 - restingScale) * m_progress.value();
}

double CopyButton::copiedWidth() const {
    return symbolSide() + rowSpacing + textAdvance(m_words("Copied"));
}

QSizeF CopyButton::labelSize() const {
    const double copy = textAdvance(text());
    // Takes the wider of the two layers, so the button keeps its width when they swap.
    return QSizeF(std::max(copy, copiedWidth()), fontMetrics().height());
}

QList<TextRun> CopyButton::labelRuns(const QRectF& area) const {
    QList<TextRun> runs;
    if (copyOpacity() > 0) runs.append(TextRun{text(), font(), area, false, false});
    if (copiedOpacity() > 0) {
        const double taken = symbolSide() + rowSpacing;
        // Trims the check mark and its gap from the leading side: a mark of 14 takes 19, off the
        // left, or off the right in right-to-left layouts.
        const QRectF box = layoutDirection() == Qt::RightToLeft ? area.adjusted(0, 0, -taken, 0) : area.adjusted(taken, 0, 0, 0);
        runs.append(TextRun{m_words("Copied"), font(), box, false, false});
    }
    return runs;
}

void CopyButton::paintLabel(QPainter& painter, const QRectF& area, const QColor& ink) {
    painter.save();
    // Multiplied so that an opacity already set on the painter still counts.
    painter.setOpacity(painter.opacity() * copyOpacity());
    painter.setPen(ink);
    painter.drawText(area, Qt::AlignCenter, text());
    painter.restore();
    if (copiedOpacity() <= 0) return;
    painter.save();
    painter.setOpacity(painter.opacity() * copiedOpacity());
    const QPointF centre = area.center();
    const double scale = copiedScale();
    // Moving the centre to the origin and back makes the row grow from its middle.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
    const double side = symbolSide();
    const QString copied = m_words("Copied");
    const double textWidth = textAdvance(copied);
    const double width = side + rowSpacing + textWidth;
    const double left = centre.x() - width / 2;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // With a centre at 50, a mark of 14 and text of 41, the row is 60 wide and starts at 20. The
    // mark then sits at 20 and the text at 39; right to left, the mark sits at 66 and the text at
    // 20.
    const QRectF mark(rtl ? left + width - side : left, centre.y() - side / 2, side, side);
    // The check mark keeps the jewel colour; the emboss pass of a primary button draws it light.
    const bool emboss = ink.alphaF() < 0.5f;
    Symbols::paint(painter, QStringLiteral("checkmark"), mark,
                   emboss ? ink : VaultPalette::jewel().resolve(m_theme.isDark()), 1.3);
    painter.setPen(ink);
    painter.drawText(QRectF(rtl ? left : left + side + rowSpacing, area.top(), textWidth, area.height()),
                     Qt::AlignCenter, copied);
    painter.restore();
}

} // namespace kv
