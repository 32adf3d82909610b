#pragma once

#include "import/login_import.h"

// Shared by the file readers only.
namespace kv::LoginImport::detail {

// The readers on a file's own bytes, already checked to be UTF-8: JSON from its first bracket
// on, CSV whole.
QList<Row> rowsFromJsonBytes(QByteArrayView json);
QList<Row> rowsFromCsvBytes(QByteArrayView csv);

// Lower-cased column name or object key matches one of key's aliases (as a whole).
bool isAliasOf(QStringView key, const QString& lowered);
// Matches any alias of any key.
bool isAnyAlias(const QString& lowered);

// The field an object key names: the position in columns() of the key whose alias the key,
// lower-cased, is (as isAliasOf decides), or -1. Keys of ASCII only are looked up directly.
int aliasField(QStringView key);

// The common row rules applied to raw values; the caller has already chosen between the user
// name and the e-mail address. Absent when the record does not make a row. The values are
// read where they are: only the row's own texts are made.
std::optional<Row> finishRow(QStringView name, QStringView website, QStringView username, QStringView password,
                             QStringView notes, QStringView code);
inline std::optional<Row> finishRow(const QString& name, const QString& website, const QString& username,
                                    const QString& password, const QString& notes, const QString& code) {
    return finishRow(QStringView(name), QStringView(website), QStringView(username), QStringView(password),
                     QStringView(notes), QStringView(code));
}

} // namespace kv::LoginImport::detail
