#include "window/sheets/picture_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kv {
namespace {

class PictureFileTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }

    // A file of the given size; the bytes are a pattern so a short or shifted read shows.
    QString write(const char* name, qint64 size) const {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        for (int i = 0; i < chunk.size(); ++i) chunk[i] = static_cast<char>(i * 7 + 3);
        for (qint64 left = size; left > 0;) {
            const qint64 n = std::min<qint64>(left, chunk.size());
            EXPECT_EQ(file.write(chunk.constData(), n), n);
            left -= n;
        }
        return file.fileName();
    }

    QTemporaryDir dir;
};

TEST_F(PictureFileTest, ReadsARegularFileWholeUpToTheLimit) {
    const QString small = write("small.png", 1000);
    const std::optional<QByteArray> bytes = PictureFile::read(small);
    ASSERT_TRUE(bytes.has_value());
    QFile file(small);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(*bytes, file.readAll());

    const QString empty = write("empty.png", 0);
    ASSERT_TRUE(PictureFile::read(empty).has_value());
    EXPECT_TRUE(PictureFile::read(empty)->isEmpty());

    const std::optional<QByteArray> atLimit = PictureFile::read(write("limit.png", 20'000'000));
    ASSERT_TRUE(atLimit.has_value());
    EXPECT_EQ(atLimit->size(), 20'000'000);
}

TEST_F(PictureFileTest, RefusesMoreThanTheLimitAndWhatIsNoRegularFile) {
    EXPECT_FALSE(PictureFile::read(write("over.png", 20'000'001)).has_value());
    EXPECT_FALSE(PictureFile::read(path("missing.png")).has_value());
    EXPECT_FALSE(PictureFile::read(QString()).has_value());
    EXPECT_FALSE(PictureFile::read(dir.path()).has_value());

    // A FIFO with no writer would block a plain open and a read forever.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.png")).constData(), 0600), 0);
    EXPECT_FALSE(PictureFile::read(path("pipe.png")).has_value());
    // A device that never ends.
    EXPECT_FALSE(PictureFile::read(QStringLiteral("/dev/zero")).has_value());

    // A link is followed to what it names, which must itself qualify.
    ASSERT_TRUE(QFile::link(write("target.png", 10), path("link.png")));
    EXPECT_EQ(PictureFile::read(path("link.png"))->size(), 10);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.png")));
    EXPECT_FALSE(PictureFile::read(path("zero.png")).has_value());
}

} // namespace
} // namespace kv
