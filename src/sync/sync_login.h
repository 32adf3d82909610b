#pragma once

#include "vault/login.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace kv {

// The sync form of a login: a bare host instead of the website text, and no icon.
struct SyncLogin {
    QUuid id;
    QString host;
    QString username;
    QString password;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> notes;
    std::optional<QString> oneTimeCode;

    struct Limits {
        static constexpr qsizetype host = 253;       // UTF-8 bytes
        static constexpr qsizetype username = 512;   // UTF-8 bytes
        static constexpr qsizetype email = 512;      // UTF-8 bytes
        static constexpr qsizetype name = 512;       // UTF-8 bytes
        static constexpr qsizetype notes = 10000;    // UTF-8 bytes
        static constexpr qsizetype oneTimeCode = 2048; // UTF-8 bytes
    };

    // Texts compare as UTF-8 bytes; an absent optional text equals the empty text.
    bool operator==(const SyncLogin& other) const;

    void wipe();
};

// The vault login a record becomes: its host as the website, no icon.
Login loginOf(const SyncLogin& record);

// The one rule for what may travel: it picks the local logins that go to sync and it is what
// every record list, local or remote, must meet before a merge. A record passes when it keeps the
// record limits, its host is a host that Site accepts unchanged, and the vault would accept the
// login it becomes. Sharing the rule keeps a login the vault holds from stopping every run, and a
// record from another device that this vault would refuse from being merged and uploaded.
bool syncable(const SyncLogin& record);

} // namespace kv

// As with logins: every member keeps its text elsewhere, so lists of records grow and shift as
// bytes instead of record by record.
Q_DECLARE_TYPEINFO(kv::SyncLogin, Q_RELOCATABLE_TYPE);
