/*
 * Runs encoded pictures through WebsiteIconImage::normalize and checks which are refused and what
 * comes back for the others: a PNG scaled to the limit, and in pixels the short side of the chosen
 * frame before scaling. SizeCase drives the test of the frame limits, FormatCase those of the
 * accepted and the refused formats. Single tests cover what is special to one container: the
 * choice of frame in ICO, missing pixels in BMP, the first frame of a GIF and JPEG orientation.
 * The last test expects the off-thread call to agree with the direct one.
 */
#include "icons/website_icon_image.h"

#include "icon_image_fixture.h"
#include "support/run_task.h"

#include <QBuffer>
#include <QImageWriter>
#include <QThreadPool>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace kv {
namespace {

using test::centreColour;
using test::pngOf;
using test::pngSize;

struct SizeCase {
    // Becomes part of the test's name, so it must be unique in its suite and hold only letters,
    // digits and underscores.
    const char* name;
    QSize frame;
    int limit;
    std::optional<int> pixels; // nothing: refused
    QSize output;
};

// The frame limits: at least 8 pixels on the short side, at most 8,192 on either side, at most
// 3 times longer than wide, at most 25,000,000 pixels in all; never enlarged, scaled to fit the
// limit with the aspect kept (the other side rounded down).
class NormaliserSizes : public ::testing::TestWithParam<SizeCase> {};

TEST_P(NormaliserSizes, AcceptsOrRefusesByTheFrameLimits) {
    const SizeCase& c = GetParam();
    const auto result = WebsiteIconImage::normalize(pngOf(c.frame), c.limit);
    if (!c.pixels) {
        EXPECT_FALSE(result.has_value());
        return;
    }
    ASSERT_TRUE(result.has_value());
    // pixels describes the source, not the PNG: 1024 x 1024 reports 1024 although the data holds
    // 256 x 256.
    EXPECT_EQ(result->pixels, *c.pixels);
    EXPECT_EQ(pngSize(result->data), c.output);
}

// Scaling 300 x 100 to 256 gives 100 x 256 / 300 = 85.3, rounded down to 85. 8193 x 2731 is
// exactly 3 to 1 and has 22,375,083 pixels, so the side limit alone refuses it; 5000 x 5001 keeps
// the side and shape limits, so only its 25,005,000 pixels are too many. A refused case should
// break a single limit, or it no longer proves that one.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, NormaliserSizes,
    ::testing::Values(SizeCase{"seven_square", {7, 7}, 256, std::nullopt, {}},
                      SizeCase{"eight_square", {8, 8}, 256, 8, {8, 8}},
                      SizeCase{"eight_by_seven", {8, 7}, 256, std::nullopt, {}},
                      SizeCase{"three_to_one", {300, 100}, 256, 100, {256, 85}},
                      SizeCase{"just_over_three_to_one", {301, 100}, 256, std::nullopt, {}},
                      SizeCase{"one_to_three", {100, 300}, 256, 100, {85, 256}},
                      SizeCase{"limit_sized", {256, 256}, 256, 256, {256, 256}},
                      SizeCase{"large_square", {1024, 1024}, 256, 1024, {256, 256}},
                      SizeCase{"large_square_sheet_limit", {1024, 1024}, 192, 1024, {192, 192}},
                      SizeCase{"longest_side", {8192, 2731}, 256, 2731, {256, 85}},
                      SizeCase{"side_over", {8193, 2731}, 256, std::nullopt, {}},
                      SizeCase{"side_over_tall", {2731, 8193}, 256, std::nullopt, {}},
                      SizeCase{"area_at_cap", {5000, 5000}, 256, 5000, {256, 256}},
                      SizeCase{"area_over", {5000, 5001}, 256, std::nullopt, {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

struct FormatCase {
    const char* name;
    QByteArray bytes;
    QColor colour = {};
};

// Red and blue lie 160 apart, so swapped channels would fall far outside the tolerance of 6.
QColor sample() { return QColor(40, 160, 200); }

QByteArray encodedSample(const char* format) {
    return test::encoded(test::filledImage(QSize(64, 48), sample()), format);
}

class NormaliserFormats : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NormaliserFormats, ReadsEveryAllowedFormat) {
    // The call gets bytes alone, with no file name or type, so the format has to be told from the
    // content.
    const auto result = WebsiteIconImage::normalize(GetParam().bytes);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pixels, 48);
    EXPECT_EQ(pngSize(result->data), QSize(64, 48));
    const QColor centre = centreColour(result->data);
    const QColor expected = GetParam().colour;
    // JPEG and WebP are lossy: a few steps either way.
    EXPECT_NEAR(centre.red(), expected.red(), 6);
    EXPECT_NEAR(centre.green(), expected.green(), 6);
    EXPECT_NEAR(centre.blue(), expected.blue(), 6);
}

INSTANTIATE_TEST_SUITE_P(
    Allowed, NormaliserFormats,
    ::testing::Values(FormatCase{"png", encodedSample("PNG"), sample()},
                      FormatCase{"jpeg", encodedSample("JPEG"), sample()},
                      FormatCase{"webp", encodedSample("WEBP"), sample()},
                      FormatCase{"bmp", encodedSample("BMP"), sample()},
                      FormatCase{"ico", test::icoOf({{encodedSample("PNG"), -1, -1}}), sample()},
                      FormatCase{"gif", test::gifOf({64, 48}, {{0, 0, 64, 48, 20}}), test::gifColour(20)}),
    [](const auto& instance) { return std::string(instance.param.name); });

class NormaliserRefuses : public ::testing::TestWithParam<FormatCase> {};

TEST_P(NormaliserRefuses, NothingForFormatsOutsideTheList) {
    EXPECT_FALSE(WebsiteIconImage::normalize(GetParam().bytes).has_value());
}

QByteArray truncatedPng() {
    QImage image(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y) {
        // Each pixel has its own pair of red and green, so the data does not shrink to almost
        // nothing as a plain colour would.
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, qRgba(x * 4, y * 4, (x * y) & 0xff, 255));
    }
    const QByteArray whole = test::encoded(image, "PNG");
    // The first half still has the signature and a header that states 64 x 64, so the refusal has
    // to come from reading the pixels.
    return whole.left(whole.size() / 2);
}

// XPM is a format Qt itself can write and read, so being decodable is not enough to be accepted.
// The 64 x 64 header has permitted sides and is refused for its missing data, while 60000 is over
// the side limit. The BMP signature needs its length of 6 given, as a C string would end at the
// first zero.
INSTANTIATE_TEST_SUITE_P(
    Refused, NormaliserRefuses,
    ::testing::Values(
        FormatCase{"svg", QByteArray("<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" "
                                     "height=\"64\"><rect width=\"64\" height=\"64\" fill=\"red\"/></svg>")},
        FormatCase{"svg_bare", QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"/>")},
        FormatCase{"xpm", encodedSample("XPM")},
        FormatCase{"pdf", QByteArray("%PDF-1.4\n1 0 obj << /Type /Catalog >> endobj\ntrailer << >>\n%%EOF\n")},
        FormatCase{"empty", QByteArray()}, FormatCase{"text", QByteArray("not an image at all")},
        FormatCase{"truncated_png", truncatedPng()},
        FormatCase{"png_header_without_data", test::pngHeaderOnly(64, 64)},
        FormatCase{"huge_png_header", test::pngHeaderOnly(60000, 60000)},
        FormatCase{"bmp_signature_only", QByteArray("BM\0\0\0\0", 6)}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(NormaliserIco, LargestFrameWins) {
    const auto result = WebsiteIconImage::normalize(test::icoOfSides({16, 32, 48}));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pixels, 48);
    EXPECT_EQ(pngSize(result->data), QSize(48, 48));
    EXPECT_EQ(centreColour(result->data), QColor(40, 40, 200)); // the third frame's colour
}

TEST(NormaliserIco, OnlyTheFirst24FramesCount) {
    QList<int> sides;
    for (int i = 0; i < 24; ++i) sides.append(8 + i); // 8 .. 31
    // Frames 25 to 30 are the largest and within the limits, so they would win with 64 if they
    // were considered.
    for (int i = 0; i < 6; ++i) sides.append(64);
    const auto result = WebsiteIconImage::normalize(test::icoOfSides(sides));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pixels, 31);
    EXPECT_EQ(pngSize(result->data), QSize(31, 31));
}

TEST(NormaliserIco, EqualFramesKeepTheEarlier) {
    // Size cannot separate these two; the colour, which differs by position, shows that a later
    // frame has to be larger to replace an earlier one.
    const auto result = WebsiteIconImage::normalize(test::icoOfSides({32, 32}));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(centreColour(result->data), QColor(200, 40, 40));
}

TEST(NormaliserIco, FramesAreJudgedByTheirOwnHeaderNotTheDirectory) {
    // The directory claims 32 x 32 for a frame that is really 301 x 100: refused; the small
    // honest frame beside it is taken.
    const QByteArray liar = test::icoOf({{pngOf({301, 100}), 32, 32}, {pngOf({16, 16}, QColor(40, 160, 40)), -1, -1}});
    // By the directory the first frame would pass as a square and win, 32 against 16. Its real 301
    // x 100 is more than 3 to 1, and refusing that frame must not refuse the whole file.
    const auto result = WebsiteIconImage::normalize(liar);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pixels, 16);
    EXPECT_EQ(centreColour(result->data), QColor(40, 160, 40));

    EXPECT_FALSE(WebsiteIconImage::normalize(test::icoOf({{pngOf({301, 100}), 32, 32}})).has_value());
    EXPECT_FALSE(WebsiteIconImage::normalize(test::icoOfSides({7})).has_value());
    EXPECT_FALSE(WebsiteIconImage::normalize(test::icoOf({})).has_value());
}

TEST(NormaliserIco, LargeFrameIsScaledToTheLimit) {
    const auto result = WebsiteIconImage::normalize(test::icoOfSides({16, 512}));
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pixels, 512);
    // No limit was passed, so this also fixes the default at 256.
    EXPECT_EQ(pngSize(result->data), QSize(256, 256));
}

TEST(NormaliserIco, AFileCutInsideItsHeaderIsReadNoFurther) {
    // Bytes that end where their memory ends (no terminator after them), so that a read past
    // the end is caught: the signature alone, and the signature with half the frame count.
    for (const QByteArrayView header : {QByteArrayView("\0\0\1\0", 4), QByteArrayView("\0\0\1\0\1", 5)}) {
        const auto memory = std::make_unique<char[]>(size_t(header.size()));
        std::copy(header.begin(), header.end(), memory.get());
        // fromRawData neither copies nor adds a terminator; a copying constructor would put a zero
        // after the bytes and hide an overrun. The array must outlive this view of it, which holds
        // because it is declared first in the loop body.
        const QByteArray bytes = QByteArray::fromRawData(memory.get(), header.size());
        EXPECT_FALSE(WebsiteIconImage::normalize(bytes).has_value()) << header.size();
    }
}

// A bitmap file: file header, 40-byte info header, palette, then the pixel rows (bottom up).
QByteArray bitmap(QSize size, int bits, quint32 compression, const QByteArray& palette, const QByteArray& pixels) {
    // Appends the low byte first, as BMP fields need: 2835 is 0x0B13 and becomes 13 0B 00 00.
    const auto le = [](QByteArray& out, quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xff);
    };
    // Pixels start after both headers and the palette: at 54 without one, at 54 + 1024 = 1078 with
    // 256 entries of four bytes.
    const quint32 offset = 14 + 40 + quint32(palette.size());
    QByteArray out("BM");
    // Sizes are taken from the bytes actually given, so a short file is consistent in its own
    // header; only width, height and bits reveal that rows are missing.
    le(out, offset + quint32(pixels.size()), 4);
    le(out, 0, 4);
    le(out, offset, 4);
    for (const quint32 field : {40u, quint32(size.width()), quint32(size.height())}) le(out, field, 4);
    le(out, 1, 2);
    le(out, quint32(bits), 2);
    for (const quint32 field : {compression, quint32(pixels.size()), 2835u, 2835u, quint32(palette.size() / 4), 0u})
        le(out, field, 4);
    return out + palette + pixels;
}

TEST(NormaliserBmp, OnlyFilesThatHoldEveryPixelAreRead) {
    // The decoder keeps a bitmap whose rows end early, or whose run-length codes skip pixels,
    // and leaves the pixels it never wrote as the memory held them: such files are refused.
    QByteArray grey;
    // Each entry is blue, green, red and a zero byte, so the first 64 bytes, used by the 4-bit
    // case, are 16 entries.
    for (int i = 0; i < 256; ++i) grey += QByteArray(3, char(i)) + '\0';
    // BMP rows are padded to a multiple of four bytes, but 16 pixels need no padding at the depths
    // used here: 64 bytes at 32 bits, 48 at 24, 16 at 8.
    const int rowBytes32 = 16 * 4;
    const QByteArray rows32(rowBytes32 * 16, '\x40');
    // In the 8-bit run-length case, 04 01 draws four pixels of colour 1 and 00 01 ends the bitmap,
    // leaving 252 of 256 unwritten. The 4-bit file has 130 bytes of pixel data, more than the 128
    // that uncompressed rows would take, and is still refused, so the byte count alone does not
    // decide.
    const struct {
        const char* what;
        QByteArray bytes;
        bool read;
    } cases[] = {
        {"32 bits, every row", bitmap({16, 16}, 32, 0, {}, rows32), true},
        {"8 bits, every row", bitmap({16, 16}, 8, 0, grey, QByteArray(16 * 16, '\x80')), true},
        {"32 bits, a row short", bitmap({16, 16}, 32, 0, {}, rows32.left(rowBytes32 * 15)), false},
        {"32 bits, a byte short", bitmap({16, 16}, 32, 0, {}, rows32.chopped(1)), false},
        {"24 bits, four rows of sixteen", bitmap({16, 16}, 24, 0, {}, QByteArray(48 * 4, '\x40')), false},
        {"8 bits, run-length, ended early", bitmap({16, 16}, 8, 1, grey, QByteArray("\x04\x01\x00\x01", 4)), false},
        {"4 bits, run-length", bitmap({16, 16}, 4, 2, grey.left(64), QByteArray(16 * 8, '\x11') + QByteArray("\0\1", 2)), false},
    };
    for (const auto& c : cases) {
        const auto result = WebsiteIconImage::normalize(c.bytes);
        EXPECT_EQ(result.has_value(), c.read) << c.what;
        if (result) {
            EXPECT_EQ(pngSize(result->data), QSize(16, 16)) << c.what;
        }
    }
}

TEST(NormaliserGif, OnlyTheFirstFrameIsUsed) {
    const QByteArray gif = test::gifOf({40, 30}, {{0, 0, 40, 30, 5}, {0, 0, 40, 30, 9}});
    const auto result = WebsiteIconImage::normalize(gif);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pixels, 30);
    EXPECT_EQ(pngSize(result->data), QSize(40, 30));
    EXPECT_EQ(centreColour(result->data), test::gifColour(5));
}

TEST(NormaliserJpeg, OrientationIsApplied) {
    // Written as 40 x 20 with an orientation that turns it a quarter: shown 20 x 40.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    ASSERT_TRUE(writer.write(test::filledImage({40, 20})));
    const auto result = WebsiteIconImage::normalize(bytes);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->pixels, 20);
    // The short side is 20 with or without the turn, so only this size shows that it was applied.
    EXPECT_EQ(pngSize(result->data), QSize(20, 40));
}

TEST(NormaliserThreads, OffThreadGivesTheSameResult) {
    QThreadPool pool;
    const QByteArray ico = test::icoOfSides({16, 32, 48});
    const auto away = test::runTask(WebsiteIconImage::normalizeOffThread(ico, 256, pool));
    EXPECT_EQ(away, WebsiteIconImage::normalize(ico));
    // A refusal must come back through the task as an empty result too.
    EXPECT_FALSE(test::runTask(WebsiteIconImage::normalizeOffThread(QByteArray("<svg/>"), 256, pool)).has_value());
}

} // namespace
} // namespace kv
