#pragma once

#include "platform/cancel_token.h"

#include <QByteArray>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

namespace kv {

// What the icon view needs of the icon store: the key both use for a text, and the icon's
// bytes for a website or a service name (from the store's caches or, when allowed, the
// network). The program connects the process-wide store; tests hand in a fake.
class WebsiteIconSource {
public:
    virtual ~WebsiteIconSource() = default;

    // The key under which the view and the store look for an icon: a host, "name:" followed by
    // a plain service name, or nothing.
    virtual std::optional<QString> cacheKey(const QString& text, bool byName) const = 0;
    // The icon for a website text as the owner typed it. cancel is cancelled when the view no
    // longer wants the answer; the store may then stop early and answer nothing.
    virtual QCoro::Task<std::optional<QByteArray>> icon(QString website, bool allowNetwork, CancelToken cancel) = 0;
    // The icon for a plain service name.
    virtual QCoro::Task<std::optional<QByteArray>> iconForName(QString name, bool allowNetwork,
                                                                CancelToken cancel) = 0;
};

} // namespace kv
