#include "icons/icon_disk.h"

#include "platform/app_paths.h"
#include "platform/crypto.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

constexpr const char* kTemporaryPrefix = ".tmp-";

// Closes a file descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    int get() const { return m_fd; }

private:
    int m_fd;
};

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

bool isOurName(const char* name) {
    if (std::strncmp(name, kTemporaryPrefix, std::strlen(kTemporaryPrefix)) == 0) return true;
    if (std::strlen(name) != 64) return false;
    for (const char* c = name; *c; ++c) {
        if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return false;
    }
    return true;
}

// Modification time in nanoseconds since the epoch.
qint64 modifiedNanoseconds(const struct stat& info) {
    return qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
}

// Files modified at or before this instant are too old to be read.
qint64 cutoffNanoseconds(const Clock& clock) {
    return (clock.now().toMSecsSinceEpoch() - IconDisk::maxAgeSeconds * 1000) * 1'000'000;
}

// Deletes our files that are too old to be read, without following links.
void sweep(const QString& folder, qint64 cutoff) {
    const int dirFd = ::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
    if (dirFd < 0) return;
    DIR* dir = ::fdopendir(dirFd);
    if (!dir) {
        ::close(dirFd);
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        if (!isOurName(entry->d_name)) continue;
        struct stat info {};
        if (::fstatat(dirFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) continue;
        if (modifiedNanoseconds(info) <= cutoff) ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

std::optional<QByteArray> readFile(const QString& path, qint64 cutoff) {
    // Non-blocking, so that a pipe put in a file's place cannot hold the reader.
    const Descriptor fd(::open(nativePath(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (fd.get() < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    if (modifiedNanoseconds(info) <= cutoff) return std::nullopt;
    if (info.st_size > IconDisk::maxFileBytes) return std::nullopt;
    // One byte more than the size it had, to notice a file that grew since.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype have = 0;
    while (have < bytes.size()) {
        const ssize_t got = ::read(fd.get(), bytes.data() + have, size_t(bytes.size() - have));
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        have += got;
    }
    if (have > IconDisk::maxFileBytes) return std::nullopt;
    bytes.resize(have);
    return bytes;
}

bool writeAll(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += wrote;
    }
    return true;
}

// Writes through a temporary file in the same folder that is then moved over the old file, so a
// reader sees the old file or the new one, never part of one.
void replaceFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    QString temporary;
    try {
        temporary = folder + u'/' + QLatin1String(kTemporaryPrefix) + QString::fromLatin1(crypto::randomBytes(8).toHex());
    } catch (const crypto::CryptoError&) {
        return;
    }
    const QByteArray temporaryPath = nativePath(temporary);
    const int fd = ::open(temporaryPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return;
    const bool written = writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed ||
        ::rename(temporaryPath.constData(), nativePath(folder + u'/' + name).constData()) != 0) {
        ::unlink(temporaryPath.constData());
    }
}

} // namespace

IconDisk::IconDisk(QString folder, const Clock& clock) : m_folder(std::move(folder)), m_clock(clock) {}

QString IconDisk::fileName(QByteArrayView key, const QString& iconKey) {
    return QString::fromLatin1(crypto::hmacSha256(key, iconKey.toUtf8()).toHex());
}

std::optional<WebsiteIconDisk> IconDisk::open(const QByteArray& key) const {
    if (key.size() != keyBytes || m_folder.isEmpty()) return std::nullopt;
    try {
        AppPaths::privateFolder(m_folder);
    } catch (const std::system_error&) {
        // Icons then stay in memory: a folder that is a link, not ours or open to others is
        // never written to.
        return std::nullopt;
    }
    sweep(m_folder, cutoffNanoseconds(m_clock));

    // The key is wiped when the last copy of the hooks goes.
    const auto secret = std::make_shared<const crypto::SecureBytes>(key);
    const QString folder = m_folder;
    const Clock* clock = &m_clock;
    WebsiteIconDisk disk;
    disk.read = [secret, folder, clock](const QString& iconKey) -> std::optional<QByteArray> {
        try {
            const QString path = folder + u'/' + fileName(secret->bytes(), iconKey);
            std::optional<QByteArray> sealed = readFile(path, cutoffNanoseconds(*clock));
            if (!sealed) return std::nullopt;
            return crypto::aesGcmOpen(secret->bytes(), *sealed, iconKey.toUtf8());
        } catch (const crypto::CryptoError&) {
            return std::nullopt;
        }
    };
    disk.write = [secret, folder](const QString& iconKey, const QByteArray& data) {
        if (data.size() > maxWriteBytes) return;
        try {
            const QByteArray sealed = crypto::aesGcmSeal(secret->bytes(), crypto::randomBytes(12), data, iconKey.toUtf8());
            replaceFile(folder, fileName(secret->bytes(), iconKey), sealed);
        } catch (const crypto::CryptoError&) {
        }
    };
    return disk;
}

void IconDisk::erase() const {
    if (m_folder.isEmpty()) return;
    const QByteArray path = nativePath(m_folder);
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) return;
    // A link in the folder's place is removed itself; what it points to is not ours.
    if (!S_ISDIR(info.st_mode)) {
        ::unlink(path.constData());
        return;
    }
    QDir(m_folder).removeRecursively();
}

} // namespace kv
