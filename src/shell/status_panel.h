#pragma once

#include <QPixmap>
#include <QWidget>

class QScrollArea;
class QScrollBar;

namespace kv {

// The status panel's window: a frameless pop-up that takes the keyboard and the pointer while
// it is open (so a press anywhere else reaches it first) without activating the vault window.
// Its content scrolls when the screen has less room than it needs; the scroller then lies over
// the content's trailing edge instead of narrowing it.
class StatusPanel : public QWidget {
    Q_OBJECT
public:
    static inline const QString identifier = QStringLiteral("passwordStatusPanel");

    explicit StatusPanel(QWidget* parent = nullptr);
    ~StatusPanel() override;

    void setContent(QWidget* content);
    QWidget* content() const;
    // Shows the scroller; the content keeps its whole size inside.
    void setScrolls(bool scrolls);
    bool scrolls() const { return m_scrolls; }
    QScrollBar* scroller() const { return m_scroller; }

signals:
    // A press outside the panel while it holds the pointer.
    void pressedOutside();
    // The panel went away by other means than its controller (the window system, the toolkit).
    void hidden();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QScrollArea* m_scroll;
    QScrollBar* m_scroller;
    bool m_scrolls = false;
};

// The picture of a leaving panel: it rises and fades while every press passes through it to
// whatever lies below, so the tray icon can open a new panel at once.
class StatusPanelGhost : public QWidget {
    Q_OBJECT
public:
    StatusPanelGhost(const QPixmap& picture, const QRect& frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPixmap m_picture;
};

// Without a compositor a translucent window shows black where it should be clear: cut the
// window to the card's rounded outline then.
void applyStatusCardMask(QWidget* window);

} // namespace kv
