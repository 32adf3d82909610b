#pragma once

#include <QIcon>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QSvgRenderer;

namespace kv {

// The program's icon drawn live: our icon page with a glassy rim of seven translucent rings
// painted over it. Draws nothing when the page is missing.
namespace PasswordIconTile {

struct RimLayer {
    QPainterPath path;
    QLinearGradient shading;
    double opacity;
};

inline const QString pageResource = QStringLiteral(":/art/PasswordPresentation.svg");

// The shared page (made once); nullptr when the resource is missing or unreadable.
QSvgRenderer* page();
// A page from another file, for tests and tools: nullptr when it cannot be read.
QSvgRenderer* loadPage(const QString& file);

// The rounded-square contour of the 1024 box, shrunk toward the square inset on every side.
QPainterPath contour(double inset);
const std::vector<RimLayer>& rimLayers();

// Draws into the largest square centred in rect. Each ring's opacity multiplies the painter's
// own, so a faded host never shows an opaque rim.
void paint(QPainter& painter, const QRectF& rect, QSvgRenderer* page = PasswordIconTile::page());

// The program's icon at whatever size the desktop asks for.
QIcon icon();

} // namespace PasswordIconTile
} // namespace kv
