#pragma once

#include <QColor>
#include <QHash>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <span>

namespace kv {

// The registrable domain of a lower-case host (the fetch policy's public-suffix rules), or
// nothing.
using RegistrableDomain = std::function<std::optional<QString>(const QString& host)>;

// Built-in marks of common services, drawn instead of fetching anything for their hosts. The
// tables are built once on first use; the tiles themselves are painted by the design library.
namespace WebsiteBrandMarks {

// Website host -> slug. Only slugs that have a mark appear.
const QHash<QString, QString>& hosts();
// Slug -> six hexadecimal digits of the brand colour, "|", then SVG path data on a 24-unit grid.
const QHash<QString, QString>& marks();
// Slug -> background and foreground colours ("RRGGBB|RRGGBB"); "gradient" may stand for the
// background.
const QHash<QString, QString>& styles();

// The slug for a host or icon key: the key itself (without a leading "www."), else its
// registrable domain. "name:" keys never match.
std::optional<QString> slug(const QString& key, const RegistrableDomain& registrable);

// A mark split into its colour (0xRRGGBB) and its path data; nothing without "|" or with a
// colour that does not parse.
struct Mark {
    QRgb colour;
    QString pathData;
};
std::optional<Mark> parseMark(const QString& mark);

// What a brand tile is painted with: the background fill, the radial gradient over it for the
// "gradient" style, and the mark's colour.
struct TileColours {
    QColor background;
    bool gradient = false;
    QColor foreground;

    bool operator==(const TileColours&) const = default;
};
TileColours tileColours(QRgb markColour, const std::optional<QString>& style);

// The gradient style: five opaque sRGB stops at 0, 0.25, 0.5, 0.75 and 1, both circles centred
// at (71.68, -15.36) in tile coordinates with the origin at the bottom left, radius 0 to 345.6.
struct GradientStop {
    double location;
    QColor colour;
};
const std::array<GradientStop, 5>& gradientStops();
inline constexpr double gradientCentreX = 71.68;
inline constexpr double gradientCentreYUp = -15.36;
inline constexpr double gradientRadius = 345.6;

// A number of 1 to 8 hexadecimal digits, nothing else.
std::optional<quint32> parseHex(QStringView text);

namespace detail {
struct MarkRow {
    const char* slug;
    const char* mark;
};
// The rows generated at build time from the brand-mark package, in table order.
std::span<const MarkRow> generatedMarks();
} // namespace detail

} // namespace WebsiteBrandMarks
} // namespace kv
