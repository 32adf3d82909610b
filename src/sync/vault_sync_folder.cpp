#include "sync/vault_sync.h"

#include "sync/sync_folder_lock.h"
#include "sync/sync_io_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

namespace {

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

// What the read saw, so that the write can tell whether anyone replaced the file since.
struct Seen {
    bool exists = false;
    struct stat st {};
};

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// A sync client's conflict copy beside the file ("… (conflicted copy …).vault",
// "….sync-conflict-….vault", "… (SFConflict …).vault").
bool conflictCopyBeside(const QString& folder) {
    const QString stem = QFileInfo(VaultSync::fileName()).completeBaseName();
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    return std::any_of(names.begin(), names.end(), [&](const QString& name) {
        return name != VaultSync::fileName() && name.startsWith(stem) && name.endsWith(QStringLiteral(".vault")) &&
               name.contains(QStringLiteral("conflict"), Qt::CaseInsensitive);
    });
}

// Nextcloud's and ownCloud's desktop clients keep a file that is not downloaded yet as a
// placeholder named after it with their own suffix.
bool placeholderBeside(const QString& folder) {
    for (const QLatin1StringView suffix : {QLatin1StringView(".nextcloud"), QLatin1StringView(".owncloud")}) {
        struct stat st {};
        if (::lstat(QFile::encodeName(folder + u'/' + VaultSync::fileName() + suffix).constData(), &st) == 0) return true;
    }
    return false;
}

// The temporary file a write makes beside the target: this prefix, then mkostemp's six letters
// and digits.
QString temporaryPrefix() { return QStringLiteral(".") + VaultSync::fileName() + QStringLiteral("."); }

bool isTemporaryName(const char* name, const QByteArray& prefix) {
    if (std::strncmp(name, prefix.constData(), size_t(prefix.size())) != 0) return false;
    const char* rest = name + prefix.size();
    if (std::strlen(rest) != 6) return false;
    return std::all_of(rest, rest + 6, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// A run killed while writing (SIGKILL, out of memory, power cut) leaves its temporary file,
// which the folder's sync client would carry to every device. Under the folder lock no other
// run of ours is writing one, so every regular file of that exact name goes; anything else is
// not ours. A file that cannot be removed is left for the next run.
void removeLeftovers(const QString& folder) {
    const QByteArray prefix = QFile::encodeName(temporaryPrefix());
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    QList<QByteArray> leftovers;
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryName(entry->d_name, prefix)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            leftovers.append(QByteArray(entry->d_name));
    }
    for (const QByteArray& name : leftovers) ::unlinkat(dirFd, name.constData(), 0);
    ::closedir(dir);
}

// Reads at most one byte past the limit, never blocks on a FIFO or device, and refuses anything
// but a regular file, a symbolic link included (the replacement would not go where it points).
std::optional<QByteArray> readBounded(const QByteArray& path, Seen& seen) {
    Fd file{::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_NOFOLLOW)};
    if (file.fd < 0) {
        if (errno == ENOENT) return std::nullopt;
        if (errno == ELOOP) throw SyncIoError("the sync file is not a regular file", ELOOP);
        throw SyncIoError("open the sync file", errno);
    }
    struct stat before {};
    if (fstat(file.fd, &before) != 0) throw SyncIoError("inspect the sync file", errno);
    if (!S_ISREG(before.st_mode)) throw SyncIoError("the sync file is not a regular file", EINVAL);
    if (before.st_size > VaultSync::maxEnvelope) throw SyncFailure(SyncFailure::Kind::tooLarge);

    QByteArray data(VaultSync::maxEnvelope + 1, Qt::Uninitialized);
    qsizetype total = 0;
    while (total < data.size()) {
        const ssize_t n = ::read(file.fd, data.data() + total, static_cast<size_t>(data.size() - total));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw SyncIoError("read the sync file", errno);
        if (n == 0) break;
        total += n;
    }
    if (total > VaultSync::maxEnvelope) throw SyncFailure(SyncFailure::Kind::tooLarge);
    data.truncate(total);
    if (fstat(file.fd, &seen.st) != 0) throw SyncIoError("inspect the sync file", errno);
    // Written to while we read: what we hold may be half of two versions.
    if (!sameFile(before, seen.st) || seen.st.st_size != total) throw SyncFailure(SyncFailure::Kind::changed);
    seen.exists = true;
    return data;
}

void writeAll(int fd, const QByteArray& data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw SyncIoError("write the sync file", errno);
        done += n;
    }
}

// Temp file beside the target, fsync, re-check that the target is still what was read, rename
// over it, fsync the folder. The temp file never survives a failure.
void replaceFile(const QString& folder, const QByteArray& target, const Seen& seen, const QByteArray& data) {
    QByteArray temp = QFile::encodeName(folder + u'/' + temporaryPrefix() + QStringLiteral("XXXXXX"));
    Fd file{mkostemp(temp.data(), O_CLOEXEC)}; // mode 0600
    if (file.fd < 0) throw SyncIoError("create a temporary file", errno);
    try {
        writeAll(file.fd, data);
        if (fsync(file.fd) != 0) throw SyncIoError("flush the sync file", errno);
        const int fd = file.fd;
        file.fd = -1;
        if (::close(fd) != 0) throw SyncIoError("close the sync file", errno);

        struct stat now {};
        const bool existsNow = ::lstat(target.constData(), &now) == 0;
        if (!existsNow && errno != ENOENT) throw SyncIoError("inspect the sync file", errno);
        if (existsNow != seen.exists || (existsNow && !sameFile(now, seen.st)))
            throw SyncFailure(SyncFailure::Kind::changed);
        if (::rename(temp.constData(), target.constData()) != 0) throw SyncIoError("replace the sync file", errno);
    } catch (...) {
        ::unlink(temp.constData());
        throw;
    }
    Fd dir{::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd < 0 || fsync(dir.fd) != 0) throw SyncIoError("flush the sync folder", errno);
}

} // namespace

SyncResult VaultSync::syncFolder(const QString& folder, const QList<SyncLogin>& local, const SyncBaseline& baseline,
                                 QByteArrayView key, const std::optional<QUuid>& previousVaultID,
                                 const CancelToken& cancel, const ByteSource& nonces, LocalRecords localRecords) {
    const QFileInfo info(folder);
    const QString real = info.canonicalFilePath();
    if (real.isEmpty() || !QFileInfo(real).isDir()) throw SyncIoError("open the sync folder", ENOENT);
    const auto lock = SyncFolderLock::acquire(real, cancel);
    removeLeftovers(real);

    if (conflictCopyBeside(real)) throw SyncFailure(SyncFailure::Kind::cloudConflict);
    const QByteArray target = QFile::encodeName(real + u'/' + fileName());
    Seen seen;
    std::optional<QByteArray> remote = readBounded(target, seen);
    // The vault exists but is not on this computer yet: neither start a fresh one beside it (which
    // would fork the vault) nor call it missing. The client downloads it on request only.
    if (!remote && placeholderBeside(real)) throw SyncFailure(SyncFailure::Kind::downloading);
    const Merge merge = reconcile(local, baseline, remote, key, previousVaultID, nonces, localRecords);
    cancel.throwIfCancelled();
    if (merge.upload) replaceFile(real, target, seen, *merge.upload);
    return merge.result;
}

} // namespace kv
