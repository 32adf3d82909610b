#pragma once

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

namespace kv {

// Our own glyphs for the symbol names the views use, drawn on a 24-unit grid with one stroke
// weight. "touchid" is a fingerprint. An unknown name draws nothing.
namespace Symbols {

QStringList names();
bool contains(const QString& name);

// The glyph as a filled outline fitted into the largest square centred in rect. weight scales
// the stroke (1 = regular, about 1.5 = heavy).
QPainterPath path(const QString& name, const QRectF& rect, double weight = 1.0);

void paint(QPainter& painter, const QString& name, const QRectF& rect, const QColor& color, double weight = 1.0);

} // namespace Symbols
} // namespace kv
