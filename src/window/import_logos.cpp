#include "window/import_logos.h"

#include "design/vault_type.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QTransform>

#include <mutex>

namespace kv {

namespace {

struct Mark {
    QByteArray color; // six hex digits, sRGB
    QByteArray path;  // SVG path data in a 24 × 24 square, origin top left
};

// Only this id is drawn inverted: a white tile with the mark in the brand colour at full size.
const QString invertedID = QStringLiteral("bitwarden");

// SVG path data of a filled outline, numbers with at most three decimals.
QByteArray pathData(const QPainterPath& path) {
    QByteArray d;
    const auto number = [&d](double v) {
        d += QByteArray::number(std::round(v * 1000) / 1000, 'g', 8);
    };
    const auto point = [&](const QPointF& p) {
        number(p.x());
        d += ' ';
        number(p.y());
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (!d.isEmpty()) d += 'Z';
            d += 'M';
            point(e);
        } else if (e.isLineTo()) {
            d += 'L';
            point(e);
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            d += 'C';
            point(e);
            d += ' ';
            point(path.elementAt(i + 1));
            d += ' ';
            point(path.elementAt(i + 2));
            i += 2;
        }
    }
    if (!d.isEmpty()) d += 'Z';
    return d;
}

// The brand's initial in the program's bold face, its outline centred in the 24-unit square
// with its larger side `extent` units long.
QPainterPath letter(const QString& text, double extent) {
    QFont font = VaultType::make(VaultType::Style::heading, VaultType::family());
    font.setPixelSize(100);
    font.setWeight(QFont::ExtraBold);
    QPainterPath glyph;
    glyph.addText(0, 0, font, text);
    const QRectF box = glyph.boundingRect();
    if (box.isEmpty()) return {};
    const double scale = extent / std::max(box.width(), box.height());
    QTransform t;
    t.translate(12, 12);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(glyph);
}

const std::map<QString, Mark>& marks() {
    static std::once_flag once;
    static std::map<QString, Mark> table;
    std::call_once(once, [] {
        // Id, brand colour, initial. Colours are the brands' own main colours.
        const struct {
            const char* id;
            const char* color;
            const char* initial;
        } rows[] = {
            {"chrome", "1A73E8", "C"}, {"firefox", "FF7139", "F"}, {"edge", "0C82D2", "E"},
            {"brave", "FB542B", "B"},  {"arc", "3B3BF5", "A"},     {"opera", "FF1B2D", "O"},
            {"vivaldi", "EF3939", "V"}, {"bitwarden", "175DDC", "B"}, {"1password", "0572EC", "1"},
        };
        for (const auto& row : rows) {
            const QString id = QString::fromLatin1(row.id);
            QPainterPath shape;
            if (id == invertedID) {
                // Drawn at full size: a coloured badge inside the white tile, the initial cut out.
                QPainterPath badge;
                badge.addRoundedRect(QRectF(2.4, 2.4, 19.2, 19.2), 4.2, 4.2);
                shape = badge.subtracted(letter(QString::fromLatin1(row.initial), 11));
            } else {
                shape = letter(QString::fromLatin1(row.initial), 22);
            }
            table.emplace(id, Mark{row.color, pathData(shape)});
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
