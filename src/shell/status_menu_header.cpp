/*
 * Paints the top of the status panel's card: the band with its bar, the title and the padlock
 * badge. The title measures, reports and paints itself with one fitted font, so textRuns describes
 * the size on screen. The badge and the band resolve their palette colours at each paint and keep
 * none between paints.
 */
#include "shell/status_menu_header.h"

#include "design/header_band.h"
#include "design/symbols.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "design/vault_shape.h"
#include "design/vault_type.h"
#include "shell/status_menu_paint.h"
#include "shell/status_menu_view.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace kv {

// --- StatusTitle -----------------------------------------------------------------------------

StatusTitle::StatusTitle(QWidget* parent) : VaultHeading(QString(), parent) {
    setFont(VaultType::heading());
    // Ignoring the width hint lets the layout give the title less room than its text needs;
    // fittedFont then makes it fit.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize StatusTitle::sizeHint() const {
    return QSize(fontMetrics().horizontalAdvance(text()), fontMetrics().height());
}

QSize StatusTitle::minimumSizeHint() const { return QSize(0, fontMetrics().height()); }

QFont StatusTitle::fittedFont() const {
    QFont f = font();
    const int base = f.pixelSize();
    // Rounded up so the text stays at or above three quarters: a base of 22 pixels stops at 17,
    // not 16. A font set in points reports -1 here, the loop does not run and the font comes back
    // unshrunk.
    const int smallest = int(std::ceil(base * 0.75));
    for (int size = base; size >= smallest; --size) {
        f.setPixelSize(size);
        // When no size fits, the loop ends with the smallest one set and paintEvent cuts the text
        // with an ellipsis.
        if (QFontMetrics(f).horizontalAdvance(text()) <= width()) break;
    }
    return f;
}

QList<TextRun> StatusTitle::textRuns() const { return {TextRun{text(), fittedFont(), QRectF(rect()), false, false}}; }

void StatusTitle::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::TextAntialiasing);
    const QFont f = fittedFont();
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    drawLeading(p, this, rect(), Qt::AlignVCenter, QFontMetrics(f).elidedText(text(), Qt::ElideRight, width()));
}

// --- StatusBadge -----------------------------------------------------------------------------

StatusBadge::StatusBadge(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setFixedSize(30, 30);
    setObjectName(QStringLiteral("status-menu-badge"));
}

void StatusBadge::setLocked(bool locked) {
    if (m_locked == locked) return;
    m_locked = locked;
    update();
}

void StatusBadge::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool dark = m_theme.isDark();
    const QRectF circle(0, 0, 30, 30);
    if (m_locked) {
        QPainterPath disc;
        disc.addEllipse(circle);
        p.fillPath(disc, VaultPalette::gold().resolve(circle, dark));
    }
    const QColor ink = (m_locked ? VaultPalette::actionInk() : VaultPalette::ink()).resolve(dark);
    Symbols::paint(p, m_locked ? QStringLiteral("lock.fill") : QStringLiteral("lock.open"),
                   QRectF(7, 7, 16, 16), ink, boldWeight);
    // On the gold disc in dark mode the rim is left out. Unlocked there is no disc, so the rim is
    // the badge's whole outline and is drawn thicker.
    if (!(m_locked && dark)) {
        QColor rim = VaultPalette::ink().resolve(dark);
        rim.setAlphaF(0.55f);
        VaultFinish::strokeInside(p, circle, VaultShape::circle(), rim, m_locked ? 1.0 : 1.5);
    }
}

// --- StatusHeader ----------------------------------------------------------------------------

StatusHeader::StatusHeader(Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setObjectName(QStringLiteral("status-menu-header"));
}

void StatusHeader::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    if (parentWidget()) {
        // The card's rectangle in this widget's own coordinates: a header placed 10 below the
        // card's top sees the card start at -10. The clip thus rounds the header just where the
        // card itself is round.
        const QRectF card = QRectF(parentWidget()->rect()).translated(-QPointF(pos()));
        p.setClipPath(continuousRoundedRect(card, StatusMenuView::cornerRadius));
    }
    const bool dark = m_theme.isDark();
    HeaderSurface::paint(p, rect(), dark);
    p.fillRect(QRectF(0, height() - 3, width(), 3), VaultPalette::jewel().resolve(dark));
}

} // namespace kv
