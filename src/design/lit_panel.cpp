#include "design/lit_panel.h"

#include "design/theme.h"
#include "design/vault_finish.h"
#include "design/vault_overflow.h"

#include <QHoverEvent>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>

namespace kv {

LitPanel::LitPanel(const Theme& theme, QWidget* parent) : QWidget(parent), m_theme(theme) {
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true);
    connect(&m_opacity, &Animated::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&m_theme, &Theme::changed, this, qOverload<>(&QWidget::update));
    connect(&m_theme, &Theme::reduceMotionChanged, this, &LitPanel::reduceMotionChanged);
    // The light stays on the face; only the panel's shadows reach outside.
    m_overflow = new VaultOverflow(
        this, m_theme,
        [this] {
            return VaultFinish::raisedSpill(
                FinishParams::raised(VaultMetal::key, false, false, VaultRaisedFace::panel, m_theme.env(1)));
        },
        [this](QPainter& painter) { paintLook(painter); });
}

QPointF LitPanel::unitCenter(QPointF point, QSizeF size) {
    return QPointF(point.x() / std::max(1.0, size.width()), point.y() / std::max(1.0, size.height()));
}

void LitPanel::setIlluminated(bool on) {
    m_illuminated = on;
    const bool reduced = m_theme.reduceMotion();
    m_opacity.animateTo(on && !reduced ? 1 : 0, MotionCurve::easeOut(0.2), reduced);
    update();
}

void LitPanel::reduceMotionChanged(bool on) {
    if (!on) return;
    m_illuminated = false;
    m_opacity.jumpTo(0); // at once, no fade
    update();
}

bool LitPanel::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        if (!m_theme.reduceMotion()) {
            m_point = static_cast<QHoverEvent*>(event)->position();
            setIlluminated(true);
        }
        break;
    case QEvent::HoverLeave:
        if (!m_theme.reduceMotion()) setIlluminated(false);
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void LitPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintLook(painter);
}

void LitPanel::paintLook(QPainter& painter) {
    const Theme& theme = m_theme;
    const QRectF area = rect();
    const VaultShape shape = VaultShape::roundedRectangle(cornerRadius);
    VaultFinish::paintRaised(painter, area, shape, VaultMetal::key, false, false, VaultRaisedFace::panel,
                             theme.env(VaultFinish::deviceScale(painter)));
    const double opacity = theme.reduceMotion() ? 0 : m_opacity.value();
    if (opacity <= 0) return;
    const QPointF unit = lightCenter();
    QRadialGradient light(QPointF(area.left() + unit.x() * area.width(), area.top() + unit.y() * area.height()),
                          lightRadius);
    QColor white(255, 255, 255);
    white.setAlphaF(float(lightStrength(theme.isDark())));
    light.setColorAt(0, white);
    white.setAlphaF(0);
    light.setColorAt(1, white);
    painter.save();
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape.path(area), light);
    painter.restore();
}

} // namespace kv
