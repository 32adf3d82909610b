/*
 * Tests the way from a host to a brand's mark and on to the colours of its tile. The tables are
 * walked in both directions: a host leads to a slug, the slug to a packed mark, and the mark must
 * parse into a path with an area, while a slug without a mark must have no host. The other tests
 * give fixed inputs to slug(), parseMark() and tileColours(). kSlugs is the list of permitted
 * slugs that the table checks share.
 */
#include "icons/svg_path.h"
#include "icons/website_brand_marks.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// The last two labels: enough of a registrable domain for the hosts used here.
std::optional<QString> lastTwoLabels(const QString& host) {
    // Empty parts are dropped before counting, so a trailing dot does not add a label.
    // mail.proton.me gives three labels, and mid(1) keeps proton.me; a single label such as github
    // gives no domain.
    const QStringList labels = host.split(u'.', Qt::SkipEmptyParts);
    if (labels.size() < 2) return std::nullopt;
    return labels.mid(labels.size() - 2).join(u'.');
}

// The pieces are joined into one string before the split, so each piece but the last must end with
// a space, or two slugs would fuse into one unknown name. A space at the very end would add an
// empty slug.
const QStringList kSlugs = QStringLiteral(
    "spotify netflix dropbox paypal proton zoom discord reddit telegram whatsapp snapchat pinterest steam ebay airbnb "
    "uber binance coinbase shopify messenger gitlab github x apple icloud twitch tiktok stripe notion wikipedia youtube "
    "facebook signal bitwarden claude anthropic cloudflare digitalocean vercel netlify npm docker atlassian trello "
    "asana linear epicgames playstation roblox wise revolut etsy bookingdotcom tinder duolingo medium substack patreon "
    "kickstarter mastodon bluesky threads vimeo soundcloud linkedin amazon microsoftoutlook instagram")
                                  .split(u' ');

} // namespace

TEST(WebsiteBrandMarksTest, EveryHostLeadsToAMarkThatDraws) {
    // Without this an empty table would pass, as the loop below would have nothing to check.
    ASSERT_FALSE(WebsiteBrandMarks::hosts().isEmpty());
    for (auto it = WebsiteBrandMarks::hosts().cbegin(); it != WebsiteBrandMarks::hosts().cend(); ++it) {
        EXPECT_FALSE(it.key().startsWith(QLatin1String("www."))) << it.key().toStdString();
        const qsizetype labels = it.key().count(u'.') + 1;
        EXPECT_TRUE(labels == 2 || labels == 3) << it.key().toStdString();
        EXPECT_TRUE(WebsiteBrandMarks::marks().contains(it.value())) << it.key().toStdString() << " -> " << it.value().toStdString();
    }
    // Every mark the build generated is one of ours, parses, and encloses an area.
    QSet<QString> slugsWithHosts;
    // Iterating the map directly yields its values, here the slugs, and the set merges hosts that
    // share one.
    for (const QString& slug : WebsiteBrandMarks::hosts()) slugsWithHosts.insert(slug);
    for (auto it = WebsiteBrandMarks::marks().cbegin(); it != WebsiteBrandMarks::marks().cend(); ++it) {
        EXPECT_TRUE(kSlugs.contains(it.key())) << it.key().toStdString();
        EXPECT_TRUE(slugsWithHosts.contains(it.key())) << "no host draws " << it.key().toStdString();
        const auto mark = WebsiteBrandMarks::parseMark(it.value());
        ASSERT_TRUE(mark) << it.key().toStdString();
        const SvgPath path = SvgPath::parse(mark->pathData);
        // Both sides are checked because a straight horizontal or vertical line has a length but a
        // zero height or width.
        EXPECT_GT(path.bounds().width(), 0) << it.key().toStdString();
        EXPECT_GT(path.bounds().height(), 0) << it.key().toStdString();
    }
    // A slug the package lacks is left out, and its hosts with it.
    for (const QString& slug : kSlugs) {
        if (WebsiteBrandMarks::marks().contains(slug)) continue;
        EXPECT_FALSE(slugsWithHosts.contains(slug)) << slug.toStdString();
    }
    // Every styled slug is one of ours.
    for (auto it = WebsiteBrandMarks::styles().cbegin(); it != WebsiteBrandMarks::styles().cend(); ++it) {
        // Styles are compared with the full list and not with marks(), so a style may stay in
        // place for a slug whose mark the package lacks.
        EXPECT_TRUE(kSlugs.contains(it.key())) << it.key().toStdString();
    }
    EXPECT_EQ(WebsiteBrandMarks::styles().size(), 10);
}

TEST(WebsiteBrandMarksTest, SlugForKeys) {
    // The cases below rely on these two marks, and a mark can be left out when the package lacks
    // it; stopping here names the cause once.
    ASSERT_TRUE(WebsiteBrandMarks::marks().contains("github"));
    ASSERT_TRUE(WebsiteBrandMarks::marks().contains("proton"));
    int registrableCalls = 0;
    const RegistrableDomain registrable = [&](const QString& host) {
        ++registrableCalls;
        return lastTwoLabels(host);
    };
    struct Case {
        const char* key;
        std::optional<QString> slug;
    };
    const Case cases[] = {
        {"github.com", "github"},
        {"www.github.com", "github"},
        {"GitHub.COM", "github"},
        {"mail.proton.me", "proton"},       // through the registrable domain
        {"www.mail.proton.me", "proton"},
        {"www.www.github.com", "github"},   // only one www is dropped; the rest is a sub-domain
        {"name:github", std::nullopt},
        {"github", std::nullopt},
        {"example.com", std::nullopt},
        {"notgithub.com", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WebsiteBrandMarks::slug(QString::fromLatin1(c.key), registrable), c.slug) << c.key;
    }
    // A listed host needs no registrable domain; without the rules only listed hosts match.
    registrableCalls = 0;
    EXPECT_EQ(WebsiteBrandMarks::slug("github.com", registrable), "github");
    EXPECT_EQ(registrableCalls, 0);
    EXPECT_EQ(WebsiteBrandMarks::slug("mail.proton.me", RegistrableDomain()), std::nullopt);
    EXPECT_EQ(WebsiteBrandMarks::slug("proton.me", RegistrableDomain()), "proton");
}

TEST(WebsiteBrandMarksTest, MarkAndStyleParsing) {
    const auto mark = WebsiteBrandMarks::parseMark("1ED760|M0 0H1V1Z");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->colour, 0x1ED760u);
    EXPECT_EQ(mark->pathData, "M0 0H1V1Z");
    EXPECT_FALSE(WebsiteBrandMarks::parseMark("M0 0H1V1Z"));
    EXPECT_FALSE(WebsiteBrandMarks::parseMark("GG0000|M0 0"));
    // C's strtoul takes a 0x prefix in base 16, but here such a colour is refused.
    EXPECT_FALSE(WebsiteBrandMarks::parseMark("0x1234|M0 0"));
    EXPECT_FALSE(WebsiteBrandMarks::parseMark("|M0 0"));
    EXPECT_FALSE(WebsiteBrandMarks::parseMark("123456789|M0 0")); // more than 32 bits
}

TEST(WebsiteBrandMarksTest, TileColourRules) {
    using C = WebsiteBrandMarks::TileColours;
    const QColor white = Qt::white;
    const QColor nearBlack = QColor::fromRgbF(0.07f, 0.07f, 0.07f);
    struct Case {
        const char* what;
        QRgb mark;
        std::optional<QString> style;
        C expected;
    };
    // A style reads background, bar, foreground, and each half falls back separately: zz|ABCDEF
    // takes its background from the mark, 123456, but keeps ABCDEF. Without a usable foreground
    // the background's luminance decides: 123456 gives 0.2126 × 18/255 + 0.7152 × 52/255 + 0.0722
    // × 86/255 = 0.185, below 0.8, hence white. In the three-part case the expected near-black,
    // not 000000, shows that the given foreground was ignored.
    const Case cases[] = {
        {"no style, dark brand: white on the brand colour", 0x181717, std::nullopt, {QColor(0x18, 0x17, 0x17), false, white}},
        // Luminance of FFFC00: 0.2126 + 0.7152 × 252/255 = 0.9194, above 0.8.
        {"no style, light brand: near-black on the brand colour", 0xFFFC00, std::nullopt,
         {QColor(0xFF, 0xFC, 0x00), false, nearBlack}},
        // Luminance of 9FE870: 0.2126 × 0.6235 + 0.7152 × 0.9098 + 0.0722 × 0.4392 = 0.8142.
        {"no style, just light enough", 0x9FE870, std::nullopt, {QColor(0x9F, 0xE8, 0x70), false, nearBlack}},
        {"both colours given", 0xE50914, QString("000000|E50914"), {Qt::black, false, QColor(0xE5, 0x09, 0x14)}},
        {"background only, light", 0x000000, QString("FFFFFF"), {white, false, nearBlack}},
        {"background with a foreground that does not parse", 0x000000, QString("FFFFFF|ink"), {white, false, nearBlack}},
        {"background with an empty foreground", 0xFFFFFF, QString("123456|"), {QColor(0x12, 0x34, 0x56), false, white}},
        {"gradient keeps the brand colour beneath", 0xFF0069, QString("gradient|FFFFFF"),
         {QColor(0xFF, 0x00, 0x69), true, white}},
        {"background that does not parse falls back to the brand colour", 0x123456, QString("zz|ABCDEF"),
         {QColor(0x12, 0x34, 0x56), false, QColor(0xAB, 0xCD, 0xEF)}},
        {"three parts ignore the foreground", 0x000000, QString("FFFFFF|000000|000000"), {white, false, nearBlack}},
    };
    for (const Case& c : cases) {
        const C got = WebsiteBrandMarks::tileColours(c.mark, c.style);
        // rgb() reports alpha as opaque, so these comparisons cover the three colour channels
        // only.
        EXPECT_EQ(got.background.rgb(), c.expected.background.rgb()) << c.what;
        EXPECT_EQ(got.gradient, c.expected.gradient) << c.what;
        EXPECT_EQ(got.foreground.rgb(), c.expected.foreground.rgb()) << c.what;
    }
}
