#include "design/pane_arrival.h"

#include "design/theme.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>

#include <cmath>

namespace kv {

PaneArrival::PaneArrival(const Theme& theme, QWidget* content, QWidget* parent)
    : QWidget(parent), m_theme(theme), m_content(content) {
    content->setParent(this);
    QSizePolicy policy = content->sizePolicy();
    policy.setHeightForWidth(content->hasHeightForWidth());
    setSizePolicy(policy);
    connect(&m_progress, &Animated::valueChanged, this, [this](double value) {
        if (m_fade) m_fade->setOpacity(value);
        place();
        if (value >= 1 && m_fade) {
            m_content->setGraphicsEffect(nullptr); // deletes the effect
            m_fade = nullptr;
        }
    });
    if (m_theme.reduceMotion()) {
        m_progress.jumpTo(1); // never hidden, never moved
    } else {
        m_fade = new QGraphicsOpacityEffect(content);
        m_fade->setOpacity(0);
        content->setGraphicsEffect(m_fade);
    }
}

QSize PaneArrival::sizeHint() const { return m_content->sizeHint(); }
QSize PaneArrival::minimumSizeHint() const {
    // A content whose height follows its width has its least height from heightForWidth at the
    // width it gets: its own least height counts it at its least width, where it is tallest.
    const QSize least = m_content->minimumSizeHint();
    return m_content->hasHeightForWidth() ? QSize(least.width(), 0) : least;
}

void PaneArrival::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_landed) return;
    m_landed = true;
    const bool reduced = m_theme.reduceMotion();
    if (reduced && m_fade) {
        m_content->setGraphicsEffect(nullptr);
        m_fade = nullptr;
    }
    m_progress.animateTo(1, MotionCurve::easeOut(0.24), reduced);
    place();
}

void PaneArrival::resizeEvent(QResizeEvent*) { place(); }

bool PaneArrival::event(QEvent* event) {
    // The content asks for another size: whoever lays this out asks again.
    if (event->type() == QEvent::LayoutRequest) updateGeometry();
    return QWidget::event(event);
}

void PaneArrival::place() {
    const double offset = 6 * (1 - m_progress.value());
    m_content->setGeometry(QRect(QPoint(0, int(std::lround(offset))), size()));
}

} // namespace kv
