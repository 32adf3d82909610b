/*
 * Words the value a SyncNotice holds for the panel's status line. `text` tests the variant's
 * alternatives in turn: fixed messages and sync counts get their sentences here, while errors
 * bring their own, and every sentence goes through the caller's `copy`.
 */
#include "sync/sync_notice.h"

namespace kv {

namespace {

// `n` is the synced count and `k` the count kept local. Zero takes the plural: n = 0, k = 0 gives
// "Synced 0 logins."
QString syncedText(const Copy& copy, qint64 n, qint64 k) {
    if (n == 1 && k == 0) return copy(QStringLiteral("Synced 1 login."));
    if (n == 1) {
        return copy(
            QStringLiteral("Synced 1 login. Kept %lld on this Mac only (app name or no account details)."), {k});
    }
    if (k == 0) return copy(QStringLiteral("Synced %lld logins."), {n});
    // Numbered placeholders bind each count to its argument: n = 3, k = 2 reads "Synced 3 logins.
    // Kept 2".
    return copy(
        QStringLiteral("Synced %1$lld logins. Kept %2$lld on this Mac only (app name or no account details)."), {n, k});
}

QString plainText(const Copy& copy, SyncNotice::Plain plain) {
    switch (plain) {
    case SyncNotice::Plain::none:
        return {};
    case SyncNotice::Plain::disconnected:
        return copy(QStringLiteral("Disconnected. Your local logins and encrypted copy are still available."));
    case SyncNotice::Plain::keyCopied:
        return copy(QStringLiteral("Recovery key copied for 45 seconds."));
    case SyncNotice::Plain::folderUnavailable:
        return copy(
            QStringLiteral("This folder is unavailable. Reconnect it in Finder or choose Change folder."));
    case SyncNotice::Plain::unfinished:
        return copy(QStringLiteral("Sync couldn’t finish. Check your connection or folder and try again."));
    }
    return {};
}

} // namespace

std::optional<QString> SyncNotice::text(const Copy& copy) const {
    if (const auto* plain = std::get_if<Plain>(&m_value)) {
        if (*plain == Plain::none) return std::nullopt;
        return plainText(copy, *plain);
    }
    if (const auto* synced = std::get_if<Synced>(&m_value)) return syncedText(copy, synced->count, synced->localOnly);
    if (const auto* error = std::get_if<VaultError>(&m_value)) return copy(error->notice());
    // A new alternative needs its own branch above, or std::get throws here.
    return copy(std::get<SyncFailure>(m_value).description());
}

} // namespace kv
