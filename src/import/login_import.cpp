#include "import/login_import.h"

#include "import/login_import_rules.h"
#include "platform/text.h"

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
QString firstOfSeveralAddresses(const QString& website) {
    if (!website.contains(u',')) return website;
    const QStringList parts = website.split(u',');
    for (const QString& part : parts)
        if (!isAddress(kv::text::trimmed(part))) return website;
    return kv::text::trimmed(parts.front());
}

// Firefox keeps its own account's sync keys among the saved logins, under this address; its
// password export includes that record, which is not a login the owner saved.
bool isFirefoxAccountRecord(const QString& website) {
    constexpr QStringView address = u"chrome://firefoxaccounts";
    return website.size() == address.size() && startsWithLowered(website, address);
}

std::optional<QString> presentIfNonEmpty(QString s) {
    if (s.isEmpty()) return std::nullopt;
    return s;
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
    if (startsWithLowered(text, u"android://")) return QString();
    QString current = text;
    for (const QStringView prefix : {QStringView(u"https://"), QStringView(u"http://")}) {
        if (startsWithLowered(current, prefix)) current.remove(0, prefix.size());
    }
    qsizetype end = current.size();
    while (end > 0 && current[end - 1] == u'/') --end;
    current.truncate(end);
    return current;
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

namespace detail {

bool isAliasOf(QStringView key, const QString& lowered) {
    for (const QString& alias : aliases(key))
        if (kv::text::canonicallyEqual(alias, lowered)) return true;
    return false;
}

bool isAnyAlias(const QString& lowered) {
    for (const Column& column : columns())
        for (const QString& alias : column.aliases)
            if (kv::text::canonicallyEqual(alias, lowered)) return true;
    return false;
}

std::optional<Row> finishRow(const QString& name, const QString& website, const QString& username,
                             const QString& password, const QString& notes, const QString& code) {
    if (password.isEmpty()) return std::nullopt;
    const QString address = kv::text::trimmed(website);
    if (isFirefoxAccountRecord(address)) return std::nullopt;
    const QString site = tidy(firstOfSeveralAddresses(address));
    QString shownName = kv::text::trimmed(name);
    if (shownName.isEmpty() || kv::text::canonicallyEqual(shownName, site) ||
        kv::text::canonicallyEqual(tidy(shownName), site))
        shownName.clear();
    if (shownName.isEmpty() && site.isEmpty()) return std::nullopt;
    return Row(presentIfNonEmpty(shownName), site, kv::text::trimmed(username), password,
               presentIfNonEmpty(kv::text::trimmed(notes)), presentIfNonEmpty(kv::text::trimmed(code)));
}

} // namespace detail

} // namespace kv::LoginImport
