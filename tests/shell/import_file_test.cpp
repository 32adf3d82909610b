// Reading a chosen export file: only regular files, at most 20,000,000 bytes, UTF-8 only.

#include "shell/import_file.h"
#include "support/test_files.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kv {
namespace {

// The tests here put a file of a known shape in a temporary folder, pass its path to
// ImportFile::read, and compare the outcome's failure and rows with what is expected. A refusal
// carries a failure and no rows, while a file that was read has no failure, even if it held no
// logins. The cases cover the size limit, things that cannot be read as a regular file, bytes that
// are not UTF-8, content too complex to take, and a byte order mark.
const QByteArray header = "name,url,username,password\n";
const QByteArray oneLogin = "Alpha,https://alpha.example,ann,alpha-Fake-1\n";

// GoogleTest builds a new fixture for each test, so each gets its own empty folder, which
// QTemporaryDir removes afterwards.
class ImportFileTest : public ::testing::Test {
protected:
    QString write(const QString& name, const QByteArray& bytes) { return test::writeFile(dir.filePath(name), bytes); }
    QString csvOfSize(const QString& name, qint64 size) { return test::csvOfSize(dir.filePath(name), size); }
    QTemporaryDir dir;
};

TEST_F(ImportFileTest, ALimitSizedFileIsReadAndOneByteMoreIsRefused) {
    // The limit is inclusive: 20,000,000 bytes still gives the login, and 20,000,001 gives
    // tooLarge with no rows.
    const auto atLimit = ImportFile::read(csvOfSize(QStringLiteral("limit.csv"), 20'000'000));
    EXPECT_EQ(atLimit.failure, std::nullopt);
    ASSERT_EQ(atLimit.rows.size(), 1);
    EXPECT_EQ(atLimit.rows.front().username, QStringLiteral("ann"));

    const auto over = ImportFile::read(csvOfSize(QStringLiteral("over.csv"), 20'000'001));
    EXPECT_EQ(over.failure, ImportFile::Failure::tooLarge);
    EXPECT_TRUE(over.rows.isEmpty());
}

TEST_F(ImportFileTest, WhatIsNotAReadableRegularUtf8FileGivesNoRows) {
    const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait forever
    // and hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Latin-1 "é" (0xE9) is no UTF-8.
    const QString latin1 = write(QStringLiteral("latin1.csv"), header + "Caf\xE9,https://cafe.example,ann,Fake-2\n");
    const QString unreadable = write(QStringLiteral("locked.csv"), header + oneLogin);
    // Write permission alone leaves the owner unable to read the file back.
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    const bool root = ::geteuid() == 0; // root reads any file whatever its mode

    struct Row {
        const char* name;
        QString path;
        std::optional<ImportFile::Failure> failure;
    } rows[] = {
        {"fifo", fifo, ImportFile::Failure::unreadable},
        {"folder", dir.path(), ImportFile::Failure::unreadable},
        {"missing", dir.filePath(QStringLiteral("missing.csv")), ImportFile::Failure::unreadable},
        {"not utf-8", latin1, ImportFile::Failure::notText},
        {"no permission", unreadable, root ? std::nullopt : std::optional(ImportFile::Failure::unreadable)},
    };
    for (const Row& row : rows) {
        const auto outcome = ImportFile::read(row.path);
        EXPECT_EQ(outcome.failure, row.failure) << row.name;
        // When run as root the locked file is read and holds a login, so empty rows are required
        // only where a failure is expected.
        if (row.failure) {
            EXPECT_TRUE(outcome.rows.isEmpty()) << row.name;
        }
    }
}

TEST_F(ImportFileTest, AFileItsReaderRefusesGivesNoRowsAndSaysWhy) {
    // The header is 27 bytes and each row 8, so the loop stops after 249,997 rows at 2,000,003
    // bytes. That is about a tenth of the size limit, so the refusal must come from the content
    // and not from tooLarge.
    QByteArray tiny = header;
    while (tiny.size() < 2'000'000) tiny += "a,b,c,d\n";
    const struct {
        const char* name;
        QByteArray bytes;
        std::optional<ImportFile::Failure> failure;
    } files[] = {
        {"deep.json", "[" + QByteArray(10'000, '[') + QByteArray(10'000, ']') + "]", ImportFile::Failure::tooComplex},
        {"tiny.csv", tiny, ImportFile::Failure::tooComplex},
        {"shallow.json", R"([[[{"url":"a.example","password":"Fake-4"}]]])", std::nullopt}, // no rows, not refused
    };
    for (const auto& f : files) {
        const auto outcome = ImportFile::read(write(QString::fromLatin1(f.name), f.bytes));
        EXPECT_EQ(outcome.failure, f.failure) << f.name;
        EXPECT_TRUE(outcome.rows.isEmpty()) << f.name;
    }
}

TEST_F(ImportFileTest, AByteOrderMarkAndUtf8TextAreRead) {
    const auto outcome = ImportFile::read(
        write(QStringLiteral("bom.csv"), "\xEF\xBB\xBF" + header + "Caf\xC3\xA9,https://cafe.example,ann,Fake-2\n"));
    EXPECT_EQ(outcome.failure, std::nullopt);
    ASSERT_EQ(outcome.rows.size(), 1);
    // The name column comes straight after the mark, so a mark left attached to the header would
    // spoil this column first.
    EXPECT_EQ(outcome.rows.front().name, std::optional<QString>(QStringLiteral("Caf\u00e9")));
}

} // namespace
} // namespace kv
