// Holds the sync lock of one folder for another process's test: prints "locked" once it holds
// it, and lets go when its standard input closes.
#include "sync/sync_folder_lock.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QString folder = QFileInfo(QString::fromLocal8Bit(argv[1])).canonicalFilePath();
    const auto lock = kv::SyncFolderLock::tryAcquire(folder);
    if (!lock) return 3;
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    char buffer[64];
    while (::read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    return 0;
}
