/*
 * Derives a lettered tile from a text: forHost settles the name first, then takes both colour and
 * glyph from it, so they agree with the name shown.
 */
#include "icons/website_icon_fallback.h"

#include "icons/website_icon_art.h"
#include "vault/site.h"

#include <QTextBoundaryFinder>

namespace kv {

QString WebsiteIconFallback::firstGlyph(const QString& text) {
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = graphemes.toNextBoundary();
        // The finder returns -1 when no boundary is left; taking the rest of the text then
        // guarantees that the loop advances and ends.
        if (end <= begin) end = text.size();
        // A cluster counts by its first character's Unicode category (a base letter with its
        // marks stays one glyph).
        const char32_t first = QStringView(text).sliced(begin, end - begin).toUcs4().value(0);
        if (QChar::isLetterOrNumber(first)) return text.sliced(begin, end - begin).toUpper();
        begin = end;
    }
    return {};
}

WebsiteIconFallback WebsiteIconFallback::forHost(const QString& host) {
    WebsiteIconFallback fallback;
    const std::optional<Site> site = Site::from(host);
    fallback.name = site ? site->host : host;
    fallback.colour = WebsiteIconArt::paint(fallback.name);
    fallback.glyph = firstGlyph(fallback.name);
    return fallback;
}

} // namespace kv
