/*
 * Runs whole export files through the importer's general entry point, li::rows(), and compares the
 * complete list of rows with one held in a table. For each table entry, fixture() loads and
 * decodes the file, the test makes sure that text really arrived, and only then are the rows
 * compared, in order. CSV, TSV and JSON files share the one path, so the importer has to work out
 * the format from the text alone; the file name is never passed to it.
 */
#include "import/login_import.h"

#include <QFile>
#include <QStringDecoder>
#include <gtest/gtest.h>

using kv::LoginImport::Row;
namespace li = kv::LoginImport;

namespace {

// Stands for a field that is absent, which the expected rows keep apart from a field that is
// present but empty. The declared return type gives Row's constructor a real optional of QString
// instead of a bare nullopt.
std::optional<QString> none() { return std::nullopt; }

// KV_IMPORT_FIXTURES has to be a string literal from the build, because it is joined to "/" at
// compile time.
QString fixture(const char* name) {
    QFile file(QStringLiteral(KV_IMPORT_FIXTURES "/") + QString::fromUtf8(name));
    // A file that can't be opened gives a null string, which the caller's emptiness check reports
    // with the file name.
    if (!file.open(QIODevice::ReadOnly)) return QString();
    // Keep a byte-order mark as U+FEFF, so that the readers meet it as they may in a file.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    // decode() returns a lazy proxy; converting it to the return type does the decoding here,
    // while the bytes from readAll() still exist.
    return decoder.decode(file.readAll());
}

// Each synthetic export follows the published header row of its application; the expected rows
// are worked out by hand from the import rules (tidied website, repeated names dropped, rows
// without a password or without both name and website skipped).
TEST(LoginImportFixtures, EachFileGivesItsRows) {
    struct Case {
        const char* file;
        QList<Row> expected;
    };
    // Row takes name, website, user name, password, notes and one-time password, and the last two
    // may be left out. Passwords are expected exactly as exported: the one for erin in firefox.csv
    // keeps its trailing space. A name is kept if it differs from the website, as
    // "accounts.example.org" does from "accounts.example.org/signin".
    const Case cases[] = {
        {"chrome.csv",
         {Row(none(), "shop.example.com", "alice@example.com", "Tr0ub4dor&3"),
          Row(QString("accounts.example.org"), "accounts.example.org/signin", "bob", "pa,ss\"word")}},
        {"firefox.csv",
         {Row(none(), "login.example.com", "erin", "hunter2 "), Row(none(), "old.example.net:8080", "", "letmein")}},
        {"safari.csv",
         {Row(QString("mail.example.com (frank)"), "mail.example.com", "frank", "correct horse battery staple", none(),
              QString("otpauth://totp/Example:frank?secret=JBFHX9CSUMMI2IFV&issuer=Example")),
          Row(QString("Example Bank"), "bank.example.com/login", "grace@example.com", "B@nk-Pa55",
              QString("Security question: first pet\nAnswer: Rex"))}},
        {"1password.csv",
         {Row(QString("Example Forum"), "forum.example.com", "heidi", "f0rum!pass"),
          Row(QString("Router"), "router.example.net", "admin", "r0uter-admin", QString("Living room router"))}},
        {"bitwarden.csv",
         {Row(QString("Example Git"), "git.example.com", "ivan", "g1t-s3cret", none(), QString("JBFHX9CSUMMI2IFV")),
          Row(none(), "example.org", "", "n0-user-pass")}},
        // Every address of a login in one cell: the first is the website.
        {"bitwarden_multiple_uris.csv",
         {Row(QString("Example Social"), "social.example.com", "tara", "s0cial-pw"),
          Row(QString("Single Address"), "single.example.org/login", "uma", "single-pw")}},
        {"protonpass.csv",
         {Row(QString("Example Mail"), "mail.example.com", "vera@example.com", "m@il-pw"),
          Row(QString("Example Shop"), "shop.example.net", "walt", "sh0p-pw", QString("Order 17, gift card"),
              QString("otpauth://totp/Shop:walt?secret=JBFHX9CSUMMI2IFV&issuer=Shop"))}},
        // Firefox's own account record is no saved login.
        {"firefox_accounts.csv", {Row(none(), "forum.example.com", "xena", "f0rum-pw")}},
        {"bitwarden.json",
         {Row(QString("Example Git"), "git.example.com", "ivan", "g1t-s3cret", none(), QString("JBFHX9CSUMMI2IFV")),
          Row(QString("Shared mailbox"), "mail.example.org", "", "m@ilb0x", QString("Front desk")),
          Row(QString("Judy's app"), "", "", "pw-judy")}},
        {"bitwarden_encrypted.json", {}},
        {"lastpass.csv",
         {Row(none(), "cloud.example.com", "kim", "Cl0ud-pw"),
          Row(QString("Example Shop"), "shop.example.net", "leo@example.net", "Sh0p-pw", QString("Order number 17"))}},
        {"keepassxc.csv",
         {Row(QString("Example VPN"), "vpn.example.com", "mallory", "vpn-Pa55", none(),
              QString("otpauth://totp/VPN:mallory?secret=GEZDGNBVGY3TQOJQ&period=30&digits=6&issuer=VPN")),
          Row(QString("Webmail"), "webmail.example.org", "nina@example.org", "w3bm@il",
              QString("Recovery codes:\n1111-2222\n3333-4444"))}},
        {"bom_crlf.csv",
         {Row(QString("Example Mail"), "mail.example.com", "oscar", "0scar-pw"),
          Row(QString("Example Notes"), "notes.example.com", "pat", "p@t,pw")}},
        {"semicolon.csv",
         {Row(QString::fromUtf8("Example Caf\xc3\xa9"), "cafe.example.com", "quinn", "caf3,pw",
              QString::fromUtf8("Bill 3,50 \xe2\x82\xac"))}},
        {"tab.tsv", {Row(QString("Example TV"), "tv.example.com", "rita", "tv pass, with comma; and semicolon")}},
        {"multiline_notes.csv",
         {Row(QString("Example Wiki"), "wiki.example.com", "sam", "w1ki \"quoted\" pw",
              QString("Line one\nLine two, with comma\n\nLine four"))}},
    };
    for (const auto& c : cases) {
        const QString text = fixture(c.file);
        // Without this, bitwarden_encrypted.json, which expects no rows, would pass even if the
        // file were missing. ASSERT leaves the test at once, so the cases after a missing file
        // don't run; it also guards the front() call below.
        ASSERT_FALSE(text.isEmpty()) << c.file;
        // Only bom_crlf.csv matches. The check proves that the mark is in the file and survived
        // decoding; otherwise that case could pass without the importer ever meeting one.
        if (QByteArray(c.file).startsWith("bom")) {
            EXPECT_EQ(text.front(), QChar(0xFEFF));
        }
        // EXPECT lets the remaining files run after a mismatch, and the streamed file name tells
        // which one failed.
        EXPECT_EQ(li::rows(text), c.expected) << c.file;
    }
}

} // namespace
