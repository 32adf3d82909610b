// The relay address the owner types. What the rules accept is one canonical origin: reading it
// again gives it back unchanged, it opens as exactly that text (the same scheme, host and port,
// the host not read as a number in another spelling), and it holds nothing a decoding step could
// change.
#include "fuzz_support.h"

#include "window/settings/relay_url.h"

using namespace kv;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString typed = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString origin;
    try {
        origin = RelayURL::normalize(typed);
    } catch (const RelayURL::Invalid&) {
        return 0;
    }
    if (origin.contains(u'%') || origin.contains(u'\\') || origin.contains(u'@') || origin.contains(u'?') ||
        origin.contains(u'#'))
        fuzz::broken("an origin with a character a decoder or a browser reads differently");
    QString again;
    try {
        again = RelayURL::normalize(origin);
    } catch (const RelayURL::Invalid&) {
        fuzz::broken("an accepted origin refused when read again");
    }
    if (again != origin) fuzz::broken("the origin is not canonical");

    const std::optional<QUrl> inbox = RelayURL::inbox(origin);
    if (!inbox) fuzz::broken("an accepted origin without an inbox");
    // The inbox is handed to the browser fully encoded: that text must be the origin as shown.
    if (inbox->toString(QUrl::FullyEncoded) != origin + u'/') fuzz::broken("the inbox opens another address");
    // The host the toolkit reads is the one written (a number in another spelling would differ).
    const QString written = origin.section(QStringLiteral("://"), 1).section(u'/', 0, 0);
    const QString host = written.startsWith(u'[') ? written.section(u']', 0, 0).mid(1) : written.section(u':', 0, 0);
    if (inbox->host(QUrl::FullyEncoded) != host) fuzz::broken("the inbox opens another host");
    const bool secure = inbox->scheme() == u"https";
    if (!secure && !(inbox->scheme() == u"http" && RelayURL::loopbackHosts().contains(inbox->host())))
        fuzz::broken("plain http to another computer");
    return 0;
}
