#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace kv {

// The logos the import guide shows for sources whose application is not installed: a rounded
// tile in the brand's colour with the brand's mark in white on it (Bitwarden's the other way
// round), the marks taken at build time from the pinned brand-mark package. A source the
// package has no mark for has no logo. Each logo is made from a small SVG document and rendered
// once; the images are kept for the life of this object, which the program makes once.
class ImportLogos {
public:
    // Makes an image from an SVG document, or nothing when the document cannot be rendered.
    using Renderer = std::function<std::optional<QImage>(const QByteArray& svg)>;

    explicit ImportLogos(Renderer render = renderSvg);

    // The logo of a source id, or null when the id has no mark or its document could not be
    // rendered (nothing is kept then, so a later call tries again). The same object every time
    // once rendered; valid as long as this object.
    const QImage* image(const QString& id);

    // How many logos are kept.
    std::size_t kept() const { return m_drawn.size(); }

    // The SVG document of an id's logo as one line, or nothing for an id without a mark.
    static std::optional<QByteArray> document(const QString& id);
    // The ids with a mark.
    static QStringList ids();

    // QtSvg's renderer, at 96 × 96 pixels (18 points at up to five device pixels each).
    static std::optional<QImage> renderSvg(const QByteArray& svg);

private:
    Renderer m_render;
    std::map<QString, QImage> m_drawn;
};

} // namespace kv
