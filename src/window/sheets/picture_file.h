#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kv::PictureFile {

// The largest picture file the add/edit sheet reads.
constexpr qint64 maxBytes = 20'000'000;

// The whole file the owner picked as a login's picture, or nothing when it is not a regular
// file (a FIFO or device would block or never end), cannot be read, or holds more than
// maxBytes. Never reads more than maxBytes + 1 bytes, whatever the file's size claims.
std::optional<QByteArray> read(const QString& path);

} // namespace kv::PictureFile
