#pragma once

#include <QtGlobal>

namespace kv {

// The three kinds of icon request. Each has a body limit (bytes delivered at most) and a raw
// allowance (bytes buffered at most while reading: the header before it is parsed, chunk framing
// after), which is the limit plus 96,000.
enum class IconResource { homepage, manifest, image };

constexpr qint64 limit(IconResource resource) {
    switch (resource) {
    case IconResource::homepage: return 640'000;
    case IconResource::manifest: return 128'000;
    case IconResource::image: return 1'500'000;
    }
    return 0;
}

constexpr qint64 rawAllowance(IconResource resource) { return limit(resource) + 96'000; }

} // namespace kv
