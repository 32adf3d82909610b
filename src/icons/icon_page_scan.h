#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <optional>

namespace kv {

// One address discovery may try for an icon; higher ranks are tried first.
struct IconCandidate {
    QUrl url;
    int rank = 0;

    bool operator==(const IconCandidate&) const = default;
};

// The narrow text scanners that read a home page's head for declared icons and the web
// manifest. They work on text the HTTPS client has already cut at the end of the head; anything
// that does not fit a rule is skipped, never repaired.
namespace IconPageScan {

struct Links {
    QList<IconCandidate> icons; // in document order
    std::optional<QUrl> manifest;
};

// The icon links and the first manifest link of a page's head, resolved against base.
Links links(const QString& html, const QUrl& base);

// An attribute value as a safe absolute URL: "&amp;" decoded, no backslash or line break, at
// most 2,048 characters, and not an SVG or PDF file. Nothing otherwise.
std::optional<QUrl> url(const QString& value, const std::optional<QUrl>& base);

// The rank a "sizes" text gives: its largest width, 0 to 512; 32 when it names none.
int size(const std::optional<QString>& sizes);

// Whether the page's title, reduced to its ASCII letters and digits in lower case, contains
// name (a plain service name).
bool titled(const QString& html, const QString& name);

// The candidate of one web-manifest icon entry, resolved against the manifest's final URL.
std::optional<IconCandidate> manifestCandidate(const QJsonObject& icon, const QUrl& manifestUrl);

// Highest rank first; equal ranks keep the order in which they were collected.
void sortByRank(QList<IconCandidate>& candidates);

// The text with every HTML comment and every script and style element (with its content)
// removed, exactly as a global removal of the regular expression
//   (?is)<!--.*?-->|<(script|style)\b[^>]*>.*?</\1\s*>
// would leave it, but in one pass over the text (that expression takes quadratic time on a
// head full of unclosed tags).
QString withoutCommentsScriptsStyles(QStringView head);

// The first max link tags of the text, in order, exactly as the successive matches of
//   (?i)<link\s+[^>]{1,4096}>
// would find them, but in one pass (that expression takes seconds on a head that holds one
// link tag followed by a long run of spaces).
QList<QStringView> linkTags(QStringView head, int max);

} // namespace IconPageScan

} // namespace kv
