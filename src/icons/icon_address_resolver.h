#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <functional>

namespace kv {

class IconDeadAddresses;

// Resolves icon host names to the addresses an icon connection may use (see
// WebsiteIconNetwork::vet). Name resolution blocks, so it runs on a small pool of threads of
// its own, never on the caller's thread; the pool is drained when the resolver is destroyed.
class IconAddressResolver {
public:
    // Numeric address texts of a host in resolver order; empty when the name does not resolve
    // or any address cannot be written as text. Blocking.
    using Lookup = std::function<QStringList(const QString& host)>;

    // The system resolver: host + "." (so that no search domain is ever appended), port 443,
    // stream sockets of any address family.
    static QStringList systemLookup(const QString& host);

    explicit IconAddressResolver(IconDeadAddresses& dead, Lookup lookup = systemLookup, int threads = 4);
    ~IconAddressResolver();
    IconAddressResolver(const IconAddressResolver&) = delete;
    IconAddressResolver& operator=(const IconAddressResolver&) = delete;

    // The vetted addresses of host, best first; empty when the host is refused.
    QFuture<QStringList> addresses(const QString& host);

    // Where the addresses that did not connect in time are kept; it orders the answers.
    IconDeadAddresses& deadAddresses() const { return m_dead; }

private:
    IconDeadAddresses& m_dead;
    Lookup m_lookup;
    QThreadPool m_pool;
};

} // namespace kv
