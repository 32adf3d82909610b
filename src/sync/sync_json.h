#pragma once

#include "platform/json_text.h"

#include "sync/sync_login.h"

#include <QByteArray>
#include <QList>
#include <QUuid>

#include <optional>
#include <stdexcept>

namespace kv {

// The plaintext inside every envelope.
struct SyncSnapshot {
    qint64 format = 1;
    std::optional<QUuid> vaultID;
    QList<SyncLogin> records;
};

// The sync engine's JSON: records, snapshots and the account service's bodies. Written by our own
// small writer so that bytes are exact; read strictly.
namespace SyncJson {

// A document that is not the expected record (bad JSON, a missing key, a wrong type). It is the
// decoder's own error and is never turned into a SyncFailure.
class DecodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Compact, keys in field order, absent optional fields left out.
QByteArray encode(const SyncLogin& record);
SyncLogin decodeLogin(QByteArrayView json);

// Compact, keys sorted, "/" not escaped; only '"', '\' and controls below U+0020 escaped (short
// escapes where JSON has them, else \u00xx in lower-case hex). Every device must write exactly
// this, since conflict-copy identifiers derive from it.
QByteArray canonical(const SyncLogin& record);
// The same, appended to out.
void appendCanonical(jsontext::Output& out, const SyncLogin& record);

QByteArray encodeSnapshot(const SyncSnapshot& snapshot);
SyncSnapshot decodeSnapshot(QByteArrayView json);

// The account service's bodies.
struct Remote {
    qint64 revision = 0;
    std::optional<QString> envelope;
};
Remote decodeRemote(QByteArrayView json);
QByteArray encodeUpdate(qint64 baseRevision, QByteArrayView envelopeBase64);
qint64 decodeRevision(QByteArrayView json);

} // namespace SyncJson
} // namespace kv
