#pragma once

#include "design/motion.h"

#include <QObject>
#include <QRectF>

#include <functional>

class QPainter;
class QWidget;

namespace kv {

// The press-and-hover response of artwork: brightness, a small turn (key turn only) and scale.
// Follows the pointer over the widget it is attached to.
class MacArtResponse : public QObject {
    Q_OBJECT
public:
    struct Effects {
        double brightness;
        double rotation;
        double scale;
        bool operator==(const Effects&) const = default;
    };
    static Effects effects(bool keyTurn, bool reduced, bool pressed, bool hovered);

    MacArtResponse(QWidget* target, bool keyTurn = false);

    bool pressed() const { return m_pressed; }
    bool hovered() const { return m_hovered; }
    Effects current() const { return {m_brightness.value(), m_rotation.value(), m_scale.value()}; }

    // Draws the artwork with the current response about the centre of rect.
    void paint(QPainter& painter, const QRectF& rect, const std::function<void(QPainter&, const QRectF&)>& artwork) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moved(bool pressChange);

    QWidget* m_target;
    bool m_keyTurn;
    bool m_pressed = false;
    bool m_hovered = false;
    Animated m_brightness{0};
    Animated m_rotation{0};
    Animated m_scale{1};
};

} // namespace kv
