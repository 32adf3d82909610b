#include "platform/lock_file.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace kv {

namespace {

// Like `mkdir -p` with mode 0700 for what it creates; an existing folder is fine.
void createFolders(const QByteArray& folder) {
    if (folder.isEmpty()) return;
    struct stat info {};
    if (::stat(folder.constData(), &info) == 0) {
        if (S_ISDIR(info.st_mode)) return;
        throw std::system_error(ENOTDIR, std::generic_category(), "lock folder");
    }
    const int slash = folder.lastIndexOf('/');
    if (slash > 0) createFolders(folder.left(slash));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        throw std::system_error(errno, std::generic_category(), "lock folder");
}

} // namespace

LockFile LockFile::tryLock(const QString& path) {
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    const int slash = native.lastIndexOf('/');
    if (slash > 0) createFolders(native.left(slash));
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return LockFile(-1, State::unavailable);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return LockFile(-1, State::busy);
    }
    return LockFile(fd, State::held);
}

QString LockFile::keychainMigrationPath() {
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base)) base = QDir::homePath() + "/.local/share";
    return base + "/Kestravond Password/keychain-migration.lock";
}

LockFile::LockFile(LockFile&& other) noexcept : m_fd(other.m_fd), m_state(other.m_state) {
    other.m_fd = -1;
    other.m_state = State::unavailable;
}

LockFile& LockFile::operator=(LockFile&& other) noexcept {
    if (this != &other) {
        release();
        m_fd = other.m_fd;
        m_state = other.m_state;
        other.m_fd = -1;
        other.m_state = State::unavailable;
    }
    return *this;
}

LockFile::~LockFile() { release(); }

void LockFile::release() {
    // Closing the only descriptor of the open file drops the flock.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

} // namespace kv
