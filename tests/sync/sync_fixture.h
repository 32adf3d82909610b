#pragma once

#include "sync/sync_json.h"
#include "sync/vault_sync.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kv::test {

inline QUuid uuid(const char* text) { return QUuid::fromString(QString::fromLatin1(text)); }

inline SyncLogin record(const char* id, QString password, QString host = QStringLiteral("example.com"),
                        QString username = QStringLiteral("alice")) {
    SyncLogin r;
    r.id = uuid(id);
    r.host = std::move(host);
    r.username = std::move(username);
    r.password = std::move(password);
    return r;
}

// A fixed recovery key: the bytes 00..1f.
inline QByteArray fixedKey() {
    return QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
}

inline QByteArray envelopeOf(const QList<SyncLogin>& records, std::optional<QUuid> vaultID,
                             std::optional<qint64> format = std::nullopt, const QByteArray& key = fixedKey()) {
    SyncSnapshot snapshot{format.value_or(VaultSync::formatFor(records)), vaultID, records};
    return VaultSync::seal(SyncJson::encodeSnapshot(snapshot), key);
}

inline SyncSnapshot openUpload(const QByteArray& envelope, const QByteArray& key = fixedKey()) {
    return SyncJson::decodeSnapshot(VaultSync::open(envelope, key));
}

inline std::optional<SyncFailure::Kind> failureOf(const auto& action) {
    try {
        action();
    } catch (const SyncFailure& f) {
        return f.kind();
    }
    return std::nullopt;
}

} // namespace kv::test
