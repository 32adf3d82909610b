#include "vault/site.h"

#include "platform/text.h"

#include <algorithm>

namespace kv {

namespace {

constexpr qsizetype kMaxTextBytes = 2048;
constexpr qsizetype kMaxHostBytes = 253;
constexpr qsizetype kMaxLabelBytes = 63;

bool isHex(QChar c) {
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// RFC 3986 pchar without the percent escape: unreserved, sub-delims, ":" and "@".
bool isPathCharacter(char16_t c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return QStringView(u"-._~!$&'()*+,;=:@").contains(QChar(c));
}

// Checks path, query and fragment of an already-ASCII URL tail against RFC 3986; QUrl's
// strict mode lets through brackets in the path and a second "#".
bool validTail(QStringView tail) {
    enum class Part { path, query, fragment } part = Part::path;
    for (qsizetype i = 0; i < tail.size(); ++i) {
        const char16_t c = tail[i].unicode();
        if (c == '%') {
            if (i + 2 >= tail.size() || !isHex(tail[i + 1]) || !isHex(tail[i + 2])) return false;
            i += 2;
            continue;
        }
        if (isPathCharacter(c) || c == '/') continue;
        if (c == '?') {
            if (part == Part::path) part = Part::query;
            continue;
        }
        if (c == '#' && part != Part::fragment) {
            part = Part::fragment;
            continue;
        }
        return false;
    }
    return true;
}

bool validLabel(QStringView label) {
    if (label.isEmpty() || label.size() > kMaxLabelBytes) return false;
    if (label.front() == u'-' || label.back() == u'-') return false;
    for (QChar ch : label) {
        const char16_t c = ch.unicode();
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
    }
    return true;
}

// Two or more valid labels, the last with a letter, within the length of a host name.
bool validHost(QStringView host) {
    if (host.size() > kMaxHostBytes) return false;
    qsizetype labels = 0;
    qsizetype start = 0;
    QStringView last;
    for (qsizetype i = 0; i <= host.size(); ++i) {
        if (i < host.size() && host[i] != u'.') continue;
        last = host.sliced(start, i - start);
        if (!validLabel(last)) return false;
        ++labels;
        start = i + 1;
    }
    return labels >= 2 && std::any_of(last.begin(), last.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

// A text of lower-case letters, digits, hyphens and dots only has nothing to trim, lower-case or
// read as a scheme, port, user or path: it is its own host when its labels are valid.
bool plainText(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar ch) {
        const char16_t c = ch.unicode();
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    });
}

} // namespace

std::optional<Site> Site::from(const QString& website) {
    if (!website.isEmpty() && plainText(website)) {
        if (!validHost(website)) return std::nullopt;
        return Site{website};
    }
    const QString trimmed = text::trimmed(website);
    if (trimmed.isEmpty() || text::utf8Length(trimmed) > kMaxTextBytes) return std::nullopt;
    for (QChar c : trimmed) {
        // Surrogates are beyond 0x7E as well, so one test covers every scalar.
        if (c.unicode() < 0x21 || c.unicode() > 0x7E || c == u'\\') return std::nullopt;
    }

    // ASCII only from here: comparing without case is lower-casing.
    const QStringView rest = trimmed.startsWith(u"https://", Qt::CaseInsensitive) ? QStringView(trimmed).mid(8)
                                                                                : QStringView(trimmed);
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != u'/' && rest[end] != u'?' && rest[end] != u'#') ++end;
    QStringView authority = rest.left(end);
    if (authority.isEmpty() || authority.contains(u'@') || authority.contains(u'%')) return std::nullopt;

    if (const qsizetype colon = authority.indexOf(u':'); colon >= 0) {
        if (authority.sliced(colon + 1) != u"443") return std::nullopt;
        authority = authority.first(colon);
    }
    const QString host = authority.toString().toLower();
    if (!validHost(host)) return std::nullopt;

    // The whole URL must be RFC 3986: scheme and authority are already checked above, so only
    // path, query and fragment remain. (QUrl is not used: its strict mode accepts "/[x]" and
    // "#b#c", and it may turn ACE labels into Unicode.)
    if (!validTail(rest.mid(end))) return std::nullopt;
    return Site{host};
}

bool Site::isHost(const QString& text) {
    if (text.isEmpty() || !plainText(text)) {
        const std::optional<Site> site = from(text);
        return site && site->host == text;
    }
    return validHost(text);
}

} // namespace kv
