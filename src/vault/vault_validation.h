#pragma once

#include "vault/login.h"

namespace kv::VaultValidation {

// Normalises and validates a login entering the vault (added, changed, imported or synced);
// throws VaultError::invalid. Logins read back from the stored record do not pass here. Stateless.
Login validated(const Login& login);

} // namespace kv::VaultValidation
