#pragma once

#include "import/login_import.h"

#include <QByteArrayView>
#include <QLatin1StringView>

// Shared by the file readers only.
namespace kv::LoginImport::detail {

// The readers on a file's own bytes, already checked to be UTF-8: JSON from its first bracket
// on, CSV whole.
FileRows rowsFromJsonBytes(QByteArrayView json);
FileRows rowsFromCsvBytes(QByteArrayView csv);

// What the rows read from one file may hold in memory: a few times the file's size. The readers
// grow their list of rows through it, so that neither the rows nor the list's room pass it; a
// reader that cannot add a row refuses the file.
class RowBudget {
public:
    explicit RowBudget(qsizetype fileBytes);
    // Appends the row, making room when the list is full; false, and the row left out, when the
    // rows with their texts and the list's room would pass the budget.
    bool append(QList<Row>& rows, Row&& row);
    // Reserves room for `expected` rows in all, or for as many as the budget leaves room for.
    void reserve(QList<Row>& rows, qsizetype expected) const;

private:
    qsizetype affordable(const QList<Row>& rows) const;
    qsizetype m_allowed;
    qsizetype m_texts = 0;
};

// Lower-cased column name or object key matches one of key's aliases (as a whole).
bool isAliasOf(QStringView key, const QString& lowered);
// Matches any alias of any key.
bool isAnyAlias(const QString& lowered);

// The alias a column name or object key names, lower-cased (as isAliasOf decides): the position
// in columns() of its field and its own position in that field's priority order; -1 for both when
// it names none. Told without comparing the key with every alias.
struct AliasPlace {
    int field = -1;
    int rank = -1;
};
AliasPlace aliasPlace(QStringView key);
// The same for a key of ASCII only, read where it stands.
AliasPlace aliasPlace(QLatin1StringView asciiKey);
// The field alone.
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
