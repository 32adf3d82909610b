#include "icons/website_icon_art.h"
#include "icons/website_icon_fallback.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// The ten fallback colours, by index.
const double kPaints[10][3] = {
    {0.16, 0.45, 0.86}, {0.10, 0.58, 0.55}, {0.20, 0.62, 0.34}, {0.55, 0.36, 0.84}, {0.84, 0.30, 0.46},
    {0.86, 0.42, 0.18}, {0.72, 0.52, 0.10}, {0.30, 0.40, 0.78}, {0.14, 0.60, 0.74}, {0.70, 0.30, 0.70},
};

void expectColour(const QColor& got, int index, const QString& what) {
    EXPECT_NEAR(got.redF(), kPaints[index][0], 1e-4) << what.toStdString();
    EXPECT_NEAR(got.greenF(), kPaints[index][1], 1e-4) << what.toStdString();
    EXPECT_NEAR(got.blueF(), kPaints[index][2], 1e-4) << what.toStdString();
    EXPECT_NEAR(got.alphaF(), 1.0, 1e-4) << what.toStdString();
}

} // namespace

TEST(WebsiteIconFallbackTest, ColourIsChosenByTheHashOfTheLowerCasedText) {
    // Expected indices worked out separately: h = 7, h = h × 31 + scalar (mod 2^32), index h mod 10.
    struct Case {
        QString text;
        int index;
    };
    const Case cases[] = {
        {"", 7},  {"g", 0}, {"h", 1}, {"i", 2}, {"j", 3}, {"a", 4}, {"b", 5}, {"c", 6}, {"d", 7}, {"e", 8}, {"f", 9},
        {"GitHub.com", 9}, {"github.com", 9}, {QString::fromUtf8("日本"), 4},
        {QString::fromUtf8("\xF0\x9F\x99\x82 bank"), 1}, // a character outside the basic plane counts once
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebsiteIconArt::paintIndex(c.text), c.index) << c.text.toStdString();
        expectColour(WebsiteIconArt::paint(c.text), c.index, c.text);
    }
}

TEST(WebsiteIconFallbackTest, LetterAndColourOfTheFallbackTile) {
    struct Case {
        QString host;
        QString name;  // what the letter and colour come from
        QString glyph; // empty: the globe
        int index;
    };
    const Case cases[] = {
        // Nothing to show: the globe on colour 7.
        {"", "", "", 7},
        // A website gives its validated host: www stays, so the letter is W.
        {"www.example.com", "www.example.com", "W", 5},
        {"https://GitHub.com/login", "github.com", "G", 9},
        // Not a website: the text as it stands; punctuation is skipped to the first digit.
        {"-42", "-42", "4", 4},
        {"ACME Bank", "ACME Bank", "A", 1},
        {QString::fromUtf8("\xF0\x9F\x99\x82 bank"), QString::fromUtf8("\xF0\x9F\x99\x82 bank"), "B", 1},
        // Scripts without case keep their letter; a letter with a combining mark stays whole.
        {QString::fromUtf8("日本"), QString::fromUtf8("日本"), QString::fromUtf8("日"), 4},
        {QString::fromUtf8("e\xCC\x81" "cole"), QString::fromUtf8("e\xCC\x81" "cole"), QString::fromUtf8("E\xCC\x81"), 4},
        {QString::fromUtf8("ß"), QString::fromUtf8("ß"), "SS", 0},
        {"...", "...", "", 5}, // no letter or number: the globe
    };
    for (const Case& c : cases) {
        const WebsiteIconFallback fallback = WebsiteIconFallback::forHost(c.host);
        EXPECT_EQ(fallback.name, c.name) << c.host.toStdString();
        EXPECT_EQ(fallback.glyph, c.glyph) << c.host.toStdString();
        EXPECT_EQ(fallback.showsGlobe(), c.glyph.isEmpty()) << c.host.toStdString();
        expectColour(fallback.colour, c.index, c.host);
    }
}
