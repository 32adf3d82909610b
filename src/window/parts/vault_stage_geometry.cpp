/*
 * Computes the door's place, the zoom through it, the gaze and the motion curves from the stage's
 * size and state alone.
 */
#include "window/parts/vault_stage_geometry.h"

#include <algorithm>

namespace kv::VaultStageGeometry {

QPointF doorCentre(QSizeF stage) {
    // The floor takes over below a height of 382, where 382 / 2 - 70 = 121.
    return QPointF(stage.width() / 2, std::max(121.0, stage.height() / 2 - 70));
}

double diveScale(QSizeF stage) {
    const double centreY = doorCentre(stage).y();
    // The door sits off the middle, so the farther edge counts, doubled. On 1000 by 800 the centre
    // is at 330, reach is 1000 and the zoom about 21.8.
    const double reach = std::max({stage.width(), 2 * (stage.height() - centreY), 2 * centreY});
    return std::max(8.0, 2.6 * reach / doorwaySide);
}

QString bandTitleKey(double bandWidth) {
    return bandShortTitle(bandWidth) ? QStringLiteral("Password") : QStringLiteral("Kestravond® Password");
}

QPointF gaze(std::optional<QPointF> pointer, QSizeF stage) {
    if (!pointer) return QPointF(0, 0);
    const QPointF centre = doorCentre(stage);
    double dx = pointer->x() - centre.x();
    double dy = pointer->y() - centre.y();
    if (stage.width() / 2 > 1) dx /= stage.width() / 2;
    if (stage.height() / 2 > 1) dy /= stage.height() / 2;
    return QPointF(std::clamp(dx, -1.0, 1.0), std::clamp(dy, -1.0, 1.0));
}

std::optional<StageCurve> stageCurve(bool diving, bool closing, bool reduceMotion) {
    if (reduceMotion) return std::nullopt;
    // Diving wins when both flags are set.
    if (diving) return StageCurve{0.6, 0, 0.2, 1, 0.95};
    if (closing) return StageCurve{0.5, 0, 0.2, 1, 0.8};
    return std::nullopt;
}

} // namespace kv::VaultStageGeometry
