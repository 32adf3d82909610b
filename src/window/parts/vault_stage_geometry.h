#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <optional>

namespace kv {

// The measures of the vault door and the window's size classes, shared by the stage, the door
// and the layouts.
namespace VaultStageGeometry {

inline constexpr double doorwaySide = 119.53125;
inline constexpr double doorwayRadius = doorwaySide * 0.225;
inline constexpr double jambSide = 125.53125;
inline constexpr double jambRadius = jambSide * 0.225;
inline constexpr double doorFrame = 156;
// The door's hinge as a unit point of its frame: the right edge of the jamb-sized square.
inline constexpr double hingeX = 0.90234375;
inline constexpr double hingeY = 0.5;
inline constexpr double doorOpenAngle = 138;
inline constexpr double ringDiameters[3] = {400, 600, 840};
inline constexpr int spokeCount = 60;
inline constexpr double spokeFrame = 226;
inline constexpr double wellDiameter = 192;

// The header band above the stage.
inline constexpr double bandHeight = 52;
// The smallest window.
inline constexpr double minimumWidth = 320;
inline constexpr double minimumHeight = 460;

// Where the door sits on a stage of this size: halfway across, 70 above the middle, never
// higher than 121 from the top.
QPointF doorCentre(QSizeF stage);
// How far the stage zooms through the doorway so the opening covers it; at least 8.
double diveScale(QSizeF stage);

// Size classes.
inline bool unlockedCompact(double stageWidth) { return stageWidth < 720; }
inline bool faceCompact(double stageWidth) { return stageWidth < 440; }
inline bool bandCompact(double bandWidth) { return bandWidth < 560; }
// Below this the band's title is the plain word.
inline bool bandShortTitle(double bandWidth) { return bandWidth < 380; }
inline double bandTitleInset(double bandWidth) { return bandCompact(bandWidth) ? 70 : 0; }
// The band's title key: the plain word "Password" (never looked up) or the brand title.
QString bandTitleKey(double bandWidth);
inline bool bandTitleTranslated(double bandWidth) { return !bandShortTitle(bandWidth); }

// The pointer's place relative to the door centre, each part scaled by half the stage and
// clamped to -1…1; nothing (rest) when the pointer left.
QPointF gaze(std::optional<QPointF> pointer, QSizeF stage);

// The stage's zoom and the dim layer move on a timing curve while diving (0.95 s) or closing
// (0.8 s); otherwise (and under reduce motion) they jump.
struct StageCurve {
    double x1, y1, x2, y2;
    double seconds;
};
std::optional<StageCurve> stageCurve(bool diving, bool closing, bool reduceMotion);

} // namespace VaultStageGeometry
} // namespace kv
