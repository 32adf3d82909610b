#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace kv {

// One stored login, secrets included.
struct Login {
    QUuid id;
    QString website;
    QString username;
    QString password;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QByteArray> icon;
    std::optional<QString> notes;
    std::optional<QString> oneTimeCode;

    QString title() const { return name ? *name : website; }

    // Texts compare as UTF-8 bytes with absent equal to empty; an absent icon differs from an
    // empty one.
    bool operator==(const Login& other) const;

    // Overwrites the secret texts in place before they are released.
    void wipe();
};

// Wipes every login of the table and empties it.
void wipeLogins(QHash<QUuid, Login>& logins);
// Empties the list, wiping its logins when this is the list's last holder: walking a list that
// another holds would copy every login first, and the last holder wipes them anyway.
void wipeLogins(QList<Login>& logins);

// The secret-free view of a login that the interface lists and searches.
struct LoginSummary {
    QUuid id;
    QString website;
    QString username;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QByteArray> icon;
    bool hasNotes = false;
    bool hasOneTimeCode = false;

    QString title() const { return name ? *name : website; }
    bool operator==(const LoginSummary&) const = default;

    static LoginSummary of(const Login& login);
};

} // namespace kv

// Every member keeps its text elsewhere and may be moved as bytes: Qt's lists of them grow and
// shift with realloc and memmove instead of element by element.
Q_DECLARE_TYPEINFO(kv::Login, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(kv::LoginSummary, Q_RELOCATABLE_TYPE);
