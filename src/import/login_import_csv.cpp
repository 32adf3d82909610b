#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/login.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <array>

// Separators, quotes and line ends are ASCII and a surrogate unit never equals one of them, so
// walking UTF-16 units sees exactly what a walk over scalars sees.
namespace kv::LoginImport {

namespace {

// Header cells lose the Unicode space separators and tab only; line ends stay.
bool isHeaderBlank(char32_t c) { return c == u'\t' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR; }
QString trimHeaderCell(const QString& s) { return kv::text::trimmed(s, isHeaderBlank); }

// Cells without a recognisable header line are read in this fixed layout.
const QStringList& fixedHeader() {
    static const QStringList header = {"folder", "title", "login", "password", "url", "notes", "shared"};
    return header;
}

// Appends to a cell without letting its storage regrow in place: a regrown buffer releases the
// old one, which may hold part of a password, unwiped. The old one is overwritten first.
void appendToCell(QString& cell, QStringView part) {
    if (cell.size() + part.size() > cell.capacity()) {
        QString larger;
        larger.reserve(std::max<qsizetype>(2 * cell.capacity(), cell.size() + part.size()));
        larger.append(cell);
        crypto::wipe(cell);
        cell = std::move(larger);
    }
    cell.append(part);
}

void wipeCells(QList<QStringList>& table) {
    for (QStringList& row : table)
        for (QString& cell : row) crypto::wipe(cell);
    table.clear();
}

} // namespace

char32_t separator(const QString& text) {
    std::array<qsizetype, 3> count{}; // comma, semicolon, tab
    bool inQuotes = false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'"') inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == u'\r' || c == u'\n') {
            if (count[0] > 0 || count[1] > 0 || count[2] > 0) break;
        } else if (c == u',') {
            ++count[0];
        } else if (c == u';') {
            ++count[1];
        } else if (c == u'\t') {
            ++count[2];
        }
    }
    char32_t chosen = count[1] > count[0] ? U';' : U',';
    const qsizetype chosenCount = chosen == U';' ? count[1] : count[0];
    if (count[2] > chosenCount) chosen = U'\t';
    return chosen;
}

QList<QStringList> parse(const QString& text, char32_t separatorScalar) {
    QList<QStringList> result;
    if (separatorScalar > 0x7F) return result; // only comma, semicolon and tab are ever passed
    const char16_t sep = static_cast<char16_t>(separatorScalar);
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    qsizetype i = (n > 0 && d[0].unicode() == 0xFEFF) ? 1 : 0;

    QString cell;
    QStringList row;
    bool inQuotes = false;
    bool cellQuoted = false;
    const auto endCell = [&] {
        row.append(std::move(cell));
        cell = QString();
        cellQuoted = false;
    };
    const auto endRow = [&] {
        endCell();
        if (row.size() == 1 && row.front().isEmpty()) {
            row.clear();
            return;
        }
        result.append(std::move(row));
        row = QStringList();
    };

    while (i < n) {
        if (inQuotes) {
            qsizetype j = i;
            while (j < n && d[j].unicode() != u'"') ++j;
            appendToCell(cell, QStringView(d + i, j - i));
            if (j == n) {
                i = n;
                break;
            }
            if (j + 1 < n && d[j + 1].unicode() == u'"') {
                appendToCell(cell, u"\"");
                i = j + 2;
            } else {
                inQuotes = false;
                i = j + 1;
            }
            continue;
        }
        qsizetype j = i;
        while (j < n) {
            const char16_t c = d[j].unicode();
            if (c == sep || c == u'"' || c == u'\r' || c == u'\n') break;
            ++j;
        }
        if (j > i) appendToCell(cell, QStringView(d + i, j - i));
        if (j == n) {
            i = n;
            break;
        }
        const char16_t c = d[j].unicode();
        i = j + 1;
        if (c == u'"') {
            if (cell.isEmpty() && !cellQuoted) {
                inQuotes = true;
                cellQuoted = true;
            } else {
                appendToCell(cell, u"\"");
            }
        } else if (c == sep) {
            endCell();
        } else if (c == u'\n') {
            endRow();
        } else { // CR, possibly followed by LF
            endRow();
            if (i < n && d[i].unicode() == u'\n') ++i;
        }
    }

    if (inQuotes) {
        // A quote left open would swallow every later line into one cell, carrying other
        // logins' passwords into this one's field: the unfinished row is dropped instead.
        crypto::wipe(cell);
        for (QString& c : row) crypto::wipe(c);
    } else if (!cell.isEmpty() || !row.isEmpty()) {
        endRow();
    }
    return result;
}

QList<Row> rowsFromCsv(const QString& csv) {
    QList<Row> rows;
    QList<QStringList> table = parse(csv, separator(csv));
    if (table.isEmpty()) return rows;

    QStringList first;
    first.reserve(table.front().size());
    bool isHeader = false;
    for (const QString& cell : table.front()) {
        first.append(trimHeaderCell(cell).toLower());
        if (!isHeader && detail::isAnyAlias(first.back())) isHeader = true;
    }
    qsizetype dataStart = 1;
    QStringList names = first;
    if (!isHeader) {
        const auto& firstRow = table.front();
        if ((firstRow.size() == 5 || firstRow.size() == 7) && !firstRow[3].isEmpty()) {
            names = fixedHeader();
            dataStart = 0;
        }
    }

    const auto column = [&](QStringView key) -> qsizetype {
        for (const QString& alias : aliases(key))
            for (qsizetype at = 0; at < names.size(); ++at)
                if (kv::text::canonicallyEqual(alias, names[at])) return at;
        return -1;
    };
    const qsizetype password = column(u"password");
    if (password < 0) {
        wipeCells(table);
        return rows;
    }
    const qsizetype username = column(u"username");
    const qsizetype email = column(u"email");
    const qsizetype name = column(u"name");
    const qsizetype website = column(u"website");
    const qsizetype notes = column(u"notes");
    const qsizetype code = column(u"code");

    for (qsizetype r = dataStart; r < table.size(); ++r) {
        const QStringList& cells = table[r];
        const auto cellAt = [&](qsizetype at) { return at >= 0 && at < cells.size() ? cells[at] : QString(); };
        QString user = kv::text::trimmed(cellAt(username));
        if (user.isEmpty()) user = kv::text::trimmed(cellAt(email));
        if (auto row = detail::finishRow(cellAt(name), cellAt(website), user, cellAt(password), cellAt(notes),
                                         cellAt(code)))
            rows.append(std::move(*row));
    }
    wipeCells(table);
    return rows;
}

} // namespace kv::LoginImport
