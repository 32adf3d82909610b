#include "vault/vault_validation.h"

#include "platform/text.h"
#include "vault/vault_error.h"
#include "vault/vault_limits.h"

namespace kv::VaultValidation {

namespace {

using Limits = VaultLimits;

std::optional<QString> presentOrAbsent(const QString& s) {
    if (s.isEmpty()) return std::nullopt;
    return s;
}

// The first rule a login's texts break, as the message for the owner; nothing when it keeps
// them all. Read where the texts are, without copies.
std::optional<QString> problem(QStringView websiteText, QStringView usernameText, QStringView emailText,
                               QStringView nameText, QStringView password, QStringView notesText) {
    const QStringView website = text::trimmed(websiteText);
    const QStringView username = text::trimmed(usernameText);
    const QStringView email = text::trimmed(emailText);
    const QStringView name = text::trimmed(nameText);
    if (website.isEmpty() && name.isEmpty()) return QStringLiteral("Enter the website or app this login is for.");
    if (password.isEmpty()) return QStringLiteral("Enter a password.");
    if (text::hasMoreGraphemesThan(website, Limits::website) || text::hasMoreGraphemesThan(username, Limits::username) ||
        text::utf8Length(email) > Limits::email || text::hasMoreGraphemesThan(name, Limits::name))
        return QStringLiteral("One of the fields is too long.");
    if (text::containsControl(website) || text::containsControl(username) || text::containsControl(email) ||
        text::containsControl(name))
        return QStringLiteral("The website, username and email address cannot contain line breaks.");
    if (text::utf8Length(text::trimmed(notesText)) > Limits::notes) return QStringLiteral("The notes are too long.");
    return std::nullopt;
}

QStringView viewOf(const std::optional<QString>& text) { return text ? QStringView(*text) : QStringView(); }

} // namespace

bool accepts(QStringView website, QStringView username, QStringView email, QStringView name, QStringView password,
             QStringView notes) {
    return !problem(website, username, email, name, password, notes);
}

Login validated(const Login& login) {
    if (const std::optional<QString> message = problem(login.website, login.username, viewOf(login.email),
                                                       viewOf(login.name), login.password, viewOf(login.notes)))
        throw VaultError::invalid(*message);
    const QString website = text::trimmed(login.website);
    const QString username = text::trimmed(login.username);
    const QString email = text::trimmed(login.email.value_or(QString()));
    const QString name = text::trimmed(login.name.value_or(QString()));
    const QString notes = text::trimmed(login.notes.value_or(QString()));
    const QString oneTimeCode = text::trimmed(login.oneTimeCode.value_or(QString()));

    Login result;
    result.id = login.id;
    result.website = website;
    result.username = username;
    result.password = login.password;
    result.email = presentOrAbsent(email);
    result.name = presentOrAbsent(name);
    result.notes = presentOrAbsent(notes);
    if (login.icon && login.icon->size() <= Limits::icon) result.icon = login.icon;
    if (!oneTimeCode.isEmpty() && text::utf8Length(oneTimeCode) <= Limits::oneTimeCode) result.oneTimeCode = oneTimeCode;
    return result;
}

} // namespace kv::VaultValidation
