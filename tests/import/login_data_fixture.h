#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace kv::test {

// One row of a test-made browser login database; an absent value is stored as NULL.
struct LoginDataRow {
    std::optional<QByteArray> origin;
    std::optional<QByteArray> username;
    std::optional<QByteArray> password;
};

// Writes a database shaped like the browsers' "Login Data" (table logins, WAL journal) at path,
// creating parent folders. Returns false on any SQLite error.
bool writeLoginData(const QString& path, const QList<LoginDataRow>& rows, int repeat = 1);

// Runs the SQL statements on a new database at path (creating parent folders); false on any
// SQLite error.
bool writeDatabase(const QString& path, const QByteArray& sql);

// Every file below dir (relative path -> SHA-256 of its bytes), to prove a folder unchanged.
QMap<QString, QByteArray> snapshot(const QString& dir);

} // namespace kv::test
