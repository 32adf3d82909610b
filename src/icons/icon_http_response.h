#pragma once

#include "icons/icon_http_reply.h"
#include "icons/icon_resource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <optional>

namespace kv {

// Reads one HTTP/1.1 response to an icon request from the bytes as they arrive, apart from any
// socket. It answers a redirect as soon as its header is complete, cuts HTML home pages at the
// end of their head, and refuses what the icon client does not accept: other statuses,
// compressed or unknown encodings, repeated kept headers, a header over 32,768 bytes, bodies
// over the resource's limit and more buffered bytes than its raw allowance.
class IconHTTPResponse {
public:
    // The longest header, boundary included.
    static constexpr qsizetype headerLimit = 32'768;
    // New raw bytes of a chunked HTML page between two looks for the end of its head.
    static constexpr qsizetype chunkedScanStep = 32'000;

    struct Verdict {
        bool decided = false;                // the exchange is over
        std::optional<IconHTTPReply> reply; // when decided: the answer, or nothing (refused)
    };

    explicit IconHTTPResponse(IconResource resource) : m_resource(resource) {}

    // Takes one delivery; complete tells that the server has closed its side (delivery may then
    // be empty). Once decided, later calls are not expected.
    Verdict feed(QByteArrayView delivery, bool complete);

    // The header has been read and accepted.
    bool headerRead() const { return m_fields.has_value(); }
    // No byte of the response has arrived yet.
    bool nothingReceived() const { return !m_fields && m_bytes.isEmpty(); }

private:
    Verdict readHeader(qsizetype boundary, bool& accepted);
    bool acceptsHTMLPrefix(const QHash<QString, QString>& fields) const;
    Verdict answer(QByteArray body) const;

    IconResource m_resource;
    QByteArray m_bytes; // header and body until the header is read, then the body only
    std::optional<QHash<QString, QString>> m_fields;
    qsizetype m_scanned = 0;
};

} // namespace kv
