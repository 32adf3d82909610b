/*
 * Paints a white glow and a one-unit rim line along the top edge of a bar, both multiplied by
 * strength, so a light theme gets the stronger light. The widget lets mouse events through to what
 * lies beneath, and the static paint needs no widget at all.
 */
#include "design/bar_light.h"

#include "design/follow_theme.h"
#include "design/theme.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace kv {

BarLight::BarLight(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(m_theme, this);
}

void BarLight::paint(QPainter& painter, const QRectF& bar, bool dark) {
    const double k = strength(dark);
    const auto white = [](double opacity) {
        QColor c(255, 255, 255);
        c.setAlphaF(float(std::clamp(opacity, 0.0, 1.0)));
        return c;
    };
    painter.save();
    // The clip cuts off the ellipse's upper half: for a bar 200 × 40 at the origin it spans 180 ×
    // 80, from y = -40 to 40.
    painter.setClipRect(bar);
    // An ellipse 0.9 w × 2 h centred on the bar's top edge.
    const QRectF ellipse(bar.center().x() - 0.45 * bar.width(), bar.top() - bar.height(), 0.9 * bar.width(),
                         2 * bar.height());
    if (ellipse.width() > 0 && ellipse.height() > 0) {
        QRadialGradient glow(QPointF(0, 0), 1);
        glow.setColorAt(0, white(0.17 * k));
        glow.setColorAt(0.45, white(0.07 * k));
        glow.setColorAt(1, white(0));
        // The gradient is a unit circle, and scaling the painter stretches it into the ellipse.
        painter.translate(ellipse.center());
        painter.scale(ellipse.width() / 2, ellipse.height() / 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(QPointF(0, 0), 1, 1);
        painter.resetTransform();
    }
    painter.restore();
    QLinearGradient rim(bar.topLeft(), bar.topRight());
    rim.setColorAt(0, white(0.08 * k));
    rim.setColorAt(0.5, white(0.6 * k));
    rim.setColorAt(1, white(0.08 * k));
    painter.fillRect(QRectF(bar.left(), bar.top(), bar.width(), 1), rim);
}

void BarLight::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paint(painter, rect(), m_theme.isDark());
}

} // namespace kv
