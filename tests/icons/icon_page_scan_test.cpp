/*
 * Checks the scanner that finds icon and manifest links in a page, turns their addresses into
 * absolute URLs and ranks them. Most tests are tables of input and expected result, resolved
 * against one base address. The last group holds the hand-written scanners to two regular
 * expressions: the same text goes through both and the results must be equal, on chosen edge cases
 * and on random text with fixed seeds. The expressions are thus the definition, and a change in
 * scanning rules has to be made on both sides.
 */
#include "icons/icon_page_scan.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <random>

namespace kv {
namespace {

using IconPageScan::links;

const QUrl pageBase(QStringLiteral("https://mail.example.com/start/page.html"));

QList<IconCandidate> icons(const QString& html) { return links(html, pageBase).icons; }

IconCandidate at(const char* address, int rank) { return {QUrl(QString::fromLatin1(address)), rank}; }

// ---- links ---------------------------------------------------------------------------------

struct LinksCase {
    // Becomes part of the test's name, so it must be unique in its table and hold only letters,
    // digits and underscores.
    const char* name;
    QString html;
    // Expected in page order, not sorted by rank: the touch icon case lists 145, 512, 512, 145.
    QList<IconCandidate> icons;
};

class PageLinks : public ::testing::TestWithParam<LinksCase> {};

TEST_P(PageLinks, FindsTheDeclaredIcons) { EXPECT_EQ(icons(GetParam().html), GetParam().icons); }

// Some rules are visible only in the expected values. Touch icons rank at least 145, so 57x57
// gives 145, and at most 512, so 1024x1024 gives 512. Of two href attributes the last one counts,
// and an href without a value gives no icon. A tag ends at its first >, even inside quotes, so
// data-x="a>b" cuts off the href after it. Only a lower-case </head> stops the search, and an
// unclosed script hides nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, PageLinks,
    ::testing::Values(
        LinksCase{"resolved_against_base",
                  R"(<link rel="icon" href="fav.png"><link rel="icon" href="/root.png"><link rel="icon" href="//cdn.example.net/c.png">)",
                  {at("https://mail.example.com/start/fav.png", 32), at("https://mail.example.com/root.png", 32),
                   at("https://cdn.example.net/c.png", 32)}},
        LinksCase{"cut_at_lower_case_head_end",
                  R"(<link rel=icon href=/a.png></head><link rel=icon href=/b.png>)",
                  {at("https://mail.example.com/a.png", 32)}},
        LinksCase{"capital_head_end_is_not_a_cut",
                  R"(<link rel=icon href=/a.png></HEAD><body><link rel=icon href=/b.png>)",
                  {at("https://mail.example.com/a.png", 32), at("https://mail.example.com/b.png", 32)}},
        LinksCase{"not_in_comment_script_or_style",
                  R"(<!-- <link rel="icon" href="/c.png"> --><script>x = '<link rel="icon" href="/s.png">'</script>)"
                  R"(<style>/* <link rel="icon" href="/t.png"> */</style ><link rel="icon" href="/after.png">)",
                  {at("https://mail.example.com/after.png", 32)}},
        LinksCase{"unclosed_script_hides_nothing",
                  R"(<script src=x.js><link rel="icon" href="/a.png">)", {at("https://mail.example.com/a.png", 32)}},
        LinksCase{"touch_icon_ranks",
                  R"(<link rel="Apple-Touch-Icon" href="/t0.png"><link rel="apple-touch-icon" sizes="512x512" href="/t1.png">)"
                  R"(<link rel="apple-touch-icon" sizes="1024x1024" href="/t2.png"><link rel="apple-touch-icon-precomposed" sizes="57x57" href="/t3.png">)",
                  {at("https://mail.example.com/t0.png", 145), at("https://mail.example.com/t1.png", 512),
                   at("https://mail.example.com/t2.png", 512), at("https://mail.example.com/t3.png", 145)}},
        LinksCase{"icon_ranks",
                  R"(<link rel="icon" sizes="16x16 32x32" href="/i1.png"><link rel="icon" sizes="any" href="/i2.png">)"
                  R"(<link rel="shortcut icon" sizes="64x64" href="/i3.ico"><link rel="icon-x" href="/i4.png"><link rel="stylesheet" href="/s.css">)",
                  {at("https://mail.example.com/i1.png", 32), at("https://mail.example.com/i2.png", 32),
                   at("https://mail.example.com/i3.ico", 64)}},
        LinksCase{"attribute_forms",
                  "<LINK\tREL='icon'\nHREF=/q.png SIZES=48x48><link rel=icon href=\"/first.png\" href=\"/second.png\">"
                  "<link rel=\"icon\" href><link rel=icon data-x=\"a>b\" href=/cut.png>",
                  {at("https://mail.example.com/q.png", 48), at("https://mail.example.com/second.png", 32)}},
        LinksCase{"refused_addresses",
                  R"(<link rel=icon href="/a.svg"><link rel=icon href="/b.SVG"><link rel=icon href="/c.pdf"><link rel=icon href="/d.svgz?v=2">)"
                  R"(<link rel=icon href="/e\f.png"><link rel=icon href="/ok.png?a=1&amp;b=2">)",
                  {at("https://mail.example.com/ok.png?a=1&b=2", 32)}},
        LinksCase{"link_needs_space_after_name", R"(<linkrel=icon href=/a.png><link/rel=icon href=/b.png>)", {}}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PageLinksLimits, Only128LinkTagsAreExamined) {
    QString page;
    // Stylesheets use up the limit too: after 127 of them the icon is tag 128 and is found, and
    // one more makes it tag 129.
    for (int i = 0; i < 127; ++i) page += QStringLiteral("<link rel=stylesheet href=/s%1.css>").arg(i);
    const QString icon = QStringLiteral("<link rel=icon href=/late.png>");
    EXPECT_EQ(icons(page + icon), QList<IconCandidate>{at("https://mail.example.com/late.png", 32)});
    EXPECT_TRUE(icons(page + QStringLiteral("<link rel=stylesheet href=/x.css>") + icon).isEmpty());
}

TEST(PageLinksLimits, LinkTagOf4096CharactersAfterTheSpace) {
    const auto tag = [](qsizetype body) {
        // These 21 characters are padded with x up to the wanted length, 4075 of them for 4096.
        // The space at the end keeps the padding out of the address.
        QString inside = QStringLiteral("rel=icon href=/a.png ");
        inside += QString(body - inside.size(), u'x');
        return QStringLiteral("<link ") + inside + u'>';
    };
    EXPECT_EQ(icons(tag(4096)).size(), 1);
    EXPECT_TRUE(icons(tag(4097)).isEmpty());
}

TEST(PageLinksLimits, HrefOf2048CharactersButNotMore) {
    const auto page = [](qsizetype length) {
        // The slash counts towards the length, so 2048 is the slash and 2047 letters.
        const QString href = QStringLiteral("/") + QString(length - 1, u'a');
        return QStringLiteral("<link rel=icon href=\"%1\">").arg(href);
    };
    EXPECT_EQ(icons(page(2048)).size(), 1);
    EXPECT_TRUE(icons(page(2049)).isEmpty());
}

TEST(PageLinksManifest, FirstManifestCountsAndMayAlsoBeAnIcon) {
    // The rel value is a list of words, so one link can be manifest and icon at once. The second
    // manifest is ignored because the first already has a usable address.
    const auto found = links(QStringLiteral(R"(<link rel="manifest icon" href="/app.webmanifest"><link rel=manifest href="/second.json">)"),
                             pageBase);
    ASSERT_TRUE(found.manifest.has_value());
    EXPECT_EQ(*found.manifest, QUrl(QStringLiteral("https://mail.example.com/app.webmanifest")));
    EXPECT_EQ(found.icons, QList<IconCandidate>{at("https://mail.example.com/app.webmanifest", 32)});

    EXPECT_FALSE(links(QStringLiteral("<link rel=icon href=/a.png>"), pageBase).manifest.has_value());
    // A manifest link whose address is refused does not take the place of a later one.
    const auto later = links(QStringLiteral(R"(<link rel=manifest href="/a\b.json"><link rel=manifest href="/m.json">)"), pageBase);
    EXPECT_EQ(later.manifest, QUrl(QStringLiteral("https://mail.example.com/m.json")));
}

// ---- url -----------------------------------------------------------------------------------

struct UrlCase {
    const char* name;
    QString value;
    // No value means that the address must be refused.
    std::optional<QString> expected;
};

class PageUrl : public ::testing::TestWithParam<UrlCase> {};

TEST_P(PageUrl, MakesSafeAbsoluteAddresses) {
    const auto result = IconPageScan::url(GetParam().value, pageBase);
    // A refused address has nothing further to compare, so the case ends here. On failure the
    // message shows what was wrongly accepted.
    if (!GetParam().expected) {
        EXPECT_FALSE(result.has_value()) << result->toString().toStdString();
        return;
    }
    ASSERT_TRUE(result.has_value());
    // Compared in fully encoded form, so that escapes stay visible in the text.
    EXPECT_EQ(result->toString(QUrl::FullyEncoded), *GetParam().expected);
}

// The file type is judged on the decoded path without the query: %73 is an s, so /a.%73vg is
// refused, while ?type=.svg is harmless. Only &amp; is decoded, so &lt; stays as written. Line
// ends are refused in their Unicode forms as well, and an unescaped space makes the address
// invalid instead of being repaired.
INSTANTIATE_TEST_SUITE_P(
    Table, PageUrl,
    ::testing::Values(UrlCase{"relative", "icons/a.png", "https://mail.example.com/start/icons/a.png"},
                      UrlCase{"parent", "../a.png", "https://mail.example.com/a.png"},
                      UrlCase{"absolute", "https://other.example.org/x.ico", "https://other.example.org/x.ico"},
                      UrlCase{"amp_entity", "/a.png?x=1&amp;y=2", "https://mail.example.com/a.png?x=1&y=2"},
                      UrlCase{"only_amp_is_decoded", "/a.png?x=1&lt;2", "https://mail.example.com/a.png?x=1&lt;2"},
                      UrlCase{"backslash", "/a\\b.png", std::nullopt},
                      UrlCase{"line_feed", "/a\n.png", std::nullopt},
                      UrlCase{"carriage_return", "/a\r.png", std::nullopt},
                      UrlCase{"next_line", QStringLiteral("/a\u0085.png"), std::nullopt},
                      UrlCase{"line_separator", QStringLiteral("/a\u2028.png"), std::nullopt},
                      UrlCase{"paragraph_separator", QStringLiteral("/a\u2029.png"), std::nullopt},
                      UrlCase{"svg", "/a.svg", std::nullopt}, UrlCase{"svg_capitals", "/a.SVG", std::nullopt},
                      UrlCase{"svgz_with_query", "/a.svgz?v=1", std::nullopt}, UrlCase{"pdf", "/a.pdf", std::nullopt},
                      UrlCase{"svg_encoded", "/a.%73vg", std::nullopt},
                      UrlCase{"svg_in_query_only", "/a.png?type=.svg", "https://mail.example.com/a.png?type=.svg"},
                      UrlCase{"space_does_not_parse", "/a b.png", std::nullopt},
                      UrlCase{"empty", "", std::nullopt}),
    [](const auto& instance) { return std::string(instance.param.name); });

// ---- size ----------------------------------------------------------------------------------

TEST(PageSize, RanksBySizesText) {
    // The largest number among the words wins, capped at 512 and never below 0. The default of 32
    // applies only when no word gives a number: "any" is 32, but "any 20x20" is 20. A word counts
    // through its first number, so "x40" gives 40, whereas "48px" gives none. A first number too
    // large to read gives none either, and the 9 after it is not used instead.
    const std::vector<std::pair<std::optional<QString>, int>> table = {
        {std::nullopt, 32}, {"", 32},        {"any", 32},         {"x", 32},           {"48", 48},
        {"48x48", 48},      {"48X48", 48},   {"16x16 32x32", 32}, {"64x64\t16x16", 64}, {"1024x1024", 512},
        {"512x512", 512},   {"-5x-5", 0},    {"+64x64", 64},      {"x40", 40},          {"any 20x20", 20},
        {"48px", 32},       {"99999999999999999999x9", 32},
    };
    for (const auto& [sizes, rank] : table) {
        EXPECT_EQ(IconPageScan::size(sizes), rank) << (sizes ? sizes->toStdString() : "(absent)");
    }
}

// ---- titled --------------------------------------------------------------------------------

TEST(PageTitled, FindsThePlainNameInTheTitle) {
    // The name is given in plain form, and the title is reduced to match it: My-Mail and MY MAIL
    // both contain mymail. It may stand anywhere, even directly after other letters. The length
    // limit is inclusive: 394 letters and the name make exactly 400 and match. <titles> does not
    // count as a title.
    const std::vector<std::tuple<QString, QString, bool>> table = {
        {"<title>My-Mail | Inbox</title>", "mymail", true},
        {"<title>My Mail - Sign in</title>", "mymail", true},
        {"<TITLE lang=en>MY MAIL</TITLE>", "mymail", true},
        {QStringLiteral("<title>My M\u00e4il</title>"), "mymail", false},
        {"<head><meta name=x></head>", "mymail", false},
        {"<title></title>", "mymail", false},
        {"<title>" + QString(400, u'a') + "mymail</title>", "mymail", false}, // more than 400 characters
        {"<title>" + QString(394, u'a') + "mymail</title>", "mymail", true},
        {"<title>Other</title><title>MyMail</title>", "mymail", false},   // only the first title counts
        {"<titles>MyMail</titles><title>x</title>", "mymail", false},
    };
    for (const auto& [html, name, expected] : table) {
        EXPECT_EQ(IconPageScan::titled(html, name), expected) << html.left(60).toStdString();
    }
}

// ---- manifest entries and order ------------------------------------------------------------

TEST(PageManifest, TurnsIconEntriesIntoCandidates) {
    // The address of the manifest is the base here, not that of the page, so i/192.png lands under
    // /app/.
    const QUrl manifest(QStringLiteral("https://mail.example.com/app/manifest.json"));
    const auto candidate = [&](const char* json) {
        return IconPageScan::manifestCandidate(QJsonDocument::fromJson(json).object(), manifest);
    };
    // A manifest icon ranks one above its size, 192 giving 193 and the default 32 giving 33, which
    // puts it ahead of a page link of equal size. A sizes value that is not text counts as absent.
    // The word monochrome refuses an entry only in lower case, so "Monochrome" passes; maskable
    // alone does not refuse.
    EXPECT_EQ(candidate(R"({"src": "i/192.png", "sizes": "192x192"})"), at("https://mail.example.com/app/i/192.png", 193));
    EXPECT_EQ(candidate(R"({"src": "/a.png"})"), at("https://mail.example.com/a.png", 33));
    EXPECT_EQ(candidate(R"({"src": "/a.png", "sizes": 192})"), at("https://mail.example.com/a.png", 33));
    EXPECT_EQ(candidate(R"({"src": "/a.png", "sizes": "96x96", "purpose": "maskable"})"), at("https://mail.example.com/a.png", 97));
    EXPECT_EQ(candidate(R"({"src": "/a.png", "purpose": "any"})"), at("https://mail.example.com/a.png", 33));
    EXPECT_EQ(candidate(R"({"src": "/a.png", "purpose": "Monochrome"})"), at("https://mail.example.com/a.png", 33));
    EXPECT_FALSE(candidate(R"({"src": "/a.png", "purpose": "maskable monochrome"})").has_value());
    EXPECT_FALSE(candidate(R"({"src": 7})").has_value());
    EXPECT_FALSE(candidate(R"({"sizes": "48x48"})").has_value());
    EXPECT_FALSE(candidate(R"({"src": "/a.svg"})").has_value());
}

TEST(PageOrder, HighestRankFirstEqualRanksKeepTheirOrder) {
    // The digit in each address is its original place, so a sort that is not stable would show as
    // 5 before 2 or 3 before 1.
    QList<IconCandidate> list = {at("https://a/1", 32), at("https://a/2", 145), at("https://a/3", 32),
                                 at("https://a/4", 16), at("https://a/5", 145), at("https://a/6", 100)};
    IconPageScan::sortByRank(list);
    EXPECT_EQ(list, (QList<IconCandidate>{at("https://a/2", 145), at("https://a/5", 145), at("https://a/6", 100),
                                           at("https://a/1", 32), at("https://a/3", 32), at("https://a/4", 16)}));
}

// ---- the one-pass scanners against the regular expressions they stand for ------------------

const QRegularExpression& commentsScriptsStyles() {
    // The leftmost match wins, so a comment opening inside a script does not count, nor a script
    // inside a comment. \1 requires the closing tag to have the name of the opening one. Without
    // the Unicode properties option \s and \b go by ASCII, yet ignoring case still lets U+017F
    // match s.
    static const QRegularExpression expression(QStringLiteral(R"((?is)<!--.*?-->|<(script|style)\b[^>]*>.*?</\1\s*>)"));
    return expression;
}

const QRegularExpression& linkTag() {
    // \s+ and the bracket can share spaces, so the limit does not simply apply to what follows the
    // first space. "<link  >" matches because one space is given back as content, while "<link >"
    // has none to spare.
    static const QRegularExpression expression(QStringLiteral(R"((?i)<link\s+[^>]{1,4096}>)"));
    return expression;
}

QString removedByExpression(const QString& text) {
    QString copy = text;
    // Works in one pass: text that joins into a new tag after a removal is not looked at again.
    copy.remove(commentsScriptsStyles());
    return copy;
}

QStringList linkTagsByExpression(const QString& text, int max) {
    QStringList tags;
    auto matches = linkTag().globalMatch(text);
    while (matches.hasNext() && tags.size() < max) tags.append(matches.next().captured(0));
    return tags;
}

// The link finder returns views into the page text. They are copied into strings for comparison,
// which must happen while that text is still alive.
QStringList asStrings(const QList<QStringView>& views) {
    QStringList out;
    for (QStringView view : views) out.append(view.toString());
    return out;
}

TEST(PageScanners, RemoverMatchesTheExpressionOnHandPickedText) {
    // Some results to know when changing the scanner: "<!-->x-->y" leaves y, as the opening dashes
    // cannot also close the comment. "<script/>x</script>y" leaves y too, since a slash ends the
    // name, whereas <script_x> is kept because an underscore continues it. In the nested style
    // case the first closing tag ends the match, leaving "ad</style>e". An element that is never
    // closed stays whole.
    const QStringList table = {
        "<script>a</script>b",
        "<scripts>x</scripts>y",
        "<STYLE>x</style >y",
        "<style media=x>a</STYLE\n\t>b",
        "<script>a</style>b</script>c",
        "<!-->x-->y",
        "<!-->",
        "<!--a--><!--b",
        "<!--<script>-->x</script>",
        "<script><!--</script>-->",
        "<style>a",
        "<style",
        "<script/>x</script>y",
        "<script_x>y</script_x>",
        QStringLiteral("<\u017fcript>x</SCRIPT>y"),
        QStringLiteral("<script>x</\u017fcript>y"),
        QStringLiteral("<script\u00e9>x</script>y"),
        "<style>a</style\v>b",
        QStringLiteral("<style>a</style\u00a0>b</style>c"),
        "a<style>b<style>c</style>d</style>e",
    };
    for (const QString& text : table) {
        EXPECT_EQ(IconPageScan::withoutCommentsScriptsStyles(text), removedByExpression(text)) << text.toStdString();
    }
}

// Random text built from the pieces the expressions care about.
QString randomPage(std::mt19937& random, const QStringList& pieces, int count) {
    // Both ends of the range are included, hence the -1. A fixed seed repeats the same pages with
    // one standard library, but another may map the generator's numbers to other pieces.
    std::uniform_int_distribution<int> pick(0, int(pieces.size()) - 1);
    QString text;
    for (int i = 0; i < count; ++i) text += pieces[pick(random)];
    return text;
}

TEST(PageScanners, RemoverMatchesTheExpressionOnRandomText) {
    const QStringList pieces = {"<!--", "-->", "--", "<!", "<script", "<SCRIPT", "<Style", "<style", "</script",
                                "</style", "</STYLE", "</scripts", QStringLiteral("<\u017ftyle"), QStringLiteral("</\u017fcript"),
                                ">", "<", "/", " ", "\t", "\n", "\v", QStringLiteral("\u0085"), "a", "_", "1", "-",
                                QStringLiteral("\u00e9"), "<link rel=icon href=/a.png>"};
    std::mt19937 random(20240611);
    for (int round = 0; round < 3000; ++round) {
        const QString text = randomPage(random, pieces, 1 + round % 60);
        // Stops at the first difference and prints the page, which can then be added to the table
        // above.
        ASSERT_EQ(IconPageScan::withoutCommentsScriptsStyles(text), removedByExpression(text)) << text.toStdString();
    }
}

TEST(PageScanners, LinkFinderMatchesTheExpressionOnRandomText) {
    // Two of the 1500-character pieces make 3000 and stay within the limit of 4096, while three
    // make 4500 and exceed it, so random pages fall on both sides. U+212A, the Kelvin sign, equals
    // k when case is ignored.
    const QStringList pieces = {"<link", "<LINK", QStringLiteral("<lin\u212a"), "<lin", "<", ">", " ", "\t", "\n",
                                "\v", QStringLiteral("\u00a0"), QStringLiteral("\u0085"), "rel=icon", "a", "\"", "=",
                                QString(1500, u' '), QString(1500, u'x')};
    std::mt19937 random(77);
    for (int round = 0; round < 3000; ++round) {
        const QString text = randomPage(random, pieces, 1 + round % 40);
        // Varies from 1 to 6, so that stopping at the maximum is compared too.
        const int max = 1 + round % 6;
        ASSERT_EQ(asStrings(IconPageScan::linkTags(text, max)), linkTagsByExpression(text, max)) << text.left(200).toStdString();
    }
}

TEST(PageScanners, LinkFinderAtTheLengthBoundaries) {
    // Long runs of spaces still match because \s+ has no upper limit and only the x is left as
    // content. After one space 4096 letters match and 4097 do not; with two spaces 4096 still do,
    // as \s+ takes both. The last text has no > at all, so nothing matches however far the scan
    // goes.
    const QStringList table = {
        "<link" + QString(4096, u' ') + "x>",
        "<link" + QString(5000, u' ') + "x>",
        "<link " + QString(4096, u'x') + ">",
        "<link " + QString(4097, u'x') + ">",
        "<link  " + QString(4096, u'x') + ">",
        "<link " + QString(4095, u'x') + "> <link a>",
        "<link >",
        "<link  >",
        "<link" + QString(20000, u' '),
    };
    for (const QString& text : table) {
        EXPECT_EQ(asStrings(IconPageScan::linkTags(text, 128)), linkTagsByExpression(text, 128)) << text.size();
    }
}

} // namespace
} // namespace kv
