#pragma once

#include "vault/login.h"
#include "vault/secret_store.h"
#include "vault/vault_error.h"

#include <QObject>

namespace kv {

// The one object that holds the owner's logins while the vault is open.
class Vault : public QObject {
    Q_OBJECT
public:
    struct Limits {
        static constexpr qsizetype website = 512;  // user-perceived characters
        static constexpr qsizetype username = 512; // user-perceived characters
        static constexpr qsizetype notes = 10000;  // UTF-8 bytes
    };

    // Normalises and validates a login entering the vault; throws VaultError::invalid.
    static Login validated(const Login& login);
};

} // namespace kv
