#pragma once

#include "icons/website_icon_loader.h"

#include <QRectF>

class QPainter;

namespace kv {

// Paints a website icon tile: the loader's picture (or its lettered fallback) clipped to a
// continuous rounded square (corner radius 0.225 of the side), a faint dark border, a top-lit
// white rim and a soft shadow below. Used by list delegates and views alike: no widget per row.
namespace WebsiteIcon {

// rect is the tile's square in the painter's units; the shadow falls up to 3 units outside it.
void paint(QPainter& painter, const QRectF& rect, const WebsiteIconPicture& picture);

// The fallback alone, unclipped: a top-to-bottom gradient of the colour (0.86 to full opacity)
// with the white letter, or the white globe when there is none.
void paintFallback(QPainter& painter, const QRectF& rect, const WebsiteIconFallback& fallback);

} // namespace WebsiteIcon
} // namespace kv
