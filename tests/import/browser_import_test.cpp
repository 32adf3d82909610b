#include "import/browser_import.h"
#include "browser_import_fixture.h"
#include "login_data_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using kv::LoginImport::Row;
namespace bi = kv::BrowserImport;
using kv::test::browser;
using kv::test::failureOf;
using kv::crypto::SecureBytes;
using kv::test::LoginDataRow;

namespace {

// Known answers from the openssl command-line tool (IV = 16 spaces = hex 20 x 16):
//   openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:peanuts -kdfopt salt:saltysalt
//     -kdfopt iter:1 PBKDF2                                   -> fd621fe5a2b402539dfa147ca9272778
//   ... -kdfopt pass:fake-keyring-secret ...                  -> fdf1d36b4703a1eded18e2a06598b609
//   ... -kdfopt hexpass: ... (the empty password)             -> d0d0ec9c7d77d43ac54187fa4818d17f
//   printf 'hunter2' | openssl enc -aes-128-cbc -K fd62...2778 -iv 2020...20 | xxd -p
//                                                             -> 58186cf88abd515a1cd36afe2d4d93ca
//   printf 'v11-pass' | openssl enc -aes-128-cbc -K fdf1...b609 ...        -> 903842bb9d91b4143c167358e27f359e
//   printf 'empty-key-pass' | openssl enc -aes-128-cbc -K d0d0...d17f ...  -> c2cbc1bd9d17e1cc6a71db283e60d220
//   printf 'caf\xc3\xa9 pw' | openssl enc ... -K fd62...2778 ...           -> c181a5b8141dbbd9cc1fbb013ef814d8
//   printf '\xff\xfe' | openssl enc ... -K fd62...2778 ...                 -> 9be17556f930f4c12fa8d6c981629a62
//   printf '' | openssl enc ... -K fd62...2778 ...                         -> 2bbc717b6f460c3a2bd002dcb1e48a97
//   printf '\xef\xbb\xbfpw' | openssl enc ... -K fd62...2778 ...             -> 358f963bf5d3afc176d6e036f060345f
const QByteArray kV10Key = QByteArray::fromHex("fd621fe5a2b402539dfa147ca9272778");
const QByteArray kV11Key = QByteArray::fromHex("fdf1d36b4703a1eded18e2a06598b609");
const QByteArray kEmptyKey = QByteArray::fromHex("d0d0ec9c7d77d43ac54187fa4818d17f");
const QByteArray kSecret = "fake-keyring-secret";
const QByteArray kHunter2 = "v10" + QByteArray::fromHex("58186cf88abd515a1cd36afe2d4d93ca");
const QByteArray kV11Pass = "v11" + QByteArray::fromHex("903842bb9d91b4143c167358e27f359e");
const QByteArray kEmptyKeyPass = "v11" + QByteArray::fromHex("c2cbc1bd9d17e1cc6a71db283e60d220");
const QByteArray kCafe = "v10" + QByteArray::fromHex("c181a5b8141dbbd9cc1fbb013ef814d8");
const QByteArray kNotUtf8 = "v10" + QByteArray::fromHex("9be17556f930f4c12fa8d6c981629a62");
const QByteArray kEmptyText = "v10" + QByteArray::fromHex("2bbc717b6f460c3a2bd002dcb1e48a97");
const QByteArray kBomPass = "v10" + QByteArray::fromHex("358f963bf5d3afc176d6e036f060345f");
const QByteArray kForeign = "v20" + QByteArray::fromHex("58186cf88abd515a1cd36afe2d4d93ca");

std::optional<QString> none() { return std::nullopt; }

// A secret reader that counts its calls.
struct CountingSecret {
    int calls = 0;
    bi::SecretReader reader() {
        return [this](const bi::Browser&) {
            ++calls;
            return SecureBytes(kSecret);
        };
    }
};

QList<Row> readStore(const QString& path, CountingSecret& secret) {
    bi::Keys keys([&] { return secret.reader()(browser("chrome")); });
    return bi::rows(path, keys);
}

class BrowserImportTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    QString chromeStore(const QString& profile) const { return root() + "/google-chrome/" + profile + "/Login Data"; }
};

TEST(BrowserImportCrypto, KnownAnswers) {
    EXPECT_EQ(bi::key(bi::v10Password).bytes(), kV10Key);
    EXPECT_EQ(bi::key(kSecret).bytes(), kV11Key);
    EXPECT_EQ(bi::key(QByteArrayView()).bytes(), kEmptyKey);
    EXPECT_EQ(bi::crypt(kHunter2.sliced(3), SecureBytes(kV10Key)), QByteArray("hunter2"));
    EXPECT_EQ(bi::crypt(kV11Pass.sliced(3), SecureBytes(kV11Key)), QByteArray("v11-pass"));
    EXPECT_EQ(bi::crypt(kEmptyKeyPass.sliced(3), SecureBytes(kEmptyKey)), QByteArray("empty-key-pass"));
    EXPECT_FALSE(bi::crypt(kV11Pass.sliced(3), SecureBytes(kV10Key))); // wrong key: bad padding
    EXPECT_FALSE(bi::crypt(QByteArray(15, 'x'), SecureBytes(kV10Key)));
}

TEST(BrowserImportTable, LinuxBrowsers) {
    QStringList ids;
    for (const auto& b : bi::browsers()) ids << b.id;
    EXPECT_EQ(ids, QStringList({"chrome", "chromium", "edge", "brave", "opera", "vivaldi"}));
    EXPECT_EQ(browser("chrome").keyApplication, "chrome");
    EXPECT_EQ(browser("brave").folder, "BraveSoftware/Brave-Browser");
}

TEST_F(BrowserImportTest, StoresOrder) {
    for (const char* profile : {"Default", "Profile 2", "Profile 10", "System Profile", "Guest Profile", "profile 3"})
        ASSERT_TRUE(kv::test::writeLoginData(chromeStore(profile), {}));
    ASSERT_TRUE(kv::test::writeLoginData(root() + "/google-chrome/Default/Login Data For Account", {}));
    const QString base = root() + "/google-chrome/";
    EXPECT_EQ(bi::stores(browser("chrome"), root()),
              QList<QString>({base + "Default/Login Data", base + "Default/Login Data For Account",
                              base + "Profile 10/Login Data", base + "Profile 2/Login Data"}));

    // The flat layout: the database sits in the browser folder itself.
    ASSERT_TRUE(kv::test::writeLoginData(root() + "/opera/Login Data", {}));
    EXPECT_EQ(bi::stores(browser("opera"), root()), QList<QString>{root() + "/opera/Login Data"});
    EXPECT_TRUE(bi::stores(browser("vivaldi"), root()).isEmpty());
}

TEST_F(BrowserImportTest, MissingFolderIsUnreadableWithoutAskingForTheSecret) {
    CountingSecret secret;
    EXPECT_EQ(failureOf([&] { bi::rows(browser("brave"), root(), secret.reader()); }), bi::Failure::Kind::unreadable);
    EXPECT_EQ(secret.calls, 0);
}

TEST_F(BrowserImportTest, RowHandling) {
    const QString path = chromeStore("Default");
    ASSERT_TRUE(kv::test::writeLoginData(path, {
        {"https://shop.example.com/", "  alice  ", kHunter2},
        {std::nullopt, std::nullopt, kHunter2},
        {"android://hash@com.example.app/", "bob", kCafe},
        {"https://null.example.com", "skipped", std::nullopt},
        {"https://empty.example.com", "skipped", QByteArray("")},
        {"https://notutf8.example.com", "skipped", kNotUtf8},
        {"https://emptytext.example.com", "skipped", kEmptyText},
        {"https://markeronly.example.com", "skipped", QByteArray("v10")},
        {"https://foreign.example.com", "skipped", kForeign},
        {"http://keyring.example.com", "carol", kV11Pass},
        {"https://emptykey.example.com//", "", kEmptyKeyPass},
        {"\xef\xbb\xbf" "bom.example.com", "\xef\xbb\xbf" "dave", kBomPass}, // U+FEFF is text, kept everywhere
        {"https://bad.example.com", "e\xff", kHunter2},
    }));
    CountingSecret secret;
    const auto rows = bi::rows(browser("chrome"), root(), secret.reader());
    EXPECT_EQ(rows, QList<Row>({
                        Row(none(), "shop.example.com", "  alice  ", "hunter2"),
                        Row(none(), "", "", "hunter2"),
                        Row(none(), "", "bob", QString::fromUtf8("caf\xc3\xa9 pw")),
                        Row(none(), "keyring.example.com", "carol", "v11-pass"),
                        Row(none(), "emptykey.example.com", "", "empty-key-pass"),
                        Row(none(), QChar(0xFEFF) + QString("bom.example.com"), QChar(0xFEFF) + QString("dave"),
                            QChar(0xFEFF) + QString("pw")),
                        Row(none(), "bad.example.com", QString("e") + QChar(0xFFFD), "hunter2"),
                    }));
    EXPECT_EQ(secret.calls, 1); // once, although two values needed it
}

TEST_F(BrowserImportTest, SecretIsReadOnlyForV11Values) {
    ASSERT_TRUE(kv::test::writeLoginData(chromeStore("Default"), {{"https://a.example.com", "a", kHunter2}}));
    CountingSecret secret;
    EXPECT_EQ(bi::rows(browser("chrome"), root(), secret.reader()).size(), 1);
    EXPECT_EQ(secret.calls, 0);
}

TEST_F(BrowserImportTest, EmptyAndUndecryptableDatabases) {
    CountingSecret secret;
    const QString empty = root() + "/empty/Login Data";
    ASSERT_TRUE(kv::test::writeLoginData(empty, {{"https://a.example.com", "a", std::nullopt}, {"b", "b", QByteArray()}}));
    EXPECT_TRUE(readStore(empty, secret).isEmpty());
    const QString noRows = root() + "/none/Login Data";
    ASSERT_TRUE(kv::test::writeLoginData(noRows, {}));
    EXPECT_TRUE(readStore(noRows, secret).isEmpty());

    const QString foreign = root() + "/foreign/Login Data";
    ASSERT_TRUE(kv::test::writeLoginData(foreign, {{"https://a.example.com", "a", kForeign}, {"b", "b", kNotUtf8}}));
    EXPECT_EQ(failureOf([&] { readStore(foreign, secret); }), bi::Failure::Kind::unreadable);
}

TEST_F(BrowserImportTest, SecretReaderErrorsPassUpUnchanged) {
    // A readable row comes first, so the error arrives after a password was already read.
    ASSERT_TRUE(kv::test::writeLoginData(chromeStore("Default"),
                                         {{"https://z.example.com", "z", kHunter2}, {"https://a.example.com", "a", kV11Pass}}));
    struct OwnError : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    EXPECT_THROW(bi::rows(browser("chrome"), root(), [](const bi::Browser&) -> SecureBytes { throw OwnError("own"); }),
                 OwnError);
    EXPECT_EQ(failureOf([&] {
                  bi::rows(browser("chrome"), root(), [](const bi::Browser&) -> SecureBytes { throw bi::Failure::refused(); });
              }),
              bi::Failure::Kind::refused);
}

TEST_F(BrowserImportTest, AtMost50000RowsPerDatabase) {
    ASSERT_TRUE(kv::test::writeLoginData(chromeStore("Default"), {{"https://a.example.com", "a", kHunter2}}, 50001));
    CountingSecret secret;
    EXPECT_EQ(bi::rows(browser("chrome"), root(), secret.reader()).size(), 50000);
}

TEST_F(BrowserImportTest, DamagedDatabasesAreUnreadable) {
    CountingSecret secret;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QDir().mkpath(root() + "/bad");
        QFile file(root() + "/bad/" + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    // Not a database at all, and a database header followed by garbage.
    EXPECT_EQ(failureOf([&] { readStore(write("text", "url,password\n"), secret); }), bi::Failure::Kind::unreadable);
    EXPECT_EQ(failureOf([&] { readStore(write("header", QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\xff')), secret); }),
              bi::Failure::Kind::unreadable);
    // An empty file opens as a database without the table.
    EXPECT_EQ(failureOf([&] { readStore(write("emptyfile", QByteArray()), secret); }), bi::Failure::Kind::unreadable);
    // A folder and a FIFO named like a database: refused before SQLite could block on them.
    QDir().mkpath(root() + "/bad/folder");
    EXPECT_EQ(failureOf([&] { readStore(root() + "/bad/folder", secret); }), bi::Failure::Kind::unreadable);
    const QString fifo = root() + "/bad/fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(failureOf([&] { readStore(fifo, secret); }), bi::Failure::Kind::unreadable);
}

// The file's schema decides what the query reads. Views can run forever or build values of any
// size; a table can compute columns, repeat a long default in every row, or cost many steps per
// row. Each is refused as unreadable, quickly and without holding much memory.
TEST_F(BrowserImportTest, SchemasThatRunForeverOrFillMemoryAreUnreadable) {
    const QByteArray password = "X'" + kHunter2.toHex() + "'";
    const QByteArray columns = "'https://a.example.com' AS origin_url, 'u' AS username_value, " + password +
                               " AS password_value";
    QByteArray manyBranches = "CASE username_value";
    for (int i = 0; i < 800; ++i) manyBranches += " WHEN 'x" + QByteArray::number(i) + "' THEN 'x'";
    manyBranches += " ELSE 'https://a.example.com' END";
    const auto rows = [&](int count) {
        return "INSERT INTO logins(username_value, password_value) WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL "
               "SELECT x + 1 FROM c WHERE x < " +
               QByteArray::number(count) + ") SELECT 'u', " + password + " FROM c;";
    };
    const struct {
        const char* what;
        QByteArray sql;
    } cases[] = {
        {"view that never ends",
         "CREATE VIEW logins AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT " + columns +
             " FROM c WHERE x < 0;"},
        {"view of a huge value", "CREATE VIEW Logins AS SELECT zeroblob(90000000) AS origin_url, 'u' AS username_value, " +
                                     password + " AS password_value;"},
        {"computed column longer than any login value",
         "CREATE TABLE logins(origin_url GENERATED ALWAYS AS (zeroblob(90000000)) VIRTUAL, username_value, password_value BLOB);" +
             rows(1)},
        {"long default repeated in every row",
         "CREATE TABLE logins(username_value, password_value BLOB);" + rows(2000) +
             "ALTER TABLE logins ADD COLUMN origin_url DEFAULT 'https://a.example.com/" + QByteArray(100000, 'x') + "';"},
        {"many steps per row",
         "CREATE TABLE logins(origin_url GENERATED ALWAYS AS (" + manyBranches +
             ") VIRTUAL, username_value, password_value BLOB);" + rows(20000)},
    };
    CountingSecret secret;
    for (const auto& c : cases) {
        const QString path = root() + "/schemas/" + c.what + "/Login Data";
        ASSERT_TRUE(kv::test::writeDatabase(path, c.sql)) << c.what;
        EXPECT_EQ(failureOf([&] { readStore(path, secret); }), bi::Failure::Kind::unreadable) << c.what;
    }
}

TEST_F(BrowserImportTest, ErrorPartWayIsUnreadableNotAShortList) {
    // Enough rows for many pages; the last page is then overwritten so that stepping fails
    // after the first rows were read.
    const QString path = root() + "/partway/Login Data";
    ASSERT_TRUE(kv::test::writeLoginData(path, {{"https://a.example.com", "a", kHunter2}}, 3000));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 size = file.size();
    ASSERT_GT(size, 8 * 4096);
    ASSERT_TRUE(file.seek(size - 4096));
    file.write(QByteArray(4096, '\xA5'));
    file.close();
    CountingSecret secret;
    EXPECT_EQ(failureOf([&] { readStore(path, secret); }), bi::Failure::Kind::unreadable);
}

TEST_F(BrowserImportTest, SecondDatabaseFailureDropsEverything) {
    ASSERT_TRUE(kv::test::writeLoginData(chromeStore("Default"), {{"https://a.example.com", "a", kHunter2}}));
    ASSERT_TRUE(kv::test::writeLoginData(chromeStore("Profile 1"), {{"https://b.example.com", "b", kForeign}}));
    CountingSecret secret;
    EXPECT_EQ(failureOf([&] { bi::rows(browser("chrome"), root(), secret.reader()); }), bi::Failure::Kind::unreadable);
}

TEST(BrowserImportUri, EveryOtherByteIsPercentEncoded) {
    // python3 -c "import urllib.parse as u; print(u.quote('/t/a b?c#d%e\u00e9&=+;/Login Data', safe='/'))"
    //   -> /t/a%20b%3Fc%23d%25e%C3%A9%26%3D%2B%3B/Login%20Data
    EXPECT_EQ(bi::databaseUri(QString::fromUtf8("/t/a b?c#d%e\xc3\xa9&=+;/Login Data")),
              QByteArray("file:///t/a%20b%3Fc%23d%25e%C3%A9%26%3D%2B%3B/Login%20Data?mode=ro&immutable=1"));
}

TEST_F(BrowserImportTest, AwkwardPathsOpenTheRightFileAndChangeNothing) {
    CountingSecret secret;
    const QString base = root() + "/google-chrome/";
    // Decoys sit where a path cut at "?" or "#", or with "%41" decoded, would lead.
    ASSERT_TRUE(kv::test::writeLoginData(base + "Profile Q", {{"https://decoy.example.com", "decoy", kHunter2}}));
    ASSERT_TRUE(kv::test::writeLoginData(base + "Profile H", {{"https://decoy.example.com", "decoy", kHunter2}}));
    ASSERT_TRUE(kv::test::writeLoginData(chromeStore("Profile A b"), {{"https://decoy.example.com", "decoy", kHunter2}}));
    const struct {
        QString profile;
        QString site;
    } real[] = {
        {"Profile Q?mode=rwc", "question.example.com"},
        {"Profile H#x", "hash.example.com"},
        {"Profile %41 b", "percent.example.com"},
        {"Profile with spaces", "spaces.example.com"},
    };
    for (const auto& r : real)
        ASSERT_TRUE(kv::test::writeLoginData(chromeStore(r.profile), {{"https://" + r.site.toUtf8(), "u", kHunter2}}));

    const auto before = kv::test::snapshot(root());
    for (const auto& r : real) {
        const auto rows = readStore(chromeStore(r.profile), secret);
        ASSERT_EQ(rows.size(), 1) << r.profile.toStdString();
        EXPECT_EQ(rows.front().website, r.site) << r.profile.toStdString();
    }
    EXPECT_EQ(bi::rows(browser("chrome"), root(), secret.reader()).size(), 5); // four real, one "Profile A b"
    const auto after = kv::test::snapshot(root());
    EXPECT_EQ(before, after);
    for (const QString& name : after.keys()) {
        EXPECT_FALSE(name.endsWith("-journal") || name.endsWith("-wal") || name.endsWith("-shm")) << name.toStdString();
    }
}

} // namespace
