#pragma once

// Row, which the vault takes too, lives in the vault layer.
#include "vault/import_row.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstddef>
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

// Why a file's rows were not read. Any file up to the import size limit is read or refused in
// about the time a pass over it takes and a few times its size in memory.
enum class Refusal {
    // Containers nested more than maxDepth deep.
    tooDeep,
    // Rows that would hold more memory than a file of its size may: millions of tiny logins.
    tooManyRows,
};
inline constexpr std::size_t maxDepth = 512;

// The rows of a file, or the reason none were read (and the rows are empty).
struct FileRows {
    QList<Row> rows;
    std::optional<Refusal> refused;
};

// The file-import entry point: JSON when the text starts like JSON, CSV otherwise.
QList<Row> rows(const QString& file);
// The same for the bytes of a file as read: anything that is not UTF-8 gives no rows. Both
// readers read the bytes themselves (no decoded copy of the whole file is made), and the bytes
// are wiped once the rows are made (when this holds the only reference to them: move them in).
FileRows readUtf8(QByteArray file);
// The rows alone: a refused file gives none.
QList<Row> rowsFromUtf8(QByteArray file);

// CSV: separator detection, parsing into cells, header mapping.
QList<Row> rowsFromCsv(const QString& csv);
char32_t separator(const QString& text);
QList<QStringList> parse(const QString& text, char32_t separator = U',');

// JSON: a list of login objects or an object whose "items" member is such a list.
QList<Row> rowsFromJson(const QString& json);

} // namespace kv::LoginImport
