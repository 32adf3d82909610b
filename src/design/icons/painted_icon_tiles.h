#pragma once

#include "icons/website_brand_marks.h"
#include "icons/website_icon_tiles.h"

namespace kv {

// The tile painter the tile memory uses: composed icon art and built-in brand tiles. Brand
// tiles find their slug by host, else by the host's registrable domain (the fetch policy's).
class PaintedIconTiles : public WebsiteIconTiles {
public:
    explicit PaintedIconTiles(RegistrableDomain registrable);

    std::optional<QImage> compose(const QImage& icon) const override;
    std::optional<QImage> brandTile(const QString& key) const override;

private:
    RegistrableDomain m_registrable;
};

} // namespace kv
