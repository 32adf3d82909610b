/*
 * Paints one symbol in a fixed-size widget that lets the mouse through, working out its colour at
 * each paint, so that a change of theme needs only a repaint.
 */
#include "window/parts/symbol_view.h"

#include "design/symbols.h"
#include "design/theme.h"
#include "window/parts/view_accessibility.h"

#include <QPainter>

namespace kv {

SymbolView::SymbolView(Theme& theme, QString symbol, AdaptiveColor ink, QSize frame, double side, double weight,
                       QWidget* parent)
    : QWidget(parent), m_theme(theme), m_symbol(std::move(symbol)), m_ink(ink), m_side(side), m_weight(weight) {
    setFixedSize(frame);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ViewAccessibility::hide(this);
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
}

void SymbolView::setInk(AdaptiveColor ink) {
    m_ink = ink;
    update();
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Going through QRectF keeps half pixels: a frame 15 wide is centred at 7.5, where QRect would
    // say 7.
    const QRectF box(QRectF(rect()).center() - QPointF(m_side / 2, m_side / 2), QSizeF(m_side, m_side));
    Symbols::paint(painter, m_symbol, box, m_ink.resolve(m_theme.isDark()), m_weight);
}

} // namespace kv
