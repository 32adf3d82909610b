#include "shell/import_file.h"

#include "import/login_import.h"
#include "platform/crypto.h"
#include "platform/text.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv::ImportFile {

namespace {

// The whole file, or nothing when it is no regular file or cannot be read; `tooLarge` is set
// when it holds more than maxBytes (whatever its size said when it was opened).
std::optional<QByteArray> readBounded(const QString& path, bool& tooLarge) {
    // Non-blocking, so that opening a FIFO or a device never waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        tooLarge = true;
        return QByteArray();
    }
    QByteArray data;
    data.resize(static_cast<qsizetype>(info.st_size) + 1);
    qsizetype filled = 0;
    // One byte past the limit tells a file that grew since it was measured.
    const qsizetype limit = maxBytes + 1;
    for (;;) {
        if (filled == data.size()) {
            if (data.size() >= limit) break;
            // A file that grew since it was measured: the old buffer is wiped, never just freed.
            QByteArray larger(std::min<qsizetype>(limit, data.size() * 2 + 4096), Qt::Uninitialized);
            std::copy_n(data.constData(), filled, larger.data());
            crypto::wipe(data);
            data = std::move(larger);
        }
        const auto got = ::read(fd, data.data() + filled, static_cast<size_t>(data.size() - filled));
        if (got < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            crypto::wipe(data);
            return std::nullopt;
        }
        if (got == 0) break;
        filled += got;
    }
    ::close(fd);
    if (filled > maxBytes) {
        tooLarge = true;
        crypto::wipe(data);
        return QByteArray();
    }
    // Cut to size in place (a shrink keeps the buffer), so no partial copy is released.
    data.resize(filled);
    return data;
}

} // namespace

Outcome read(const QString& path) {
    bool tooLarge = false;
    auto bytes = readBounded(path, tooLarge);
    if (!bytes) return {{}, Failure::unreadable};
    if (tooLarge) return {{}, Failure::tooLarge};
    // The file holds passwords: the readers take its bytes as they are (no decoded copy of the
    // whole file is made) and wipe them once the rows are made.
    if (!text::isValidUtf8(*bytes)) {
        crypto::wipe(*bytes);
        return {{}, Failure::notText};
    }
    LoginImport::FileRows read = LoginImport::readUtf8(std::move(*bytes));
    if (read.refused) return {{}, Failure::tooComplex};
    return {std::move(read.rows), std::nullopt};
}

} // namespace kv::ImportFile
