#include "platform/text.h"
#include "vault/vault.h"

namespace kv {

namespace {
constexpr qsizetype kMaxEmailBytes = 512;
constexpr qsizetype kMaxNameCharacters = 512;
constexpr qsizetype kMaxIconBytes = 400000;
constexpr qsizetype kMaxOneTimeCodeBytes = 2048;

std::optional<QString> presentOrAbsent(const QString& s) {
    if (s.isEmpty()) return std::nullopt;
    return s;
}
} // namespace

Login Vault::validated(const Login& login) {
    const QString website = text::trimmed(login.website);
    const QString username = text::trimmed(login.username);
    const QString email = text::trimmed(login.email.value_or(QString()));
    const QString name = text::trimmed(login.name.value_or(QString()));

    if (website.isEmpty() && name.isEmpty())
        throw VaultError::invalid(QStringLiteral("Enter the website or app this login is for."));
    if (login.password.isEmpty()) throw VaultError::invalid(QStringLiteral("Enter a password."));
    if (text::hasMoreGraphemesThan(website, Limits::website) || text::hasMoreGraphemesThan(username, Limits::username) ||
        text::utf8Length(email) > kMaxEmailBytes || text::hasMoreGraphemesThan(name, kMaxNameCharacters))
        throw VaultError::invalid(QStringLiteral("One of the fields is too long."));
    if (text::containsControl(website) || text::containsControl(username) || text::containsControl(email) ||
        text::containsControl(name))
        throw VaultError::invalid(QStringLiteral("The website, username and email address cannot contain line breaks."));

    const QString notes = text::trimmed(login.notes.value_or(QString()));
    const QString oneTimeCode = text::trimmed(login.oneTimeCode.value_or(QString()));
    if (text::utf8Length(notes) > Limits::notes) throw VaultError::invalid(QStringLiteral("The notes are too long."));

    Login result;
    result.id = login.id;
    result.website = website;
    result.username = username;
    result.password = login.password;
    result.email = presentOrAbsent(email);
    result.name = presentOrAbsent(name);
    result.notes = presentOrAbsent(notes);
    if (login.icon && login.icon->size() <= kMaxIconBytes) result.icon = login.icon;
    if (!oneTimeCode.isEmpty() && text::utf8Length(oneTimeCode) <= kMaxOneTimeCodeBytes) result.oneTimeCode = oneTimeCode;
    return result;
}

} // namespace kv
