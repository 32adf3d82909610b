#pragma once

#include "platform/cancel_token.h"

#include <QString>

#include <chrono>
#include <memory>

namespace kv {

// Serialises every copy of the program that syncs one folder: an exclusive flock on a file under
// $XDG_RUNTIME_DIR named after the folder's real path, never inside the synced folder itself.
class SyncFolderLock {
public:
    SyncFolderLock(const SyncFolderLock&) = delete;
    SyncFolderLock& operator=(const SyncFolderLock&) = delete;
    ~SyncFolderLock();

    // Waits (checking the token) until the lock is free; SyncIoError when the lock file cannot be
    // made or the lock stays busy past the limit, Cancelled when cancelled.
    static std::unique_ptr<SyncFolderLock> acquire(const QString& realFolderPath, const CancelToken& cancel,
                                                   std::chrono::milliseconds limit = std::chrono::seconds(30));
    // Absent when another holder has the lock now.
    static std::unique_ptr<SyncFolderLock> tryAcquire(const QString& realFolderPath);

    static QString lockFilePath(const QString& realFolderPath);

private:
    explicit SyncFolderLock(int fd) : m_fd(fd) {}
    int m_fd;
};

} // namespace kv
