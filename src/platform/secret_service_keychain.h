#pragma once

#include "platform/keychain.h"

namespace kv {

// The desktop keyring through the Secret Service (libsecret on the session bus): gnome-keyring,
// KWallet or KeePassXC. Items are created in the default collection. Searches never unlock and
// secrets are loaded only to be returned, so no call here can show a prompt.
class SecretServiceKeychain : public Keychain {
public:
    qint32 contains(const KeychainQuery& query) override;
    KeychainCopy copy(const KeychainQuery& query) override;
    qint32 add(const KeychainQuery& identity, const KeychainNewItem& item) override;
    qint32 update(const KeychainQuery& match, const std::optional<QByteArray>& data,
                  const std::optional<QByteArray>& generic) override;
    qint32 remove(const KeychainQuery& query) override;

    // The schema names, fixed here so that tests can address the items from outside.
    static const char* schemaName(KeychainItemKind kind);
};

} // namespace kv
