#pragma once

#include <QColor>
#include <QString>

namespace kv {

// What the lettered fallback tile shows for a website text or service name: a colour chosen by
// the text, and the first letter or digit of the name, upper-cased (empty: draw the globe).
struct WebsiteIconFallback {
    // The name is the validated host when the text is a website, else the text as it stands.
    QString name;
    QColor colour;
    QString glyph;

    static WebsiteIconFallback forHost(const QString& host);
    // The first grapheme of text that is a letter or a number, upper-cased; empty when none.
    static QString firstGlyph(const QString& text);

    bool showsGlobe() const { return glyph.isEmpty(); }
};

} // namespace kv
