#include "window/sheets/picture_file.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv::PictureFile {

namespace {

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::optional<QByteArray> read(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO returns at once; fstat then refuses it.
    Fd file{::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes) return std::nullopt;

    QByteArray data(static_cast<qsizetype>(info.st_size) + 1, Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        if (total == data.size()) {
            // The file grew since fstat: read on, but never past the limit and one byte.
            if (data.size() > maxBytes) break;
            data.resize(std::min<qsizetype>(data.size() * 2, maxBytes + 1));
        }
        const ssize_t n = ::read(file.fd, data.data() + total, static_cast<size_t>(data.size() - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        total += n;
    }
    if (total > maxBytes) return std::nullopt;
    data.truncate(total);
    return data;
}

} // namespace kv::PictureFile
