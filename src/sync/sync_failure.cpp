/*
 * Gives each failure kind one fixed English sentence. Both public methods draw on the same switch,
 * so a notice and what() carry the same words. Because the sentence doubles as the lookup key,
 * changing even one character here also changes the key.
 */
#include "sync/sync_failure.h"

namespace kv {

namespace {

// UTF-8; "couldn’t" and "didn’t" take the typographic apostrophe U+2019.
const char* englishText(SyncFailure::Kind kind) {
    using Kind = SyncFailure::Kind;
    // With no default label, a compiler that checks enum switches can point out a kind added
    // without a sentence.
    switch (kind) {
    case Kind::differentVault: return "This is a different synced vault. Check the account or selected folder.";
    case Kind::invalidKey:
        return "Enter the 44-character recovery key from your other device, or create a key for a new vault.";
    case Kind::invalidSnapshot: return "This vault contains unreadable or duplicate records. Nothing was imported.";
    case Kind::cannotOpen:
        return "This key couldn\u2019t open the synced vault. Check your recovery key. The synced copy was left in place.";
    case Kind::tooLarge: return "This vault exceeds the 4 MB sync limit.";
    case Kind::changed: return "Another device updated the vault. Tap Sync now to merge the latest copy.";
    case Kind::missing:
        return "The previous synced vault is missing. Restore the file or reconnect to the right destination.";
    case Kind::cloudConflict:
        return "iCloud has conflicting versions of this vault. Keep the versions in Files or Finder and resolve the conflict before syncing again.";
    case Kind::downloading: return "iCloud is downloading your vault. Try Sync now again shortly.";
    case Kind::credential:
        return "The account didn\u2019t accept this device token. Get a new token in your Kestravond account.";
    case Kind::service:
        return "The sync service couldn\u2019t complete the request. Try again when the server is available.";
    }
    // Reached only by a value that has no case above; what() then still returns a valid empty
    // string instead of null.
    return "";
}

} // namespace

QString SyncFailure::description() const { return QString::fromUtf8(englishText(m_kind)); }

// The pointer is to a string literal, so nothing is allocated and the text outlives the exception
// object.
const char* SyncFailure::what() const noexcept { return englishText(m_kind); }

} // namespace kv
