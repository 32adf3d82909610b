#pragma once

#include "platform/keychain.h"
#include "text/notice.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace kv {

// The vault's errors; each carries its user text as a Notice.
class VaultError : public std::exception {
public:
    enum class Kind { storage, invalid, locked, authenticationFailed, authenticationUnavailable, unreadable, notFound };

    // A keyring failure, or KeychainStatus::busy when another copy of the program holds the
    // vault's lock file.
    static VaultError storage(KeychainStatus status) { return VaultError(Kind::storage, status, {}); }
    static VaultError invalid(QString message) { return VaultError(Kind::invalid, {}, std::move(message)); }
    static VaultError locked() { return VaultError(Kind::locked, {}, {}); }
    static VaultError authenticationFailed() { return VaultError(Kind::authenticationFailed, {}, {}); }
    static VaultError authenticationUnavailable() { return VaultError(Kind::authenticationUnavailable, {}, {}); }
    // Unavailable because the program's own owner-check helper is missing or cannot start: an
    // installation fault, worded as such rather than as an account without a password.
    static VaultError ownerCheckMissing() {
        VaultError error(Kind::authenticationUnavailable, {}, {});
        error.m_ownerCheckMissing = true;
        error.m_what = error.notice().key.toUtf8();
        return error;
    }
    static VaultError unreadable() { return VaultError(Kind::unreadable, {}, {}); }
    static VaultError notFound() { return VaultError(Kind::notFound, {}, {}); }

    Kind kind() const { return m_kind; }
    KeychainStatus status() const { return m_status; }
    bool isOwnerCheckMissing() const { return m_kind == Kind::authenticationUnavailable && m_ownerCheckMissing; }
    const QString& invalidMessage() const { return m_message; }

    // Shown in the chosen language with the view's Copy: copy(error.notice()).
    Notice notice() const;

    // The notice's English text with its number filled in.
    const char* what() const noexcept override { return m_what.constData(); }
    bool operator==(const VaultError& other) const;

private:
    VaultError(Kind kind, KeychainStatus status, QString message);
    Kind m_kind;
    KeychainStatus m_status;
    bool m_ownerCheckMissing = false;
    QString m_message;
    QByteArray m_what;
};

} // namespace kv
