// Image files from websites and the owner's pictures, made into a small PNG. Whatever the bytes,
// an accepted image is a PNG that decodes, no longer than the limit asked, of a frame within the
// frame rules; the same bytes give the same result.
#include "fuzz_support.h"

#include "icons/website_icon_image.h"

#include <QImage>

#include <algorithm>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::initQt();
    fuzz::Input input(data, size);
    static constexpr int limits[] = {256, 64, 16, 1};
    const int limit = limits[input.byte() % 4];
    const QByteArray bytes = input.restInPlace();

    const std::optional<WebsiteIconImage::Normalized> result = WebsiteIconImage::normalize(bytes, limit);
    if (!result) return 0;
    if (result->pixels < WebsiteIconImage::minShortSide || result->pixels > WebsiteIconImage::maxSide)
        fuzz::broken("a frame outside the side rules");
    const QImage png = QImage::fromData(result->data, "PNG");
    if (png.isNull()) fuzz::broken("a result that is no PNG");
    const int longer = std::max(png.width(), png.height());
    const int shorter = std::min(png.width(), png.height());
    if (longer > limit) fuzz::broken("a result past the limit");
    if (longer < limit && shorter != result->pixels) fuzz::broken("an unscaled result of another size");
    if (WebsiteIconImage::normalize(bytes, limit) != result) fuzz::broken("the same bytes gave another result");
    return 0;
}
