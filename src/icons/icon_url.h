#pragma once

#include <QString>
#include <QUrl>

namespace kv {

// The one text form of an icon URL: percent-encoded, with the host in its ASCII-compatible
// (IDNA) form. The fetch policy judges this text, discovery remembers it and the HTTPS client
// sends its parts, so all three see the same address.
QString iconUrlText(const QUrl& url);

// The URL's host in the same ASCII-compatible, lower-case form.
QString iconUrlHost(const QUrl& url);

} // namespace kv
