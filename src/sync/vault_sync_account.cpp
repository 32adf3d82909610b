/*
 * Builds the account service's addresses, checks the characters of the device token, and sends a
 * request whose answer ends either as a body (200 or 201) or as a SyncFailure whose kind follows
 * from the status.
 */
#include "sync/vault_sync.h"

namespace kv {

QUrl VaultSync::defaultOrigin() { return QUrl(QStringLiteral(KV_SYNC_SERVER_ORIGIN)); }

QUrl VaultSync::endpoint(const QUrl& origin) {
    QUrl url = origin;
    // Only the path is replaced: scheme, host and port stay those of the origin.
    url.setPath(QStringLiteral("/api/password-sync/v1/vault"));
    return url;
}

QUrl VaultSync::accountDevices() {
    QUrl url = defaultOrigin();
    url.setPath(QStringLiteral("/quorlen/password-sync"));
    return url;
}

bool VaultSync::validToken(const QString& token) {
    if (token.isEmpty() || token.size() > 4096) return false;
    // The range leaves out space, CR and LF, so a token cannot break the header line it travels
    // in.
    return std::all_of(token.begin(), token.end(), [](QChar c) { return c.unicode() >= 0x21 && c.unicode() <= 0x7E; });
}

QCoro::Task<QByteArray> VaultSync::call(HttpTransport& transport, HttpsRequest request, CancelToken cancel) {
    QCoro::Task<HttpsResponse> sending = transport.send(std::move(request), cancel);
    HttpsResponse response = co_await std::move(sending);
    // Our own cap on the answer's size, whatever its status: an unusable answer, not a transport
    // failure.
    if (response.oversized) throw SyncFailure(SyncFailure::Kind::service);
    switch (response.status) {
    case 200:
    case 201: co_return std::move(response.body);
    case 401:
    case 403: throw SyncFailure(SyncFailure::Kind::credential);
    case 409: throw SyncFailure(SyncFailure::Kind::changed);
    case 413: throw SyncFailure(SyncFailure::Kind::tooLarge);
    default: throw SyncFailure(SyncFailure::Kind::service);
    }
}

} // namespace kv
