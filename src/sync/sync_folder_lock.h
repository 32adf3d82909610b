#pragma once

#include "platform/cancel_token.h"
#include "platform/lock_file.h"

#include <QString>

#include <chrono>
#include <memory>

namespace kv {

// Serialises every copy of the program that syncs one folder: the program's lock file, under
// its private runtime folder and named after the folder's real path, never inside the synced
// folder itself.
class SyncFolderLock {
public:
    SyncFolderLock(const SyncFolderLock&) = delete;
    SyncFolderLock& operator=(const SyncFolderLock&) = delete;

    // Waits (checking the token) until the lock is free; SyncIoError when the lock file cannot be
    // made or the lock stays busy past the limit, Cancelled when cancelled.
    static std::unique_ptr<SyncFolderLock> acquire(const QString& realFolderPath, const CancelToken& cancel,
                                                   std::chrono::milliseconds limit = std::chrono::seconds(30));
    // Absent when another holder has the lock now; SyncIoError when it cannot be taken at all.
    static std::unique_ptr<SyncFolderLock> tryAcquire(const QString& realFolderPath);

    // SyncIoError when the runtime folder is not private.
    static QString lockFilePath(const QString& realFolderPath);

private:
    explicit SyncFolderLock(LockFile lock) : m_lock(std::move(lock)) {}
    LockFile m_lock;
};

} // namespace kv
