/*
 * Writes a URL, or just its host, in fully encoded form.
 */
#include "icons/icon_url.h"

namespace kv {

QString iconUrlText(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded);
}

QString iconUrlHost(const QUrl& url) {
    return url.host(QUrl::FullyEncoded).toLower();
}

} // namespace kv
