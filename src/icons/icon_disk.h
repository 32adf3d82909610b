#pragma once

#include "icons/website_icon_disk.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kv {

// The encrypted icon folder: fetched website icons kept between runs without revealing which
// websites the owner has logins for. Each icon is one file named by the HMAC-SHA256 (hex) of
// its icon key and holding an AES-256-GCM box (12-byte nonce, ciphertext, 16-byte tag) with the
// icon key as associated data, under the vault's 32-byte icon key. Without the open vault
// nothing in the folder can be read or matched to a website. The folder is 0700, files 0600,
// every write atomic.
class IconDisk {
public:
    static constexpr qsizetype keyBytes = 32;
    static constexpr qsizetype maxWriteBytes = 1'500'000;
    static constexpr qint64 maxFileBytes = 2'000'000;
    static constexpr qint64 maxAgeSeconds = 2'592'000; // 30 days

    // folder: the icon folder. The program passes "icons" inside its own folder of the user's
    // cache directory: $XDG_CACHE_HOME/Kestravond Password/icons (~/.cache/Kestravond Password/icons when unset).
    // clock gives the files' age and must outlive the hooks handed out.
    IconDisk(QString folder, const Clock& clock);

    // The hooks for one icon key, or nothing when the key is not exactly 32 bytes, there is no
    // folder, or the folder is not private (AppPaths::privateFolder: a symbolic link, not ours,
    // open to others). Creates the folder when missing and deletes the files that are 30 days
    // old or older.
    std::optional<WebsiteIconDisk> open(const QByteArray& key) const;
    // Removes the folder with everything in it; the next open creates it again.
    void erase() const;

    const QString& folder() const { return m_folder; }

    // The file name for an icon key: 64 lower-case hexadecimal digits.
    static QString fileName(QByteArrayView key, const QString& iconKey);

private:
    QString m_folder;
    const Clock& m_clock;
};

} // namespace kv
