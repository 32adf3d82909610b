#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>

namespace kv {

// Turns any decoded website icon into the plan of one uniform square tile: whether the icon is
// its own background (a plate) or a shape set on one (a mark), the background colour, the part
// of the icon to centre and how large to draw it. The analysis runs on a 96 × 96 raster; the
// design library composes the tile from the plan (WebsiteIconArt::compose).
namespace WebsiteIconArt {

inline constexpr int side = 256;       // tile side in pixels
inline constexpr double reach = 0.6;   // ordinary largest span of a mark or inner plate
inline constexpr int rasterSide = 96;  // side of the analysis raster

struct Plan {
    enum class Kind {
        plate,     // drawn in its own colours; it is its own background
        mark,      // drawn in its own colours on the background
        whiteMark, // every drawn pixel white
        darkMark,  // every drawn pixel grey 0.1
    };

    Kind kind = Kind::mark;
    // Red, green, blue of the background in sRGB, each at most 1.
    std::array<double, 3> background{};
    // The part of the icon to centre, in unit coordinates of the analysis square with the
    // origin at the bottom left and y up.
    QRectF focus;
    // The focus's longer side in the tile, as a fraction of the side (above 1 crops).
    double span = 1;

    bool operator==(const Plan&) const = default;
};

inline constexpr std::array<double, 3> whiteBackground{1, 1, 1};
inline constexpr std::array<double, 3> darkBackground{0.11, 0.11, 0.125};

// The icon drawn aspect-fit and centred into a 96 × 96 premultiplied RGBA raster (sRGB),
// each raster pixel the area-weighted mean of the source pixels it covers. Null for an empty
// image.
QImage raster(const QImage& image);

// The analysis; nothing for an empty image or one with 11 ink pixels or fewer.
std::optional<Plan> plan(const QImage& image);

// The image rectangle in unit coordinates of the tile's square (the same aspect fit as the
// raster), and where the image lands in a 256 × 256 tile under a plan, both with the origin at
// the bottom left and y up.
QRectF unitImageRect(QSize imageSize);
QRectF tileDrawRect(QSize imageSize, const Plan& plan);

// The fallback tile's colour for a text: one of ten fixed colours, chosen by a hash of the
// lower-cased text.
QColor paint(const QString& text);
// The index of that colour in the table, for the same text.
int paintIndex(const QString& text);

} // namespace WebsiteIconArt
} // namespace kv
