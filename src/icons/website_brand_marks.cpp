/*
 * Maps website hosts to brand marks and works out the colours of a mark's tile. slug turns a host
 * into a short service name through the hosts table, and that name is the key of both marks and
 * styles. parseMark splits a mark's text into its colour and the rest, and tileColours combines
 * that colour with an optional style. The three tables are built on first use and only read
 * afterwards. Building hosts calls marks, so marks must not come to depend on hosts.
 */
#include "icons/website_brand_marks.h"

#include <utility>

namespace kv::WebsiteBrandMarks {

namespace {

// Host -> slug for 68 services: their registrable domains, a few country and alternative
// domains and some service sub-domains. Other sub-domains reach their slug through the
// registrable domain.
constexpr std::pair<const char*, const char*> kHosts[] = {
    {"spotify.com", "spotify"},
    {"netflix.com", "netflix"},
    {"dropbox.com", "dropbox"},
    {"paypal.com", "paypal"},
    {"proton.me", "proton"},
    {"protonmail.com", "proton"},
    {"zoom.us", "zoom"},
    {"zoom.com", "zoom"},
    {"discord.com", "discord"},
    {"reddit.com", "reddit"},
    {"telegram.org", "telegram"},
    {"whatsapp.com", "whatsapp"},
    {"web.whatsapp.com", "whatsapp"},
    {"snapchat.com", "snapchat"},
    {"pinterest.com", "pinterest"},
    {"steampowered.com", "steam"},
    {"steamcommunity.com", "steam"},
    {"ebay.com", "ebay"},
    {"ebay.co.uk", "ebay"},
    {"airbnb.com", "airbnb"},
    {"uber.com", "uber"},
    {"binance.com", "binance"},
    {"coinbase.com", "coinbase"},
    {"shopify.com", "shopify"},
    {"messenger.com", "messenger"},
    {"gitlab.com", "gitlab"},
    {"github.com", "github"},
    {"x.com", "x"},
    {"twitter.com", "x"},
    {"apple.com", "apple"},
    {"appleid.apple.com", "apple"},
    {"icloud.com", "icloud"},
    {"twitch.tv", "twitch"},
    {"tiktok.com", "tiktok"},
    {"stripe.com", "stripe"},
    {"notion.so", "notion"},
    {"notion.com", "notion"},
    {"wikipedia.org", "wikipedia"},
    {"youtube.com", "youtube"},
    {"youtu.be", "youtube"},
    {"facebook.com", "facebook"},
    {"signal.org", "signal"},
    {"bitwarden.com", "bitwarden"},
    {"vault.bitwarden.com", "bitwarden"},
    {"claude.ai", "claude"},
    {"anthropic.com", "anthropic"},
    {"console.anthropic.com", "anthropic"},
    {"cloudflare.com", "cloudflare"},
    {"dash.cloudflare.com", "cloudflare"},
    {"digitalocean.com", "digitalocean"},
    {"vercel.com", "vercel"},
    {"netlify.com", "netlify"},
    {"npmjs.com", "npm"},
    {"docker.com", "docker"},
    {"hub.docker.com", "docker"},
    {"atlassian.com", "atlassian"},
    {"atlassian.net", "atlassian"},
    {"trello.com", "trello"},
    {"asana.com", "asana"},
    {"linear.app", "linear"},
    {"epicgames.com", "epicgames"},
    {"playstation.com", "playstation"},
    {"roblox.com", "roblox"},
    {"wise.com", "wise"},
    {"revolut.com", "revolut"},
    {"etsy.com", "etsy"},
    {"booking.com", "bookingdotcom"},
    {"tinder.com", "tinder"},
    {"duolingo.com", "duolingo"},
    {"medium.com", "medium"},
    {"substack.com", "substack"},
    {"patreon.com", "patreon"},
    {"kickstarter.com", "kickstarter"},
    {"mastodon.social", "mastodon"},
    {"joinmastodon.org", "mastodon"},
    {"bsky.app", "bluesky"},
    {"bsky.social", "bluesky"},
    {"threads.net", "threads"},
    {"threads.com", "threads"},
    {"vimeo.com", "vimeo"},
    {"soundcloud.com", "soundcloud"},
    {"linkedin.com", "linkedin"},
    {"amazon.com", "amazon"},
    {"amazon.co.uk", "amazon"},
    {"outlook.com", "microsoftoutlook"},
    {"hotmail.com", "microsoftoutlook"},
    {"instagram.com", "instagram"},
};

// Each style is a background and a foreground in hexadecimal, split by a bar. The word "gradient"
// may stand for the background; tileColours tests for it by name.
constexpr std::pair<const char*, const char*> kStyles[] = {
    {"netflix", "000000|E50914"},  {"spotify", "000000|1ED760"},   {"binance", "1E2026|F0B90B"},
    {"whatsapp", "25D366|FFFFFF"}, {"amazon", "232F3E|FF9900"},    {"notion", "FFFFFF|000000"},
    {"wikipedia", "FFFFFF|000000"}, {"wise", "9FE870|163300"},     {"snapchat", "FFFC00|000000"},
    {"instagram", "gradient|FFFFFF"},
};

// The weights add up to 1, so black gives 0 and white gives 1. They are applied to the stored
// colour components directly, with no gamma conversion.
double luminance(const QColor& c) { return 0.2126 * c.redF() + 0.7152 * c.greenF() + 0.0722 * c.blueF(); }

} // namespace

const QHash<QString, QString>& marks() {
    // A local static is initialised once, even when several threads make the first call together,
    // and the returned reference stays valid until the program's static objects are destroyed.
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> built;
        for (const detail::MarkRow& row : detail::generatedMarks()) {
            // If a slug occurs twice, the later row replaces the earlier one.
            built.insert(QString::fromLatin1(row.slug), QString::fromLatin1(row.mark));
        }
        return built;
    }();
    return table;
}

const QHash<QString, QString>& hosts() {
    static const QHash<QString, QString> table = [] {
        // A host whose slug the mark package did not provide would find a slug without a
        // mark; such hosts are left out so that they are looked up like any other website.
        QHash<QString, QString> built;
        for (const auto& [host, slug] : kHosts) {
            if (marks().contains(QLatin1String(slug))) built.insert(QString::fromLatin1(host), QString::fromLatin1(slug));
        }
        return built;
    }();
    return table;
}

const QHash<QString, QString>& styles() {
    static const QHash<QString, QString> table = [] {
        QHash<QString, QString> built;
        for (const auto& [slug, style] : kStyles) built.insert(QString::fromLatin1(slug), QString::fromLatin1(style));
        return built;
    }();
    return table;
}

// Tries the exact host first and its registrable domain second, so an entry for a sub-domain wins
// over one for its parent. "hub.docker.com" is found directly when its mark exists, while
// "open.spotify.com" needs registrable to give "spotify.com".
std::optional<QString> slug(const QString& key, const RegistrableDomain& registrable) {
    QString host = key.toLower();
    if (host.startsWith(QLatin1String("www."))) host.remove(0, 4);
    const auto& table = hosts();
    if (const auto found = table.constFind(host); found != table.cend()) return *found;
    // Without a registrable-domain function only the exact match above is possible.
    if (!registrable) return std::nullopt;
    const std::optional<QString> domain = registrable(host);
    if (!domain) return std::nullopt;
    if (const auto found = table.constFind(*domain); found != table.cend()) return *found;
    return std::nullopt;
}

std::optional<quint32> parseHex(QStringView text) {
    // Eight hexadecimal digits fill exactly 32 bits, so the limit keeps the sum below from
    // overflowing.
    if (text.isEmpty() || text.size() > 8) return std::nullopt;
    quint32 value = 0;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        int digit;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        } else {
            return std::nullopt;
        }
        // Moves the earlier digits up one place and adds the new one: "1E" gives 1 * 16 + 14 = 30.
        value = value * 16 + quint32(digit);
    }
    return value;
}

std::optional<Mark> parseMark(const QString& mark) {
    // Only the first bar divides the text; any later one stays in the second part.
    const qsizetype bar = mark.indexOf(u'|');
    if (bar < 0) return std::nullopt;
    const std::optional<quint32> colour = parseHex(QStringView(mark).first(bar));
    if (!colour) return std::nullopt;
    // The mask keeps the low 24 bits, red, green and blue, and drops whatever an eight-digit value
    // holds above them.
    return Mark{QRgb(*colour & 0xFFFFFF), mark.mid(bar + 1)};
}

TileColours tileColours(QRgb markColour, const std::optional<QString>& style) {
    // Empty parts are dropped, so a style of "|FFFFFF" has one part, which is then read as the
    // background.
    const QStringList parts = style ? style->split(u'|', Qt::SkipEmptyParts) : QStringList();
    TileColours colours;
    const std::optional<quint32> background = parts.isEmpty() ? std::nullopt : parseHex(parts.front());
    // "gradient" is not hexadecimal, so a gradient tile also gets the mark's own colour as its
    // plain background. QColor::fromRgb ignores alpha, so the cleared top byte does not make the
    // colour transparent.
    colours.background = QColor::fromRgb(background ? QRgb(*background & 0xFFFFFF) : markColour);
    colours.gradient = !parts.isEmpty() && parts.front() == QLatin1String("gradient");
    // A foreground is taken only from a style of exactly two parts; otherwise the brightness of
    // the background decides below.
    const std::optional<quint32> foreground = parts.size() == 2 ? parseHex(parts[1]) : std::nullopt;
    if (foreground) {
        colours.foreground = QColor::fromRgb(QRgb(*foreground & 0xFFFFFF));
    } else if (luminance(colours.background) > 0.8) {
        // White would hardly show on so bright a background, so near-black is used. A background
        // of FFFFFF has luminance 1 and gets this colour, while E50914 has about 0.22 and gets
        // white.
        colours.foreground = QColor::fromRgbF(0.07f, 0.07f, 0.07f);
    } else {
        colours.foreground = Qt::white;
    }
    return colours;
}

const std::array<GradientStop, 5>& gradientStops() {
    // Positions rise from 0 to 1 in steps of 0.25. The array size is part of the return type, so
    // adding a stop means changing the declaration too.
    static const std::array<GradientStop, 5> stops{{
        {0.0, QColor::fromRgbF(0.99f, 0.85f, 0.35f)},
        {0.25, QColor::fromRgbF(0.98f, 0.42f, 0.16f)},
        {0.5, QColor::fromRgbF(0.84f, 0.16f, 0.46f)},
        {0.75, QColor::fromRgbF(0.59f, 0.18f, 0.75f)},
        {1.0, QColor::fromRgbF(0.31f, 0.36f, 0.84f)},
    }};
    return stops;
}

} // namespace kv::WebsiteBrandMarks
