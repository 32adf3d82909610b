#pragma once

#include "design/motion.h"
#include "design/theme.h"

#include <QAbstractButton>
#include <QImage>
#include <QMarginsF>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <optional>

class QPainter;

namespace kv {

class VaultOverflow;

// The welcome tour's door: the program's icon tile standing in a square recess, hinged on its
// right edge, with the gold mark behind it that shows as the tile swings open. Pure geometry
// and painting; the widget below drives the values.
namespace WelcomeDoorArt {

// The parts of the door in a frame: the door keeps its square shape in any frame, centred.
struct Geometry {
    QRectF square;  // the door's square, side s
    double side = 0;
    double radius = 0;  // 0.225 s, the recess's and the tile's corner radius
    QRectF recess;      // the square inset by 2
    QRectF key;         // the mark's frame, 0.38 s square, centred
    QRectF badge;       // 0.32 s square at the bottom right of the tile
    double sweepWidth = 0;  // 0.34 s
};
Geometry geometry(const QRectF& frame);

// How far the tile has turned about its hinge, in degrees: none under reduce motion; else 79
// when open, 9 when only hovered.
double panelAngle(bool open, bool hovered, bool reduced);
// Under reduce motion an opened tile vanishes instead of swinging.
double panelOpacity(bool open, bool reduced);
// The badge's symbol for a tour page: a shield on page 1, a card on page 2, none otherwise.
QString badgeSymbol(int page);
// The mark filling the largest square centred in rect (the shape behind the tile).
QPainterPath keyPath(const QRectF& rect);

// The turn of the tile about the vertical line through the trailing edge's midpoint of
// `square`, seen in perspective (0.4 of the side): the free edge comes towards the viewer.
QTransform hingeTurn(const QRectF& square, double degrees, double perspective = 0.4);

// The horizontal offset of the light sweep's centre from the tile's centre: -0.9 s before a
// sweep (progress 0), 0.9 s after it (progress 1).
double sweepOffset(double progress, double side);

// The landing door's pose about the centre of `rect`: scale 0.5 and a 38-degree tilt back
// about the horizontal axis (perspective 0.5) at landed 0, none at 1.
QTransform landingPose(const QRectF& rect, double landed);

// Where the painted door reaches in the frame's coordinates in any of its resting poses
// (upright, leaning on hover, swung open), its shadow included: more than the frame, since
// the shadow falls below the tile and the free edge of a turned tile comes forward.
QRectF reach(const QRectF& frame);

// Everything the painter needs at one moment.
struct State {
    int badgePage = 0;          // the badge shown (0 or 3: none)
    double badgeArrival = 1;    // 0...1: the badge's scale-and-fade entrance
    double angle = 0;           // degrees, see panelAngle
    double panelOpacity = 1;
    double sweep = 0;           // 0...1 across the tile, see sweepOffset
    bool showSweep = true;      // false under reduce motion
};

// Paints the door into frame, back to front: recess, rim, gold mark, then the tile with its
// light sweep, badge and shadow, turned about its hinge.
void paint(QPainter& painter, const QRectF& frame, const State& state, const DesignEnv& env);

} // namespace WelcomeDoorArt

// The door as a button: the art above, pressed down to 0.96 and brightened a little while
// held, leaning open on hover. Always laid out left to right, so the hinge stays on the right in
// right-to-left languages. Hidden from assistive technologies and never focused by the
// keyboard (the tour's main button does the same thing).
class WelcomeDoor : public QAbstractButton {
    Q_OBJECT
public:
    WelcomeDoor(Theme& theme, QWidget* parent = nullptr);
    ~WelcomeDoor() override;

    int page() const { return m_page; }
    bool isOpen() const { return m_open; }
    bool shine() const { return m_shine; }
    bool hovered() const { return m_hovered; }

    void setPage(int page);
    // Swings the tile open (ease-in-out 0.58 s) or closed.
    void setOpen(bool open);
    // Every change sweeps the light once across the tile.
    void setShine(bool shine);

    // How far the door has landed (0: half size, tilted 38 degrees back; 1: upright, full size).
    void setLanding(double landed);
    double landing() const { return m_landing; }

    // The values painted now.
    WelcomeDoorArt::State artState() const;
    // Scale of the press (0.96 held, else 1) and brightness added now.
    double pressScale() const;
    double pressBrightness() const;

    // What the art takes outside the door's square: its shadow, the turned tile.
    QMarginsF spill() const;

    QSize sizeHint() const override { return QSize(156, 156); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return width; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    bool reduced() const;
    void turnTo(double seconds, bool easeInOut);
    // Paints the whole look in the door's coordinates, what lies outside it too.
    void paintLook(QPainter& painter);
    // Repaints the door and its spill.
    void refresh();

    Theme& m_theme;
    int m_page = 0;
    double m_landing = 1;
    bool m_open = false;
    bool m_shine = false;
    bool m_hovered = false;
    Animated m_angle{m_theme.motion(), 0};
    Animated m_sweep{m_theme.motion(), 0};
    Animated m_badge{m_theme.motion(), 1};
    Animated m_press{m_theme.motion(), 0};
    VaultOverflow* m_overflow = nullptr;

    // The finished art (tile, light, badge, shadow) and what it was made from: the door and its
    // spill paint the same art, and while the door lands or presses only its pose changes.
    struct ArtKey {
        WelcomeDoorArt::State state;
        QSize size;
        double scale = 0;
        bool dark = false;
        double brightness = 0;
        bool operator==(const ArtKey& other) const;
    };
    std::optional<ArtKey> m_artKey;
    QImage m_art;
};

} // namespace kv
