#include "window/parts/arrival_box.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>

#include <algorithm>
#include <cmath>

namespace kv {

ArrivalBox::ArrivalBox(Theme& theme, QWidget* content, double delay, double rise, double slide, QWidget* parent)
    : QWidget(parent), m_content(content) {
    m_content->setParent(this);
    m_arrival = new Arrival(theme, delay, rise, slide, this);
    m_opacity = new QGraphicsOpacityEffect(m_content);
    m_content->setGraphicsEffect(m_opacity);
    setSizePolicy(m_content->sizePolicy());
    connect(m_arrival, &Arrival::changed, this, &ArrivalBox::place);
    place();
}

QSize ArrivalBox::sizeHint() const { return m_content ? m_content->sizeHint() : QSize(); }
QSize ArrivalBox::minimumSizeHint() const { return m_content ? m_content->minimumSizeHint() : QSize(); }
bool ArrivalBox::hasHeightForWidth() const { return m_content && m_content->hasHeightForWidth(); }
// The content is never laid out wider than its maximum, so a wrapping text asked about a wider
// box must still get the lines it needs at that width.
int ArrivalBox::heightForWidth(int width) const {
    return m_content ? m_content->heightForWidth(std::min(width, m_content->maximumWidth())) : -1;
}

void ArrivalBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    place();
}

bool ArrivalBox::event(QEvent* event) {
    // The content's new size (a text set while this was hidden asks no one) counts from now.
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) updateGeometry();
    if (event->type() == QEvent::LayoutDirectionChange) place();
    return QWidget::event(event);
}

void ArrivalBox::place() {
    if (!m_content) return;
    const Arrival::Pose pose = m_arrival->current();
    const double dx = layoutDirection() == Qt::RightToLeft ? -pose.offset.x() : pose.offset.x();
    m_content->setGeometry(QRect(QPoint(int(std::lround(dx)), int(std::lround(pose.offset.y()))), size()));
    m_opacity->setOpacity(pose.opacity);
    // A finished arrival draws straight, without the offscreen pass of the effect.
    m_opacity->setEnabled(pose.opacity < 1);
}

} // namespace kv
