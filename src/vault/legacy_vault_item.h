#pragma once

#include "platform/crypto.h"
#include "vault/secret_store.h"

namespace kv {

// The old, unprotected form of a keyring item, from which the migrating store moves the secret.
class LegacyVaultItem : public ErasableSecretStore {
public:
    // True when the item exists. This default reads the secret; stores that can ask for
    // existence alone override it.
    virtual bool containsItem() {
        auto data = read();
        const bool exists = data.has_value();
        if (data) crypto::wipe(*data);
        return exists;
    }
};

} // namespace kv
