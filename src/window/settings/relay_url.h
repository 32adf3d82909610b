#pragma once

#include <QSet>
#include <QString>
#include <QUrl>

#include <exception>
#include <optional>

namespace kv {

// The approval inbox's relay address: the hosted relay, the local relay for development on
// this computer, and the rules that turn what the owner types into one canonical origin or a
// precise complaint. The text is read by a strict parser of our own: a host is a name of
// letter-digit-hyphen labels or an IP literal, and "%" and "\" are never accepted, so no
// decoding step can make the origin we store differ from the one a browser opens. The host is
// then decided by the URL parser that opens the inbox: the origin shown and stored is exactly the
// text it opens.
namespace RelayURL {

// The address the owner's relay setting starts from and falls back to (set when the program is
// configured).
QString hosted();
inline const QString localDefault = QStringLiteral("http://localhost:8787");
// The address the messages offer as an example (a reserved example domain).
inline const QString example = QStringLiteral("https://relay.example.com");

// "localhost", "127.0.0.1" and "::1".
const QSet<QString>& loopbackHosts();

class Invalid : public std::exception {
public:
    enum class Kind { empty, unreadable, scheme, credentials, extraParts };
    explicit Invalid(Kind kind) : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    // The English text, also its lookup key.
    QString message() const;
    const char* what() const noexcept override { return "invalid relay address"; }
    bool operator==(const Invalid& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
};

// The canonical origin (scheme, "://", host, and ":" with the port when one remains) of what
// the owner typed; throws Invalid.
QString normalize(const QString& text);

// The inbox page of an origin: the origin followed by "/", or nothing when that is no URL.
std::optional<QUrl> inbox(const QString& origin);

} // namespace RelayURL
} // namespace kv
