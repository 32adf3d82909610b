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

} // namespace

std::optional<Site> Site::from(const QString& website) {
    const QString trimmed = text::trimmed(website);
    if (trimmed.isEmpty() || text::utf8Length(trimmed) > kMaxTextBytes) return std::nullopt;
    for (QChar c : trimmed) {
        // Surrogates are beyond 0x7E as well, so one test covers every scalar.
        if (c.unicode() < 0x21 || c.unicode() > 0x7E || c == u'\\') return std::nullopt;
    }

    const QString full = trimmed.toLower().startsWith(u"https://") ? trimmed : QStringLiteral("https://") + trimmed;
    const QStringView rest = QStringView(full).mid(8);
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != u'/' && rest[end] != u'?' && rest[end] != u'#') ++end;
    const QStringView authority = rest.left(end);
    if (authority.isEmpty() || authority.contains(u'@') || authority.contains(u'%')) return std::nullopt;

    const QList<QStringView> pieces = authority.split(u':');
    if (pieces.size() > 2) return std::nullopt;
    if (pieces.size() == 2 && pieces[1] != u"443") return std::nullopt;
    const QString host = pieces[0].toString().toLower();

    const QList<QStringView> labels = QStringView(host).split(u'.');
    if (labels.size() < 2 || host.size() > kMaxHostBytes) return std::nullopt;
    for (QStringView label : labels)
        if (!validLabel(label)) return std::nullopt;
    const QStringView last = labels.back();
    if (std::none_of(last.begin(), last.end(), [](QChar c) { return c >= u'a' && c <= u'z'; })) return std::nullopt;

    // The whole URL must be RFC 3986: scheme and authority are already checked above, so only
    // path, query and fragment remain. (QUrl is not used: its strict mode accepts "/[x]" and
    // "#b#c", and it may turn ACE labels into Unicode.)
    if (!validTail(rest.mid(end))) return std::nullopt;
    return Site{host};
}

bool Site::isHost(const QString& text) {
    const auto plain = [](QChar ch) {
        const char16_t c = ch.unicode();
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
    };
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), plain)) {
        const std::optional<Site> site = from(text);
        return site && site->host == text;
    }
    // Nothing here is trimmed, lower-cased, or read as a scheme, port, user or path, so from()
    // only checks the labels.
    if (text.size() > kMaxHostBytes) return false;
    const QStringView view(text);
    qsizetype labels = 0;
    qsizetype start = 0;
    QStringView last;
    for (qsizetype i = 0; i <= view.size(); ++i) {
        if (i < view.size() && view[i] != u'.') continue;
        last = view.sliced(start, i - start);
        if (!validLabel(last)) return false;
        ++labels;
        start = i + 1;
    }
    return labels >= 2 && std::any_of(last.begin(), last.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

} // namespace kv
