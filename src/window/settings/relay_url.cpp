#include "window/settings/relay_url.h"

#include "platform/text.h"

#include <arpa/inet.h>

namespace kv::RelayURL {

namespace {

constexpr qsizetype kMaxLength = 320;
constexpr qsizetype kMaxHostLength = 253;
constexpr qsizetype kMaxLabelLength = 63;

[[noreturn]] void fail(Invalid::Kind kind) { throw Invalid(kind); }
[[noreturn]] void unreadable() { fail(Invalid::Kind::unreadable); }

bool isAlpha(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isHexDigit(QChar c) { return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }
bool isUnreserved(QChar c) { return isAlpha(c) || isDigit(c) || c == u'-' || c == u'.' || c == u'_' || c == u'~'; }
bool isSubDelim(QChar c) { return QStringView(u"!$&'()*+,;=").contains(c); }
// RFC 3986 pchar without percent-encoding, which is refused everywhere.
bool isPathChar(QChar c) { return isUnreserved(c) || isSubDelim(c) || c == u':' || c == u'@'; }

bool allOf(QStringView s, bool (*pred)(QChar)) {
    for (QChar c : s)
        if (!pred(c)) return false;
    return true;
}

bool isScheme(QStringView s) {
    if (s.isEmpty() || !isAlpha(s.front())) return false;
    for (QChar c : s)
        if (!isAlpha(c) && !isDigit(c) && c != u'+' && c != u'-' && c != u'.') return false;
    return true;
}

bool isUserinfo(QStringView s) {
    for (QChar c : s)
        if (!isUnreserved(c) && !isSubDelim(c) && c != u':') return false;
    return true;
}

bool isPath(QStringView s) {
    for (QChar c : s)
        if (!isPathChar(c) && c != u'/') return false;
    return true;
}

bool isQueryOrFragment(QStringView s) {
    for (QChar c : s)
        if (!isPathChar(c) && c != u'/' && c != u'?') return false;
    return true;
}

// Dotted-decimal IPv4 in its one canonical spelling: four parts of 0 to 255, no leading zeros.
bool isCanonicalIPv4(QStringView host) {
    const auto parts = host.split(u'.');
    if (parts.size() != 4) return false;
    for (QStringView part : parts) {
        if (part.isEmpty() || part.size() > 3 || !allOf(part, isDigit)) return false;
        if (part.size() > 1 && part.front() == u'0') return false;
        if (part.toInt() > 255) return false;
    }
    return true;
}

// A label that browsers read as a number, which turns the whole name into an IPv4 address.
bool looksNumeric(QStringView label) {
    if (!label.isEmpty() && allOf(label, isDigit)) return true;
    return label.size() >= 2 && label[0] == u'0' && (label[1] == u'x' || label[1] == u'X') &&
           allOf(label.mid(2), isHexDigit);
}

// A name of letter-digit-hyphen labels (no label begins or ends with a hyphen), or a
// dotted-decimal IPv4 address when it ends in a number.
// A dot at either end is left to the later dot rule, which refuses it with the same complaint
// but only after the scheme and credential checks have had their say.
bool isNameOrIPv4(QStringView host) {
    if (host.isEmpty() || host.size() > kMaxHostLength) return false;
    if (host.startsWith(u'.')) host = host.mid(1);
    if (host.endsWith(u'.')) host.chop(1);
    const auto labels = host.split(u'.');
    for (QStringView label : labels) {
        if (label.isEmpty() || label.size() > kMaxLabelLength) return false;
        if (label.front() == u'-' || label.back() == u'-') return false;
        for (QChar c : label)
            if (!isAlpha(c) && !isDigit(c) && c != u'-') return false;
    }
    if (looksNumeric(labels.back())) return isCanonicalIPv4(host);
    return true;
}

bool isIPv6(const QString& host) {
    if (host.isEmpty() || !allOf(host, [](QChar c) { return isHexDigit(c) || c == u':' || c == u'.'; })) return false;
    in6_addr address{};
    return inet_pton(AF_INET6, host.toLatin1().constData(), &address) == 1;
}

struct Components {
    QString scheme;
    bool hasUserinfo = false;
    QString host;
    std::optional<QString> port; // digits only; absent when none is written
    QString path;
    bool hasQuery = false;
    bool hasFragment = false;
};

// Reads "scheme://[userinfo@]host[:port][/path][?query][#fragment]" by RFC 3986, refusing
// anything this program would not store: percent-encoding, backslashes, hosts that are not
// letter-digit-hyphen names or IP literals. Throws unreadable.
Components parse(const QString& s) {
    if (s.contains(u'%') || s.contains(u'\\')) unreadable();
    Components c;
    const qsizetype colon = s.indexOf(u':');
    if (colon <= 0 || !isScheme(QStringView(s).left(colon))) unreadable();
    c.scheme = s.left(colon).toLower();
    if (!QStringView(s).mid(colon).startsWith(u"://")) unreadable();
    const QString rest = s.mid(colon + 3);

    qsizetype authorityEnd = rest.size();
    for (qsizetype i = 0; i < rest.size(); ++i) {
        if (rest[i] == u'/' || rest[i] == u'?' || rest[i] == u'#') {
            authorityEnd = i;
            break;
        }
    }
    const QString authority = rest.left(authorityEnd);
    QString tail = rest.mid(authorityEnd);

    QString hostPort = authority;
    if (const qsizetype at = authority.indexOf(u'@'); at >= 0) {
        if (authority.indexOf(u'@', at + 1) >= 0 || !isUserinfo(QStringView(authority).left(at))) unreadable();
        c.hasUserinfo = true;
        hostPort = authority.mid(at + 1);
    }

    QString portText;
    bool hasPort = false;
    if (hostPort.startsWith(u'[')) {
        const qsizetype close = hostPort.indexOf(u']');
        if (close < 0) unreadable();
        c.host = hostPort.mid(1, close - 1).toLower();
        if (!isIPv6(c.host)) unreadable();
        const QString after = hostPort.mid(close + 1);
        if (!after.isEmpty()) {
            if (!after.startsWith(u':')) unreadable();
            hasPort = true;
            portText = after.mid(1);
        }
    } else {
        const qsizetype portColon = hostPort.indexOf(u':');
        c.host = (portColon < 0 ? hostPort : hostPort.left(portColon)).toLower();
        if (portColon >= 0) {
            hasPort = true;
            portText = hostPort.mid(portColon + 1);
        }
        if (!isNameOrIPv4(c.host)) unreadable();
    }
    if (c.host.isEmpty()) unreadable();
    if (hasPort) {
        if (!allOf(portText, isDigit)) unreadable();
        // An empty port is no port (RFC 3986 says to drop it).
        if (!portText.isEmpty()) c.port = portText;
    }

    if (const qsizetype hash = tail.indexOf(u'#'); hash >= 0) {
        if (!isQueryOrFragment(QStringView(tail).mid(hash + 1))) unreadable();
        c.hasFragment = true;
        tail.truncate(hash);
    }
    if (const qsizetype question = tail.indexOf(u'?'); question >= 0) {
        if (!isQueryOrFragment(QStringView(tail).mid(question + 1))) unreadable();
        c.hasQuery = true;
        tail.truncate(question);
    }
    if (!isPath(tail)) unreadable();
    c.path = tail;
    return c;
}

} // namespace

QString hosted() { return QStringLiteral(KV_RELAY_ORIGIN); }

const QSet<QString>& loopbackHosts() {
    static const QSet<QString> hosts{QStringLiteral("localhost"), QStringLiteral("127.0.0.1"), QStringLiteral("::1")};
    return hosts;
}

QString Invalid::message() const {
    switch (m_kind) {
    case Kind::empty:
        return QStringLiteral("Enter a relay address, such as https://relay.example.com.");
    case Kind::scheme:
        return QStringLiteral("Use HTTPS. Plain HTTP is accepted only for localhost on this Mac.");
    case Kind::credentials:
        return QStringLiteral("Leave out any user name or password. Sign-in stays in the browser.");
    case Kind::extraParts:
        return QStringLiteral("Use the address alone, without a path, query or fragment.");
    case Kind::unreadable:
        break;
    }
    return QStringLiteral("That is not a web address. Try https://relay.example.com.");
}

QString normalize(const QString& input) {
    QString s = text::trimmed(input);
    if (s.isEmpty()) fail(Invalid::Kind::empty);
    if (s.size() > kMaxLength) unreadable();
    for (QChar c : std::as_const(s))
        if (c.unicode() < 0x21 || c.unicode() > 0x7E) unreadable();

    if (!s.contains(QStringLiteral("://"))) {
        QString guess;
        if (s.startsWith(u'[')) {
            guess = QStringLiteral("::1");
        } else {
            qsizetype end = s.size();
            for (qsizetype i = 0; i < s.size(); ++i) {
                if (s[i] == u':' || s[i] == u'/') {
                    end = i;
                    break;
                }
            }
            guess = s.left(end);
        }
        s.prepend(loopbackHosts().contains(guess.toLower()) ? QStringLiteral("http://") : QStringLiteral("https://"));
    }

    const Components c = parse(s);
    if (c.hasUserinfo) fail(Invalid::Kind::credentials);
    if ((!c.path.isEmpty() && c.path != u"/") || c.hasQuery || c.hasFragment) fail(Invalid::Kind::extraParts);
    const bool loopback = loopbackHosts().contains(c.host);
    if (c.scheme != u"https" && !(c.scheme == u"http" && loopback)) fail(Invalid::Kind::scheme);

    std::optional<int> port;
    if (c.port) {
        // More than five digits is out of range whatever they say (and would overflow).
        QStringView digits = *c.port;
        while (digits.size() > 1 && digits.front() == u'0') digits = digits.mid(1);
        if (digits.size() > 5) unreadable();
        const int value = digits.toInt();
        if (value < 1 || value > 65535) unreadable();
        port = value;
    }
    const auto dotted = [](const QString& host) {
        return host.contains(u'.') && !host.startsWith(u'.') && !host.endsWith(u'.');
    };
    if (!loopback && !dotted(c.host)) unreadable();

    const bool literal = c.host.contains(u':');
    const auto originWith = [&](const QString& host) {
        QString origin = c.scheme + QStringLiteral("://");
        origin += literal ? u'[' + host + u']' : host;
        const int defaultPort = c.scheme == u"https" ? 443 : 80;
        if (port && *port != defaultPort) origin += u':' + QString::number(*port);
        return origin;
    };
    // The host is decided by the parser that opens the inbox. A name it reads as a number in a
    // spelling of its own ("127.0.0.0b1" opens 127.0.0.1) is refused; an IP literal takes the
    // spelling it opens ("0:0::ffff:192.0.2.1" opens ::ffff:192.0.2.1), which must pass the
    // rules itself so that reading the origin again gives it back.
    const std::optional<QUrl> opened = inbox(originWith(c.host));
    if (!opened) unreadable();
    const QString host = opened->host(QUrl::FullyEncoded);
    if (literal ? !(loopbackHosts().contains(host) || dotted(host)) : host != c.host) unreadable();
    const QString origin = originWith(host);
    // What is shown and stored is exactly what is opened.
    const std::optional<QUrl> page = inbox(origin);
    if (!page || page->toString(QUrl::FullyEncoded) != origin + u'/') unreadable();
    return origin;
}

std::optional<QUrl> inbox(const QString& origin) {
    const QUrl url(origin + u'/', QUrl::StrictMode);
    if (!url.isValid() || url.isRelative() || url.host().isEmpty()) return std::nullopt;
    return url;
}

} // namespace kv::RelayURL
