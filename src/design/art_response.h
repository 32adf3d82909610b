#pragma once

#include "design/motion.h"
#include "design/theme.h"

#include <QObject>
#include <QRectF>

#include <functional>

class QImage;
class QPainter;
class QWidget;

namespace kv {

class Theme;

// The one press-and-hover response of artwork: brightness, a small turn and scale, animated
// between the resting values of a table and drawn about the artwork's centre. Artwork follows
// the pointer over the widget it is attached to; a button (KeyButton) tells it its own state
// with its own table.
class ArtResponse : public QObject {
    Q_OBJECT
public:
    struct Effects {
        double brightness;
        double rotation;
        double scale;
        bool operator==(const Effects&) const = default;
    };
    // Where the response rests in a state.
    using Table = Effects (*)(bool reduced, bool pressed, bool hovered);
    // Seconds of the ease-out after a press change and after a hover change.
    struct Timing {
        double press;
        double hover;
    };

    // The artwork table: a small turn only with keyTurn.
    static Effects effects(bool keyTurn, bool reduced, bool pressed, bool hovered);

    // The artwork response, following press and hover over target; still under theme's reduce
    // motion.
    ArtResponse(QWidget* target, const Theme& theme, bool keyTurn = false);
    // Another table and timing; the state comes only through setState.
    ArtResponse(QWidget* target, const Theme& theme, Table table, Timing timing);

    bool pressed() const { return m_pressed; }
    bool hovered() const { return m_hovered; }
    Effects current() const { return {m_brightness.value(), m_rotation.value(), m_scale.value()}; }

    // Moves toward the table's values for the state.
    void setState(bool pressed, bool hovered, bool pressChange);

    // Draws the artwork with the current response about the centre of rect.
    void paint(QPainter& painter, const QRectF& rect, const std::function<void(QPainter&, const QRectF&)>& artwork) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ArtResponse(QWidget* target, const Theme& theme, Table table, Timing timing, bool followsPointer);

    const Theme& m_theme;
    Table m_table;
    Timing m_timing;
    bool m_pressed = false;
    bool m_hovered = false;
    Animated m_brightness{m_theme.motion(), 0};
    Animated m_rotation{m_theme.motion(), 0};
    Animated m_scale{m_theme.motion(), 1};
};

// Adds brightness to every pixel's colour, keeping its alpha.
void addBrightness(QImage& image, double amount);

} // namespace kv
