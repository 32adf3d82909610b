#include "import/login_import.h"

#include "import/login_import_rules.h"
#include "platform/crypto.h"
#include "platform/text.h"

#include <QHash>

#include <algorithm>

namespace kv::LoginImport {

namespace {

// Prefixes here are ASCII, and no non-ASCII scalar lower-cases to one of their letters.
bool startsWithLowered(QStringView text, QStringView asciiPrefix) {
    if (text.size() < asciiPrefix.size()) return false;
    for (qsizetype i = 0; i < asciiPrefix.size(); ++i) {
        const char16_t c = text[i].unicode();
        const char16_t lowered = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
        if (lowered != asciiPrefix[i].unicode()) return false;
    }
    return true;
}

// A host name with at least two labels, optionally followed by a port, a path, a query or a
// fragment: "example.com", "www.example.com:8443/login".
bool looksLikeHost(QStringView text) {
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'/' && text[end] != u'?' && text[end] != u'#') ++end;
    QStringView host = text.first(end);
    if (const qsizetype colon = host.indexOf(u':'); colon >= 0) {
        const QStringView port = host.sliced(colon + 1);
        if (port.isEmpty() || !std::all_of(port.begin(), port.end(), [](QChar c) { return c.isDigit(); }))
            return false;
        host = host.first(colon);
    }
    if (host.isEmpty() || host.front() == u'.' || host.back() == u'.' || !host.contains(u'.')) return false;
    return std::all_of(host.begin(), host.end(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u'-' || c == u'.' || c == u'_'; });
}

// "scheme://" with a scheme of RFC 3986's characters, followed by something.
bool hasScheme(QStringView text) {
    const qsizetype mark = text.indexOf(u"://");
    if (mark <= 0 || mark + 3 >= text.size()) return false;
    for (qsizetype i = 0; i < mark; ++i) {
        const char16_t c = text[i].unicode();
        const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!(letter || (i > 0 && ((c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.')))) return false;
    }
    return true;
}

bool isAddress(QStringView text) {
    if (text.isEmpty()) return false;
    for (const QChar c : text)
        if (kv::text::isTrimSpace(c.unicode())) return false;
    return hasScheme(text) || looksLikeHost(text);
}

// Some managers export every address of a login in one cell, joined by "," or ", ". When every
// piece is an address, the first stands for the login; anything else (a comma in a query, a
// name) is left as it is.
QStringView firstOfSeveralAddresses(QStringView website) {
    if (!website.contains(u',')) return website;
    const QList<QStringView> parts = website.split(u',');
    for (const QStringView part : parts)
        if (!isAddress(kv::text::trimmed(part))) return website;
    return kv::text::trimmed(parts.front());
}

// Firefox keeps its own account's sync keys among the saved logins, under this address; its
// password export includes that record, which is not a login the owner saved.
bool isFirefoxAccountRecord(QStringView website) {
    constexpr QStringView address = u"chrome://firefoxaccounts";
    return website.size() == address.size() && startsWithLowered(website, address);
}

std::optional<QString> presentIfNonEmpty(QStringView s) {
    if (s.isEmpty()) return std::nullopt;
    return s.toString();
}

// tidy() without copying: the prefixes and trailing slashes are cut from a view.
QStringView tidied(QStringView text) {
    if (startsWithLowered(text, u"android://")) return QStringView();
    for (const QStringView prefix : {QStringView(u"https://"), QStringView(u"http://")})
        if (startsWithLowered(text, prefix)) text = text.sliced(prefix.size());
    while (!text.isEmpty() && text.back() == u'/') text.chop(1);
    return text;
}

} // namespace

const QList<Column>& columns() {
    static const QList<Column> table = {
        {QStringLiteral("website"),
         {"url", "website", "login_uri", "web site", "urls", "uri", "login url", "web address", "address",
          "hostname", "origin_url", "origin", "site", "domain", "link", "matchurl", "password url"}},
        {QStringLiteral("name"),
         {"title", "name", "account", "item name", "entry", "label", "service", "description", "password name"}},
        {QStringLiteral("username"),
         {"username", "login_username", "user name", "login", "user", "login name", "userid", "user id",
          "username_value", "account name", "id"}},
        {QStringLiteral("email"), {"email", "e-mail", "email address"}},
        {QStringLiteral("notes"), {"notes", "note", "comments", "comment", "extra", "remarks", "memo"}},
        {QStringLiteral("code"),
         {"otpauth", "totp", "login_totp", "otp", "otp secret", "otpsecret", "totp secret", "2fa", "two factor",
          "one-time password", "authenticator key", "tfa secret"}},
        {QStringLiteral("password"),
         {"password", "login_password", "pwd", "pass", "password_value", "passwd", "secret"}},
    };
    return table;
}

const QStringList& aliases(QStringView key) {
    static const QStringList none;
    for (const Column& column : columns())
        if (column.key == key) return column.aliases;
    return none;
}

QString tidy(const QString& text) {
    const QStringView kept = tidied(text);
    if (kept.size() == text.size()) return text;
    return kept.toString();
}

QList<Row> rows(const QString& file) {
    for (qsizetype i = 0; i < file.size(); ++i) {
        const QChar c = file[i];
        // Every scalar of the trim class and the byte-order mark is a single UTF-16 unit.
        if (c.unicode() == 0xFEFF || kv::text::isTrimSpace(c.unicode())) continue;
        if (c == u'[' || c == u'{') return rowsFromJson(file);
        break;
    }
    return rowsFromCsv(file);
}

FileRows readUtf8(QByteArray file) {
    FileRows result;
    if (kv::text::isValidUtf8(file)) {
        // The reader choice of rows(), on scalars read from the bytes: white space, line ends
        // and byte-order marks are skipped.
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.constData());
        qsizetype at = 0;
        while (at < file.size()) {
            const unsigned char lead = bytes[at];
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            char32_t c = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length; ++k) c = (c << 6) | (bytes[at + k] & 0x3F);
            if (c != 0xFEFF && !kv::text::isTrimSpace(c)) break;
            at += length;
        }
        const QByteArrayView view(file);
        if (at < file.size() && (bytes[at] == '[' || bytes[at] == '{'))
            result = detail::rowsFromJsonBytes(view.sliced(at));
        else
            result = detail::rowsFromCsvBytes(view);
    }
    kv::crypto::wipe(file); // the file's one copy, once
    return result;
}

QList<Row> rowsFromUtf8(QByteArray file) { return readUtf8(std::move(file)).rows; }

namespace detail {

bool isAliasOf(QStringView key, const QString& lowered) {
    for (const QString& alias : aliases(key))
        if (kv::text::canonicallyEqual(alias, lowered)) return true;
    return false;
}

namespace {

const QHash<QByteArray, AliasPlace>& aliasPlaces() {
    static const QHash<QByteArray, AliasPlace> places = [] {
        QHash<QByteArray, AliasPlace> table;
        for (qsizetype k = 0; k < columns().size(); ++k) {
            const QStringList& list = columns().at(k).aliases;
            for (qsizetype r = 0; r < list.size(); ++r)
                table.insert(list.at(r).toLatin1(), AliasPlace{static_cast<int>(k), static_cast<int>(r)});
        }
        return table;
    }();
    return places;
}

// Every alias is lower-case ASCII of fewer than 32 characters.
constexpr qsizetype kLongestAlias = 32;

// An ASCII key lower-cases letter by letter.
template <typename Text>
AliasPlace asciiAliasPlace(Text ascii) {
    if (ascii.size() > kLongestAlias) return {};
    char lowered[kLongestAlias];
    for (qsizetype i = 0; i < ascii.size(); ++i) {
        const char16_t c = ascii[i].unicode();
        lowered[i] = static_cast<char>((c >= 'A' && c <= 'Z') ? c + 32 : c);
    }
    return aliasPlaces().value(QByteArray::fromRawData(lowered, ascii.size()), AliasPlace{});
}

bool isAscii(QStringView s) {
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

AliasPlace aliasPlace(QStringView key) {
    if (isAscii(key)) return asciiAliasPlace(key);
    // Lower-casing removes no code point and composing never makes ASCII, so a key of more than
    // twice the longest alias in units names none. A few non-ASCII letters lower-case to ASCII
    // ones (the Kelvin sign to k); an alias is its own normal form, so the key matches one when
    // its lower-cased normal form is that alias.
    if (key.size() > 2 * kLongestAlias) return {};
    const QString folded = key.toString().toLower().normalized(QString::NormalizationForm_C);
    return isAscii(folded) ? asciiAliasPlace(QStringView(folded)) : AliasPlace{};
}

AliasPlace aliasPlace(QLatin1StringView asciiKey) { return asciiAliasPlace(asciiKey); }

int aliasField(QStringView key) { return aliasPlace(key).field; }

bool isAnyAlias(const QString& lowered) {
    for (const Column& column : columns())
        for (const QString& alias : column.aliases)
            if (kv::text::canonicallyEqual(alias, lowered)) return true;
    return false;
}

namespace {

// A text's share of the heap: its block (a 16-byte header, the units and a terminating one), as
// the allocator rounds it.
qsizetype heldBy(const QString& text) {
    if (text.isNull()) return 0;
    return std::max<qsizetype>(32, (16 + 2 * (text.capacity() + 1) + 8 + 15) / 16 * 16);
}
qsizetype heldBy(const std::optional<QString>& text) { return text ? heldBy(*text) : 0; }

} // namespace

// Eight times the file, and room for the rows of any small file: a row takes 168 bytes besides
// its texts, so only files of tens of thousands of near-empty rows come near it, while an export
// as applications write it takes a small part.
RowBudget::RowBudget(qsizetype fileBytes) : m_allowed(8 * fileBytes + (qsizetype(16) << 20)) {}

qsizetype RowBudget::affordable(const QList<Row>& rows) const {
    // At the texts' size per row so far, so that the room made is still in budget once filled.
    const qsizetype perRow = qsizetype(sizeof(Row)) + (rows.isEmpty() ? 0 : m_texts / rows.size());
    return m_allowed / perRow;
}

bool RowBudget::append(QList<Row>& rows, Row&& row) {
    m_texts += heldBy(row.name) + heldBy(row.website) + heldBy(row.username) + heldBy(row.password) +
               heldBy(row.notes) + heldBy(row.oneTimeCode);
    if (rows.size() == rows.capacity()) {
        const qsizetype room = std::min(std::max<qsizetype>(16, 2 * rows.capacity()), affordable(rows));
        if (room <= rows.size()) return false;
        rows.reserve(room);
    }
    if (m_texts + rows.capacity() * qsizetype(sizeof(Row)) > m_allowed) return false;
    rows.append(std::move(row));
    return true;
}

void RowBudget::reserve(QList<Row>& rows, qsizetype expected) const {
    rows.reserve(std::min(expected, affordable(rows)));
}

std::optional<Row> finishRow(QStringView name, QStringView website, QStringView username, QStringView password,
                             QStringView notes, QStringView code) {
    if (password.isEmpty()) return std::nullopt;
    const QStringView address = kv::text::trimmed(website);
    if (isFirefoxAccountRecord(address)) return std::nullopt;
    const QStringView site = tidied(firstOfSeveralAddresses(address));
    QStringView shownName = kv::text::trimmed(name);
    if (shownName.isEmpty() || kv::text::canonicallyEqual(shownName, site) ||
        kv::text::canonicallyEqual(tidied(shownName), site))
        shownName = QStringView();
    if (shownName.isEmpty() && site.isEmpty()) return std::nullopt;
    return Row(presentIfNonEmpty(shownName), site.toString(), kv::text::trimmed(username).toString(), password.toString(),
               presentIfNonEmpty(kv::text::trimmed(notes)), presentIfNonEmpty(kv::text::trimmed(code)));
}

} // namespace detail

} // namespace kv::LoginImport
