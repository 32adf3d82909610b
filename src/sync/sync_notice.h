/*
 * Carries one status as data, not as finished text: a fixed message, a pair of counts or an error.
 * The factories build it and `text` words it on each call, so a stored notice can be shown again
 * in another language.
 */
#pragma once

#include "sync/sync_failure.h"
#include "text/copy.h"
#include "vault/vault_error.h"

#include <QString>

#include <optional>
#include <variant>

namespace kv {

// The sync panel's one status line.
class SyncNotice {
public:
    // SyncPanel::runSync takes `count` from the exchange's resulting records and `localOnly` from
    // the logins its records kept out.
    struct Synced {
        qint64 count = 0;
        qint64 localOnly = 0;
    };
    // A new value also needs a case in plainText, or its line comes out empty.
    enum class Plain { none, disconnected, keyCopied, folderUnavailable, unfinished };

    static SyncNotice synced(qint64 count, qint64 localOnly) { return SyncNotice(Synced{count, localOnly}); }
    static SyncNotice vault(VaultError error) { return SyncNotice(std::move(error)); }
    static SyncNotice sync(SyncFailure failure) { return SyncNotice(failure); }
    static SyncNotice none() { return SyncNotice(Plain::none); }
    static SyncNotice disconnected() { return SyncNotice(Plain::disconnected); }
    static SyncNotice keyCopied() { return SyncNotice(Plain::keyCopied); }
    static SyncNotice folderUnavailable() { return SyncNotice(Plain::folderUnavailable); }
    static SyncNotice unfinished() { return SyncNotice(Plain::unfinished); }

    SyncNotice() : m_value(Plain::none) {}

    // The status line in the language `copy` follows; `none` has none.
    std::optional<QString> text(const Copy& copy) const;

    const std::variant<Plain, Synced, VaultError, SyncFailure>& value() const { return m_value; }

private:
    // Private, so other code goes through the factories.
    template <typename T>
    explicit SyncNotice(T value) : m_value(std::move(value)) {}
    std::variant<Plain, Synced, VaultError, SyncFailure> m_value;
};

} // namespace kv
