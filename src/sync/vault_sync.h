#pragma once

#include "platform/cancel_token.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/work_pool.h"
#include "sync/http_transport.h"
#include "sync/sync_destination.h"
#include "sync/sync_failure.h"
#include "sync/sync_login.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace kv {

// Record id -> padded-base64 fingerprint of the record after the last successful sync.
using SyncBaseline = QMap<QUuid, QString>;

// The outcome of a successful merge and of a successful run.
struct SyncResult {
    QUuid vaultID;
    QList<SyncLogin> records; // sorted by id text
    SyncBaseline baseline;
    bool operator==(const SyncResult&) const = default;
};

// How a run reaches the account service: through `transport`, or else through a transport the
// run makes on `scheduler` (the program's) and drops as it ends. A run to the account service with
// neither is refused before anything is sent.
struct SyncAccountService {
    QUrl origin; // empty: the compiled-in origin
    HttpTransport* transport = nullptr;
    Scheduler* scheduler = nullptr;
};

// The sync engine: stateless operations. Nothing here touches the vault or the keyring.
class VaultSync {
public:
    using ByteSource = std::function<QByteArray(qsizetype)>;

    // Authenticated data of every envelope and the HKDF label of the baseline key; fixed for
    // every device.
    static QByteArrayView context() { return "Kestravond Password Sync v1"; }
    static QByteArrayView baselineInfo() { return "baseline v1"; }
    static constexpr qsizetype maxEnvelope = 4194304;
    static constexpr qsizetype envelopeOverhead = 28; // nonce 12 + tag 16

    // Recovery key: 32 random bytes as 44 characters of padded base64.
    static QString newRecoveryKey();
    static bool validRecoveryKey(const QString& text);
    // The key's 32 bytes, or SyncFailure::invalidKey.
    static crypto::SecureBytes recoveryKeyBytes(const QString& text);

    // Envelope: nonce(12) || ciphertext || tag(16) under the recovery key, context() as AAD.
    // Throws SyncFailure::tooLarge when the envelope would exceed maxEnvelope.
    static QByteArray seal(QByteArrayView plaintext, QByteArrayView key, const ByteSource& nonces = &crypto::randomBytes);
    // Throws SyncFailure::tooLarge (before decrypting) or SyncFailure::cannotOpen.
    static QByteArray open(QByteArrayView envelope, QByteArrayView key);

    static crypto::SecureBytes baselineKey(QByteArrayView key);
    // HMAC-SHA256 over the record's canonical JSON.
    static QByteArray fingerprint(const SyncLogin& record, QByteArrayView baselineKey);
    static QString fingerprintText(const SyncLogin& record, QByteArrayView baselineKey);
    // The record under an id made from its fingerprint (version 8, RFC 4122 variant), so that
    // every device derives the same copy.
    static SyncLogin conflictCopy(const SyncLogin& record, QByteArrayView baselineKey);

    // The same three under one baseline key for many records: the key is set up once and the
    // canonical JSON is written into one buffer, overwritten after every record and wiped at the
    // end. Not for sharing between threads.
    class Fingerprints {
    public:
        explicit Fingerprints(QByteArrayView baselineKey);
        ~Fingerprints();
        Fingerprints(const Fingerprints&) = delete;
        Fingerprints& operator=(const Fingerprints&) = delete;

        QByteArray of(const SyncLogin& record);
        QString textOf(const SyncLogin& record);
        SyncLogin conflictCopy(const SyncLogin& record);

    private:
        void mac(const SyncLogin& record, unsigned char* out);
        crypto::HmacSha256 m_mac;
        QByteArray m_json;
    };

    // Lowest format level (1..4) that covers the records.
    static qint64 formatFor(const QList<SyncLogin>& records);
    static bool acceptsFormat(qint64 format, const QList<SyncLogin>& records);
    // Id -> record; SyncFailure::invalidSnapshot when a record fails the shared syncable rule
    // or an id repeats.
    static QHash<QUuid, SyncLogin> index(const QList<SyncLogin>& records);
    // The same check, the records left where they are (the list must outlive the result).
    // A record identical to the one of its id in `checked` (an index made here before) has its
    // verdict already and is not checked again; `identical`, when given, is set per record
    // (by position in the list) to whether it was, and `counterparts`, when given, to the record
    // of the same id in `checked`, or null.
    static QHash<QUuid, const SyncLogin*> indexInPlace(const QList<SyncLogin>& records,
                                                       const QHash<QUuid, const SyncLogin*>* checked = nullptr,
                                                       std::vector<char>* identical = nullptr,
                                                       std::vector<const SyncLogin*>* counterparts = nullptr);

    // Id -> record, the records left where they are, for a list that met the syncable rule
    // already: only repeated ids are refused (SyncFailure::invalidSnapshot).
    static QHash<QUuid, const SyncLogin*> indexIds(const QList<SyncLogin>& records);

    // Whether the local records met the syncable rule in this process already: SyncRecords hands
    // out only records that did. Records from anywhere else are unchecked.
    enum class LocalRecords { unchecked, checked };

    struct Merge {
        SyncResult result;
        std::optional<QByteArray> upload; // absent when the destination already holds the result
    };
    // The three-way merge of the local records, the baseline and the destination's envelope.
    static Merge reconcile(const QList<SyncLogin>& local, const SyncBaseline& baseline,
                           const std::optional<QByteArray>& remote, QByteArrayView key,
                           const std::optional<QUuid>& previousVaultID, const ByteSource& nonces = &crypto::randomBytes,
                           LocalRecords localRecords = LocalRecords::unchecked);

    // The sync file inside the chosen folder.
    static QString fileName() { return QStringLiteral("Kestravond Password.vault"); }
    // Folder exchange, synchronous (run it off the main thread): under the folder's lock, read the
    // file (bounded), merge, and replace the file when the merge uploads. SyncIoError for file
    // system trouble, Cancelled when cancelled after the merge (nothing is written).
    static SyncResult syncFolder(const QString& folder, const QList<SyncLogin>& local, const SyncBaseline& baseline,
                                 QByteArrayView key, const std::optional<QUuid>& previousVaultID,
                                 const CancelToken& cancel, const ByteSource& nonces = &crypto::randomBytes,
                                 LocalRecords localRecords = LocalRecords::unchecked);

    // The account service: its compiled-in origin, the sync API and the device page.
    static QUrl defaultOrigin();
    static QUrl endpoint(const QUrl& origin);
    static QUrl accountDevices();
    // The device token travels in a header, so only 1 to 4096 visible ASCII characters pass.
    static bool validToken(const QString& token);
    // One request; 200/201 give the body, 401/403 credential, 409 changed, 413 tooLarge, an
    // answer over the transport's cap or any other answer service. HttpsError and Cancelled pass
    // on unchanged.
    static QCoro::Task<QByteArray> call(HttpTransport& transport, HttpsRequest request, CancelToken cancel);

    // The one entry point: checks the key, then exchanges with the destination. Merge and folder
    // work run on the process's pool (`pool`, which drains at quit through the same token); the
    // token ends requests in flight and stops before any write.
    static QCoro::Task<SyncResult> sync(WorkPool& pool, QList<SyncLogin> local, SyncBaseline baseline,
                                        QString recoveryKey, SyncDestination destination,
                                        std::optional<QUuid> previousVaultID, SyncAccountService account = {},
                                        CancelToken cancel = {}, LocalRecords localRecords = LocalRecords::unchecked);
};

} // namespace kv
