/*
 * Feeds JSON written in the code to the importer and checks the rows that come out: first which
 * outer shapes are accepted, then which member of an item wins when several could supply a field,
 * and last the inputs that must give nothing. Tests of the JSON rules call li::rowsFromJson()
 * directly. Those that also depend on how the text is recognised, such as a leading byte-order
 * mark or broken JSON, go through li::rows().
 */
#include "import/login_import.h"

#include <gtest/gtest.h>

using kv::LoginImport::Row;
namespace li = kv::LoginImport;

namespace {

// An absent name, notes or one-time password is expected as this, while an absent user name or
// website is expected as an empty string.
std::optional<QString> none() { return std::nullopt; }

// The list of items may be the top-level array itself or the "items" member of a top-level object.
// Anything else gives no rows at all, not even from the items that are sound.
TEST(LoginImportJson, TopLevelShapes) {
    // The addresses are already in tidied form, so this test depends on the outer shape and not on
    // how websites are cleaned up.
    const QString items = R"([{"url":"a.example.com","password":"pa"},{"url":"b.example.com","password":"pb"}])";
    const QList<Row> expected = {Row(none(), "a.example.com", "", "pa"), Row(none(), "b.example.com", "", "pb")};
    EXPECT_EQ(li::rowsFromJson(items), expected);
    EXPECT_EQ(li::rowsFromJson(R"({"items":)" + items + "}"), expected);
    EXPECT_EQ(li::rows(QChar(0xFEFF) + items), expected); // leading byte-order mark

    // Several of these hold a complete item with website and password, so an importer that
    // salvaged what it could would return a row and fail here.
    const QString unusable[] = {
        R"({"Items":)" + items + "}",                              // member name is exact
        R"({"items":{"0":{"url":"a.example.com","password":"p"}}})", // object instead of array
        R"({"logins":)" + items + "}",                             // no "items"
        R"([{"url":"a.example.com","password":"p"},"text"])",      // one non-object spoils the array
        R"({"items":[{"url":"a.example.com","password":"p"},3]})",
        R"([{"url":"a.example.com","password":"p"})",              // unclosed
        R"("just text")",
        "{",
    };
    // Going through rows() also makes sure that text refused as JSON doesn't come back as rows
    // read in some other format. The text is streamed as a std::string because GoogleTest can't
    // print a QString by itself.
    for (const QString& text : unusable) EXPECT_TRUE(li::rows(text).isEmpty()) << text.toStdString();
}

// Values in the "login" object come before those of the item around it, but what counts as missing
// differs by field. A password that is text wins even when empty, and then drops the item; a
// number such as 7 isn't text, so the item's "top" is used. An empty user name falls back to the
// e-mail, whereas one of two spaces counts as given and is trimmed to nothing.
TEST(LoginImportJson, PerItemPrecedence) {
    struct Case {
        const char* what;
        const char* item;
        // No value means that the item must be skipped.
        std::optional<Row> expected;
    };
    const Case cases[] = {
        {"login object fields", R"({"name":"Git","notes":" n ","login":{"uris":[{"uri":"https://git.example.com/"}],
            "username":"ivan","password":"pw","totp":" JBSW "}})",
         Row(QString("Git"), "git.example.com", "ivan", "pw", QString("n"), QString("JBSW"))},
        {"empty login password drops the item", R"({"url":"example.com","password":"top","login":{"password":""}})",
         std::nullopt},
        {"numeric login password falls back to the item", R"({"url":"example.com","password":"top","login":{"password":7}})",
         Row(none(), "example.com", "", "top")},
        {"only the first uri is read",
         R"({"login":{"password":"p","uris":[{"uri":"one.example.com"},{"uri":"two.example.com"},{"uri":"three.example.com"}]}})",
         Row(none(), "one.example.com", "", "p")},
        {"first uri without text falls back", R"({"url":"item.example.com","login":{"password":"p","uris":[{"match":null},{"uri":"two.example.com"}]}})",
         Row(none(), "item.example.com", "", "p")},
        {"uris with a non-object falls back", R"({"url":"item.example.com","login":{"password":"p","uris":[{"uri":"a.example.com"},"b"]}})",
         Row(none(), "item.example.com", "", "p")},
        {"empty first uri is taken", R"({"name":"N","url":"item.example.com","login":{"password":"p","uris":[{"uri":""}]}})",
         Row(QString("N"), "", "", "p")},
        // The item's own "id" is a record id, never the user name; its other user-name members are.
        {"null username falls back to the item, id ignored",
         R"({"id":"3f0e2b7d-0000-4000-8000-000000000003","user":"item-user","url":"example.com","login":{"username":null,"password":"p"}})",
         Row(none(), "example.com", "item-user", "p")},
        {"null username and only an id gives none",
         R"({"id":"3f0e2b7d-0000-4000-8000-000000000003","url":"example.com","login":{"username":null,"password":"p"}})",
         Row(none(), "example.com", "", "p")},
        {"missing username takes the item's username", R"({"url":"a.com","username":"u","login":{"password":"p"}})",
         Row(none(), "a.com", "u", "p")},
        {"missing username takes the e-mail", R"({"id":"x","email":" ann@example.com ","url":"example.com","login":{"password":"p"}})",
         Row(none(), "example.com", "ann@example.com", "p")},
        {"flat id is not a user name", R"({"id":"record-7","url":"example.com","password":"p"})",
         Row(none(), "example.com", "", "p")},
        {"blank user name is not replaced", R"({"email":"ann@example.com","url":"example.com","login":{"username":"  ","password":"p"}})",
         Row(none(), "example.com", "", "p")},
        {"empty user name takes the e-mail", R"({"email":"ann@example.com","url":"example.com","login":{"username":"","password":"p"}})",
         Row(none(), "example.com", "ann@example.com", "p")},
        {"empty name member hides title", R"({"name":"","title":"Shown","url":"example.com","password":"p"})",
         Row(none(), "example.com", "", "p")},
        {"title used without name member", R"({"name":null,"title":"Shown","url":"example.com","password":"p"})",
         Row(QString("Shown"), "example.com", "", "p")},
        {"flat login text is the user name", R"({"login":"bob","url":"example.com","password":"p"})",
         Row(none(), "example.com", "bob", "p")},
        {"keys are lower-cased", R"({"URL":"example.com","PassWord":"p"})", Row(none(), "example.com", "", "p")},
        {"keys are not trimmed", R"({" url":"example.com","password":"p"})", std::nullopt},
        {"numeric flat password is no password", R"({"url":"example.com","password":1234})", std::nullopt},
        {"another password alias holds text", R"({"url":"example.com","password":1234,"pwd":"p"})",
         Row(none(), "example.com", "", "p")},
        {"android only website and no name", R"({"url":"android://x@com.example/","password":"p"})", std::nullopt},
        {"login totp before item otp", R"({"otp":"item","url":"example.com","login":{"password":"p","totp":"login"}})",
         Row(none(), "example.com", "", "p", none(), QString("login"))},
        {"item otp when login has none", R"({"otp":"item","url":"example.com","login":{"password":"p","totp":null}})",
         Row(none(), "example.com", "", "p", none(), QString("item"))},
        {"notes member before alias", R"({"notes":"","memo":"m","url":"example.com","password":"p"})",
         Row(none(), "example.com", "", "p")},
        {"password kept untrimmed", R"({"url":"example.com","password":" p "})", Row(none(), "example.com", "", " p ")},
        // A text that begins with U+FEFF keeps it: the mark is part of the password, not an encoding mark.
        {"leading U+FEFF kept", R"({"url":"example.com","login":{"username":"\ufeffann","password":"\ufeffpw"}})",
         Row(none(), "example.com", QChar(0xFEFF) + QString("ann"), QChar(0xFEFF) + QString("pw"))},
        {"key with a leading U+FEFF is no alias", R"({"\ufeffurl":"example.com","password":"p"})", std::nullopt},
    };
    for (const auto& c : cases) {
        // An item alone isn't an accepted top-level shape, so each is wrapped in an array of one.
        const auto got = li::rowsFromJson(QString("[") + QString::fromUtf8(c.item) + "]");
        // Comparing with a one-element list also catches a surplus row, which a look at the first
        // row alone would miss.
        if (c.expected)
            EXPECT_EQ(got, QList<Row>{*c.expected}) << c.what;
        else
            EXPECT_TRUE(got.isEmpty()) << c.what;
    }
}

// The top-level "encrypted" flag decides, not the look of the values.
TEST(LoginImportJson, EncryptedExportGivesNothing) {
    // Has a name and a non-empty password, so nothing in the item itself would cause it to be
    // skipped.
    const QString item = R"({"name":"2.abc|def|ghi","login":{"username":"2.x|y|z","password":"2.p|q|r"}})";
    EXPECT_TRUE(li::rowsFromJson(R"({"encrypted":true,"items":[)" + item + "]}").isEmpty());
    // The counterpart to the check above: the same item gives its row once the flag is false, so
    // the empty result there comes from the flag.
    EXPECT_EQ(li::rowsFromJson(R"({"encrypted":false,"items":[)" + item + "]}").size(), 1);
}

// What matters is that the calls return. None of these texts holds a password, so they would give
// no rows even if the nesting were accepted. A crash would end the whole test program, and as no
// time limit is set here, a hang would show only as a run that doesn't finish.
TEST(LoginImportJson, DeepNestingNeitherCrashesNorHangs) {
    // Deep enough that a reader using a stack frame or more for each level would be likely to
    // exhaust the stack.
    const int depth = 200000;
    EXPECT_TRUE(li::rows(QString(depth, u'[') + QString(depth, u']')).isEmpty());
    // Never closed, so a reader that looks for the matching bracket from every level would do work
    // that grows with the square of the depth.
    EXPECT_TRUE(li::rows(QString(depth, u'[')).isEmpty());
    // Puts the nesting inside a member of an otherwise ordinary item, so that a check of the
    // outermost level alone wouldn't stop it.
    EXPECT_TRUE(li::rows("[{\"a\":" + QString(depth, u'[') + QString(depth, u']') + "}]").isEmpty());
}

} // namespace
