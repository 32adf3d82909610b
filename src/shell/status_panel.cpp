/*
 * Lays the panel's content in a scroll area whose own bars are switched off and shows a separate
 * scroll bar above it. The inner bar stays the source of range and position, and signals tie the
 * two together, so moving either moves both. Each resize fits the scroll area to the window, puts
 * the visible bar on the trailing edge and cuts the window mask anew. Outside presses and hiding
 * are reported by signals, which leaves the reaction to the receiver. The ghost paints a fixed
 * pixmap under the same mask rule.
 */
#include "shell/status_panel.h"

#include "design/vault_shape.h"
#include "platform/x11_desktop.h"
#include "shell/status_menu_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace kv {

void applyStatusCardMask(QWidget* window) {
    // An unknown answer counts as a compositor being there. The mask is cleared in that case
    // because an earlier call may have set one.
    if (X11Desktop::hasCompositor().value_or(true)) {
        window->clearMask();
        return;
    }
    const QPainterPath outline = continuousRoundedRect(QRectF(window->rect()), StatusMenuView::cornerRadius);
    window->setMask(QRegion(outline.toFillPolygon().toPolygon()));
}

StatusPanel::StatusPanel(QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint),
      m_scroll(new QScrollArea(this)),
      m_scroller(new QScrollBar(Qt::Vertical, this)) {
    setObjectName(identifier);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // The scroll area does not size the content, so whoever sets the content must also give it its
    // size.
    m_scroll->setWidgetResizable(false);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setAttribute(Qt::WA_TranslucentBackground);
    m_scroll->viewport()->setAutoFillBackground(false);
    QPalette clear = m_scroll->palette();
    clear.setColor(QPalette::Window, Qt::transparent);
    clear.setColor(QPalette::Base, Qt::transparent);
    m_scroll->setPalette(clear);
    m_scroll->viewport()->setPalette(clear);

    // The hidden scroller of the scroll area keeps range and position; this one shows them.
    m_scroller->setObjectName(QStringLiteral("status-panel-scroller"));
    m_scroller->setFocusPolicy(Qt::NoFocus);
    m_scroller->hide();
    QScrollBar* inner = m_scroll->verticalScrollBar();
    connect(inner, &QScrollBar::rangeChanged, m_scroller, [this, inner](int min, int max) {
        m_scroller->setRange(min, max);
        // The steps have no change signal of their own, so they are copied along with the range.
        m_scroller->setPageStep(inner->pageStep());
        m_scroller->setSingleStep(inner->singleStep());
    });
    // The two-way link cannot loop: setValue emits nothing when the value is already the same.
    connect(inner, &QScrollBar::valueChanged, m_scroller, &QScrollBar::setValue);
    connect(m_scroller, &QScrollBar::valueChanged, inner, &QScrollBar::setValue);
}

StatusPanel::~StatusPanel() = default;

// The scroll area takes ownership and deletes the widget it held before.
void StatusPanel::setContent(QWidget* content) { m_scroll->setWidget(content); }

QWidget* StatusPanel::content() const { return m_scroll->widget(); }

void StatusPanel::setScrolls(bool scrolls) {
    m_scrolls = scrolls;
    m_scroller->setVisible(scrolls);
    m_scroller->raise();
}

void StatusPanel::mousePressEvent(QMouseEvent* event) {
    // A pop-up grabs the mouse, so outside presses arrive here with positions beyond rect().
    // Returning before the base handler matters, as that would close the pop-up itself.
    if (!rect().contains(event->position().toPoint())) {
        event->accept();
        emit pressedOutside();
        return;
    }
    QWidget::mousePressEvent(event);
}

void StatusPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Sent for every hide event, whoever caused it.
    emit hidden();
}

void StatusPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_scroll->setGeometry(rect());
    const int width = m_scroller->sizeHint().width();
    // With a width of 300 and a bar 14 wide, x is 284, leaving 2 pixels at the edge; right-to-left
    // layouts mirror this.
    const int x = layoutDirection() == Qt::RightToLeft ? 2 : this->width() - width - 2;
    m_scroller->setGeometry(x, 8, width, std::max(0, height() - 16));
    applyStatusCardMask(this);
}

// Has no parent, so the creator must manage its lifetime.
StatusPanelGhost::StatusPanelGhost(const QPixmap& picture, const QRect& frame)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint |
                           Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus),
      m_picture(picture) {
    setObjectName(QStringLiteral("passwordStatusPanelLeaving"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(frame);
}

void StatusPanelGhost::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawPixmap(0, 0, m_picture);
}

void StatusPanelGhost::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyStatusCardMask(this);
}

} // namespace kv
