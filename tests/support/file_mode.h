#pragma once

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kv::test {

// The permission bits of the file or folder itself (a link is not followed); a missing one fails
// the test.
inline mode_t modeOf(const QString& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

} // namespace kv::test
