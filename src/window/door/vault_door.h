#pragma once

#include "design/text_runs.h"
#include "platform/clock.h"
#include "window/door/door_hover.h"
#include "window/model/vault_view.h"

#include <QAbstractButton>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <optional>

class QShortcut;

namespace kv {

class ArrivalBox;
class InkLabel;
class Tween;

// The unlock control: a wide gold bar with the lock, the label, a divider and a slot that shows
// a progress indicator while working, else the fingerprint (where a finger is enrolled) or an
// arrow. It lifts on hover, sinks when pressed (and shrinks a little, unless motion is
// reduced), and rings when it has keyboard focus.
class UnlockBar : public QAbstractButton, public TextRunSource {
    Q_OBJECT
public:
    UnlockBar(Theme& theme, QWidget* parent = nullptr);

    void setWorking(bool working);
    bool working() const { return m_working; }
    void setFingerprint(bool fingerprint);
    bool fingerprint() const { return m_fingerprint; }
    bool hovered() const { return m_hovered; }
    // The symbol in the slot now: none while working (the progress indicator shows).
    QString slotSymbol() const;
    // The bar's scale now (0.985 while pressed).
    double scale() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QList<TextRun> textRuns() const override;

    static constexpr double cornerRadius = 13;
    static constexpr int minimumHeight = 54;
    static constexpr int widest = 300;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    // Where the label goes: between the lock and the divider, mirrored under right-to-left.
    QRectF labelRect() const;
    Theme& m_theme;
    bool m_working = false;
    bool m_fingerprint = false;
    bool m_hovered = false;
    void spinFrame();

    Tween* m_lift;
    Tween* m_press;
    ScheduledCall m_spinFrame;
};

// The locked door over the stage: the face with its rings, spoke ring, centre well and text
// column (title, unlock bar, status line), cut by the doorway while ajar; the gold jamb around
// the doorway; and the door itself, the program's icon that swings open on its right-hand
// hinge. The whole group zooms through the doorway while the stage dives. It reads the view's
// flags; the stage writes them.
class VaultDoorGroup : public QWidget {
    Q_OBJECT
public:
    VaultDoorGroup(VaultView& view, DoorHover& stage, QWidget* parent = nullptr);
    ~VaultDoorGroup() override;

    // Whether the owner check can use a fingerprint here (the wording and the slot's symbol).
    void setFingerprint(bool fingerprint);

    UnlockBar* unlockBar() const { return m_unlock; }
    InkLabel* title() const { return m_title; }
    InkLabel* status() const { return m_status; }
    // The door's frame on the stage and whether a click there unlocks now.
    QRectF doorRect() const;
    bool doorEnabled() const;
    // The animated values now, for the views' tests and the gallery.
    struct Pose {
        double spokeAngle;
        double spokeOpacity;
        double ringScale;
        double ringOpacity;
        double wellScale;
        double doorAngle;
        double doorScale;
        double doorTurn;
        double doorOpacity;
        double jambOpacity;
        double dive;
        QPointF gaze;
    };
    Pose pose() const;
    // The spoke ring's resting angle for the flags and the model's unlocking.
    static double spokeTarget(const VaultView::Stage& stage, bool unlocking);
    // The text column's top: 113 under the door centre.
    static double textTop(QPointF centre) { return centre.y() + 113; }

    // Starts the unlock as the bar and the door do: the unlock cue, then the model's unlock.
    void unlock();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void stageMoved();
    void unlockingMoved();
    void gazeMoved();
    void retranslate();
    void refreshStatus();
    void refreshEnabled();
    void place();
    QPointF centre() const;
    void paintFace(QPainter& painter, QPointF centre);
    void paintJamb(QPainter& painter, QPointF centre);
    void paintDoor(QPainter& painter, QPointF centre);
    const QPixmap& doorFront(double scale, bool dark);
    const QPixmap& doorBack(double scale, bool dark);

    VaultView& m_view;
    DoorHover& m_stage;
    VaultView::Stage m_last;
    bool m_lastUnlocking = false;
    bool m_fingerprint = false;

    ArrivalBox* m_titleBox;
    ArrivalBox* m_unlockBox;
    ArrivalBox* m_statusBox;
    QWidget* m_column;
    InkLabel* m_title;
    UnlockBar* m_unlock;
    InkLabel* m_status;
    QShortcut* m_return;
    QShortcut* m_enter;

    Tween* m_spokeAngle;
    Tween* m_spokeOpacity;
    Tween* m_rings;
    Tween* m_well;
    Tween* m_doorAngle;
    Tween* m_doorPop;
    Tween* m_jamb;
    Tween* m_dive;
    Tween* m_gazeX;
    Tween* m_gazeY;
    Tween* m_doorHover;
    Tween* m_doorPress;
    bool m_doorHovered = false;
    bool m_doorPressed = false;

    QPixmap m_front;
    QPixmap m_back;
    double m_frontScale = 0;
    double m_backScale = 0;
    bool m_frontDark = false;
    bool m_backDark = false;
    double m_frontBrightness = 0;
    QImage m_jambShadow;
    double m_jambShadowScale = 0;
    bool m_jambShadowDark = false;
};

} // namespace kv
