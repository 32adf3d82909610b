#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace kv {

// One answer of the icon HTTPS client: status 200 with a body, or a redirect status with an
// empty body. headers holds only content-length, content-type, content-encoding,
// transfer-encoding and location, by lower-case name, values trimmed of spaces and tabs.
struct IconHTTPReply {
    int status = 0;
    QHash<QString, QString> headers;
    QByteArray body;

    bool operator==(const IconHTTPReply&) const = default;
};

} // namespace kv
