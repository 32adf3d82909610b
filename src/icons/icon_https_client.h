#pragma once

#include "icons/icon_http_reply.h"
#include "icons/icon_resource.h"
#include "platform/cancel_token.h"
#include "platform/clock.h"

#include <QFuture>
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace kv {

class IconAddressResolver;
class IconDeadAddresses;
class IconHTTPSRequest;

// The website-icon code's own HTTPS client: one GET exchange per call on a fresh TLS connection
// to an address it vetted itself, with fixed headers, its own time limits and byte limits, no
// redirect followed, no proxy, cookie, cache or compression. Every failure answers nothing.
// Not the platform's HttpsClient: that one resolves names itself, and a website's name could
// then lead to an address on the local network; here only the vetted address is dialled.
class IconHTTPSClient {
public:
    struct Configuration {
        // The addresses a host may be reached at, best first, worked out off the caller's thread.
        std::function<QFuture<QStringList>(const QString& host)> resolve;
        // The TCP port every connection goes to.
        quint16 port = 443;
        // The certificate authorities that may vouch for a server, asked for by each request.
        // Reading the system's takes long enough to hold up the program's start, so the
        // program's configuration reads them at its first request.
        std::function<QList<QSslCertificate>()> trustedRoots;
        // Addresses whose connection did not come up in time are recorded here.
        IconDeadAddresses* deadAddresses = nullptr;
        // Runs the per-attempt and total time limits on the request's thread.
        Scheduler* scheduler = nullptr;
    };

    // The configuration the program runs with: addresses from the resolver (public unicast only,
    // recently dead ones last), port 443, the system's certificate authorities. The resolver and
    // the scheduler must outlive every client made with it.
    static Configuration production(IconAddressResolver& resolver, Scheduler& scheduler);

    explicit IconHTTPSClient(Configuration configuration);

    // Fetches url (HTTPS on port 443, without user or password; anything else answers nothing
    // without touching the network). The exchange runs on the calling thread, which must run an
    // event loop; cancelling the token from any thread ends it at once with nothing.
    QCoro::Task<std::optional<IconHTTPReply>> fetch(QUrl url, IconResource resource, CancelToken cancel = {}) const;

    // The request object of one exchange, not yet started, living on the calling thread; nothing
    // for a URL that may not be fetched. fetch is built on it.
    std::unique_ptr<IconHTTPSRequest> request(const QUrl& url, IconResource resource) const;

    const Configuration& configuration() const { return *m_configuration; }

private:
    std::shared_ptr<const Configuration> m_configuration;
};

} // namespace kv
