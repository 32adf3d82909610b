#include "icons/icon_address_resolver.h"

#include "icons/icon_address_policy.h"
#include "icons/icon_dead_addresses.h"

#include <QPromise>

#include <netdb.h>
#include <sys/socket.h>

#include <memory>

namespace kv {

QStringList IconAddressResolver::systemLookup(const QString& host) {
    const QByteArray name = (host + u'.').toUtf8();
    if (name.contains('\0')) return {};
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = 0;
    hints.ai_protocol = 0;
    addrinfo* results = nullptr;
    if (getaddrinfo(name.constData(), "443", &hints, &results) != 0 || !results) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(results, &freeaddrinfo);
    QStringList texts;
    for (const addrinfo* r = results; r; r = r->ai_next) {
        char buffer[1025];
        if (getnameinfo(r->ai_addr, r->ai_addrlen, buffer, sizeof buffer, nullptr, 0, NI_NUMERICHOST) != 0)
            return {};
        texts.append(QString::fromLatin1(buffer));
    }
    return texts;
}

IconAddressResolver::IconAddressResolver(IconDeadAddresses& dead, Lookup lookup, int threads)
    : m_dead(dead), m_lookup(std::move(lookup)) {
    m_pool.setMaxThreadCount(threads);
}

IconAddressResolver::~IconAddressResolver() {
    m_pool.waitForDone();
}

QFuture<QStringList> IconAddressResolver::addresses(const QString& host) {
    auto promise = std::make_shared<QPromise<QStringList>>();
    QFuture<QStringList> future = promise->future();
    promise->start();
    m_pool.start([promise, host, this] {
        QStringList resolved;
        try {
            resolved = m_lookup(host);
        } catch (...) {
            resolved.clear(); // a failed lookup is a name that does not resolve
        }
        promise->addResult(WebsiteIconNetwork::vet(resolved, m_dead));
        promise->finish();
    });
    return future;
}

} // namespace kv
