#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/login.h"

#include <unicode/uchar.h>

#include <openssl/crypto.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Separators, quotes and line ends are ASCII and a surrogate unit never equals one of them, so
// walking UTF-16 units sees exactly what a walk over scalars sees.
namespace kv::LoginImport {

namespace {

// Header cells lose the Unicode space separators and tab only; line ends stay.
bool isHeaderBlank(char32_t c) { return c == u'\t' || u_charType(static_cast<UChar32>(c)) == U_SPACE_SEPARATOR; }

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

// Cells without a recognisable header line are read in this fixed layout.
const QStringList& fixedHeader() {
    static const QStringList header = {"folder", "title", "login", "password", "url", "notes", "shared"};
    return header;
}

} // namespace

namespace {

// Separator detection over code units (UTF-16 units or UTF-8 bytes): everything it looks at is
// ASCII, which neither form uses inside another character.
template <typename Char>
char32_t separatorOf(const Char* d, qsizetype n) {
    std::array<qsizetype, 3> count{}; // comma, semicolon, tab
    bool inQuotes = false;
    for (qsizetype i = 0; i < n; ++i) {
        const Char c = d[i];
        if (c == Char('"')) inQuotes = !inQuotes;
        if (inQuotes) continue;
        if (c == Char('\r') || c == Char('\n')) {
            if (count[0] > 0 || count[1] > 0 || count[2] > 0) break;
        } else if (c == Char(',')) {
            ++count[0];
        } else if (c == Char(';')) {
            ++count[1];
        } else if (c == Char('\t')) {
            ++count[2];
        }
    }
    char32_t chosen = count[1] > count[0] ? U';' : U',';
    const qsizetype chosenCount = chosen == U';' ? count[1] : count[0];
    if (count[2] > chosenCount) chosen = U'\t';
    return chosen;
}

} // namespace

char32_t separator(const QString& text) {
    return separatorOf(reinterpret_cast<const char16_t*>(text.constData()), text.size());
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

namespace {

// Storage for text that holds secrets: it is overwritten before it is let go, also when it grows.
template <typename Char>
class WipedBuffer {
public:
    WipedBuffer() = default;
    ~WipedBuffer() { release(); }
    WipedBuffer(const WipedBuffer&) = delete;
    WipedBuffer& operator=(const WipedBuffer&) = delete;

    Char* data() { return m_data.get(); }
    const Char* data() const { return m_data.get(); }
    qsizetype size() const { return m_size; }
    // Room for `more` units after the used ones; may move the contents.
    Char* grow(qsizetype more) {
        if (m_size + more > m_capacity) {
            const qsizetype capacity = std::max<qsizetype>({64, 2 * m_capacity, m_size + more});
            std::unique_ptr<Char[]> larger(new Char[static_cast<std::size_t>(capacity)]);
            const qsizetype used = m_size;
            if (used > 0) std::memcpy(larger.get(), m_data.get(), static_cast<std::size_t>(used) * sizeof(Char));
            release();
            m_data = std::move(larger);
            m_capacity = capacity;
            m_size = used;
        }
        Char* at = m_data.get() + m_size;
        m_size += more;
        return at;
    }
    void shrinkTo(qsizetype size) { m_size = size; }
    // Overwrites the units from `size` on and lets them go.
    void truncate(qsizetype size) {
        if (size < m_size) OPENSSL_cleanse(m_data.get() + size, static_cast<std::size_t>(m_size - size) * sizeof(Char));
        m_size = std::min(m_size, size);
    }
    // Overwrites what was used and keeps the room.
    void clear() {
        if (m_size > 0) OPENSSL_cleanse(m_data.get(), static_cast<std::size_t>(m_size) * sizeof(Char));
        m_size = 0;
    }

private:
    void release() {
        if (m_data) OPENSSL_cleanse(m_data.get(), static_cast<std::size_t>(m_capacity) * sizeof(Char));
        m_data.reset();
        m_capacity = 0;
        m_size = 0;
    }
    std::unique_ptr<Char[]> m_data;
    qsizetype m_capacity = 0;
    qsizetype m_size = 0;
};

// UTF-8 that has been checked, written as UTF-16; returns the end of what was written.
char16_t* decodeUtf8(const char* in, qsizetype n, char16_t* out) {
    const auto* p = reinterpret_cast<const unsigned char*>(in);
    const auto* const end = p + n;
    while (p < end) {
        const unsigned char c = *p;
        if (c < 0x80) {
            *out++ = c;
            ++p;
        } else if (c < 0xE0) {
            *out++ = static_cast<char16_t>(((c & 0x1F) << 6) | (p[1] & 0x3F));
            p += 2;
        } else if (c < 0xF0) {
            *out++ = static_cast<char16_t>(((c & 0x0F) << 12) | ((p[1] & 0x3F) << 6) | (p[2] & 0x3F));
            p += 3;
        } else {
            const char32_t u = (char32_t(c & 0x07) << 18) | (char32_t(p[1] & 0x3F) << 12) | (char32_t(p[2] & 0x3F) << 6) |
                               (p[3] & 0x3F);
            *out++ = QChar::highSurrogate(u);
            *out++ = QChar::lowSurrogate(u);
            p += 4;
        }
    }
    return out;
}

// The walk of parse(), step for step, one row at a time, over UTF-16 units or over checked
// UTF-8 bytes (separators, quotes and line ends are ASCII, which neither form uses inside
// another character, so both walks see what a walk over scalars sees). Only the cells of the
// columns asked for are kept, so that a row of millions of cells costs no more than one of a few.
// A kept cell is read where it stands in the text; only a cell that is not one run of it (a quoted
// cell with a doubled quote, a quoted part followed by plain text) is copied, into storage of the
// row that is overwritten when the next row starts. Nothing of the whole text is copied.
template <typename Char>
class CsvRows {
public:
    CsvRows(const Char* d, qsizetype n, Char separator) : m_d(d), m_n(n), m_sep(separator) {
        if constexpr (sizeof(Char) == 1) {
            if (n >= 3 && d[0] == Char(0xEF) && d[1] == Char(0xBB) && d[2] == Char(0xBF)) m_i = 3;
        } else {
            if (n > 0 && d[0] == Char(0xFEFF)) m_i = 1;
        }
    }

    // The columns whose cells the next rows keep, ascending; the others are only counted.
    void keep(std::vector<qsizetype> columns) { m_keep = std::move(columns); }

    // Reads the next row that is not blank; false at the end of the text. A row whose quote is
    // never closed would swallow every later line into one cell, carrying other logins'
    // passwords into its field: it is dropped. `visit(column, units, size)` sees every cell of
    // every row read, kept or not, as it ends; the units are valid during the call only.
    template <typename Visit>
    bool next(Visit&& visit);
    bool next() { return next(nullptr); }

    qsizetype cellCount() const { return m_count; }
    // Where the walk stands in the text.
    qsizetype position() const { return m_i; }
    // The kept cell's code units, and its size (0 for a cell that is not kept or not there).
    const Char* cellData(qsizetype column) const {
        const Kept* k = kept(column);
        return !k ? nullptr : k->cell.owned ? m_owned.data() + k->cell.start : m_d + k->cell.start;
    }
    qsizetype cellSize(qsizetype column) const {
        const Kept* k = kept(column);
        return k ? k->cell.length : 0;
    }

private:
    struct Cell {
        qsizetype start = 0;
        qsizetype length = 0;
        bool owned = false; // in m_owned rather than in the text
    };
    struct Kept {
        qsizetype column;
        Cell cell;
    };
    const Kept* kept(qsizetype column) const {
        for (const Kept& k : m_cells)
            if (k.column == column) return &k;
        return nullptr;
    }
    void append(qsizetype from, qsizetype to);
    bool cellIsEmpty() const { return !m_cell.owned && m_cell.length == 0; }
    template <typename Visit>
    void endCell(Visit& visit) {
        if constexpr (!std::is_null_pointer_v<std::decay_t<Visit>>) {
            const Char* units = m_cell.owned ? m_owned.data() + m_cell.start : m_d + m_cell.start;
            visit(m_count, units, m_cell.length);
        }
        if (m_count == 0) m_firstIsEmpty = cellIsEmpty();
        if (m_keeping) {
            m_cells.push_back(Kept{m_count, m_cell});
        } else if (m_cell.owned) {
            m_owned.truncate(m_cell.start); // a copy made for the visit only
        }
        ++m_count;
        m_keeping = m_wanted < m_keep.size() && m_keep[m_wanted] == m_count;
        if (m_keeping) ++m_wanted;
        m_cell = Cell();
        m_cellQuoted = false;
    }
    void startRow() {
        m_cells.clear();
        m_owned.clear();
        m_cell = Cell();
        m_cellQuoted = false;
        m_count = 0;
        m_wanted = 0;
        m_keeping = !m_keep.empty() && m_keep.front() == 0;
        if (m_keeping) m_wanted = 1;
    }

    const Char* m_d;
    qsizetype m_n;
    Char m_sep;
    qsizetype m_i = 0;
    std::vector<qsizetype> m_keep;
    std::vector<Kept> m_cells;
    qsizetype m_count = 0;       // cells ended in this row
    std::size_t m_wanted = 0;    // the first of m_keep not reached yet
    bool m_keeping = false;      // the current cell is kept
    bool m_copying = false;      // the current cell's text is needed (kept, or visited)
    bool m_firstIsEmpty = false; // the row's first cell
    Cell m_cell;
    bool m_cellQuoted = false;
    WipedBuffer<Char> m_owned;
};

template <typename Char>
void CsvRows<Char>::append(qsizetype from, qsizetype to) {
    if (from == to) return;
    if (!m_cell.owned) {
        if (m_cell.length == 0) {
            m_cell.start = from;
            m_cell.length = to - from;
            return;
        }
        if (m_cell.start + m_cell.length == from) {
            m_cell.length += to - from;
            return;
        }
        if (!m_copying) {
            // Only whether the cell is empty matters; no text of it is read.
            m_cell.length += to - from;
            return;
        }
        // Not one run any more: the cell is copied out.
        Char* at = m_owned.grow(m_cell.length);
        std::memcpy(at, m_d + m_cell.start, static_cast<std::size_t>(m_cell.length) * sizeof(Char));
        m_cell.start = at - m_owned.data();
        m_cell.owned = true;
    }
    // The cell is the last thing in m_owned, so it grows at the end.
    Char* at = m_owned.grow(to - from);
    std::memcpy(at, m_d + from, static_cast<std::size_t>(to - from) * sizeof(Char));
    m_cell.length += to - from;
}

template <typename Char>
template <typename Visit>
bool CsvRows<Char>::next(Visit&& visit) {
    constexpr bool visiting = !std::is_null_pointer_v<std::decay_t<Visit>>;
    startRow();
    m_copying = visiting || m_keeping;
    const Char* d = m_d;
    const qsizetype n = m_n;
    bool inQuotes = false;
    const auto endCellHere = [&] {
        endCell(visit);
        m_copying = visiting || m_keeping;
    };
    // Ends the row; false when it was blank (one empty cell) and the walk goes on.
    const auto endRow = [&] {
        endCellHere();
        if (m_count == 1 && m_firstIsEmpty) {
            startRow();
            m_copying = visiting || m_keeping;
            return false;
        }
        return true;
    };
    while (m_i < n) {
        if (inQuotes) {
            const Char* quote = std::char_traits<Char>::find(d + m_i, static_cast<std::size_t>(n - m_i), Char('"'));
            const qsizetype j = quote ? quote - d : n;
            append(m_i, j);
            if (j == n) {
                m_i = n;
                break;
            }
            if (j + 1 < n && d[j + 1] == Char('"')) {
                append(j + 1, j + 2); // the second quote of the pair stands for both
                m_i = j + 2;
            } else {
                inQuotes = false;
                m_i = j + 1;
            }
            continue;
        }
        qsizetype j = m_i;
        while (j < n) {
            const Char c = d[j];
            if (c == m_sep || c == Char('"') || c == Char('\r') || c == Char('\n')) break;
            ++j;
        }
        append(m_i, j);
        if (j == n) {
            m_i = n;
            break;
        }
        const Char c = d[j];
        m_i = j + 1;
        if (c == Char('"')) {
            if (cellIsEmpty() && !m_cellQuoted) {
                inQuotes = true;
                m_cellQuoted = true;
            } else {
                append(j, j + 1);
            }
        } else if (c == m_sep) {
            endCellHere();
        } else {
            if (c == Char('\r') && m_i < n && d[m_i] == Char('\n')) ++m_i;
            if (endRow()) return true;
        }
    }
    if (inQuotes) {
        startRow();
        return false;
    }
    if (!cellIsEmpty() || m_count > 0) return endRow();
    return false;
}

// Texts of the row's cells as UTF-16: the cells themselves, or copies decoded from UTF-8 into a
// buffer of the row that is overwritten when the next row is read.
template <typename Char>
class CellTexts {
public:
    explicit CellTexts(const CsvRows<Char>& rows) : m_rows(rows) {}
    void clear() {
        if constexpr (sizeof(Char) == 1) m_decoded.clear();
    }
    // The columns' texts, all at once (so that no later one moves an earlier one).
    template <std::size_t N>
    std::array<QStringView, N> of(const std::array<qsizetype, N>& columns) {
        std::array<QStringView, N> texts;
        if constexpr (sizeof(Char) == 1) {
            qsizetype units = 0;
            for (const qsizetype k : columns) units += m_rows.cellSize(k);
            m_decoded.clear();
            char16_t* start = m_decoded.grow(units);
            char16_t* out = start;
            for (std::size_t i = 0; i < N; ++i) {
                const qsizetype size = m_rows.cellSize(columns[i]);
                char16_t* end = size > 0 ? decodeUtf8(m_rows.cellData(columns[i]), size, out) : out;
                texts[i] = QStringView(out, end - out);
                out = end;
            }
            m_decoded.shrinkTo(out - start);
        } else {
            for (std::size_t i = 0; i < N; ++i) {
                const qsizetype size = m_rows.cellSize(columns[i]);
                texts[i] = size > 0 ? QStringView(m_rows.cellData(columns[i]), size) : QStringView();
            }
        }
        return texts;
    }

private:
    const CsvRows<Char>& m_rows;
    WipedBuffer<char16_t> m_decoded;
};

// For each alias of the table, the leftmost column whose name, trimmed and lower-cased, is that
// alias; a column's position for a field key is then that of its first alias in priority order
// that some column has (the alias order decides, not the column order).
class HeaderColumns {
public:
    HeaderColumns() {
        for (const Column& c : columns()) m_leftmost.emplace_back(c.aliases.size(), -1);
    }
    void name(qsizetype column, QStringView cell) {
        const detail::AliasPlace place = detail::aliasPlace(trimHeader(cell));
        if (place.field < 0) return;
        qsizetype& at = m_leftmost[static_cast<std::size_t>(place.field)][static_cast<std::size_t>(place.rank)];
        if (at < 0) at = column;
        m_anyAlias = true;
    }
    // Forgets the names seen, for a row read anew.
    void reset() {
        for (std::vector<qsizetype>& ranks : m_leftmost) std::fill(ranks.begin(), ranks.end(), -1);
        m_anyAlias = false;
    }
    bool anyAlias() const { return m_anyAlias; }
    qsizetype column(QStringView key) const {
        const QList<Column>& all = columns();
        for (qsizetype k = 0; k < all.size(); ++k) {
            if (all.at(k).key != key) continue;
            for (const qsizetype at : m_leftmost[static_cast<std::size_t>(k)])
                if (at >= 0) return at;
        }
        return -1;
    }

private:
    static QStringView trimHeader(QStringView s) {
        while (!s.isEmpty() && isHeaderBlank(s.front().unicode())) s = s.sliced(1);
        while (!s.isEmpty() && isHeaderBlank(s.back().unicode())) s.chop(1);
        return s;
    }
    std::vector<std::vector<qsizetype>> m_leftmost;
    bool m_anyAlias = false;
};

template <typename Char>
FileRows readCsv(const Char* d, qsizetype n) {
    FileRows result;
    QList<Row>& rows = result.rows;
    detail::RowBudget budget(n * qsizetype(sizeof(Char)));
    const char32_t sep = separatorOf(d, n);
    CsvRows<Char> table(d, n, static_cast<Char>(sep));
    // The first row: each cell's name is looked up as it ends (a copy decoded from UTF-8 is
    // overwritten at once, as the row may be data); the first seven cells are kept for the
    // fixed layout.
    HeaderColumns header;
    WipedBuffer<char16_t> decoded;
    table.keep({0, 1, 2, 3, 4, 5, 6});
    const bool any = table.next([&](qsizetype column, const Char* units, qsizetype size) {
        if (column == 0) header.reset(); // a blank line before: its cell named nothing, but start clean
        if (size == 0) return;             // an empty cell names nothing
        if constexpr (sizeof(Char) == 1) {
            decoded.clear();
            char16_t* start = decoded.grow(size);
            char16_t* end = size > 0 ? decodeUtf8(units, size, start) : start;
            header.name(column, QStringView(start, end - start));
            decoded.clear();
        } else {
            header.name(column, QStringView(units, size));
        }
    });
    if (!any) return result;
    CellTexts<Char> cells(table);

    bool firstIsData = false;
    if (!header.anyAlias() && (table.cellCount() == 5 || table.cellCount() == 7) && table.cellSize(3) > 0) {
        header.reset();
        for (qsizetype k = 0; k < fixedHeader().size(); ++k) header.name(k, fixedHeader().at(k));
        firstIsData = true;
    }
    const std::array<qsizetype, 7> columns = {header.column(u"password"), header.column(u"username"),
                                              header.column(u"email"),    header.column(u"name"),
                                              header.column(u"website"),  header.column(u"notes"),
                                              header.column(u"code")};
    if (columns[0] < 0) return result;

    bool refused = false;
    const auto read = [&] {
        const auto [password, username, email, name, website, notes, code] = cells.of(columns);
        QStringView user = kv::text::trimmed(username);
        if (user.isEmpty()) user = kv::text::trimmed(email);
        if (auto row = detail::finishRow(name, website, user, password, notes, code))
            refused = !budget.append(rows, std::move(*row));
        cells.clear();
    };
    if (firstIsData) read();
    std::vector<qsizetype> wanted;
    for (const qsizetype k : columns)
        if (k >= 0) wanted.push_back(k);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    table.keep(std::move(wanted));
    // Growing the list moves every row read so far: once a few hundred rows show how long a
    // row is, room is made for the rest of the file at that length.
    const qsizetype start = table.position();
    qsizetype lines = 0;
    while (!refused && table.next()) {
        read();
        if (++lines == 256 && table.position() > start) {
            const double bytesPerLine = double(table.position() - start) / double(lines);
            budget.reserve(rows, rows.size() + qsizetype(double(n - table.position()) / bytesPerLine * 1.05) + 16);
        }
    }
    if (refused) {
        rows.clear(); // each row wipes itself
        result.refused = Refusal::tooManyRows;
    }
    return result;
}

} // namespace

QList<Row> rowsFromCsv(const QString& csv) {
    return readCsv(reinterpret_cast<const char16_t*>(csv.constData()), csv.size()).rows;
}

namespace detail {
FileRows rowsFromCsvBytes(QByteArrayView csv) { return readCsv(csv.data(), csv.size()); }
} // namespace detail

} // namespace kv::LoginImport
