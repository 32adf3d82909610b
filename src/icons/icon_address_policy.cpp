/*
 * Decides which resolved addresses may be used for fetching icons and in what order to try them.
 * An address counts as public only if it parses as a numeric IPv4 or IPv6 address and falls
 * outside the listed special ranges. Vetting applies that test to a whole resolver answer, then
 * removes duplicates and sorts by preference.
 */
#include "icons/icon_address_policy.h"

#include "icons/icon_dead_addresses.h"

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace kv::WebsiteIconNetwork {

namespace {

template <std::size_t N>
struct Range {
    std::array<std::uint8_t, N> prefix;
    int bits;
};

template <std::size_t N>
bool inRange(const std::array<std::uint8_t, N>& address, const Range<N>& range) {
    int bits = range.bits;
    for (std::size_t i = 0; i < N && bits > 0; ++i, bits -= 8) {
        const std::uint8_t mask = bits >= 8 ? 0xFF : static_cast<std::uint8_t>(0xFF << (8 - bits));
        if ((address[i] & mask) != (range.prefix[i] & mask)) return false;
    }
    return true;
}

constexpr Range<4> kNonPublicV4[] = {
    {{0, 0, 0, 0}, 8},       // this network
    {{10, 0, 0, 0}, 8},      // private
    {{127, 0, 0, 0}, 8},     // loopback
    {{224, 0, 0, 0}, 3},     // multicast and reserved
    {{100, 64, 0, 0}, 10},   // carrier-grade NAT
    {{169, 254, 0, 0}, 16},  // link-local
    {{172, 16, 0, 0}, 12},   // private
    {{192, 168, 0, 0}, 16},  // private
    {{192, 0, 0, 0}, 24},    // protocol assignments
    {{192, 0, 2, 0}, 24},    // documentation
    {{192, 88, 99, 0}, 24},  // 6to4 relay anycast
    {{198, 18, 0, 0}, 15},   // benchmarking
    {{198, 51, 100, 0}, 24}, // documentation
    {{203, 0, 113, 0}, 24},  // documentation
};

constexpr Range<16> kGlobalUnicastV6 = {{0x20}, 3};

constexpr Range<16> kNonPublicV6[] = {
    {{0x20, 0x01}, 23},             // protocol assignments
    {{0x20, 0x01, 0x0d, 0xb8}, 32}, // documentation
    {{0x20, 0x02}, 16},             // 6to4
    {{0x3f, 0xff}, 20},             // documentation
};

} // namespace

bool isPublicAddress(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    // inet_pton stops at a NUL, so text after one would go unchecked.
    if (text.size() != bytes.size() || bytes.contains('\0')) return false;
    std::array<std::uint8_t, 4> v4{};
    if (inet_pton(AF_INET, bytes.constData(), v4.data()) == 1) {
        return std::none_of(std::begin(kNonPublicV4), std::end(kNonPublicV4),
                            [&](const Range<4>& r) { return inRange(v4, r); });
    }
    std::array<std::uint8_t, 16> v6{};
    if (inet_pton(AF_INET6, bytes.constData(), v6.data()) == 1) {
        // Only first bytes 0x20 to 0x3F pass, which already refuses loopback, link-local, unique
        // local and IPv4-mapped addresses. The list below only needs exceptions inside this block.
        if (!inRange(v6, kGlobalUnicastV6)) return false;
        return std::none_of(std::begin(kNonPublicV6), std::end(kNonPublicV6),
                            [&](const Range<16>& r) { return inRange(v6, r); });
    }
    return false;
}

QStringList vet(const QStringList& resolved, const IconDeadAddresses& dead) {
    QStringList unique;
    for (const QString& text : resolved) {
        // One non-public address rejects the whole answer, including the public ones before it.
        if (!isPublicAddress(text)) return {};
        if (!unique.contains(text)) unique.append(text);
    }
    auto key = [&dead](const QString& text) {
        // Lower goes first: live IPv4 is 0, live IPv6 1, dead IPv4 2, dead IPv6 3. Dead addresses
        // are moved back, not dropped.
        return (dead.isDead(text) ? 2 : 0) + (text.contains(u':') ? 1 : 0);
    };
    QList<std::pair<int, QString>> keyed;
    for (const QString& text : unique) keyed.append({key(text), text});
    // The stable sort keeps the resolver's order among addresses with equal keys.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList ordered;
    for (const auto& [k, text] : keyed) ordered.append(text);
    return ordered;
}

} // namespace kv::WebsiteIconNetwork
