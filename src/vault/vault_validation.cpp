/*
 * Builds a new login from trimmed copies of the given fields and leaves the caller's object as it
 * was. Faults in the required fields, lengths or characters throw before any result exists, while
 * an icon or one-time code over its limit is dropped without an error.
 */
#include "vault/vault_validation.h"

#include "platform/text.h"
#include "vault/vault_error.h"
#include "vault/vault_limits.h"

namespace kv::VaultValidation {

namespace {

using Limits = VaultLimits;

// Turns an empty text into an absent one, so a field of spaces alone is stored as not given.
std::optional<QString> presentOrAbsent(const QString& s) {
    if (s.isEmpty()) return std::nullopt;
    return s;
}
} // namespace

Login validated(const Login& login) {
    const QString website = text::trimmed(login.website);
    const QString username = text::trimmed(login.username);
    const QString email = text::trimmed(login.email.value_or(QString()));
    const QString name = text::trimmed(login.name.value_or(QString()));

    // Either one is enough: a login with a name and no website passes.
    if (website.isEmpty() && name.isEmpty())
        throw VaultError::invalid(QStringLiteral("Enter the website or app this login is for."));
    if (login.password.isEmpty()) throw VaultError::invalid(QStringLiteral("Enter a password."));
    if (text::graphemeCount(website) > Limits::website || text::graphemeCount(username) > Limits::username ||
        text::utf8Length(email) > Limits::email || text::graphemeCount(name) > Limits::name)
        throw VaultError::invalid(QStringLiteral("One of the fields is too long."));
    // Notes are not part of this test, so they may span several lines.
    if (text::containsControl(website + username + email + name))
        throw VaultError::invalid(QStringLiteral("The website, username and email address cannot contain line breaks."));

    const QString notes = text::trimmed(login.notes.value_or(QString()));
    const QString oneTimeCode = text::trimmed(login.oneTimeCode.value_or(QString()));
    if (text::utf8Length(notes) > Limits::notes) throw VaultError::invalid(QStringLiteral("The notes are too long."));

    Login result;
    result.id = login.id;
    result.website = website;
    result.username = username;
    // Taken as typed: spaces around a password belong to it.
    result.password = login.password;
    result.email = presentOrAbsent(email);
    result.name = presentOrAbsent(name);
    result.notes = presentOrAbsent(notes);
    if (login.icon && login.icon->size() <= Limits::icon) result.icon = login.icon;
    if (!oneTimeCode.isEmpty() && text::utf8Length(oneTimeCode) <= Limits::oneTimeCode) result.oneTimeCode = oneTimeCode;
    return result;
}

} // namespace kv::VaultValidation
