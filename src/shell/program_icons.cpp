/*
 * Joins the tile memory, the disk cache and the HTTPS client into one website icon store and
 * passes icon lookups on to it. The store reaches the other parts through pointers to this
 * object's members, so it is built last and torn down first. Attaching a key opens the disk cache
 * and hands it to the tile memory, where the store's next lookup finds it.
 */
#include "shell/program_icons.h"

#include "icons/website_icon_policy.h"
#include "platform/clock.h"

namespace kv {

ProgramIcons::ProgramIcons(const QString& cacheFolder, Clock& clock, Scheduler& scheduler)
    : m_policy(WebsiteIconPolicy::bundled()),
      m_tiles([policy = &m_policy](const QString& host) { return policy->registrable(host); }), m_memo(m_tiles),
      m_disk(cacheFolder, clock), m_dead(clock), m_resolver(m_dead),
      m_client(IconHTTPSClient::production(m_resolver, scheduler)), m_needs{m_memo, *this, m_policy} {
    m_images.setMaxThreadCount(2);
    WebsiteIconStore::Configuration configuration;
    configuration.policy = &m_policy;
    // The pointer stays good because this object can't be copied and the store is destroyed before
    // the client.
    const IconHTTPSClient* client = &m_client;
    configuration.fetch = [client](QUrl url, IconResource resource, CancelToken cancel) {
        return client->fetch(std::move(url), resource, std::move(cancel));
    };
    configuration.keeps = true;
    // The memory's disk hooks, read afresh for every lookup: attached after an unlock, gone
    // after a lock.
    configuration.storage = [memo = &m_memo]() -> std::optional<WebsiteIconStore::Disk> {
        const std::optional<WebsiteIconDisk> disk = memo->storage();
        // With no disk attached, the store gets no read or write hook.
        if (!disk) return std::nullopt;
        return WebsiteIconStore::Disk{disk->read, disk->write};
    };
    configuration.clock = &clock;
    configuration.pool = &m_images;
    m_store = std::make_unique<WebsiteIconStore>(std::move(configuration));
}

ProgramIcons::~ProgramIcons() {
    // The store's lookups end before the memory and the client they use.
    m_store.reset();
    // Blocks until the pool's running tasks have finished, while the members declared before it
    // still exist.
    m_images.waitForDone();
}

StageIconCaches ProgramIcons::caches() { return StageIconCaches::over(m_memo, m_disk, *m_store); }

void ProgramIcons::attach(const QByteArray& key) { m_memo.attach(m_disk.open(key)); }

// Worked out from the policy alone, without touching the store's state.
std::optional<QString> ProgramIcons::cacheKey(const QString& text, bool byName) const {
    return WebsiteIconStore::cacheKey(text, byName, m_policy);
}

QCoro::Task<std::optional<QByteArray>> ProgramIcons::icon(QString website, bool allowNetwork, CancelToken cancel) {
    return m_store->icon(std::move(website), allowNetwork, std::move(cancel));
}

QCoro::Task<std::optional<QByteArray>> ProgramIcons::iconForName(QString name, bool allowNetwork, CancelToken cancel) {
    return m_store->iconForName(std::move(name), allowNetwork, std::move(cancel));
}

} // namespace kv
