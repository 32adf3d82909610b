/*
 * Checks the JSON reader at two levels, the event stream of Reader and the tree that Value::parse
 * returns, and then the writer that puts strings into JSON. Which documents are valid is not
 * decided by hand but by asking a second parser about the same bytes. Depth is tested both without
 * a bound, where huge nesting must work, and with one, where the refusal must come early and be
 * distinguishable from a syntax error. The remaining tests fix the details callers rely on: member
 * order, repeated names, integer range and escapes.
 */
#include "platform/json_reader.h"
#include "platform/json_text.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using kv::json::Reader;
using kv::json::Value;

namespace {

// Arrays inside each other, so nested(3) is "[[[]]]". A depth of 0 gives an empty text, which is
// not a document.
QByteArray nested(int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); }

} // namespace

// The reader takes exactly the documents that nlohmann::json takes (the parser the formats were
// first read with), which serves as the reference here.
TEST(JsonReader, AcceptsWhatTheReferenceParserAccepts) {
    // A document with a zero byte inside needs the constructor with a size, as in
    // QByteArray("[1]\0", 4), because a plain literal ends at its first zero.
    const QByteArray documents[] = {
        "", " ", "{}", "[]", " [ ] ", "1", "-0", "01", "1.", ".5", "1.5", "1e5", "1E+5", "1e-5", "-", "--1", "+1",
        "1e400", "-1e400", "1e-400", "18446744073709551616", "9223372036854775808", "-9223372036854775809",
        QByteArray("1") + QByteArray(400, '0'), "tru", "true", "false", "null", "nul", "True", "[1,]", "[,1]",
        "[1 2]", "{\"a\":1,}", "{\"a\" 1}", "{\"a\":}", "{1:2}", "{\"a\":1 \"b\":2}", "\"\\u0000\"",
        "\"\\uD800\"", "\"\\uDC00\"", "\"\\uD83D\\uDE00\"", "\"\\uD83D\\u0041\"", "\"\\uD83D\"", "\"\\u12\"",
        "\"\\uzzzz\"", "\"\\x\"", "\"\\/\"", "\"a\tb\"", "\"a\x7F\"", "\"\xC3\xA9\"", "\"\xC3\"", "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"", "\"\xF4\x8F\xBF\xBF\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\xE0\x9F\xBF\"",
        "\"\xF0\x8F\xBF\xBF\"", "\"\xFF\"", "\"unterminated", "\"\\", "\"\\\"", "\xEF\xBB\xBF{}", "\xEF\xBB{}",
        "\xEF\xBB\xBF", "{} x", "{}\n", "{}\x00", "[\"a\",{\"b\":[null,true,false,-1.5e-3]}]", "\x00",
        QByteArray("\"a\0b\"", 5), QByteArray("[1]\0", 4), "{\"a\":1}{}", "/* c */ 1", nested(200),
    };
    for (const QByteArray& document : documents) {
        const bool reference = nlohmann::json::accept(document.begin(), document.end());
        // Shown as hex, since many of these documents hold control bytes or broken UTF-8 that
        // would not print.
        EXPECT_EQ(Value::parse(document).has_value(), reference) << document.left(60).toHex().constData();
    }
}

TEST(JsonReader, DeepNestingNeitherRecursesNorFails) {
    // Far deeper than the stack would allow a recursive reader or destructor.
    EXPECT_TRUE(Value::parse("{\"a\":" + QByteArray(100000, '[') + "{\"b\":1}" + QByteArray(100000, ']') + "}"));
    // Unclosed input reaches the end with 100000 containers still open; this must come back as no
    // value.
    EXPECT_FALSE(Value::parse(QByteArray(100000, '[')));
}

// A bounded reader takes containers up to its depth, in any mix, and refuses the first one
// beyond it as soon as it opens, telling that from a document that is merely broken.
TEST(JsonReader, ABoundedReaderRefusesTheFirstContainerBeyondItsDepth) {
    // Runs a reader to its end or first error and returns the outcome with the number of events
    // before it. The failing event is not counted: nested(9) with a bound of 8 gives eight
    // beginArray events, then "too deep" with 8. tooDeep() is asked only after an error, to name
    // its cause.
    const auto read = [](const QByteArray& document, std::size_t maxDepth) {
        Reader reader(document, maxDepth);
        qsizetype events = 0;
        for (Reader::Event e = reader.next(); e != Reader::Event::end; e = reader.next(), ++events)
            if (e == Reader::Event::error) return std::pair(reader.tooDeep() ? "too deep" : "broken", events);
        return std::pair("read", events);
    };
    // Four containers deep, alternating object and array, so both kinds must count towards the
    // same bound.
    const QByteArray mixed4 = R"({"a":[{"b":[1]}]})";
    // The bound is on containers open at the same time, not on how many were opened: "[[],[],[]]"
    // opens four but has at most two open, so it passes with 2. The unclosed documents stay within
    // their bound and must be "broken", not "too deep".
    const struct {
        QByteArray document;
        std::size_t maxDepth;
        const char* outcome;
    } cases[] = {
        {nested(8), 8, "read"},
        {nested(9), 8, "too deep"},
        {mixed4, 4, "read"},
        {mixed4, 3, "too deep"},
        {R"([[],[],[{}]])", 2, "too deep"},
        {R"([[],[],[]])", 2, "read"},
        {R"([[],[[]],[]])", 2, "too deep"},
        {"[1,", 1, "broken"},
        {"[[1,", 8, "broken"},
        {QByteArray(100000, '['), 512, "too deep"},
        {nested(100000), 0, "read"}, // 0 leaves it unbounded
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(read(c.document, c.maxDepth).first, c.outcome) << c.document.left(40).constData() << " at " << c.maxDepth;
    }
    // Refused where the first container too many opens, not after reading the rest.
    EXPECT_EQ(read(QByteArray(100000, '['), 512).second, 512);
}

TEST(JsonReader, TextsNumbersAndMembers) {
    const auto doc = Value::parse(
        "{\"b\":\"x\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\uD83D\\uDE00\xE2\x82\xAC\\u0000\","
        "\"a\":[-9223372036854775808,9223372036854775807,9223372036854775808,1.0,-0,true,null],"
        "\"\\uE000\":1,\"\xF0\x9F\x98\x80\":2,\"a\":[5],\"\xEF\xBB\xBF\":3}");
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->isObject());
    // By code point, one member per name, the last value of a repeated name.
    QStringList names;
    for (const auto& m : doc->members()) names << m.name;
    // UTF-16 order would differ: the emoji starts with the unit D83D, which sorts before E000, yet
    // its code point U+1F600 is beyond both E000 and FEFF. The name made of a byte order mark also
    // shows that the mark is kept inside a string.
    EXPECT_EQ(names, (QStringList{"a", "b", QString(QChar(0xE000)), QString(QChar(0xFEFF)), QString::fromUtf8("\xF0\x9F\x98\x80")}));
    const Value* a = doc->find(QStringView(u"a"));
    ASSERT_TRUE(a && a->isArray());
    // The later "a" replaces the earlier array of seven values; the two are not merged.
    ASSERT_EQ(a->elements().size(), 1u);
    EXPECT_EQ(a->elements()[0].integer(), 5);
    const Value* b = doc->find(QLatin1StringView("b"));
    ASSERT_TRUE(b && b->isText());
    // The final zero character is appended separately because fromUtf8 stops at a zero in a C
    // string. The reader must keep it as part of the text.
    EXPECT_EQ(b->text(), QString::fromUtf8("x\"\\/\b\f\n\r\t\xC3\xA9\xF0\x9F\x98\x80\xE2\x82\xAC") + QChar(0));
    EXPECT_FALSE(doc->find(QLatin1StringView("c")));

    // A number is an integer when it is written without fraction or exponent and fits in qint64.
    // So 9223372036854775808, one past the maximum, is still a number but no integer, and neither
    // are 1.0 and 1e2 despite their whole values. "-0" is the integer 0.
    const auto numbers = Value::parse("[-9223372036854775808,9223372036854775807,9223372036854775808,1.0,-0,1e2]");
    ASSERT_TRUE(numbers);
    const auto& n = numbers->elements();
    ASSERT_EQ(n.size(), 6u);
    EXPECT_TRUE(n[0].isInteger());
    EXPECT_EQ(n[0].integer(), std::numeric_limits<qint64>::min());
    EXPECT_EQ(n[1].integer(), std::numeric_limits<qint64>::max());
    EXPECT_FALSE(n[2].isInteger());
    EXPECT_TRUE(n[2].isNumber());
    EXPECT_FALSE(n[3].isInteger());
    EXPECT_TRUE(n[4].isInteger());
    EXPECT_EQ(n[4].integer(), 0);
    EXPECT_FALSE(n[5].isInteger());
}

TEST(JsonReader, EventsInDocumentOrder) {
    Reader reader("\xEF\xBB\xBF{\"k\":[\"v\",1,2.5,false,null,{}]}");
    using E = Reader::Event;
    // The leading byte order mark yields no event, and asking again after the end gives end again.
    const E expected[] = {E::beginObject, E::key, E::beginArray, E::text, E::integer, E::number, E::boolean,
                          E::null, E::beginObject, E::endObject, E::endArray, E::endObject, E::end, E::end};
    for (const E e : expected) {
        const E got = reader.next();
        ASSERT_EQ(got, e);
        // Keys and text values share text(), which belongs to the event just returned, so it is
        // read before the next call.
        if (got == E::key) {
            EXPECT_EQ(reader.text(), "k");
        }
        if (got == E::text) {
            EXPECT_EQ(reader.text(), "v");
        }
    }
    // Events are handed out as they are read, so the valid start is delivered before the fault is
    // found. After that the error repeats, and a loop that asks once more cannot run on past it.
    Reader broken("[1,");
    EXPECT_EQ(broken.next(), E::beginArray);
    EXPECT_EQ(broken.next(), E::integer);
    EXPECT_EQ(broken.next(), E::error);
    EXPECT_EQ(broken.next(), E::error);
}

TEST(JsonText, WritesUtf8StraightFromTheText) {
    // Expected bytes by hand: a lone surrogate becomes "?", as QString::toUtf8 writes it (the
    // bytes written before); a pair becomes one 4-byte sequence; controls below U+0020 are escaped.
    QString text = QStringLiteral("a/\"\\\x01\x1F\x7F");
    // A lone high surrogate directly before a real pair: it must become "?" without swallowing the
    // first half of that pair. The low one added below is alone at the very end.
    text += QChar(0xD800);
    text += QString::fromUtf8("\xF0\x9F\x98\x80\xC3\xA9");
    text += QChar(0xDC00);
    // Confirms the Qt behaviour that the expected bytes are based on.
    EXPECT_EQ(text.toUtf8().right(1), QByteArray("?"));
    for (const auto slash : {kv::jsontext::Slash::asIs, kv::jsontext::Slash::escaped}) {
        const QByteArray written = kv::jsontext::exactly([&](kv::jsontext::Output& out) {
            kv::jsontext::appendString(out, text, slash);
        });
        // The two modes differ in one place, "/" or "\/". U+007F is not below U+0020 and stays a
        // raw byte in both.
        const QByteArray expected = QByteArray("\"a") + (slash == kv::jsontext::Slash::escaped ? "\\/" : "/") +
                                    "\\\"\\\\\\u0001\\u001f\x7F?\xF0\x9F\x98\x80\xC3\xA9?\"";
        EXPECT_EQ(written, expected);
    }
}
