#include "sync/sync_folder_lock.h"

#include "platform/crypto.h"
#include "sync/sync_io_error.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kv {

namespace {

// A private directory for our lock files: $XDG_RUNTIME_DIR, else one of our own under the
// temporary directory, refused unless it is ours, a real directory and closed to others.
QString lockDirectory() {
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::tempPath() + QStringLiteral("/kestravond-%1").arg(getuid());
    const QString dir = base + QStringLiteral("/Kestravond");
    for (const QString& path : {base, dir}) {
        const QByteArray native = QFile::encodeName(path);
        if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) throw SyncIoError("create the lock folder", errno);
        struct stat st {};
        if (lstat(native.constData(), &st) != 0) throw SyncIoError("inspect the lock folder", errno);
        if (!S_ISDIR(st.st_mode) || st.st_uid != getuid() || (st.st_mode & 0077) != 0)
            throw SyncIoError("the lock folder is not private", EPERM);
    }
    return dir;
}

int openLockFile(const QString& realFolderPath) {
    const QByteArray path = QFile::encodeName(SyncFolderLock::lockFilePath(realFolderPath));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) throw SyncIoError("open the lock file", errno);
    return fd;
}

} // namespace

SyncFolderLock::~SyncFolderLock() { ::close(m_fd); } // closing releases the flock

QString SyncFolderLock::lockFilePath(const QString& realFolderPath) {
    const QByteArray digest = crypto::sha256(realFolderPath.toUtf8()).toHex().left(32);
    return lockDirectory() + QStringLiteral("/sync-") + QString::fromLatin1(digest) + QStringLiteral(".lock");
}

std::unique_ptr<SyncFolderLock> SyncFolderLock::tryAcquire(const QString& realFolderPath) {
    const int fd = openLockFile(realFolderPath);
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return std::unique_ptr<SyncFolderLock>(new SyncFolderLock(fd));
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK || error == EINTR) return nullptr;
    throw SyncIoError("lock the sync folder", error);
}

std::unique_ptr<SyncFolderLock> SyncFolderLock::acquire(const QString& realFolderPath, const CancelToken& cancel,
                                                        std::chrono::milliseconds limit) {
    const auto step = std::chrono::milliseconds(25);
    for (auto waited = std::chrono::milliseconds(0);; waited += step) {
        cancel.throwIfCancelled();
        if (auto lock = tryAcquire(realFolderPath)) return lock;
        if (waited >= limit) throw SyncIoError("the sync folder is busy", EWOULDBLOCK);
        std::this_thread::sleep_for(step);
    }
}

} // namespace kv
