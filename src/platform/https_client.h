#pragma once

#include "platform/cancel_token.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QList>
#include <QSslConfiguration>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

namespace kv {

struct HttpsRequest {
    QByteArray method = "GET";
    QUrl url;
    // Header values and body are wiped once handed to the connection.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct HttpsResponse {
    // 0: something answered, but not in HTTP.
    int status = 0;
    // At most maxBody + 1 bytes: one byte past the limit is enough to know the answer is too large.
    QByteArray body;
    // The answer was larger than maxBody; reading stopped there.
    bool oversized = false;
};

// No answer came: the request never reached an HTTP server, or our own time limits ended it.
class HttpsError : public std::runtime_error {
public:
    enum class Kind { insecure, network, tls, timeout };
    HttpsError(Kind kind, const char* what) : std::runtime_error(what), m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// The rules one caller sets; everything else is the same for every request.
struct HttpsPolicy {
    // The peer is always verified; these are the roots it is verified against.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Ends the request however busy the connection is.
    std::chrono::milliseconds totalLimit = std::chrono::seconds(25);
    // Ends the request after this long without a byte; none when absent.
    std::optional<std::chrono::milliseconds> idleLimit;
    // Bytes of body read at most (see HttpsResponse::oversized).
    qint64 maxBody = 1 << 20;
    // Sent as the User-Agent header when not empty.
    QByteArray userAgent;
};

// The program's HTTPS client for named services: https only, the peer verified, redirects never
// followed, no cookies, no cache, no stored credentials, no compression (an answer is counted
// against the body limit as it travels, never inflated first), a cap on the body, and time limits
// of our own. Each request has a connection manager of its own, so requests share nothing and the
// client may be destroyed while one is in flight. Main thread (or the thread the request is sent
// on). Website icons do not use it: they connect to addresses they vetted themselves
// (IconHTTPSClient), which a client that resolves names on its own cannot do.
class HttpsClient {
public:
    // The time limits run on `scheduler` (the program's), which must outlive every request.
    explicit HttpsClient(Scheduler& scheduler, HttpsPolicy policy = {})
        : m_scheduler(&scheduler), m_policy(std::move(policy)) {}

    const HttpsPolicy& policy() const { return m_policy; }

    // The answer, whatever its status. Throws HttpsError when no answer came, and Cancelled when
    // the token was cancelled while the request was in flight (a timeout is never Cancelled).
    QCoro::Task<HttpsResponse> send(HttpsRequest request, CancelToken cancel = {}) const;

private:
    Scheduler* m_scheduler;
    HttpsPolicy m_policy;
};

} // namespace kv
