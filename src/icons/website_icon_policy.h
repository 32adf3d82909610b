#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

#include <optional>

namespace kv {

// Which hosts the website-icon code may look at and which URLs it may fetch. Built on the
// public-suffix rules, which give the registrable domain of a host (the part one owner
// controls); a policy without rules finds no registrable domain and so refuses every website.
class WebsiteIconPolicy {
public:
    // Parses public-suffix rules text (comment lines start "//"); absent text gives no rules.
    explicit WebsiteIconPolicy(const std::optional<QString>& rulesText);

    // The policy over the public-suffix list built into the program, parsed once.
    static const WebsiteIconPolicy& bundled();

    // The registrable domain of a lower-case host, or nothing.
    std::optional<QString> registrable(const QString& host) const;

    // The host whose icon a website text stands for: the validated host itself (sub-domains
    // stay), or nothing when the host has no registrable domain or is a documentation example.
    std::optional<QString> host(const QString& website) const;

    // Whether the icon code may fetch url on behalf of the owner host; asset marks image
    // requests, which may also go to the known asset domains of a few large services.
    bool permits(const QUrl& url, const QString& owner, bool asset) const;

    const QSet<QString>& rules() const { return m_rules; }

private:
    QSet<QString> m_rules;
};

} // namespace kv
