#include "sync/vault_sync.h"

#include "platform/crypto.h"
#include "platform/encoding.h"
#include "sync/network_http_transport.h"
#include "sync/sync_json.h"
#include "vault/login.h"

#include <stdexcept>

namespace kv {

namespace {

// The GET reply's envelope, or none when the account holds no vault yet.
std::optional<QByteArray> remoteEnvelope(const SyncJson::Remote& remote) {
    const auto service = [] { return SyncFailure(SyncFailure::Kind::service); };
    if (remote.revision < 0) throw service();
    if (remote.envelope) {
        if (remote.revision == 0) throw service();
        // toLatin1 turns anything beyond Latin-1 into "?", which strict base64 refuses.
        std::optional<QByteArray> envelope = encoding::base64DecodeStrict(remote.envelope->toLatin1());
        if (!envelope) throw SyncFailure(SyncFailure::Kind::invalidSnapshot);
        return envelope;
    }
    if (remote.revision != 0) throw service();
    return std::nullopt;
}

} // namespace

QCoro::Task<SyncResult> VaultSync::sync(WorkPool& pool, QList<SyncLogin> local, SyncBaseline baseline,
                                        QString recoveryKey, SyncDestination destination,
                                        std::optional<QUuid> previousVaultID, SyncAccountService account,
                                        CancelToken cancel, LocalRecords localRecords) {
    const auto key = std::make_shared<const crypto::SecureBytes>(recoveryKeyBytes(recoveryKey));
    crypto::wipe(recoveryKey);
    cancel.throwIfCancelled();

    if (destination.kind == SyncDestination::Kind::folder) {
        const QString folder = destination.folderPath;
        // Tasks are made in statements of their own: GCC 12 destroys temporaries of a co_await
        // full-expression twice.
        std::function<SyncResult()> work = [=] {
            return syncFolder(folder, local, baseline, key->bytes(), previousVaultID, cancel, &crypto::randomBytes,
                              localRecords);
        };
        QCoro::Task<SyncResult> exchanging = pool.run<SyncResult>(std::move(work), cancel);
        co_return co_await std::move(exchanging);
    }

    // Checked before anything is sent: the token goes into a header.
    if (!validToken(destination.token)) throw SyncFailure(SyncFailure::Kind::credential);
    const QUrl origin = account.origin.isEmpty() ? defaultOrigin() : account.origin;
    if (origin.scheme() != u"https" || origin.host().isEmpty())
        throw HttpsError(HttpsError::Kind::insecure, "only https is allowed");
    std::unique_ptr<HttpTransport> owned;
    HttpTransport* transport = account.transport;
    if (!transport) {
        if (!account.scheduler) throw std::invalid_argument("an account run needs a transport or a scheduler");
        owned = std::make_unique<NetworkHttpTransport>(*account.scheduler);
        transport = owned.get();
    }

    // The token stays for the second request; each request gets its own header, which the
    // transport takes and overwrites, so no copy outlives its request.
    const crypto::SecureBytes token(destination.token.toLatin1());
    crypto::wipe(destination.token);
    const auto request = [&](QByteArray method) {
        HttpsRequest r;
        r.method = std::move(method);
        r.url = endpoint(origin);
        QByteArray authorization;
        authorization.reserve(7 + token.size());
        authorization.append("Bearer ");
        authorization.append(token.bytes());
        r.headers.append({"Authorization", std::move(authorization)});
        return r;
    };

    QCoro::Task<QByteArray> reading = call(*transport, request("GET"), cancel);
    const QByteArray reply = co_await std::move(reading);
    const SyncJson::Remote remote = SyncJson::decodeRemote(reply);
    const std::optional<QByteArray> envelope = remoteEnvelope(remote);

    std::function<Merge()> work = [=] {
        return reconcile(local, baseline, envelope, key->bytes(), previousVaultID, &crypto::randomBytes, localRecords);
    };
    // The pool is the process's and outlives every run; once drained (at quit) it refuses this.
    QCoro::Task<Merge> merging = pool.run<Merge>(std::move(work), cancel);
    const Merge merge = co_await std::move(merging);
    if (!merge.upload) co_return merge.result;
    cancel.throwIfCancelled();

    HttpsRequest put = request("PUT");
    put.headers.append(std::pair<QByteArray, QByteArray>("Content-Type", "application/json"));
    put.body = SyncJson::encodeUpdate(remote.revision, encoding::base64Encode(*merge.upload));
    QCoro::Task<QByteArray> writing = call(*transport, std::move(put), cancel);
    const QByteArray answer = co_await std::move(writing);
    if (SyncJson::decodeRevision(answer) <= remote.revision) throw SyncFailure(SyncFailure::Kind::service);
    co_return merge.result;
}

} // namespace kv
