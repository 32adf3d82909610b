#pragma once

#include "platform/clock.h"
#include "platform/https_client.h"
#include "sync/http_transport.h"

#include <QSslConfiguration>

#include <chrono>

namespace kv {

// The account service's HTTPS: the program's one client (https only, redirects never followed,
// no cookies, no cache, no stored credentials, no compression, the peer verified) with the
// service's own limits.
class NetworkHttpTransport : public HttpTransport {
public:
    struct Options {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        std::chrono::milliseconds timeout = std::chrono::seconds(25);
        qint64 maxBody = 6 * 1024 * 1024;
    };

    // The time limits run on `scheduler` (the program's), which must outlive every request.
    explicit NetworkHttpTransport(Scheduler& scheduler);
    NetworkHttpTransport(Scheduler& scheduler, Options options);

    QCoro::Task<HttpsResponse> send(HttpsRequest request, CancelToken cancel) override;

    static HttpsPolicy policy(const Options& options);

private:
    HttpsClient m_client;
};

} // namespace kv
