#pragma once

#include "platform/clock.h"
#include "sync/http_transport.h"

#include <QSslConfiguration>

#include <chrono>
#include <memory>

class QNetworkAccessManager;

namespace kv {

// HTTPS through QNetworkAccessManager: https only, redirects never followed, no cookies, no
// cache, no stored credentials, no compression, peer verified against the configured CAs, a cap
// on the body and a timeout of our own.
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
    ~NetworkHttpTransport() override;

    QCoro::Task<HttpResponse> send(HttpRequest request, CancelToken cancel) override;

private:
    Options m_options;
    std::unique_ptr<QNetworkAccessManager> m_manager;
};

} // namespace kv
