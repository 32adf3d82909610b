#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kv {

// Statuses of the keyring layer. They keep the Keychain's numbers so that code written against
// Keychain outcomes reads the same here.
namespace KeychainStatus {
inline constexpr qint32 success = 0;
inline constexpr qint32 diskFull = -34;
inline constexpr qint32 ioError = -36;
inline constexpr qint32 param = -50;
inline constexpr qint32 memoryFull = -108;
// No keyring available now: the vault's lock file is held ("the vault is busy"), or the keyring
// service did not answer in time.
inline constexpr qint32 notAvailable = -25291;
inline constexpr qint32 duplicateItem = -25299;
inline constexpr qint32 itemNotFound = -25300;
// No keyring service answers on the session bus, or it has no default collection.
inline constexpr qint32 noDefaultKeychain = -25307;
// The collection is locked (this layer never unlocks or prompts), or an item gave no secret.
inline constexpr qint32 interactionNotAllowed = -25308;
// Anything else the keyring service or the bus reported.
inline constexpr qint32 internalComponent = -2070;
} // namespace KeychainStatus

// Each kind is its own keyring schema, so a search for one kind never finds the other.
enum class KeychainItemKind {
    // Identified by service and account; created with a label and a description.
    legacy,
    // Identified by service, account and access group; carries the generic attribute.
    protectedItem,
};

// Which items an operation addresses. `generic`, when set, narrows the match to items whose
// generic attribute holds exactly these bytes (protected kind only).
struct KeychainQuery {
    KeychainItemKind kind = KeychainItemKind::legacy;
    QString service;
    QString account;
    QString accessGroup;
    std::optional<QByteArray> generic;
};

struct KeychainCopy {
    qint32 status = KeychainStatus::success;
    // Present on success.
    std::optional<QByteArray> data;
    // The item's generic attribute; absent when it has none (or an unreadable one).
    std::optional<QByteArray> generic;
};

// Attributes set only when an item is created.
struct KeychainNewItem {
    QByteArray data;
    QString label;
    QString description;
    std::optional<QByteArray> generic;
};

// Generic-password items of the desktop keyring. Every operation is synchronous and bounded in
// time, never unlocks a collection and never shows a prompt; a locked item answers
// interactionNotAllowed.
class Keychain {
public:
    virtual ~Keychain() = default;
    // success when at least one item matches, itemNotFound when none does. Never loads a secret.
    virtual qint32 contains(const KeychainQuery& query) = 0;
    // The first matching item's secret and generic attribute.
    virtual KeychainCopy copy(const KeychainQuery& query) = 0;
    // Creates an item in the default collection; duplicateItem when one with the same identity
    // (kind, service, account, access group) exists.
    virtual qint32 add(const KeychainQuery& identity, const KeychainNewItem& item) = 0;
    // Changes every matching item: the secret when `data` is set, the generic attribute when
    // `generic` is set. itemNotFound when nothing matches.
    virtual qint32 update(const KeychainQuery& match, const std::optional<QByteArray>& data,
                          const std::optional<QByteArray>& generic) = 0;
    // Deletes every matching item; itemNotFound when nothing matches.
    virtual qint32 remove(const KeychainQuery& query) = 0;
};

} // namespace kv
