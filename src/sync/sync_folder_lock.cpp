/*
 * Turns a folder path into a lock file name and takes that lock, either once or by polling. The
 * waiting form repeats the single try, which yields an object owning the lock, null when it is
 * busy, or an exception. Only the busy result is retried; an exception ends the wait at once.
 */
#include "sync/sync_folder_lock.h"

#include "platform/app_paths.h"
#include "platform/crypto.h"
#include "sync/sync_io_error.h"

#include <cerrno>
#include <system_error>
#include <thread>

namespace kv {

namespace {

// The runtime folder and, when it is our own under the temporary directory, its parent too:
// refused unless ours, a real directory and closed to others.
QString lockDirectory() {
    try {
        AppPaths::privateFolder(AppPaths::runtimeHome());
        AppPaths::privateFolder(AppPaths::runtime());
    } catch (const std::system_error& error) {
        throw SyncIoError("the lock folder is not private", error.code().value());
    }
    return AppPaths::runtime();
}

} // namespace

QString SyncFolderLock::lockFilePath(const QString& realFolderPath) {
    // Keeps 32 of the 64 hex digits, which is 128 bits. Two spellings of one folder give different
    // names and would not exclude each other, so the path must already be resolved.
    const QByteArray digest = crypto::sha256(realFolderPath.toUtf8()).toHex().left(32);
    return lockDirectory() + QStringLiteral("/sync-") + QString::fromLatin1(digest) + QStringLiteral(".lock");
}

std::unique_ptr<SyncFolderLock> SyncFolderLock::tryAcquire(const QString& realFolderPath) {
    LockFile lock = LockFile::tryLock(lockFilePath(realFolderPath));
    switch (lock.state()) {
    case LockFile::State::held: return std::unique_ptr<SyncFolderLock>(new SyncFolderLock(std::move(lock)));
    case LockFile::State::busy: return nullptr;
    case LockFile::State::unavailable: break;
    }
    throw SyncIoError("open the lock file", lock.error());
}

std::unique_ptr<SyncFolderLock> SyncFolderLock::acquire(const QString& realFolderPath, const CancelToken& cancel,
                                                        std::chrono::milliseconds limit) {
    const auto step = std::chrono::milliseconds(25);
    for (auto waited = std::chrono::milliseconds(0);; waited += step) {
        cancel.throwIfCancelled();
        if (auto lock = tryAcquire(realFolderPath)) return lock;
        // Tested after the try, so a limit of zero still makes one attempt. Only sleeps are
        // counted: 30 s allows 1200 sleeps of 25 ms.
        if (waited >= limit) throw SyncIoError("the sync folder is busy", EWOULDBLOCK);
        std::this_thread::sleep_for(step);
    }
}

} // namespace kv
