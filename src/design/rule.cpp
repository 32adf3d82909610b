/*
 * Paints a thin line at the top of a fixed-height widget, taking thickness, opacity and colour
 * from the theme and the painter's device scale at each paint.
 */
#include "design/rule.h"

#include "design/follow_theme.h"
#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"

#include <QPainter>

namespace kv {

Rule::Rule(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setFixedHeight(1);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    followTheme(m_theme, this);
}

std::pair<double, double> Rule::line(double displayScale, bool usesSoftEdges) {
    if (!usesSoftEdges) return {1.0, 1.0};
    // At scale 2 the line is 0.5 high. Scales below 1 count as 1, so it never outgrows the
    // widget's height.
    return {1.0 / (displayScale >= 1 ? displayScale : 1.0), 0.58};
}

void Rule::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Theme& theme = m_theme;
    const auto [height, opacity] = line(VaultFinish::deviceScale(painter), theme.usesSoftEdges());
    QColor color = VaultPalette::line().resolve(theme.isDark());
    color.setAlphaF(float(opacity));
    painter.fillRect(QRectF(0, 0, width(), height), color);
}

} // namespace kv
