#include "icons/icon_disk.h"

#include "platform/crypto.h"
#include "support/file_mode.h"
#include "support/test_files.h"
#include "support/virtual_time.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

using namespace kv;
using test::modeOf;
using test::writeFile;

namespace {

QByteArray keyOf(char fill) { return QByteArray(32, fill); }

// The file name and box worked out with the crypto primitives directly.
QString nameFor(const QByteArray& key, const QString& iconKey) {
    return QString::fromLatin1(crypto::hmacSha256(key, iconKey.toUtf8()).toHex());
}

QByteArray sealFor(const QByteArray& key, const QString& iconKey, const QByteArray& plaintext) {
    return crypto::aesGcmSeal(key, QByteArray(12, '\x07'), plaintext, iconKey.toUtf8());
}

void setModified(const QString& path, const QDateTime& when) {
    const qint64 ms = when.toMSecsSinceEpoch();
    struct timespec times[2];
    times[0].tv_sec = times[1].tv_sec = time_t(ms / 1000);
    times[0].tv_nsec = times[1].tv_nsec = long(ms % 1000) * 1'000'000;
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

class IconDiskTest : public ::testing::Test {
protected:
    QTemporaryDir temp;
    QString folder = temp.path() + "/cache/Kestravond/icons";
    test::VirtualClock clock{QDateTime::currentDateTimeUtc()};
    IconDisk disk{folder, clock};
    const QByteArray key = keyOf('k');

    QString fileFor(const QString& iconKey) const { return folder + u'/' + nameFor(key, iconKey); }
    QStringList files() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System); }
};

} // namespace

TEST_F(IconDiskTest, RefusesKeysThatAreNot32Bytes) {
    for (int length : {0, 1, 31, 33, 64}) {
        EXPECT_FALSE(disk.open(QByteArray(length, 'k'))) << length;
    }
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "/cache"));
    EXPECT_FALSE(IconDisk(QString(), clock).open(key));
}

TEST_F(IconDiskTest, WritesSealedOwnerOnlyFilesAndReadsThemBack) {
    const auto hooks = disk.open(key);
    ASSERT_TRUE(hooks);
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(temp.path() + "/cache/Kestravond"), 0700u);
    EXPECT_EQ(modeOf(temp.path() + "/cache"), 0700u);

    const QByteArray icon = "\x89PNG pretend icon bytes";
    hooks->write("bank.example", icon);
    EXPECT_EQ(hooks->read("bank.example"), icon);
    EXPECT_FALSE(hooks->read("other.example"));
    EXPECT_EQ(files(), QStringList{nameFor(key, "bank.example")});
    EXPECT_EQ(modeOf(fileFor("bank.example")), 0600u);

    // The file is nonce, ciphertext and tag under the icon key with the key text as associated data.
    QFile file(fileFor("bank.example"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray box = file.readAll();
    EXPECT_EQ(box.size(), 12 + icon.size() + 16);
    EXPECT_EQ(crypto::aesGcmOpen(key, box, QByteArray("bank.example")), icon);
    EXPECT_FALSE(crypto::aesGcmOpen(key, box, QByteArray()));

    // A later write replaces the file whole, with no temporary file left behind.
    hooks->write("bank.example", "newer");
    EXPECT_EQ(hooks->read("bank.example"), QByteArray("newer"));
    EXPECT_EQ(files().size(), 1);

    // Another process run, same vault key: still readable.
    IconDisk again(folder, clock);
    EXPECT_EQ(again.open(key)->read("bank.example"), QByteArray("newer"));
}

TEST_F(IconDiskTest, AnotherKeyNeitherFindsNorOpensTheFiles) {
    disk.open(key)->write("bank.example", "icon");
    const auto other = disk.open(keyOf('o'));
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->read("bank.example"));
    // Even the right file under the other key's name does not open.
    QFile::copy(fileFor("bank.example"), folder + u'/' + nameFor(keyOf('o'), "bank.example"));
    EXPECT_FALSE(other->read("bank.example"));

    // A valid file moved to the name of another icon key fails its associated data.
    const auto hooks = disk.open(key);
    QFile::rename(fileFor("bank.example"), fileFor("shop.example"));
    EXPECT_FALSE(hooks->read("shop.example"));
    EXPECT_FALSE(hooks->read("bank.example"));
}

TEST_F(IconDiskTest, NothingOnDiskNamesTheWebsite) {
    const auto hooks = disk.open(key);
    const QStringList keys{"secret-bank.example", "name:acmeservice"};
    for (const QString& k : keys) hooks->write(k, QByteArray("icon of ") + k.toUtf8());
    QDirIterator it(temp.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    int seen = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        for (const QString& needle : {QString("secret-bank"), QString("acmeservice"), QString("icon of")}) {
            EXPECT_FALSE(path.contains(needle, Qt::CaseInsensitive)) << path.toStdString();
            if (!it.fileInfo().isFile()) continue;
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            EXPECT_FALSE(bytes.contains(needle.toUtf8())) << path.toStdString();
            EXPECT_FALSE(bytes.toLower().contains(needle.toLower().toUtf8())) << path.toStdString();
            ++seen;
        }
    }
    EXPECT_EQ(seen, 6); // two files, three needles each
}

TEST_F(IconDiskTest, SizeLimitsOfWritesAndReads) {
    const auto hooks = disk.open(key);
    hooks->write("big.example", QByteArray(1'500'000, 'a'));
    EXPECT_EQ(QFileInfo(fileFor("big.example")).size(), 1'500'028);
    EXPECT_EQ(hooks->read("big.example")->size(), 1'500'000);
    hooks->write("bigger.example", QByteArray(1'500'001, 'a'));
    EXPECT_FALSE(QFileInfo::exists(fileFor("bigger.example")));

    // Files written by hand: 2,000,000 bytes are read, one more byte is not.
    writeFile(fileFor("largest.example"), sealFor(key, "largest.example", QByteArray(2'000'000 - 28, 'b')));
    writeFile(fileFor("too-large.example"), sealFor(key, "too-large.example", QByteArray(2'000'001 - 28, 'b')));
    EXPECT_EQ(QFileInfo(fileFor("largest.example")).size(), 2'000'000);
    EXPECT_EQ(hooks->read("largest.example")->size(), 2'000'000 - 28);
    EXPECT_FALSE(hooks->read("too-large.example"));

    // Damaged or foreign contents give nothing.
    writeFile(fileFor("short.example"), QByteArray(27, 'x'));
    EXPECT_FALSE(hooks->read("short.example"));
    QByteArray tampered = sealFor(key, "tampered.example", "icon");
    tampered[14] = char(tampered[14] ^ 1);
    writeFile(fileFor("tampered.example"), tampered);
    EXPECT_FALSE(hooks->read("tampered.example"));
    // A link in a file's place is not followed.
    writeFile(temp.path() + "/elsewhere", sealFor(key, "linked.example", "icon"));
    ASSERT_TRUE(QFile::link(temp.path() + "/elsewhere", fileFor("linked.example")));
    EXPECT_FALSE(hooks->read("linked.example"));
}

TEST_F(IconDiskTest, FilesThirtyDaysOldAreNotReadAndGoAtTheNextOpen) {
    const auto hooks = disk.open(key);
    hooks->write("old.example", "old");
    hooks->write("fresh.example", "fresh");
    const QDateTime now = clock.now();
    setModified(fileFor("old.example"), now.addSecs(-2'592'000));
    setModified(fileFor("fresh.example"), now.addSecs(-2'591'999));
    EXPECT_FALSE(hooks->read("old.example"));
    EXPECT_EQ(hooks->read("fresh.example"), QByteArray("fresh"));
    // Not read, but left in place until the cache opens again.
    EXPECT_TRUE(QFileInfo::exists(fileFor("old.example")));

    // Someone else's file in the folder is left alone whatever its age.
    writeFile(folder + "/notes.txt", "mine");
    setModified(folder + "/notes.txt", now.addSecs(-5'000'000));

    ASSERT_TRUE(disk.open(key));
    EXPECT_FALSE(QFileInfo::exists(fileFor("old.example")));
    EXPECT_TRUE(QFileInfo::exists(fileFor("fresh.example")));
    EXPECT_TRUE(QFileInfo::exists(folder + "/notes.txt"));

    // The same boundary against a clock that moved on.
    clock.advanceBy(std::chrono::seconds(1));
    EXPECT_FALSE(hooks->read("fresh.example"));
}

TEST_F(IconDiskTest, EraseRemovesTheFolderAndOpenMakesItAgain) {
    const auto hooks = disk.open(key);
    hooks->write("bank.example", "icon");
    disk.erase();
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo::exists(temp.path() + "/cache/Kestravond"));
    EXPECT_FALSE(hooks->read("bank.example"));
    // A write into the erased folder fails silently and creates nothing.
    hooks->write("bank.example", "icon");
    EXPECT_FALSE(QFileInfo::exists(folder));
    disk.erase(); // nothing there: nothing to do

    const auto reopened = disk.open(key);
    ASSERT_TRUE(reopened);
    EXPECT_EQ(modeOf(folder), 0700u);
    reopened->write("bank.example", "icon");
    EXPECT_EQ(reopened->read("bank.example"), QByteArray("icon"));
}

TEST_F(IconDiskTest, EraseRemovesALinkInTheFoldersPlaceButNotItsTarget) {
    const QString target = temp.path() + "/precious";
    ASSERT_TRUE(QDir().mkpath(target));
    writeFile(target + "/keep.txt", "keep");
    ASSERT_TRUE(QDir().mkpath(temp.path() + "/cache/Kestravond"));
    ASSERT_TRUE(QFile::link(target, folder));
    disk.erase();
    EXPECT_FALSE(QFileInfo(folder).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(target + "/keep.txt"));
}

TEST_F(IconDiskTest, AFolderThatIsNotPrivateIsNeverUsed) {
    ASSERT_TRUE(QDir().mkpath(temp.path() + "/cache/Kestravond"));
    const QString target = temp.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(target));
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0700), 0);

    // A link in the folder's place: icons would be written wherever it points.
    ASSERT_TRUE(QFile::link(target, folder));
    EXPECT_FALSE(disk.open(key));
    EXPECT_TRUE(QDir(target).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    ASSERT_TRUE(QFile::remove(folder));

    // A folder others may read.
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    EXPECT_FALSE(disk.open(key));
    EXPECT_EQ(modeOf(folder), 0755u);

    // Once it is private again it is used.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    const auto hooks = disk.open(key);
    ASSERT_TRUE(hooks);
    hooks->write("bank.example", "icon");
    EXPECT_EQ(hooks->read("bank.example"), QByteArray("icon"));
}
