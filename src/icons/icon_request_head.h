#pragma once

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace kv {

// The bytes of an icon GET request for url: the percent-encoded path (or "/") and query, never
// the fragment, and fixed headers: the Host, a desktop browser's user agent, any type, English,
// no compression, and the connection closed after the answer. Nothing when the target would
// hold a line break.
std::optional<QByteArray> iconRequestHead(const QUrl& url);

} // namespace kv
