#pragma once

// Files the tests write: header only.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace kv::test {

// Writes the bytes as the whole file, made or emptied first; returns its path.
inline QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    EXPECT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
    return path;
}

// An export CSV file of exactly `size` bytes holding one login, padded with blank lines.
inline QString csvOfSize(const QString& path, qint64 size) {
    QByteArray bytes = "name,url,username,password\nAlpha,https://alpha.example,ann,alpha-Fake-1\n";
    bytes.append(QByteArray(size - bytes.size(), '\n'));
    EXPECT_EQ(bytes.size(), size);
    return writeFile(path, bytes);
}

} // namespace kv::test
