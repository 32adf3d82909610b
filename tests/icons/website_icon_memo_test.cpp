#include "icons/website_icon_memo.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <functional>

using namespace kv;

namespace {

QByteArray encoded(const QColor& colour, const char* format = "PNG") {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage solidTile(const QColor& colour) {
    QImage tile(256, 256, QImage::Format_ARGB32_Premultiplied);
    tile.fill(colour);
    return tile;
}

// Tiles without painting: a composed tile is the icon's first pixel colour; "brand.test" has a
// magenta brand tile. While drawing, it calls back into the memory, which would never return if
// the memory held its lock.
class FakeTiles : public WebsiteIconTiles {
public:
    std::optional<QImage> compose(const QImage& icon) const override {
        ++composed;
        if (whileDrawing) whileDrawing();
        return solidTile(icon.pixelColor(0, 0));
    }
    std::optional<QImage> brandTile(const QString& key) const override {
        if (whileDrawing) whileDrawing();
        if (key != "brand.test") return std::nullopt;
        ++branded;
        return solidTile(Qt::magenta);
    }
    mutable int composed = 0;
    mutable int branded = 0;
    std::function<void()> whileDrawing;
};

// Disk hooks over a map, counting reads.
struct FakeDisk {
    QHash<QString, QByteArray> files;
    int reads = 0;
    std::function<void()> whileReading;

    WebsiteIconDisk hooks() {
        return WebsiteIconDisk{[this](const QString& key) -> std::optional<QByteArray> {
                                   ++reads;
                                   if (whileReading) whileReading();
                                   if (!files.contains(key)) return std::nullopt;
                                   return files.value(key);
                               },
                               [this](const QString& key, const QByteArray& data) { files.insert(key, data); }};
    }
};

QColor colourOf(const std::optional<QImage>& tile) { return tile ? tile->pixelColor(128, 128) : QColor(); }

class WebsiteIconMemoTest : public ::testing::Test {
protected:
    FakeTiles tiles;
    WebsiteIconMemo memo{tiles};
    FakeDisk disk;
};

} // namespace

TEST_F(WebsiteIconMemoTest, KeepsOnlyPngAndRemembersTheTile) {
    const auto tile = memo.keep("site.test", encoded(Qt::red));
    EXPECT_EQ(colourOf(tile), QColor(Qt::red));
    EXPECT_EQ(colourOf(memo.image("site.test")), QColor(Qt::red));
    EXPECT_EQ(tiles.composed, 1);

    // Other image formats, even ones Qt could read, never reach a decoder.
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"><rect width=\"8\" "
                           "height=\"8\" fill=\"red\"/></svg>";
    const QByteArray xpm = "/* XPM */\nstatic char *x[] = {\"1 1 1 1\", \"a c #FF0000\", \"a\"};\n";
    const QByteArray corrupt = encoded(Qt::blue).left(40);
    for (const QByteArray& bytes : {encoded(Qt::blue, "BMP"), encoded(Qt::blue, "JPG"), svg, xpm, corrupt, QByteArray()}) {
        EXPECT_FALSE(memo.keep("other.test", bytes));
        EXPECT_FALSE(memo.imageForCustom(bytes));
    }
    EXPECT_FALSE(memo.image("other.test"));
    EXPECT_EQ(memo.count(), 1);
    EXPECT_EQ(tiles.composed, 1);
}

TEST_F(WebsiteIconMemoTest, KeepingThe401stTileEmptiesTheMemoryFirst) {
    const QByteArray png = encoded(Qt::green);
    for (int i = 0; i < 400; ++i) ASSERT_TRUE(memo.keep(QStringLiteral("k%1.test").arg(i), png));
    EXPECT_EQ(memo.count(), 400);
    EXPECT_TRUE(memo.image("k0.test"));

    ASSERT_TRUE(memo.keep("k400.test", png));
    EXPECT_EQ(memo.count(), 1);
    EXPECT_FALSE(memo.image("k0.test"));
    EXPECT_FALSE(memo.image("k399.test"));
    EXPECT_TRUE(memo.image("k400.test"));

    // Brand tiles are kept without that test.
    for (int i = 1; i < 400; ++i) ASSERT_TRUE(memo.keep(QStringLiteral("k%1.test").arg(i), png));
    EXPECT_EQ(memo.count(), 400);
    EXPECT_TRUE(memo.image("brand.test"));
    EXPECT_EQ(memo.count(), 401);
}

TEST_F(WebsiteIconMemoTest, DiskIsReadOnlyThroughAttachedHooks) {
    disk.files.insert("site.test", encoded(Qt::yellow));

    // Detached: a file on disk is never looked at.
    EXPECT_FALSE(memo.image("site.test"));
    memo.attach(disk.hooks());
    memo.attach(std::nullopt);
    EXPECT_FALSE(memo.storage());
    EXPECT_FALSE(memo.image("site.test"));
    EXPECT_EQ(disk.reads, 0);

    memo.attach(disk.hooks());
    ASSERT_TRUE(memo.storage());
    EXPECT_EQ(colourOf(memo.image("site.test")), QColor(Qt::yellow));
    EXPECT_EQ(colourOf(memo.image("site.test")), QColor(Qt::yellow));
    EXPECT_EQ(disk.reads, 1); // the second time from memory
    EXPECT_FALSE(memo.image("missing.test"));
    EXPECT_EQ(disk.reads, 2);

    // Bytes on disk that are not a PNG make no tile.
    disk.files.insert("bad.test", "not an image");
    EXPECT_FALSE(memo.image("bad.test"));

    // The memory itself never writes.
    EXPECT_EQ(disk.files.size(), 2);
}

TEST_F(WebsiteIconMemoTest, BrandMarkWinsOverTheDisk) {
    disk.files.insert("brand.test", encoded(Qt::yellow));
    memo.attach(disk.hooks());
    EXPECT_EQ(colourOf(memo.image("brand.test")), QColor(Qt::magenta));
    EXPECT_EQ(disk.reads, 0);
}

TEST_F(WebsiteIconMemoTest, ForgetDropsEveryTileAndTheHooks) {
    memo.attach(disk.hooks());
    const QByteArray picture = encoded(Qt::cyan);
    ASSERT_TRUE(memo.imageForCustom(picture));
    ASSERT_TRUE(memo.image("brand.test"));
    ASSERT_TRUE(memo.keep("site.test", encoded(Qt::red)));
    EXPECT_EQ(memo.count(), 3);

    memo.forget();
    EXPECT_EQ(memo.count(), 0);
    EXPECT_FALSE(memo.storage());
    // Rebuilt on the next draw.
    EXPECT_EQ(colourOf(memo.imageForCustom(picture)), QColor(Qt::cyan));
    EXPECT_EQ(colourOf(memo.image("brand.test")), QColor(Qt::magenta));
    EXPECT_EQ(tiles.branded, 2);
}

TEST_F(WebsiteIconMemoTest, CustomPicturesAreKeyedByTheirBytes) {
    const QByteArray cyan = encoded(Qt::cyan);
    const QByteArray red = encoded(Qt::red);
    EXPECT_EQ(WebsiteIconMemo::customKey(cyan), WebsiteIconMemo::customKey(QByteArray(cyan)));
    EXPECT_NE(WebsiteIconMemo::customKey(cyan), WebsiteIconMemo::customKey(red));
    EXPECT_TRUE(WebsiteIconMemo::customKey(cyan).startsWith(QStringLiteral("custom:%1:").arg(cyan.size())));

    EXPECT_EQ(colourOf(memo.imageForCustom(cyan)), QColor(Qt::cyan));
    EXPECT_EQ(colourOf(memo.imageForCustom(cyan)), QColor(Qt::cyan));
    EXPECT_EQ(tiles.composed, 1);
    EXPECT_EQ(colourOf(memo.imageForCustom(red)), QColor(Qt::red));
}

TEST_F(WebsiteIconMemoTest, LockIsNotHeldWhileDrawingOrReadingTheDisk) {
    int calledBack = 0;
    const auto callBack = [&] {
        // Would never return if the caller held the memory's lock.
        memo.count();
        memo.storage();
        ++calledBack;
    };
    tiles.whileDrawing = callBack;
    disk.whileReading = callBack;
    disk.files.insert("site.test", encoded(Qt::red));
    memo.attach(disk.hooks());
    EXPECT_TRUE(memo.image("brand.test"));
    EXPECT_TRUE(memo.image("site.test"));
    EXPECT_TRUE(memo.imageForCustom(encoded(Qt::blue)));
    EXPECT_GE(calledBack, 5);
}
