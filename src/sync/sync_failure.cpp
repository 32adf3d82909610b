#include "sync/sync_failure.h"

namespace kv {

QString SyncFailure::description() const {
    switch (m_kind) {
    case Kind::differentVault:
        return QStringLiteral("This is a different synced vault. Check the account or selected folder.");
    case Kind::invalidKey:
        return QStringLiteral("Enter the 44-character recovery key from your other device, or create a key for a new vault.");
    case Kind::invalidSnapshot:
        return QStringLiteral("This vault contains unreadable or duplicate records. Nothing was imported.");
    case Kind::cannotOpen:
        return QString::fromUtf8("This key couldn\u2019t open the synced vault. Check your recovery key. The synced copy was left in place.");
    case Kind::tooLarge: return QStringLiteral("This vault exceeds the 4 MB sync limit.");
    case Kind::changed: return QStringLiteral("Another device updated the vault. Tap Sync now to merge the latest copy.");
    case Kind::missing:
        return QStringLiteral("The previous synced vault is missing. Restore the file or reconnect to the right destination.");
    case Kind::cloudConflict:
        return QStringLiteral("iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.");
    case Kind::downloading: return QStringLiteral("iCloud is downloading your vault. Try Sync now again shortly.");
    case Kind::credential:
        return QString::fromUtf8("The account didn\u2019t accept this device token. Get a new token in your Kestravond account.");
    case Kind::service:
        return QString::fromUtf8("The sync service couldn\u2019t complete the request. Try again when the server is available.");
    }
    return {};
}

} // namespace kv
