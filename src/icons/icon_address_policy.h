#pragma once

#include <QString>
#include <QStringList>

namespace kv {

class IconDeadAddresses;

namespace WebsiteIconNetwork {

// Whether a numeric IPv4 or IPv6 address text is a public unicast address. Private, loopback,
// link-local, carrier-grade NAT, multicast, reserved and documentation ranges are not, and
// neither is any IPv6 address outside 2000::/3 (mapped IPv4, NAT64, unique-local and others).
bool isPublicAddress(const QString& text);

// The addresses an icon connection may use, given the numeric texts a name resolved to in
// resolver order: empty when any of them is not public (one private address refuses the whole
// name), otherwise each text once, live IPv4 first, then live IPv6, then dead IPv4, then dead
// IPv6, resolver order kept within each group.
QStringList vet(const QStringList& resolved, const IconDeadAddresses& dead);

} // namespace WebsiteIconNetwork
} // namespace kv
