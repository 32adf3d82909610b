#pragma once

#include "icons/website_icon_fallback.h"
#include "platform/cancel_token.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <optional>

namespace kv {

class WebsiteIconMemo;
class WebsiteIconSource;

// The inputs of one website icon tile.
struct WebsiteIconInputs {
    // The login's website as typed, or a plain service name when byName is set.
    QString host;
    // Whether the store may fetch from websites (the "vaultWebsiteIcons" setting).
    bool allowNetwork = false;
    bool byName = false;
    // A picture the owner attached; when present it wins over everything else.
    std::optional<QByteArray> custom;
    // Whether anything may be looked up by host at all (memory, brand marks, disk, store).
    bool lookup = true;

    bool operator==(const WebsiteIconInputs&) const = default;
};

// What a tile shows: a finished 256 × 256 image, or (when that is null) the lettered fallback.
struct WebsiteIconPicture {
    QImage image;
    WebsiteIconFallback fallback;

    bool hasImage() const { return !image.isNull(); }
};

// The state behind one website icon tile, without a widget: list rows keep one per row and
// paint what picture() gives. It runs one load task at a time, keyed by the host, whether the
// network is allowed and whether a lookup is allowed; a change of that key cancels the running
// task and starts another. changed() asks for a repaint when a loaded bitmap arrives.
class WebsiteIconLoader : public QObject {
    Q_OBJECT
public:
    // memo and source must outlive the loader's load tasks (they serve the whole process).
    WebsiteIconLoader(WebsiteIconMemo& memo, WebsiteIconSource& source, QObject* parent = nullptr);
    ~WebsiteIconLoader() override;

    // Sets the inputs; the first call, and every later one that changes the load key, starts
    // the load task.
    void setInputs(const WebsiteIconInputs& inputs);
    const WebsiteIconInputs& inputs() const { return m_inputs; }

    // The best picture available now, without waiting: the custom picture, the bitmap loaded
    // for the current host, the tile memory (which asks the brand marks and the disk), else
    // the fallback. Called on every paint.
    WebsiteIconPicture picture();

    // The host the loaded bitmap belongs to, and the bitmap (absent: the lookup found nothing).
    const std::optional<QString>& displayedHost() const { return m_displayedHost; }
    const std::optional<QImage>& bitmap() const { return m_bitmap; }

signals:
    void changed();

private:
    struct LoadKey {
        QString host;
        bool enabled;
        bool lookup;
        bool operator==(const LoadKey&) const = default;
    };

    std::optional<QString> memoryKey() const;
    void startLoad();
    void settle(const QString& host, std::optional<QImage> bitmap);

    WebsiteIconMemo& m_memo;
    WebsiteIconSource& m_source;
    WebsiteIconInputs m_inputs;
    std::optional<LoadKey> m_loadKey;
    CancelToken m_cancel;
    std::optional<QImage> m_bitmap;
    std::optional<QString> m_displayedHost;
};

} // namespace kv
