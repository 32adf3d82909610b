#include "window/sheets/import_logos.h"

#include "window/sheets/import_logo_marks.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cctype>
#include <mutex>
#include <utility>

namespace kv {

namespace {

struct Mark {
    QByteArray color; // six hex digits, sRGB
    QByteArray path;  // SVG path data in a 24 × 24 square, origin top left
};

// Only this id is drawn inverted: a white tile with the mark in the brand colour at full size.
const QString invertedID = QStringLiteral("bitwarden");

// Each source's application and the brand-mark package's name for its mark.
constexpr std::pair<const char*, const char*> kSlugs[] = {
    {"chrome", "googlechrome"}, {"firefox", "firefoxbrowser"}, {"edge", "microsoftedge"},
    {"brave", "brave"},         {"arc", "arc"},                {"opera", "opera"},
    {"vivaldi", "vivaldi"},     {"bitwarden", "bitwarden"},    {"1password", "1password"},
};

bool isHex(const QByteArray& text) {
    for (const char c : text) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The marks the package had, by source id. A source whose mark the package lacks has none.
const std::map<QString, Mark>& marks() {
    static std::once_flag once;
    static std::map<QString, Mark> table;
    std::call_once(once, [] {
        for (const auto& [id, slug] : kSlugs) {
            for (const ImportLogoMarks::MarkRow& row : ImportLogoMarks::generated()) {
                if (qstrcmp(row.slug, slug) != 0) continue;
                const QByteArray mark(row.mark);
                const qsizetype bar = mark.indexOf('|');
                const QByteArray color = mark.left(bar);
                const QByteArray path = mark.mid(bar + 1);
                // The generator admits only plain path data; a quotation mark would end the attribute.
                if (bar != 6 || !isHex(color) || path.isEmpty() || path.contains('"')) break;
                table.emplace(QString::fromLatin1(id), Mark{color, path});
                break;
            }
        }
    });
    return table;
}

} // namespace

ImportLogos::ImportLogos(Renderer render) : m_render(std::move(render)) {}

QStringList ImportLogos::ids() {
    QStringList list;
    for (const auto& [id, mark] : marks()) list << id;
    return list;
}

std::optional<QByteArray> ImportLogos::document(const QString& id) {
    const auto found = marks().find(id);
    if (found == marks().end()) return std::nullopt;
    const Mark& mark = found->second;
    const bool inverted = id == invertedID;
    const QByteArray tile = inverted ? QByteArray("fff") : mark.color;
    const QByteArray ink = inverted ? mark.color : QByteArray("fff");
    QByteArray svg;
    svg += R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24">)";
    svg += R"(<rect width="24" height="24" rx="5.4" fill="#)" + tile + R"("/>)";
    svg += R"(<path transform=")" + QByteArray(inverted ? "" : "translate(4.2 4.2) scale(0.65)") + R"(" fill="#)" +
           ink + R"(" d=")" + mark.path + R"("/>)";
    svg += "</svg>";
    return svg;
}

const QImage* ImportLogos::image(const QString& id) {
    if (const auto found = m_drawn.find(id); found != m_drawn.end()) return &found->second;
    const std::optional<QByteArray> svg = document(id);
    if (!svg) return nullptr;
    std::optional<QImage> drawn = m_render ? m_render(*svg) : std::nullopt;
    if (!drawn || drawn->isNull()) return nullptr;
    return &m_drawn.emplace(id, std::move(*drawn)).first->second;
}

std::optional<QImage> ImportLogos::renderSvg(const QByteArray& svg) {
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) return std::nullopt;
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, 96, 96));
    painter.end();
    return image;
}

} // namespace kv
