#include "icons/website_icon_loader.h"

#include "icons/website_icon_memo.h"
#include "icons/website_icon_source.h"

#include <QPointer>

#include <functional>

namespace kv {

namespace {

// One run of the load task. It holds the loader only weakly: a loader that went away, or a
// run that a newer one replaced, drops the store's answer.
QCoro::Task<void> loadRun(QPointer<WebsiteIconLoader> loader, WebsiteIconSource* source, QString host, bool byName,
                          bool allowNetwork, CancelToken cancel,
                          std::function<void(std::optional<QByteArray>)> deliver) {
    std::optional<QByteArray> data;
    try {
        if (byName) {
            data = co_await source->iconForName(host, allowNetwork, cancel);
        } else {
            data = co_await source->icon(host, allowNetwork, cancel);
        }
    } catch (...) {
        // Icon work never fails loudly: a failed lookup found nothing.
        data.reset();
    }
    // A newer run (or the loader's end) cancelled this one meanwhile: change nothing.
    if (!loader || cancel.isCancelled()) co_return;
    deliver(std::move(data));
}

} // namespace

WebsiteIconLoader::WebsiteIconLoader(WebsiteIconMemo& memo, WebsiteIconSource& source, QObject* parent)
    : QObject(parent), m_memo(memo), m_source(source) {}

WebsiteIconLoader::~WebsiteIconLoader() { m_cancel.cancel(); }

std::optional<QString> WebsiteIconLoader::memoryKey() const {
    if (!m_inputs.lookup) return std::nullopt;
    return m_source.cacheKey(m_inputs.host, m_inputs.byName);
}

void WebsiteIconLoader::setInputs(const WebsiteIconInputs& inputs) {
    m_inputs = inputs;
    const LoadKey key{inputs.host, inputs.allowNetwork, inputs.lookup && !inputs.custom};
    if (m_loadKey == key) return;
    m_loadKey = key;
    startLoad();
}

void WebsiteIconLoader::settle(const QString& host, std::optional<QImage> bitmap) {
    m_bitmap = std::move(bitmap);
    m_displayedHost = host;
    emit changed();
}

void WebsiteIconLoader::startLoad() {
    m_cancel.cancel();
    m_cancel = CancelToken();

    const std::optional<QString> key = memoryKey();
    if (!m_inputs.lookup || m_inputs.custom || !key) return;
    const QString host = m_inputs.host;
    if (std::optional<QImage> tile = m_memo.image(*key)) {
        settle(host, std::move(tile));
        return;
    }
    // The store is given the text itself, not the key; it derives the same key.
    const QPointer<WebsiteIconLoader> self(this);
    auto deliver = [this, self, key = *key, host](std::optional<QByteArray> data) {
        std::optional<QImage> tile = data ? m_memo.keep(key, *data) : std::nullopt;
        if (self) settle(host, std::move(tile));
    };
    loadRun(self, &m_source, host, m_inputs.byName, m_inputs.allowNetwork, m_cancel, std::move(deliver));
}

WebsiteIconPicture WebsiteIconLoader::picture() {
    WebsiteIconPicture picture;
    if (m_inputs.custom) {
        if (std::optional<QImage> tile = m_memo.imageForCustom(*m_inputs.custom)) {
            picture.image = *tile;
            return picture;
        }
    }
    if (m_displayedHost == m_inputs.host && m_bitmap) {
        picture.image = *m_bitmap;
        return picture;
    }
    if (const std::optional<QString> key = memoryKey()) {
        if (std::optional<QImage> tile = m_memo.image(*key)) {
            picture.image = *tile;
            return picture;
        }
    }
    picture.fallback = WebsiteIconFallback::forHost(m_inputs.host);
    return picture;
}

} // namespace kv
