#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace kv {

// The seam between the icon caches and the persistent icon store: two hooks, nothing else.
// Both may be called from any thread.
struct WebsiteIconDisk {
    // The stored bytes for a key, or nothing (absent, too old, too large or unreadable).
    std::function<std::optional<QByteArray>(const QString& key)> read;
    // Stores bytes under a key; failures are silent.
    std::function<void(const QString& key, const QByteArray& data)> write;
};

} // namespace kv
