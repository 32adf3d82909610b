#pragma once

#include "icons/website_icon_disk.h"
#include "icons/website_icon_tiles.h"

#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QString>

#include <mutex>
#include <optional>

namespace kv {

// The memory of finished icon tiles, keyed by text: website hosts and "name:" keys (the icon
// store's keys) and "custom:" keys for pictures the owner chose. It builds brand tiles on
// demand and holds the hooks of the encrypted disk cache while the vault is open. One instance
// serves the process; it is made by the program and handed to whoever draws icons.
//
// Any thread may call it. Its lock is held only to read or change the tiles and the hooks;
// decoding, drawing and disk reads run outside it.
class WebsiteIconMemo {
public:
    // More than this many tiles are never kept: keeping one more empties the memory first.
    static constexpr qsizetype capacity = 400;

    explicit WebsiteIconMemo(const WebsiteIconTiles& tiles);
    WebsiteIconMemo(const WebsiteIconMemo&) = delete;
    WebsiteIconMemo& operator=(const WebsiteIconMemo&) = delete;

    // Replaces the disk hooks (nothing detaches them); tiles stay.
    void attach(std::optional<WebsiteIconDisk> disk);
    // Empties the tiles and detaches the hooks.
    void forget();
    // The attached hooks; the icon store reads and writes the disk through them.
    std::optional<WebsiteIconDisk> storage() const;

    // The tile for a picture the owner chose.
    std::optional<QImage> imageForCustom(const QByteArray& data);
    // The tile for a key: from memory, else the brand mark, else the disk cache.
    std::optional<QImage> image(const QString& key);
    // Turns stored icon bytes (PNG) into a tile, remembers it under the key and returns it.
    std::optional<QImage> keep(const QString& key, const QByteArray& data);

    qsizetype count() const;

    // "custom:" + byte count + ":" + a per-process hash of the bytes.
    static QString customKey(const QByteArray& data);
    // Decodes PNG bytes and nothing else: everything that reaches the memory is our own PNG, so
    // no other image reader ever sees cached bytes.
    static std::optional<QImage> decodePng(const QByteArray& data);

private:
    std::optional<QImage> cached(const QString& key) const;

    const WebsiteIconTiles& m_tiles;
    mutable std::mutex m_lock;
    QHash<QString, QImage> m_images;
    std::optional<WebsiteIconDisk> m_disk;
};

} // namespace kv
