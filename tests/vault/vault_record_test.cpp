/*
 * Holds the vault's stored form and display order to expectations written out in full. A sample
 * vault is sorted, encoded, compared with fixed bytes and decoded again; a table then sorts
 * altered records into readable and unreadable, and further cases cover what reading must keep and
 * writing must drop. The order is tested apart from the record, by turning sorted logins into
 * short labels and comparing lists. Encoding writes logins in the order it receives them, so the
 * sorting has to come first wherever display order is expected in the bytes.
 */
#include "platform/device_locale.h"
#include "vault/vault.h"
#include "vault/vault_record.h"
#include "vault/vault_order.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

// QUuid::fromString gives a null UUID for text it can't parse, so a mistyped id here raises no
// error at this point.
QUuid uuid(const char* text) { return QUuid::fromString(QString::fromLatin1(text)); }

// Thirty-two counting bytes, then 0xFB and 0xFF. The tail brings slashes and padding into the
// base64: 1E 1F FB becomes "Hh/7" and the last FF becomes "/w==", so the golden record also shows
// slashes being escaped inside base64 text.
QByteArray iconKeyBytes() {
    QByteArray key;
    for (int i = 0; i < 32; ++i) key.append(static_cast<char>(i));
    return key + QByteArray("\xfb\xff", 2);
}

// The first login sets every optional field, the second sets none and leaves its username
// untouched, which must still be written as an empty text. They stand out of display order, and
// the second id is in lower case although the record spells ids in upper case.
VaultRecord::File goldenFile() {
    Login full;
    full.id = uuid("6F9619FF-8B86-D011-B42D-00C04FC964FF");
    full.website = QStringLiteral("https://bänk.example/login");
    full.username = QStringLiteral("zoë");
    full.password = QStringLiteral("p/ss\"w\\rd\n€😀");
    full.email = QStringLiteral("zoë@example.com");
    full.name = QStringLiteral("Bänk / Főo");
    // Seven bytes are two groups of three and one left over: they encode as "iVBO", "R///" and
    // "/w==", so this value needs both padding and escaped slashes. The size is given because
    // these are raw bytes, not text.
    full.icon = QByteArray("\x89PNG\xff\xff\xff", 7);
    full.notes = QStringLiteral("line 1\nline\t2 \x01\x7f");
    full.oneTimeCode = QStringLiteral("JBFHX9CSUMMI2IFV");
    Login bare;
    bare.id = uuid("0a1b2c3d-0000-4000-8000-00000000000f");
    bare.website = QStringLiteral("avocado.example");
    bare.password = QStringLiteral("x");
    return VaultRecord::File{1, {full, bare}, iconKeyBytes()};
}

// Expected bytes made with Python, not with our writer:
//   json.dumps(doc, sort_keys=True, separators=(',', ':'), ensure_ascii=False).replace('/', '\\/')
// where doc holds the same two logins (avocado first) and the icons as base64.b64encode text.
const QByteArray kGolden =
    R"({"iconKey":"AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh\/7\/w==","logins":[{"id":"0A1B2C3D-0000-4000-8000-00000000000F","password":"x","username":"","website":"avocado.example"},{"email":"zoë@example.com","icon":"iVBOR\/\/\/\/w==","id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"Bänk \/ Főo","notes":"line 1\nline\t2 \u0001)"
    "\x7f"
    R"(","oneTimeCode":"JBFHX9CSUMMI2IFV","password":"p\/ss\"w\\rd\n€😀","username":"zoë","website":"https:\/\/bänk.example\/login"}],"version":1})";

// The display order of a locale.
const LoginCollation& collation(const char* name) { return LoginCollation::forLocale(QLocale(QString::fromLatin1(name))); }

} // namespace

TEST(VaultRecord, WritesGoldenBytesInDisplayOrder) {
    VaultRecord::File file = goldenFile();
    // Moves avocado.example ahead of "Bänk / Főo". Without this step the two logins would be
    // written the other way round and the comparison with kGolden would fail.
    file.logins = VaultOrder::ordered(file.logins, collation("en_US"));
    const QByteArray first = VaultRecord::encode(file);
    EXPECT_EQ(first, kGolden);
    // A second encoding of the same file must give the same bytes, so the output can't depend on
    // an earlier call.
    EXPECT_EQ(VaultRecord::encode(file), first);

    const VaultRecord::File back = VaultRecord::decode(first);
    EXPECT_EQ(back.version, 1);
    EXPECT_EQ(back.iconKey, iconKeyBytes());
    ASSERT_EQ(back.logins.size(), 2);
    // Compared with the sorted list, so index 0 is the bare login; the absence checks below rely
    // on that.
    EXPECT_EQ(back.logins[0], file.logins[0]);
    EXPECT_EQ(back.logins[1], file.logins[1]);
    // Equality counts absent as empty; the record must keep absent as absent.
    EXPECT_FALSE(back.logins[0].email.has_value());
    EXPECT_FALSE(back.logins[0].notes.has_value());
}

// std::nullopt stands for no stored item and reads as an empty vault. An item that exists but
// holds zero bytes is a different case, refused in DecodeTable.
TEST(VaultRecord, NoItemIsAnEmptyVault) {
    const VaultRecord::File file = VaultRecord::decode(std::nullopt);
    EXPECT_TRUE(file.logins.isEmpty());
    EXPECT_FALSE(file.iconKey.has_value());
    // An empty vault without an icon key leaves the key out entirely.
    EXPECT_EQ(VaultRecord::encode(file), QByteArray(R"({"logins":[],"version":1})"));
}

TEST(VaultRecord, DecodeTable) {
    // The rows below alter copies of this text with replace, which does nothing when its search
    // text isn't found. Changing the spelling or spacing here can therefore leave a row testing an
    // unaltered login, and a row marked readable would still pass.
    const QByteArray login = R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","website":"w","username":"u","password":"p"})";
    const QByteArray other = R"({"id":"0A1B2C3D-0000-4000-8000-00000000000F","website":"w","username":"u","password":"p"})";
    // The extra members go in front of "logins" and must bring their own trailing comma:
    // "iconKey":null, gives {"iconKey":null,"logins":[...],"version":1}.
    const auto record = [](const QByteArray& logins, const QByteArray& extra = "") {
        return "{" + extra + R"("logins":[)" + logins + R"(],"version":1})";
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        bool readable;
    };
    // Null is accepted for optional values and the icon key, but refused for the version, the
    // list, a login or a required text. The version must be the integer 1, so 1.0 fails too. Ids
    // are compared as UUIDs, which makes two spellings differing in case duplicates. Unknown
    // members may nest to some depth and reuse names such as "version" or "id" without being taken
    // for the record's own.
    const Case cases[] = {
        {"zero bytes", QByteArray(""), false},
        {"not JSON", QByteArray("vault"), false},
        {"top level array", QByteArray("[]"), false},
        {"version 2", R"({"logins":[],"version":2})", false},
        {"version 1.0", R"({"logins":[],"version":1.0})", false},
        {"version as text", R"({"logins":[],"version":"1"})", false},
        {"version null", R"({"logins":[],"version":null})", false},
        {"no version", R"({"logins":[]})", false},
        {"no logins", R"({"version":1})", false},
        {"logins not an array", R"({"logins":{},"version":1})", false},
        {"login not an object", record("1"), false},
        {"duplicate ids", record(login + "," + login), false},
        {"duplicate ids differing in case",
         record(login + "," + QByteArray(login).replace("6F9619FF-8B86-D011-B42D-00C04FC964FF", "6f9619ff-8b86-d011-b42d-00c04fc964ff")), false},
        {"missing username", record(QByteArray(login).replace(R"("username":"u",)", "")), false},
        {"username null", record(QByteArray(login).replace(R"("username":"u")", R"("username":null)")), false},
        {"password a number", record(QByteArray(login).replace(R"("password":"p")", R"("password":7)")), false},
        {"bad base64 icon", record(QByteArray(login).replace("{", R"({"icon":"AAA",)")), false},
        {"icon with line break", record(QByteArray(login).replace("{", R"({"icon":"AAAA\nAAAA",)")), false},
        {"bad base64 icon key", record(login, R"("iconKey":"@@@@",)"), false},
        {"UUID in braces", record(QByteArray(login).replace("6F9619FF-8B86-D011-B42D-00C04FC964FF", "{6F9619FF-8B86-D011-B42D-00C04FC964FF}")), false},
        {"UUID too short", record(QByteArray(login).replace("6F9619FF-8B86-D011-B42D-00C04FC964FF", "6F9619FF-8B86-D011-B42D")), false},
        {"invalid UTF-8", record(QByteArray(login).replace(R"("website":"w")", "\"website\":\"\xff\"")), false},
        {"trailing garbage", record(login) + "x", false},
        {"logins null", R"({"logins":null,"version":1})", false},
        {"login null", record("null"), false},
        {"login an array", record("[]"), false},
        {"version an object", R"({"logins":[],"version":{"v":1}})", false},
        {"website an object", record(QByteArray(login).replace(R"("website":"w")", R"("website":{})")), false},
        {"email a number", record(QByteArray(login).replace("{", R"({"email":5,)")), false},
        {"one login", record(login), true},
        {"nested unknown values",
         record(QByteArray(login).replace("{", R"({"extra":{"a":[{"b":[1,{"c":null}]},"id"],"version":2},)"), R"("more":[[{}]],)"),
         true},
        {"two logins", record(login + "," + other), true},
        {"lower-case UUID", record(QByteArray(login).toLower().replace("\"w\"", "\"w\"")), true},
        {"optional values null", record(QByteArray(login).replace("{", R"({"notes":null,"email":null,"name":null,"icon":null,"oneTimeCode":null,)")), true},
        {"icon key null", record(login, R"("iconKey":null,)"), true},
        {"unknown keys", record(QByteArray(login).replace("{", R"({"colour":[1,2],)"), R"("future":{"a":null},)"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.readable) {
            EXPECT_NO_THROW(VaultRecord::decode(c.bytes));
        } else {
            // Caught by hand because the value of the error matters as well as its type.
            // ADD_FAILURE runs if decode returns normally, and the loop then goes on to the next
            // row.
            try {
                VaultRecord::decode(c.bytes);
                ADD_FAILURE() << "decoded";
            } catch (const VaultError& e) {
                EXPECT_EQ(e, VaultError::unreadable());
            }
        }
    }
}

TEST(VaultRecord, ReadsAsStoredAndDropsUnknownKeysOnWrite) {
    const QString longSite = QString(600, u'w');
    // Unknown members sit both at the top level and inside the login, and notes is null. Writing
    // the record again must leave out all three, while the spaces around the username and password
    // stay.
    const QByteArray bytes = R"({"extra":true,"logins":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","notes":null,"password":" p ","username":" u ","website":")" +
                             longSite.toUtf8() + R"(","x":1}],"version":1})";
    const VaultRecord::File file = VaultRecord::decode(bytes);
    ASSERT_EQ(file.logins.size(), 1);
    const Login& l = file.logins[0];
    // Stored logins are not validated: no trimming, no length limit.
    EXPECT_EQ(l.website, longSite);
    EXPECT_EQ(l.username, QStringLiteral(" u "));
    EXPECT_FALSE(l.notes.has_value());
    EXPECT_EQ(VaultRecord::encode(file),
              R"({"logins":[{"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","password":" p ","username":" u ","website":")" +
                  longSite.toUtf8() + R"("}],"version":1})");
}

TEST(VaultRecord, ATextStartingWithAByteOrderMarkIsKept) {
    // The vault accepts such a password (U+FEFF is not in the trim set); reading the record
    // back must not drop it, as Qt's plain UTF-8 reading does.
    Login l;
    l.id = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    // The mark is tested at the start of three fields. In notes it is the whole text, so dropping
    // it would leave an empty string.
    l.website = QStringView(u"\uFEFFexample.com").toString();
    l.username = QStringLiteral("alice");
    l.password = QStringView(u"\uFEFFsecret").toString();
    l.notes = QStringView(u"\uFEFF").toString();
    const QByteArray bytes = VaultRecord::encode(VaultRecord::File{1, {l}, std::nullopt});
    // Looks at the written bytes first: U+FEFF is EF BB BF in UTF-8. With the mark proven to be
    // there, a mismatch after decoding points to the reading side.
    EXPECT_TRUE(bytes.contains("\"password\":\"\xEF\xBB\xBFsecret\""));
    const VaultRecord::File back = VaultRecord::decode(bytes);
    ASSERT_EQ(back.logins.size(), 1);
    EXPECT_EQ(back.logins[0].password, l.password);
    EXPECT_EQ(back.logins[0].website, l.website);
    EXPECT_EQ(back.logins[0].notes, l.notes);
}

namespace {

// Pads the id with zeros on the left to twelve digits, so "7" ends in 000000000007. Ids that
// differ in their last digit stay distinct in labels, which shows just that digit.
Login titled(const char* id, const char* website, const char* username, std::optional<QString> email = std::nullopt,
             std::optional<QString> name = std::nullopt) {
    Login l;
    l.id = QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(QString::fromLatin1(id), 12, u'0'));
    l.website = QString::fromUtf8(website);
    l.username = QString::fromUtf8(username);
    l.password = QStringLiteral("p");
    l.email = std::move(email);
    l.name = std::move(name);
    return l;
}

QStringList labels(const QList<Login>& logins) {
    QStringList out;
    for (const Login& l : logins) out << l.title() + "/" + (l.username.isEmpty() ? l.email.value_or("") : l.username) + "/" + l.id.toString(QUuid::WithoutBraces).right(1);
    return out;
}

} // namespace

// The title outranks the second key: "bänk" with username "a" still follows "bank" with "zed".
// BANK and Bank, both with "adam", are equal on both keys, so id 3 precedes id 4.
TEST(VaultOrder, TableIsTheSameInTheCLocaleAndInEnglish) {
    const QList<Login> input = {
        titled("8", "cherry", ""),
        titled("7", "bänk", "a"),
        titled("6", "bank", "zed"),
        titled("5", "bank", "", QStringLiteral("carol@example.com")),
        titled("4", "Bank", "adam"),
        titled("3", "BANK", "adam"),
        titled("2", "zzz", "", std::nullopt, QStringLiteral("Avocado")),
        titled("1", "Äpfel", ""),
    };
    // Titles collate ignoring case but not accents; bank/Bank ties fall to the second key
    // (username, else email), then to the id text.
    const QStringList expected = {
        "Äpfel//1", "Avocado//2", "BANK/adam/3", "Bank/adam/4", "bank/carol@example.com/5", "bank/zed/6", "bänk/a/7", "cherry//8",
    };
    for (const char* locale : {"C", "POSIX", "en_US"}) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(labels(VaultOrder::ordered(input, collation(locale))), expected);
        // The input lists id 4 before id 3 and the reversed copy does the opposite, yet both must
        // give the same result. A sort that left ties in input order would fail one of the two.
        QList<Login> reversed(input.rbegin(), input.rend());
        EXPECT_EQ(labels(VaultOrder::ordered(reversed, collation(locale))), expected);
    }
}

// One input must come out in opposite orders for the two locales, so a sort that ignored the
// collation passed to it would fail one of the checks.
TEST(VaultOrder, FollowsTheLocale) {
    const QList<Login> input = {titled("1", "Äpfel", ""), titled("2", "Zebra", "")};
    EXPECT_EQ(labels(VaultOrder::ordered(input, collation("en_US"))), (QStringList{"Äpfel//1", "Zebra//2"}));
    // Swedish sorts Ä after Z.
    EXPECT_EQ(labels(VaultOrder::ordered(input, collation("sv_SE"))), (QStringList{"Zebra//2", "Äpfel//1"}));
}
