#pragma once

#include "platform/cancel_token.h"

#include <QByteArray>
#include <QList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <stdexcept>
#include <utility>

namespace kv {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct HttpResponse {
    int status = 0; // 0: the peer did not answer in HTTP
    QByteArray body;
};

// A transport failure: no answer was received (or one too large to take).
class HttpTransportError : public std::runtime_error {
public:
    enum class Kind { insecure, network, tls, timeout, oversized };
    HttpTransportError(Kind kind, const char* what) : std::runtime_error(what), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// The seam through which sync talks HTTP. A cancelled token ends a request in flight with
// Cancelled; a timeout is an HttpTransportError of kind timeout, never Cancelled. The transport
// overwrites the request's header values and body once it has handed them on.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    virtual QCoro::Task<HttpResponse> send(HttpRequest request, CancelToken cancel) = 0;
};

} // namespace kv
