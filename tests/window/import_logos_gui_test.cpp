// The import logos: their SVG documents with the brand-mark package's own marks and colours,
// one rendering per id, and retries after a failed one.

#include "window/sheets/import_logos.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

using kv::ImportLogos;

namespace {

struct Element {
    QString name;
    QList<std::pair<QString, QString>> attributes; // in document order
};

// The document's elements as an XML reader sees them; fails the test on malformed XML.
QList<Element> elements(const QByteArray& svg) {
    QList<Element> list;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            Element e{reader.name().toString(), {}};
            for (const QXmlStreamAttribute& a : reader.attributes()) {
                e.attributes.append({a.qualifiedName().toString(), a.value().toString()});
            }
            if (e.name == "svg") e.attributes.append({"xmlns", reader.namespaceUri().toString()});
            list.append(e);
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return list;
}

QStringList names(const Element& e) {
    QStringList list;
    for (const auto& [name, value] : e.attributes) list << name;
    return list;
}

QString value(const Element& e, const QString& name) {
    for (const auto& [n, v] : e.attributes) {
        if (n == name) return v;
    }
    return {};
}

// A file of the pinned brand-mark package the build fetched.
QByteArray packageFile(const QString& name) {
    QProcess tar;
    tar.start(QStringLiteral("tar"), {QStringLiteral("-xzOf"), QStringLiteral(KV_SIMPLE_ICONS_TARBALL), QStringLiteral("package/") + name});
    if (!tar.waitForFinished(60000) || tar.exitCode() != 0) return {};
    return tar.readAllStandardOutput();
}

// The package's colour and path data of a slug: from its data file and its own SVG file.
std::pair<QString, QString> packageMark(const QString& slug) {
    QString colour;
    for (const QJsonValue& entry : QJsonDocument::fromJson(packageFile(QStringLiteral("data/simple-icons.json"))).array()) {
        if (entry.toObject().value(QStringLiteral("slug")).toString() == slug)
            colour = entry.toObject().value(QStringLiteral("hex")).toString();
    }
    const QRegularExpression path(QStringLiteral("<path d=\"([^\"]*)\""));
    return {colour, path.match(QString::fromUtf8(packageFile(QStringLiteral("icons/") + slug + QStringLiteral(".svg")))).captured(1)};
}

TEST(ImportLogos, DocumentsOfNormalAndInvertedMarks) {
    // The package has no mark for Edge, and Vivaldi's is not CC0: those two show the generic symbol.
    EXPECT_EQ(ImportLogos::ids(), (QStringList{"1password", "arc", "bitwarden", "brave", "chrome", "firefox", "opera"}));
    const std::pair<const char*, const char*> slugs[] = {{"1password", "1password"}, {"arc", "arc"},
                                                          {"bitwarden", "bitwarden"}, {"brave", "brave"},
                                                          {"chrome", "googlechrome"}, {"firefox", "firefoxbrowser"},
                                                          {"opera", "opera"}};
    for (const auto& [id, slug] : slugs) {
        SCOPED_TRACE(id);
        const auto [colour, path] = packageMark(QString::fromLatin1(slug));
        ASSERT_FALSE(colour.isEmpty());
        ASSERT_FALSE(path.isEmpty());
        const QList<Element> parts = elements(*ImportLogos::document(QString::fromLatin1(id)));
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(value(parts[2], "d"), path) << "the package's own mark";
        const bool inverted = QLatin1String(id) == QLatin1String("bitwarden");
        EXPECT_EQ(value(parts[inverted ? 2 : 1], "fill").toUpper(), "#" + colour.toUpper()) << "the brand's colour";
    }
    const QRegularExpression sixHex("^#[0-9A-Fa-f]{6}$");
    for (const QString& id : ImportLogos::ids()) {
        SCOPED_TRACE(id.toStdString());
        const std::optional<QByteArray> svg = ImportLogos::document(id);
        ASSERT_TRUE(svg);
        EXPECT_FALSE(svg->contains('\n'));
        EXPECT_FALSE(svg->contains("> ")) << "no white space between elements";
        const QList<Element> parts = elements(*svg);
        ASSERT_EQ(parts.size(), 3);
        EXPECT_EQ(parts[0].name, "svg");
        EXPECT_EQ(value(parts[0], "viewBox"), "0 0 24 24");
        EXPECT_EQ(value(parts[0], "xmlns"), "http://www.w3.org/2000/svg");
        EXPECT_EQ(parts[1].name, "rect");
        EXPECT_EQ(names(parts[1]), (QStringList{"width", "height", "rx", "fill"}));
        EXPECT_EQ(value(parts[1], "width"), "24");
        EXPECT_EQ(value(parts[1], "height"), "24");
        EXPECT_EQ(value(parts[1], "rx"), "5.4");
        EXPECT_EQ(parts[2].name, "path");
        EXPECT_EQ(names(parts[2]), (QStringList{"transform", "fill", "d"}));
        EXPECT_FALSE(value(parts[2], "d").isEmpty()) << "a mark to draw";
        if (id == "bitwarden") {
            EXPECT_EQ(value(parts[1], "fill"), "#fff");
            EXPECT_TRUE(sixHex.match(value(parts[2], "fill")).hasMatch());
            EXPECT_EQ(value(parts[2], "transform"), "");
        } else {
            EXPECT_TRUE(sixHex.match(value(parts[1], "fill")).hasMatch());
            EXPECT_EQ(value(parts[2], "fill"), "#fff");
            // 4.2 + 0.65 × 24 + 4.2 = 24: the mark centred with equal margins.
            EXPECT_EQ(value(parts[2], "transform"), "translate(4.2 4.2) scale(0.65)");
        }
    }
    for (const char* id : {"safari", "passwords", "other", "edge", "vivaldi", "chromium", ""}) {
        EXPECT_EQ(ImportLogos::document(QString::fromLatin1(id)), std::nullopt) << id;
    }
}

TEST(ImportLogos, EachLogoIsRenderedOnceAndIdsWithoutAMarkTouchNothing) {
    int renders = 0;
    ImportLogos logos([&](const QByteArray& svg) {
        ++renders;
        return ImportLogos::renderSvg(svg);
    });
    for (const char* id : {"safari", "passwords", "other", "no-such-source"}) {
        EXPECT_EQ(logos.image(QString::fromLatin1(id)), nullptr) << id;
    }
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(logos.kept(), 0u);

    const QImage* chrome = logos.image("chrome");
    ASSERT_NE(chrome, nullptr);
    EXPECT_EQ(logos.image("chrome"), chrome) << "the identical image the second time";
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(logos.kept(), 1u);

    // The tile's colour in the margin around the mark, the document's own; the corner outside the rounding
    // is clear; some of the middle is the white mark.
    const QString tile = value(elements(*ImportLogos::document("chrome"))[1], "fill");
    EXPECT_EQ(chrome->pixelColor(48, 4).name(), QColor(tile).name());
    EXPECT_EQ(chrome->pixelColor(0, 0).alpha(), 0);
    int white = 0;
    for (int y = 24; y < 72; ++y) {
        for (int x = 24; x < 72; ++x) white += chrome->pixelColor(x, y) == QColor(Qt::white);
    }
    EXPECT_GT(white, 100);

    // The inverted logo: the shield in the brand's colour over the white tile, which shows beside
    // its narrowing lower half.
    const QImage* bitwarden = logos.image("bitwarden");
    ASSERT_NE(bitwarden, nullptr);
    const QString brand = value(elements(*ImportLogos::document("bitwarden"))[2], "fill");
    EXPECT_EQ(bitwarden->pixelColor(4, 60), QColor(Qt::white));
    EXPECT_EQ(bitwarden->pixelColor(20, 20).name(), QColor(brand).name());
}

TEST(ImportLogos, AFailedRenderingIsNotKeptAndIsTriedAgain) {
    int renders = 0;
    ImportLogos logos([&](const QByteArray& svg) -> std::optional<QImage> {
        if (++renders == 1) return std::nullopt;
        return ImportLogos::renderSvg(svg);
    });
    EXPECT_EQ(logos.image("firefox"), nullptr);
    EXPECT_EQ(logos.kept(), 0u);
    EXPECT_NE(logos.image("firefox"), nullptr);
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(logos.kept(), 1u);

    // What QtSvg cannot read renders as nothing.
    EXPECT_EQ(ImportLogos::renderSvg("<svg"), std::nullopt);
}

} // namespace
