#pragma once

#include "platform/clock.h"
#include "platform/https_client.h"
#include "sync/http_transport.h"

#include <QSslConfiguration>

#include <chrono>

namespace kv {

// The account service's HTTPS: the program's one client (https only, redirects never followed,
// no cookies, no cache, no stored credentials, no compression, the peer verified) with the
// service's own limits, its failures told apart as the sync run needs them.
class NetworkHttpTransport : public HttpTransport {
public:
    struct Options {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        std::chrono::milliseconds timeout = std::chrono::seconds(25);
        qint64 maxBody = 6 * 1024 * 1024;
        Scheduler* scheduler = &Scheduler::system();
    };

    NetworkHttpTransport();
    explicit NetworkHttpTransport(Options options);

    // An answer larger than maxBody is HttpTransportError oversized, whatever its status.
    QCoro::Task<HttpResponse> send(HttpRequest request, CancelToken cancel) override;

    static HttpsPolicy policy(const Options& options);

private:
    HttpsClient m_client;
};

} // namespace kv
