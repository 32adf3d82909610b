#pragma once

#include "icons/website_icon_art.h"

#include <QImage>

#include <optional>

namespace kv::WebsiteIconArt {

// The 256 × 256 tile for a decoded icon: the plan's background, then the icon placed so that
// the plan's focus sits in the centre at the plan's span; one-colour marks are recoloured white
// or grey 0.1. Nothing when there is no plan.
std::optional<QImage> compose(const QImage& icon);

} // namespace kv::WebsiteIconArt
