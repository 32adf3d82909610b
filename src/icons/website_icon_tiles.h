#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace kv {

// Draws finished 256 × 256 icon tiles. The tile memory only decodes and remembers; the design
// library paints (PaintedIconTiles), and tests may hand in a fake.
class WebsiteIconTiles {
public:
    virtual ~WebsiteIconTiles() = default;
    // The tile for a decoded icon (WebsiteIconArt's plan, composed), or nothing.
    virtual std::optional<QImage> compose(const QImage& icon) const = 0;
    // The built-in brand tile for an icon key, or nothing.
    virtual std::optional<QImage> brandTile(const QString& key) const = 0;
};

} // namespace kv
