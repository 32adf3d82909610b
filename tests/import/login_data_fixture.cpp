/*
 * Builds SQLite files for tests and records the contents of a folder. Both writers create the
 * parent folder, open their own connection, run their SQL and count a failed close as a failure;
 * no state is shared between calls. Snapshots taken before and after an operation compare equal
 * when the same relative paths hold the same bytes.
 */
#include "login_data_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

namespace kv::test {

namespace {

// Indexes start at 1. An empty value is stored as empty, distinct from NULL, and SQLITE_TRANSIENT
// makes SQLite take its own copy of the bytes.
void bind(sqlite3_stmt* statement, int index, const std::optional<QByteArray>& value, bool asBlob) {
    if (!value) {
        sqlite3_bind_null(statement, index);
    } else if (asBlob) {
        sqlite3_bind_blob(statement, index, value->constData(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_text(statement, index, value->constData(), static_cast<int>(value->size()), SQLITE_TRANSIENT);
    }
}

} // namespace

bool writeLoginData(const QString& path, const QList<LoginDataRow>& rows, int repeat) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open can still leave a handle that has to be released; closing a null one does
        // nothing.
        sqlite3_close(db);
        return false;
    }
    // The journal mode is set before BEGIN because SQLite cannot switch to WAL inside a
    // transaction. An existing logins table makes CREATE TABLE fail.
    bool ok = sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL;"
                           "CREATE TABLE logins (origin_url VARCHAR, action_url VARCHAR, username_element VARCHAR,"
                           " username_value VARCHAR, password_element VARCHAR, password_value BLOB,"
                           " signon_realm VARCHAR, date_created INTEGER);"
                           "BEGIN;",
                           nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    // ?1 appears twice, so the origin also fills signon_realm.
    ok = ok && sqlite3_prepare_v2(db,
                                  "INSERT INTO logins (origin_url, action_url, username_value, password_value,"
                                  " signon_realm, date_created) VALUES (?1, '', ?2, ?3, ?1, 13300000000000000)",
                                  -1, &insert, nullptr) == SQLITE_OK;
    for (int r = 0; ok && r < repeat; ++r) {
        for (const auto& row : rows) {
            bind(insert, 1, row.origin, false);
            bind(insert, 2, row.username, false);
            bind(insert, 3, row.password, true);
            // The statement must be reset before the next row's values can be bound.
            ok = sqlite3_step(insert) == SQLITE_DONE && sqlite3_reset(insert) == SQLITE_OK;
        }
    }
    // Comes before the close, which SQLite refuses while a statement is still open.
    sqlite3_finalize(insert);
    ok = ok && sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
    // The close stands first so that it runs even when ok is already false; an uncommitted
    // transaction is then rolled back.
    return sqlite3_close(db) == SQLITE_OK && ok;
}

bool writeDatabase(const QString& path, const QByteArray& sql) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    const bool ok = opened && sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    return sqlite3_close(db) == SQLITE_OK && ok;
}

QMap<QString, QByteArray> snapshot(const QString& dir) {
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QByteArray digest;
        // A file that cannot be opened keeps an empty digest, so it is still listed.
        if (file.open(QIODevice::ReadOnly)) digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
        files.insert(QDir(dir).relativeFilePath(path), digest);
    }
    return files;
}

} // namespace kv::test
