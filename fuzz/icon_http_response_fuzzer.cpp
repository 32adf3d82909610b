// An icon server's answer, read as it arrives in deliveries of a size the input chooses. Whatever
// the server sends, the reader settles on a redirect without a body, a 200 answer within the
// resource's limit whose body is what the server sent, or a refusal.
#include "fuzz_support.h"

#include "icons/chunked_body.h"
#include "icons/icon_http_response.h"

#include <QSet>

#include <algorithm>

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    static constexpr IconResource resources[] = {IconResource::homepage, IconResource::manifest, IconResource::image};
    const IconResource resource = resources[input.byte() % 3];
    const uint8_t shape = input.byte();
    // 0: the whole stream at once; otherwise pieces of 1 to 127 bytes.
    const qsizetype piece = (shape & 0x7f) == 0 ? qsizetype(size) + 1 : (shape & 0x7f);
    const bool closes = !(shape & 0x80);
    const QByteArray stream = input.rest();

    IconHTTPResponse response(resource);
    IconHTTPResponse::Verdict verdict;
    for (qsizetype at = 0; !verdict.decided;) {
        const qsizetype n = std::min<qsizetype>(piece, stream.size() - at);
        const bool last = at + n >= stream.size();
        if (last && !closes) {
            if (n > 0) verdict = response.feed(QByteArrayView(stream).sliced(at, n), false);
            break;
        }
        verdict = response.feed(QByteArrayView(stream).sliced(at, n), last);
        at += n;
        if (last && !verdict.decided) fuzz::broken("undecided after the server closed");
    }
    if (!verdict.decided && verdict.reply) fuzz::broken("an answer before the end");
    if (!verdict.reply) return 0;

    const IconHTTPReply& reply = *verdict.reply;
    static const QSet<QString> kept = {QStringLiteral("content-length"), QStringLiteral("content-type"),
                                       QStringLiteral("content-encoding"), QStringLiteral("transfer-encoding"),
                                       QStringLiteral("location")};
    for (auto it = reply.headers.cbegin(); it != reply.headers.cend(); ++it)
        if (!kept.contains(it.key())) fuzz::broken("a header the reader does not keep");
    if (!response.headerRead() && reply.status == 200) fuzz::broken("an answer without a header");
    if (reply.status == 301 || reply.status == 302 || reply.status == 303 || reply.status == 307 ||
        reply.status == 308) {
        if (!reply.body.isEmpty()) fuzz::broken("a redirect with a body");
        return 0;
    }
    if (reply.status != 200) fuzz::broken("a status the client does not take");
    if (reply.body.size() > limit(resource)) fuzz::broken("a body past the resource's limit");

    // The body is what followed the header: as sent, or its chunks' data.
    const qsizetype boundary = stream.indexOf("\r\n\r\n");
    if (boundary < 0) fuzz::broken("an answer without a header boundary");
    const QByteArrayView sent = QByteArrayView(stream).sliced(boundary + 4);
    if (reply.headers.value(QStringLiteral("transfer-encoding")).toLower() == u"chunked") {
        const std::optional<QByteArray> arrived = WebsiteIconNetwork::unchunkPrefix(sent, qint64(1) << 40);
        if (!arrived || !arrived->startsWith(reply.body)) fuzz::broken("a chunked body that was not sent");
    } else {
        if (!sent.startsWith(reply.body)) fuzz::broken("a body that was not sent");
        const QString length = reply.headers.value(QStringLiteral("content-length"));
        if (resource != IconResource::homepage && !length.isEmpty() && length.toLongLong() != reply.body.size())
            fuzz::broken("a body shorter or longer than its stated length");
    }
    return 0;
}
