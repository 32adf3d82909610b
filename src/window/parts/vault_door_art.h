#pragma once

#include "design/motion.h"
#include "design/theme.h"
#include "platform/clock.h"

#include <QObject>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

#include <array>
#include <functional>

class QPainter;

namespace kv {

struct DesignEnv;
class Theme;

// The vault door's moving and drawn parts: a view's entry into place, the wall with the door
// opening cut into it, the two-sided door turning on its hinge, and the inside of the door.

// Fades and slides a view into place: while not arrived it is invisible and moved by
// (slide, rise); arriving springs it in after `delay`, leaving springs it out at once. Under
// reduce motion both happen at once. Time comes from MotionTime.
class Arrival : public QObject {
    Q_OBJECT
public:
    struct Pose {
        double opacity;
        QPointF offset;
        bool operator==(const Pose&) const = default;
    };
    // The pose at a progress from 0 (not arrived) to 1 (arrived); a spring's overshoot moves
    // the offset past the place but never makes the view more than opaque.
    static Pose pose(double progress, double rise, double slide);
    static MotionCurve curve() { return MotionCurve::spring(0.55, 0.8); }

    Arrival(Theme& theme, double delay, double rise, double slide, QObject* parent = nullptr);
    ~Arrival() override;

    bool arrived() const { return m_arrived; }
    void setArrived(bool arrived);
    double progress() const { return m_progress.value(); }
    Pose current() const { return pose(m_progress.value(), m_rise, m_slide); }

signals:
    void changed();

private:
    Theme& m_theme;
    double m_delay;
    double m_rise;
    double m_slide;
    bool m_arrived = false;
    Animated m_progress{m_theme.motion(), 0};
    ScheduledCall m_start;
};

// The wall with the door opening: the rectangle, and when open a continuous rounded square of
// the given side around centre (corner radius 0.225 × side) as a second subpath. Filled with
// the even-odd rule (the path's own fill rule) the square is a hole.
namespace Doorway {
QPainterPath path(const QRectF& rect, const QPointF& centre, double side, bool open);
constexpr double cornerRatio = 0.225;
} // namespace Doorway

// A two-sided door turning about a vertical axis through its hinge. Front until the turn
// reaches 90 degrees, from then on the back (mirrored, as the back of a turned door is).
namespace SwingingDoor {
struct Faces {
    double front;
    double back;
    bool operator==(const Faces&) const = default;
};
Faces faces(double degrees);

constexpr double perspective = 0.45;

enum class Axis { vertical, horizontal };
// The one place where a turn in depth becomes a flat projective transform. The eye stands
// max(width, height) / perspective in front of the view; the turn is about the axis through
// anchor (in rect coordinates). About the vertical axis a positive turn brings the part left of
// the anchor towards the eye; about the horizontal axis it brings the part below it forward.
QTransform projection(const QRectF& rect, const QPointF& anchor, double degrees, Axis axis = Axis::vertical,
                      double perspective = SwingingDoor::perspective);
// The anchor of a unit point (0..1 in both directions) of rect.
QPointF anchorOf(const QRectF& rect, const QPointF& unit);

using Face = std::function<void(QPainter&, const QRectF&)>;
// Draws the face of the moment in rect, turned by degrees about the hinge (a unit point).
void paint(QPainter& painter, const QRectF& rect, double degrees, const QPointF& hinge, const Face& front,
           const Face& back);
} // namespace SwingingDoor

// The inside of the vault door: an enamel plate with an inner border, four gold bolts, four
// rivets, a gold wheel with six arms on a raised hub. Everything scales with the side a except
// the inner border's line (1.5) and the wheel rim's shadow (radius 2, 1.5 down), fixed in points.
namespace DoorBack {
struct Geometry {
    QRectF plate;
    double plateRadius;
    QRectF innerBorder;
    double innerRadius;
    double innerLineWidth;
    std::array<QRectF, 4> bolts;       // each before its turn of 90 × i degrees about the centre
    std::array<QRectF, 4> rivets;      // likewise
    QRectF rim;
    double rimLineWidth;
    double rimShadowRadius;
    double rimShadowOffset;
    double rimShadowOpacity;
    std::array<QRectF, 3> spokes;      // each before its turn of 60 × i degrees
    QRectF hub;
    QPointF centre;
};
// For the square of side a at the origin.
Geometry geometry(double a);
// Angles of the bolts and rivets, then of the spokes.
constexpr std::array<double, 4> quarterTurns{0, 90, 180, 270};
constexpr std::array<double, 3> spokeTurns{0, 60, 120};
void paint(QPainter& painter, const QRectF& square, const DesignEnv& env);
} // namespace DoorBack

} // namespace kv
