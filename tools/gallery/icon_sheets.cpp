/*
 * Draws sheets of website icons as labelled grids, one sheet per kind of input: brand marks,
 * lettered fallbacks, composed art and loader states. iconSheets() returns pairs of a name and a
 * function; nothing is drawn until a function is called with a DesignEnv. Each function prepares
 * its data and hands gridSheet() a callback, which paints one cell by index and returns its
 * caption. The cells end in WebsiteIcon::paint(), fed with a picture from the tiles, the art
 * composer, the fallback or a loader. The loader sheet takes its store answers from an in-memory
 * table.
 */
#include "icon_sheets.h"

#include "design/icons/painted_icon_tiles.h"
#include "design/icons/website_icon.h"
#include "design/icons/website_icon_art_compose.h"
#include "design/vault_finish.h"
#include "design/vault_palette.h"
#include "design/vault_type.h"
#include "icons/website_brand_marks.h"
#include "icons/website_icon_memo.h"
#include "icons/website_icon_source.h"

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

namespace kv::gallery {

namespace {

constexpr double kMargin = 24;
constexpr double kLabel = 18;

std::optional<QString> lastTwoLabels(const QString& host) {
    const QStringList labels = host.split(u'.', Qt::SkipEmptyParts);
    if (labels.size() < 2) return std::nullopt;
    return labels.mid(labels.size() - 2).join(u'.');
}

// A sheet of cells in rows on the backdrop; each cell gets a caption below.
struct Grid {
    int columns;
    QSizeF cell;
    int count;
    QString title;
};

// Lays the cells out row by row. With 60 cells of 84 by 84 in 10 columns there are 6 rows, so the
// sheet is 48 + 840 = 888 points wide and 48 + 18 + 6 * 102 = 678 high. paintCell runs before this
// returns, so callers may capture their locals by reference.
QImage gridSheet(const Grid& grid, const DesignEnv& env,
                 const std::function<QString(QPainter&, const QRectF& box, int index)>& paintCell) {
    // Rounds up so that a partly filled last row still gets its space: 10 cells in 4 columns give
    // (10 + 3) / 4 = 3 rows.
    const int rows = (grid.count + grid.columns - 1) / grid.columns;
    const QSizeF size(2 * kMargin + grid.columns * grid.cell.width(),
                      2 * kMargin + kLabel + rows * (grid.cell.height() + kLabel));
    QImage sheet((size * env.displayScale).toSize(), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter is opened, so that all drawing below uses logical points while the
    // image holds displayScale times as many pixels each way.
    sheet.setDevicePixelRatio(env.displayScale);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    VaultFinish::paintBackdrop(painter, QRectF(QPointF(0, 0), size), env.dark);
    QFont caption = VaultType::body();
    caption.setPixelSize(11);
    QFont heading = VaultType::body();
    heading.setPixelSize(13);
    heading.setBold(true);
    painter.setFont(heading);
    painter.setPen(VaultPalette::ink().resolve(env.dark));
    painter.drawText(QRectF(kMargin, kMargin - 16, size.width() - 2 * kMargin, kLabel), Qt::AlignLeft, grid.title);
    for (int i = 0; i < grid.count; ++i) {
        const QRectF box(kMargin + (i % grid.columns) * grid.cell.width(),
                         kMargin + kLabel + (i / grid.columns) * (grid.cell.height() + kLabel), grid.cell.width(),
                         grid.cell.height());
        // The callback may change pen, brush, clip or hints; restoring keeps that out of the
        // caption and the following cells. The caption is drawn afterwards because its text is
        // what the callback returns.
        painter.save();
        const QString label = paintCell(painter, box, i);
        painter.restore();
        painter.setFont(caption);
        painter.setPen(VaultPalette::muted().resolve(env.dark));
        // The caption sits in the strip just below the box. Long texts lose their middle, so both
        // the start and the end of a host stay readable.
        painter.drawText(QRectF(box.left(), box.bottom(), box.width(), kLabel), Qt::AlignHCenter | Qt::AlignTop,
                         painter.fontMetrics().elidedText(label, Qt::ElideMiddle, int(box.width()) - 4));
    }
    // Ends painting before the image is handed back, so no painter is active on it when the caller
    // gets it.
    painter.end();
    return sheet;
}

// Centres on the box without clipping or shrinking: a side of 56 in an 84 by 76 box leaves 14
// points left and right and 10 above and below. A side longer than the box would reach outside it.
QRectF centredSquare(const QRectF& box, double side) {
    return QRectF(box.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
}

// Synthetic website icons of the kinds the art plan tells apart.
struct Sample {
    QString name;
    QImage image;
};

QImage canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size starts with undefined pixels, so it has to be cleared before
    // shapes are drawn on only part of it.
    image.fill(Qt::transparent);
    return image;
}

// The order matters to more than the art sheet: the loader sheet stores the first entry,
// samples()[0], as its store icon, so a new sample put in front would change that sheet too.
QList<Sample> samples() {
    QList<Sample> list;
    {
        QImage image = canvas(128, 128);
        QPainter p(&image);
        QLinearGradient g(0, 0, 128, 128);
        g.setColorAt(0, QColor(0x2E, 0x8B, 0xF0));
        g.setColorAt(1, QColor(0x8E, 0x3B, 0xE8));
        p.fillRect(image.rect(), g);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::white);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(64, 64), 30, 30);
        list.append({"full-bleed app icon", image});
    }
    {
        QImage image = canvas(16, 16);
        QPainter p(&image);
        // Two bars, each 2 by 10 pixels, cross at the centre. Whole-pixel rectangles without
        // antialiasing leave only fully opaque and fully transparent pixels.
        p.fillRect(QRect(7, 3, 2, 10), QColor(0x22, 0x22, 0x22));
        p.fillRect(QRect(3, 7, 10, 2), QColor(0x22, 0x22, 0x22));
        list.append({"16 px favicon mark", image});
    }
    // One shape in several colours, so the four glyph samples differ in nothing but colour. The 8
    // wide pen takes the ring from radius 26 to 34, leaving transparent pixels inside and around
    // it.
    const auto outline = [](const QColor& colour) {
        QImage image = canvas(96, 96);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour, 8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(48, 48), 30, 30);
        p.drawLine(QPointF(48, 30), QPointF(48, 66));
        return image;
    };
    list.append({"black glyph", outline(Qt::black)});
    list.append({"white glyph", outline(Qt::white)});
    list.append({"blue glyph", outline(QColor(0x1D, 0x4E, 0xD8))});
    list.append({"yellow glyph", outline(QColor(0xFF, 0xD6, 0x0A))});
    {
        QImage image = canvas(128, 128);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // The background is opaque to the edges and the logo covers only the middle 32 of 128
        // pixels, so transparency alone can't separate the logo from its frame.
        p.fillRect(image.rect(), QColor(0xF2, 0xF2, 0xF2));
        p.setBrush(QColor(0xE0, 0x3A, 0x3E));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(48, 48, 32, 32), 6, 6);
        list.append({"logo in a frame", image});
    }
    {
        QImage image = canvas(96, 40);
        QPainter p(&image);
        p.fillRect(image.rect(), QColor(0x0B, 0x3D, 0x2E));
        p.setPen(Qt::white);
        QFont font = VaultType::body();
        font.setPixelSize(22);
        font.setBold(true);
        p.setFont(font);
        p.drawText(image.rect(), Qt::AlignCenter, "banner");
        list.append({"uniform banner", image});
    }
    {
        QImage image = canvas(96, 40);
        QPainter p(&image);
        // Two opaque halves of different colours meet at y = 20, so the left and right edges are
        // not of one colour, unlike the banner above.
        p.fillRect(QRect(0, 0, 96, 20), QColor(0xF5, 0x9E, 0x0B));
        p.fillRect(QRect(0, 20, 96, 20), QColor(0x0E, 0x74, 0x90));
        list.append({"varied banner", image});
    }
    {
        QImage image = canvas(96, 96);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x10, 0xA3, 0x7F));
        p.setPen(Qt::NoPen);
        // The two overlapping circles stay within x 4 to 38 and y 4 to 34 of a 96 pixel canvas;
        // the rest is transparent.
        p.drawEllipse(QRectF(4, 4, 30, 30));
        p.setBrush(QColor(0xF9, 0x73, 0x16));
        p.drawEllipse(QRectF(20, 14, 18, 18));
        list.append({"small mark in a corner", image});
    }
    return list;
}

// Gives the encoded bytes that the icon table and the custom picture input take. The format is
// named because a buffer has no file name to tell it from.
QByteArray png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void checkerboard(QPainter& painter, const QRectF& rect) {
    painter.save();
    // The squares are always a full 8 points, so the last column or row may overrun: a width of 20
    // draws three squares, 24 points, and the clip cuts off the last 4.
    painter.setClipRect(rect);
    for (int y = 0; y * 8 < rect.height(); ++y) {
        for (int x = 0; x * 8 < rect.width(); ++x) {
            painter.fillRect(QRectF(rect.left() + x * 8, rect.top() + y * 8, 8, 8),
                             (x + y) % 2 ? QColor(0xCC, 0xCC, 0xCC) : QColor(0xFF, 0xFF, 0xFF));
        }
    }
    painter.restore();
}

// A store stand-in for the gallery: answers at once from a fixed table.
class TableSource : public WebsiteIconSource {
public:
    // Filled by the sheet before any loader uses it. icon() looks the text up exactly as given, so
    // a key must match in case as well.
    QHash<QString, QByteArray> icons;
    // Text without a dot, such as "Corner Bakery", has no key. The prefix keeps a name apart from
    // a website with the same text: "Shop.Example" gives "name:shop.example" by name and
    // "shop.example" otherwise.
    std::optional<QString> cacheKey(const QString& text, bool byName) const override {
        if (text.isEmpty() || !text.contains(u'.')) return std::nullopt;
        return byName ? "name:" + text.toLower() : text.toLower();
    }
    // Awaits nothing, so the answer is there as soon as the task has run. The loader sheet reads
    // the picture straight after setting the inputs, without running an event loop, and would miss
    // a later answer.
    QCoro::Task<std::optional<QByteArray>> icon(QString website, bool, CancelToken) override {
        if (!icons.contains(website)) co_return std::nullopt;
        co_return icons.value(website);
    }
    QCoro::Task<std::optional<QByteArray>> iconForName(QString, bool, CancelToken) override { co_return std::nullopt; }
};

} // namespace

// The outer lambdas capture nothing, so they stay valid after this returns and can be called again
// for other surroundings, building their data afresh each time.
QList<IconSheet> iconSheets() {
    QList<IconSheet> sheets;

    sheets.append({"icon-brand-tiles", [](const DesignEnv& env) {
                       QStringList slugs = WebsiteBrandMarks::marks().keys();
                       // Sorted so that a brand keeps its place whatever order the container
                       // yields its keys in.
                       std::sort(slugs.begin(), slugs.end());
                       QHash<QString, QString> hostOf;
                       for (auto it = WebsiteBrandMarks::hosts().cbegin(); it != WebsiteBrandMarks::hosts().cend(); ++it) {
                           // Turns the host-to-slug table round and keeps the shortest host for
                           // each slug. The contains() test is needed: a missing slug reads as an
                           // empty string, and no host is shorter than that, so nothing would ever
                           // be inserted.
                           if (!hostOf.contains(it.value()) || it.key().size() < hostOf.value(it.value()).size()) {
                               hostOf.insert(it.value(), it.key());
                           }
                       }
                       const PaintedIconTiles tiles(lastTwoLabels);
                       return gridSheet({10, {84, 76}, int(slugs.size()), "Brand tiles (icon view, 56 pt)"}, env,
                                        [&](QPainter& p, const QRectF& box, int i) {
                                            WebsiteIconPicture picture;
                                            // Without a tile the picture keeps its default state,
                                            // and the cell is still painted and captioned with its
                                            // slug.
                                            if (auto tile = tiles.brandTile(hostOf.value(slugs[i]))) picture.image = *tile;
                                            WebsiteIcon::paint(p, centredSquare(box, 56), picture);
                                            return slugs[i];
                                        });
                   }});

    sheets.append({"icon-lettered-tiles", [](const DesignEnv& env) {
                       // The literal with the hex escape is split in two because such an escape
                       // takes in every hex digit that follows, and the "c" of "cole" is one.
                       const QStringList hosts = {
                           "", "www.example.com", "https://github.com/login", "-42", "ACME Bank",
                           QString::fromUtf8("日本の銀行"), QString::fromUtf8("e\xCC\x81" "cole.fr"),
                           QString::fromUtf8("\xF0\x9F\x99\x82 bank"), QString::fromUtf8("ßtraße"), "...",
                           "g", "h", "i", "j", "a", "b", "c", "d", "e", "f"};
                       const QList<double> sizes = {28, 36, 60};
                       return gridSheet({10, {84, 84}, int(hosts.size() * sizes.size()),
                                         "Lettered tiles at 28, 36 and 60 pt"},
                                        env, [&](QPainter& p, const QRectF& box, int i) {
                                            // The remainder picks the host and the quotient the
                                            // size. With 20 hosts in 10 columns each size fills
                                            // two rows: cell 25 shows host 5 at sizes[1], 36
                                            // points.
                                            const QString host = hosts[i % hosts.size()];
                                            WebsiteIconPicture picture;
                                            picture.fallback = WebsiteIconFallback::forHost(host);
                                            WebsiteIcon::paint(p, centredSquare(box, sizes[i / hosts.size()]), picture);
                                            return host.isEmpty() ? QStringLiteral("(empty)") : host;
                                        });
                   }});

    sheets.append({"icon-art-tiles", [](const DesignEnv& env) {
                       const QList<Sample> list = samples();
                       return gridSheet({4, {200, 104}, int(list.size()), "Icon art: source (left), tile (right)"},
                                        env, [&](QPainter& p, const QRectF& box, int i) {
                                            const QImage& image = list[i].image;
                                            // The 200 point cell is split into halves of 100, each
                                            // with a centred 72 point square, so source and tile
                                            // line up at the same height.
                                            const QRectF source = centredSquare(QRectF(box.left(), box.top(), 100, 104), 72);
                                            checkerboard(p, source);
                                            // Scales up as well as down and keeps the proportions:
                                            // the 96 by 40 banners become 72 by 30, and the 16
                                            // pixel mark grows to 72 by 72.
                                            const QSizeF fitted = QSizeF(image.size()).scaled(source.size(), Qt::KeepAspectRatio);
                                            p.drawImage(QRectF(source.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), image);
                                            WebsiteIconPicture picture;
                                            if (auto tile = WebsiteIconArt::compose(image)) picture.image = *tile;
                                            WebsiteIcon::paint(p, centredSquare(QRectF(box.left() + 100, box.top(), 100, 104), 72), picture);
                                            return list[i].name;
                                        });
                   }});

    sheets.append({"icon-view-states", [](const DesignEnv& env) {
                       const PaintedIconTiles tiles(lastTwoLabels);
                       // One memo and one source serve all cells, while each cell gets its own
                       // loader. Both are declared ahead of the grid call, so they outlive every
                       // loader.
                       WebsiteIconMemo memo(tiles);
                       TableSource source;
                       source.icons.insert("shop.example.net", png(samples()[0].image));
                       struct State {
                           QString label;
                           WebsiteIconInputs inputs;
                       };
                       QImage picture(64, 64, QImage::Format_ARGB32_Premultiplied);
                       picture.fill(QColor(0xF4, 0x72, 0xB6));
                       {
                           // The inner block ends this painter before png() reads the picture
                           // below.
                           QPainter p(&picture);
                           p.setRenderHint(QPainter::Antialiasing);
                           p.setBrush(Qt::white);
                           p.setPen(Qt::NoPen);
                           p.drawEllipse(QRectF(16, 16, 32, 32));
                       }
                       // Fills in what the states share, so that the table below shows only what
                       // differs: the text, whether to look it up, and an optional custom picture
                       // as encoded bytes.
                       const auto inputs = [](QString host, bool lookup, std::optional<QByteArray> custom = std::nullopt) {
                           WebsiteIconInputs in;
                           in.host = std::move(host);
                           in.allowNetwork = true;
                           in.lookup = lookup;
                           in.custom = std::move(custom);
                           return in;
                       };
                       // Only shop.example.net is in the source's table. For github.com and
                       // bakery.example.org the store has nothing, so the brand picture has to
                       // come from the tiles behind the memo.
                       const QList<State> states = {
                           {"custom picture", inputs("Pink", false, png(picture))},
                           {"loaded from the store", inputs("shop.example.net", true)},
                           {"brand mark", inputs("github.com", true)},
                           {"store found nothing", inputs("bakery.example.org", true)},
                           {"no lookup: letter", inputs("Corner Bakery", false)},
                           {"no letter: globe", inputs("", false)},
                       };
                       const QList<double> sizes = {28, 36, 60};
                       // The column count equals the number of states, so each row is one size and
                       // each column one state: cell 8 is state 2, the brand mark, at 36 points. A
                       // new state needs a matching column count to keep this.
                       return gridSheet({6, {120, 84}, int(states.size() * sizes.size()), "Icon view states at 28, 36 and 60 pt"},
                                        env, [&](QPainter& p, const QRectF& box, int i) {
                                            const State& state = states[i % states.size()];
                                            // A fresh loader for each cell, so no inputs or
                                            // picture carry over from the cell before. The inputs
                                            // must be set before picture() is read.
                                            WebsiteIconLoader loader(memo, source);
                                            loader.setInputs(state.inputs);
                                            WebsiteIcon::paint(p, centredSquare(box, sizes[i / states.size()]), loader.picture());
                                            return state.label;
                                        });
                   }});
    return sheets;
}

} // namespace kv::gallery
