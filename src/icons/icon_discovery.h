#pragma once

#include "icons/icon_http_reply.h"
#include "icons/icon_page_scan.h"
#include "icons/icon_resource.h"
#include "icons/website_icon_image.h"
#include "platform/cancel_token.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace kv {

class IconHTTPSClient;
class WebsiteIconPolicy;

// One HTTPS exchange for the icon code, without following redirects: what IconHTTPSClient::fetch
// does. It runs on the thread that calls it; a cancelled token ends it at once with nothing.
using IconFetch = std::function<QCoro::Task<std::optional<IconHTTPReply>>(QUrl url, IconResource resource, CancelToken cancel)>;

// The fetch function over the icon HTTPS client, which must outlive it.
IconFetch iconFetch(const IconHTTPSClient& client);

// Normalises one image body (WebsiteIconImage::normalize with the 256-pixel limit), off the
// calling thread.
using IconNormalize = std::function<QCoro::Task<std::optional<WebsiteIconImage::Normalized>>(QByteArray bytes)>;

// Finds the best website icon for one owner host: a bounded set of home pages, manifests and
// images fetched one at a time, every image normalised, the one with the most pixels kept. Every
// failure, refusal, time-out or cancellation ends in nothing. One instance per run; run once.
class IconDiscovery {
public:
    using Candidate = IconCandidate;

    static constexpr int requestBudget = 12;
    static constexpr std::chrono::seconds timeLimit{20};
    static constexpr int maxRedirects = 3;
    static constexpr int goodEnough = 180;      // pixels that end the search at once
    static constexpr int largerGoodEnough = 120; // pixels that make the built-in larger image enough
    static constexpr int triedCandidates = 8;
    static constexpr int manifestIcons = 32;

    struct Tools {
        const WebsiteIconPolicy* policy = nullptr;
        IconFetch fetch;
        IconNormalize normalize;
        const Clock* clock = nullptr; // steady time for the deadline
    };

    // owner: the icon host. mustMention: a plain service name the owner's home-page title must
    // contain before anything else is fetched, or nothing. cancel stops the run.
    IconDiscovery(QString owner, Tools tools, std::optional<QString> mustMention = std::nullopt, CancelToken cancel = {});

    // The PNG bytes of the best image found, or nothing.
    QCoro::Task<std::optional<QByteArray>> run();

    // A few owners whose own larger image is known: owner host -> image address.
    static const QHash<QString, QString>& larger();

private:
    struct Page {
        QByteArray body;
        QUrl final;
    };

    bool mayStart() const;
    QCoro::Task<std::optional<Page>> request(QUrl url, IconResource resource);
    QCoro::Task<std::optional<Page>> homepage(QUrl url);
    QCoro::Task<void> improve(const QByteArray& body);
    QCoro::Task<bool> tryIcon(QUrl url);
    QCoro::Task<QList<Candidate>> manifestCandidates(QUrl manifest);
    bool hasBest(int pixels = 1) const { return m_best && m_best->pixels >= pixels; }

    QString m_owner;
    bool m_forwarded = false;
    QHash<QString, QStringList> m_passed; // by requested home-page URL text: redirect hosts met
    Tools m_tools;
    std::optional<QString> m_mustMention;
    QHash<QString, Page> m_pages; // accepted home pages by requested URL text
    QSet<QString> m_seen;         // every URL text handed to fetch
    int m_remaining = requestBudget;
    std::chrono::nanoseconds m_deadline;
    CancelToken m_cancel;
    std::optional<WebsiteIconImage::Normalized> m_best;
};

} // namespace kv
