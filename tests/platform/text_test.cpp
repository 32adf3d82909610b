#include "platform/text.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {
// QStringView keeps a leading U+FEFF, which QString::fromUtf16 would take for a byte-order mark.
QString u(const char16_t* s) { return QStringView(s).toString(); }
} // namespace

TEST(Trim, RemovesExactlyTheWhiteSpaceAndNewlineSet) {
    struct Case { QString in; QString out; };
    const Case cases[] = {
        {u(u"  a b  "), u(u"a b")},
        {u(u"\t\n\v\f\ra\r\n"), u(u"a")},
        {u(u"\u0085x\u0085"), u(u"x")},             // NEL is trimmed
        {u(u"\u2028x\u2029"), u(u"x")},             // line and paragraph separators
        {u(u"\u00A0\u3000x\u2003"), u(u"x")},       // Zs of several widths
        {u(u"\uFEFFx\uFEFF"), u(u"\uFEFFx\uFEFF")}, // BOM is a format character: kept
        {u(u" \uFEFFx\n"), u(u"\uFEFFx")},          // ... also when blanks around it are trimmed
        {u(u"\t\uFEFF\uFEFFx\uFEFF "), u(u"\uFEFF\uFEFFx\uFEFF")},
        {u(u" \uFEFF "), u(u"\uFEFF")},
        {u(u" \U0001F600x\u3000"), u(u"\U0001F600x")}, // a pair of surrogates stays whole
        {u(u"\u200Bx"), u(u"\u200Bx")},             // zero-width space is Cf: kept
        {u(u"\u0001x"), u(u"\u0001x")},             // other controls are kept
        {u(u"   "), QString()},
        {QString(), QString()},
        {u(u" \U0001F600x\U0001F600 "), u(u"\U0001F600x\U0001F600")}, // astral edges stay whole
    };
    for (const auto& c : cases) EXPECT_EQ(text::trimmed(c.in), c.out) << c.in.toStdString();
}

TEST(Trim, TakesAnotherSetOfCharacters) {
    const auto tabOnly = [](char32_t c) { return c == u'\t'; };
    EXPECT_EQ(text::trimmed(u(u"\t a\n\t"), tabOnly), u(u" a\n"));
}

// Two rules with two names. Expected values from Python:
//   unicodedata.normalize('NFC', 'cafe\u0301') == 'caf\u00e9'   -> True
//   unicodedata.normalize('NFC', '\ufb01') == 'fi'                -> False (compatibility only)
TEST(SameText, ByteEqualAndCanonicallyEqualAreDifferentRules) {
    struct Case {
        QString a, b;
        bool bytes, canonical;
    };
    const Case cases[] = {
        {u(u"caf\u00e9"), u(u"caf\u00e9"), true, true},
        {u(u"caf\u00e9"), u(u"cafe\u0301"), false, true},
        {u(u"\u1100\u1161"), u(u"\uac00"), false, true},
        {u(u"\ufb01"), u(u"fi"), false, false},
        {u(u"abc"), u(u"ABC"), false, false},
        {QString(), u(u""), true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toStdString() + " / " + c.b.toStdString());
        EXPECT_EQ(text::byteEqual(c.a, c.b), c.bytes);
        EXPECT_EQ(text::canonicallyEqual(c.a, c.b), c.canonical);
        EXPECT_EQ(text::canonicallyEqual(c.b, c.a), c.canonical);
    }
    // Stored optional texts: absent counts as empty.
    EXPECT_TRUE(text::byteEqual(std::optional<QString>(), std::optional<QString>(QString())));
    EXPECT_FALSE(text::byteEqual(std::optional<QString>(), std::optional<QString>(u(u"x"))));
}

TEST(Graphemes, CountsUserPerceivedCharacters) {
    EXPECT_EQ(text::graphemeCount(QString()), 0);
    EXPECT_EQ(text::graphemeCount(u(u"abc")), 3);
    EXPECT_EQ(text::graphemeCount(u(u"e\u0301")), 1);                      // combining accent
    EXPECT_EQ(text::graphemeCount(u(u"\U0001F1E9\U0001F1EA")), 1);         // flag pair
    EXPECT_EQ(text::graphemeCount(u(u"\U0001F468\u200D\U0001F469\u200D\U0001F467")), 1); // ZWJ family
    EXPECT_EQ(text::graphemeCount(u(u"\r\n")), 1);
}

TEST(Controls, DetectsCategoryCc) {
    EXPECT_TRUE(text::containsControl(u(u"a\tb")));
    EXPECT_TRUE(text::containsControl(u(u"a\u007Fb")));
    EXPECT_TRUE(text::containsControl(u(u"a\u009Fb")));
    EXPECT_FALSE(text::containsControl(u(u"a\u00A0b\u200B\u2028")));
}

TEST(Utf8Length, MatchesEncodedSize) {
    for (const QString& s : {u(u""), u(u"abc"), u(u"é"), u(u"€"), u(u"\U0001F600"), u(u"a\u20ACb\U0001F600")})
        EXPECT_EQ(text::utf8Length(s), s.toUtf8().size()) << s.toStdString();
    // A lone surrogate is written as U+FFFD.
    EXPECT_EQ(text::utf8Length(QString(QChar(0xD800))), 3);
}

TEST(SplitLines, SplitsOnEveryLineBreak) {
    EXPECT_EQ(text::splitLines(u(u"a\r\nb\rc\nd\u000Be\u000Cf\u0085g\u2028h\u2029i"), true),
              (QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i"}));
    EXPECT_EQ(text::splitLines(u(u"a\n\nb\n"), true), (QStringList{"a", "b"}));
    EXPECT_EQ(text::splitLines(u(u"a\n\nb\n"), false), (QStringList{"a", "", "b", ""}));
    EXPECT_EQ(text::splitLines(u(u"\r\n"), false), (QStringList{"", ""}));
    EXPECT_TRUE(text::splitLines(QString(), true).isEmpty());
}

TEST(FromUtf8Exact, KeepsALeadingByteOrderMarkAndFlagsBadBytes) {
    bool valid = false;
    EXPECT_EQ(text::fromUtf8Exact("\xEF\xBB\xBF" "abc", &valid), u(u"\uFEFFabc"));
    EXPECT_TRUE(valid);
    // What the plain conversion does, which is why this helper exists.
    EXPECT_EQ(QString::fromUtf8("\xEF\xBB\xBF" "abc"), QStringLiteral("abc"));
    EXPECT_EQ(text::fromUtf8Exact("a\xFF" "b", &valid), u(u"a\uFFFDb"));
    EXPECT_FALSE(valid);
    EXPECT_EQ(text::fromUtf8Exact(""), QString());
}
