#pragma once

#include "import/login_import.h"

// Shared by the file readers only.
namespace kv::LoginImport::detail {

// Lower-cased column name or object key matches one of key's aliases (as a whole).
bool isAliasOf(QStringView key, const QString& lowered);
// Matches any alias of any key.
bool isAnyAlias(const QString& lowered);

// The common row rules applied to raw values; the caller has already chosen between the user
// name and the e-mail address. Absent when the record does not make a row.
std::optional<Row> finishRow(const QString& name, const QString& website, const QString& username,
                             const QString& password, const QString& notes, const QString& code);

} // namespace kv::LoginImport::detail
