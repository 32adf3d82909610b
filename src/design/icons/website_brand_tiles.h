#pragma once

#include "icons/svg_path.h"
#include "icons/website_brand_marks.h"

#include <QImage>
#include <QPainterPath>
#include <QString>

#include <optional>

namespace kv::WebsiteBrandMarks {

// The outline for SVG path data, filled with the non-zero rule. Never fails: malformed data ends
// the outline early.
QPainterPath path(const QString& data);
QPainterPath painterPath(const SvgPath& svg);

// The 256 × 256 brand tile for a mark ("RRGGBB|path data") in a style ("background|foreground",
// or none): the background (or the radial gradient), and the mark centred with its longer side
// 0.6 of the tile. Nothing when the mark does not parse or its outline has no area.
std::optional<QImage> renderMark(const QString& mark, const std::optional<QString>& style);

// The brand tile for an icon key, or nothing when no brand covers it.
std::optional<QImage> tile(const QString& key, const RegistrableDomain& registrable);

} // namespace kv::WebsiteBrandMarks
