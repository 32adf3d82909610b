// The relay address the owner types. What the rules accept is one canonical origin: reading it
// again gives it back unchanged, it opens as a web address with the same scheme, host and port,
// and it holds nothing a decoding step could change.
#include "fuzz_support.h"

#include "window/settings/relay_url.h"

#include <arpa/inet.h>

#include <cstring>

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
    if (origin.contains(u'[')) {
        // An IP literal: the toolkit writes it its own way; the address must be the same.
        const QString written = origin.section(u'[', 1).section(u']', 0, 0);
        in6_addr stored{}, opened{};
        if (inet_pton(AF_INET6, written.toLatin1().constData(), &stored) != 1 ||
            inet_pton(AF_INET6, inbox->host().toLatin1().constData(), &opened) != 1 ||
            std::memcmp(&stored, &opened, sizeof stored) != 0)
            fuzz::broken("the inbox opens another address");
    } else if (inbox->toString() != origin + u'/') {
        fuzz::broken("the inbox is not the origin as written");
    }
    const bool secure = inbox->scheme() == u"https";
    if (!secure && !(inbox->scheme() == u"http" && RelayURL::loopbackHosts().contains(inbox->host())))
        fuzz::broken("plain http to another computer");
    return 0;
}
