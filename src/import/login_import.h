#pragma once

// Row, which the vault takes too, lives in the vault layer.
#include "vault/import_row.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kv::LoginImport {

// One key of the alias table with its aliases in priority order (all lower case).
struct Column {
    QString key;
    QStringList aliases;
};

// The seven field keys with their 66 aliases; built once, read-only afterwards.
const QList<Column>& columns();
// The aliases of one key in priority order; empty for an unknown key.
const QStringList& aliases(QStringView key);

// Drops an "android://" origin entirely, the "https://" and "http://" prefixes and trailing slashes.
QString tidy(const QString& text);

// The file-import entry point: JSON when the text starts like JSON, CSV otherwise.
QList<Row> rows(const QString& file);

// CSV: separator detection, parsing into cells, header mapping.
QList<Row> rowsFromCsv(const QString& csv);
char32_t separator(const QString& text);
QList<QStringList> parse(const QString& text, char32_t separator = U',');

// JSON: a list of login objects or an object whose "items" member is such a list.
QList<Row> rowsFromJson(const QString& json);

} // namespace kv::LoginImport
