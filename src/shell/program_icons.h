#pragma once

#include "design/icons/painted_icon_tiles.h"
#include "icons/icon_address_resolver.h"
#include "icons/icon_dead_addresses.h"
#include "icons/icon_https_client.h"
#include "icons/icon_disk.h"
#include "icons/website_icon_memo.h"
#include "icons/website_icon_source.h"
#include "icons/website_icon_store.h"
#include "window/vault_stage.h"
#include "window/model/vault_view_needs.h"

#include <QThreadPool>

#include <memory>

namespace kv {

class Clock;
class Scheduler;

// The program's website icons: the tile memory, the encrypted disk cache in the cache folder,
// and the store that finds icons on the websites themselves (only while "vaultWebsiteIcons" is
// on, which the views check before they ask). Made once by the program's start-up; everything
// here lives as long as it does. Main thread.
class ProgramIcons : public WebsiteIconSource {
public:
    ProgramIcons(const QString& cacheFolder, Clock& clock, Scheduler& scheduler);
    ~ProgramIcons() override;
    ProgramIcons(const ProgramIcons&) = delete;
    ProgramIcons& operator=(const ProgramIcons&) = delete;

    const LoginIconNeeds& needs() const { return m_needs; }
    StageIconCaches caches();
    // Opens the disk cache for the vault's key and attaches it to the tile memory.
    void attach(const QByteArray& key);

    std::optional<QString> cacheKey(const QString& text, bool byName) const override;
    QCoro::Task<std::optional<QByteArray>> icon(QString website, bool allowNetwork, CancelToken cancel) override;
    QCoro::Task<std::optional<QByteArray>> iconForName(QString name, bool allowNetwork, CancelToken cancel) override;

private:
    const WebsiteIconPolicy& m_policy;
    PaintedIconTiles m_tiles;
    WebsiteIconMemo m_memo;
    IconDisk m_disk;
    IconDeadAddresses m_dead;
    IconAddressResolver m_resolver;
    IconHTTPSClient m_client;
    QThreadPool m_images;
    std::unique_ptr<WebsiteIconStore> m_store;
    LoginIconNeeds m_needs;
};

} // namespace kv
