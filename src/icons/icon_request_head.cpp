/*
 * Turns a URL into the complete text of one HTTP/1.1 GET request, with the Host value taken from
 * iconUrlHost.
 */
#include "icons/icon_request_head.h"

#include "icons/icon_url.h"

namespace kv {

std::optional<QByteArray> iconRequestHead(const QUrl& url) {
    if (!url.isValid()) return std::nullopt;
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    // A request line needs a path, so a URL with only a host and "?q=1" gives the target "/?q=1".
    if (target.isEmpty()) target = "/";
    if (url.hasQuery()) target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    // A line break would end the request line early and make headers of the rest.
    if (target.contains('\r') || target.contains('\n')) return std::nullopt;
    return "GET " + target + " HTTP/1.1\r\n"
           "Host: " + iconUrlHost(url).toUtf8() + "\r\n"
           "User-Agent: Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) "
           "Version/17.6 Safari/605.1.15\r\n"
           "Accept: */*\r\n"
           "Accept-Language: en\r\n"
           "Accept-Encoding: identity\r\n"
           "Connection: close\r\n"
           "\r\n";
}

} // namespace kv
