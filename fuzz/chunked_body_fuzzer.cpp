// Chunked HTTP bodies from icon servers. The whole-body decoder and the decoder of what has
// arrived so far must agree: each cut of a stream decodes to a prefix of every later cut, and of
// the whole body once it is complete; nothing decoded passes the limit.
#include "fuzz_support.h"

#include "icons/chunked_body.h"

#include <algorithm>

using namespace kv;
using WebsiteIconNetwork::unchunk;
using WebsiteIconNetwork::unchunkPrefix;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    static constexpr qint64 limits[] = {0, 1, 5, 64, 1000, 1 << 20};
    const qint64 limit = limits[input.byte() % 6];
    const QByteArray stream = input.rest();
    constexpr qint64 unlimited = qint64(1) << 40;

    const std::optional<QByteArray> body = unchunk(stream, limit);
    if (body && body->size() > limit) fuzz::broken("a body past its limit");
    const std::optional<QByteArray> whole = unchunk(stream, unlimited);
    if (body && body != whole) fuzz::broken("the limit changed a body within it");
    if (whole && whole->size() <= limit && !body) fuzz::broken("a body within the limit refused");
    if (body && unchunkPrefix(stream, limit) != body) fuzz::broken("the arrived part of a complete body differs from it");
    if (whole && unchunkPrefix(stream, unlimited) != whole) fuzz::broken("a complete body read as arriving differs");

    // Cuts of the stream, as deliveries would make them.
    const qsizetype step = std::max<qsizetype>(1, stream.size() / 48);
    std::optional<QByteArray> later = unchunkPrefix(stream, unlimited);
    for (qsizetype cut = stream.size() - 1; cut >= 0; cut -= step) {
        const std::optional<QByteArray> earlier = unchunkPrefix(QByteArrayView(stream).first(cut), unlimited);
        if (later && !earlier) fuzz::broken("a cut refused before the stream it begins");
        if (later && earlier && !later->startsWith(*earlier)) fuzz::broken("a cut is no prefix of a later cut");
        later = earlier;
    }
    return 0;
}
