#pragma once

#include <QString>

namespace kv {

// Where a sync run reads and writes: a folder (absolute path) or the account service with a
// device token.
struct SyncDestination {
    enum class Kind { folder, account };

    static SyncDestination folder(QString path) { return SyncDestination{Kind::folder, std::move(path), {}}; }
    static SyncDestination account(QString token) { return SyncDestination{Kind::account, {}, std::move(token)}; }

    Kind kind = Kind::folder;
    QString folderPath;
    QString token;
};

} // namespace kv
