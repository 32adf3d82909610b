#pragma once

#include <QByteArray>
#include <QMap>

#include <optional>

namespace kv::test {

// One HTTP/1.1 request as a test server received it.
struct HttpTestRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

// Reads the request line and the headers at the start of buffer into request (the body is left
// to the caller). The length of that head with its closing blank line, or nothing while the
// blank line has not arrived.
std::optional<qsizetype> readRequestHead(const QByteArray& buffer, HttpTestRequest& request);

} // namespace kv::test
