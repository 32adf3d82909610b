#pragma once

#include "sync/sync_provider.h"
#include "sync/sync_destination.h"
#include "sync/vault_sync.h"
#include "vault/secret_store.h"

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

namespace kv {

// Everything a later run needs for one destination, kept as one JSON record in that
// destination's keyring item.
struct SyncConnection {
    QString recoveryKey;
    std::optional<QString> token;
    // The folder's absolute path (UTF-8). A folder path is what identifies a folder here; it is
    // never stale, it only stops resolving when the folder is gone or out of reach.
    std::optional<QByteArray> bookmark;
    SyncBaseline baseline;
    std::optional<QUuid> vaultID;

    bool operator==(const SyncConnection&) const = default;

    // No data gives nothing. Store errors pass on; a record that is not this JSON throws
    // SyncJson::DecodingError.
    static std::optional<SyncConnection> load(SecretStore& store);
    void save(SecretStore& store) const;

    // The JSON record: keys in field order, absent optional fields left out, the baseline as one
    // flat array alternating record id and fingerprint.
    QByteArray encoded() const;
    static SyncConnection decode(QByteArrayView json);
    // The keyring wrapper's check of a legacy connection item before it is migrated: throws
    // VaultError::unreadable unless the bytes decode as a connection.
    static void checkStored(const QByteArray& bytes);

    // The bookmark of an existing folder; SyncIoError when it does not resolve.
    static QByteArray bookmarkFor(const QString& folder);

    // Where a run goes: SyncFailure::credential without a token, SyncFailure::missing without a
    // bookmark, SyncIoError when the folder is not an existing directory that can be read and
    // written.
    SyncDestination destination(SyncProvider provider) const;

    // Wipes the secrets in place.
    void wipe();
};

} // namespace kv
