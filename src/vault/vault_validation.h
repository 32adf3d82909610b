#pragma once

#include "vault/login.h"

#include <QStringView>

namespace kv::VaultValidation {

// Normalises and validates a login entering the vault (added, changed, imported or synced);
// throws VaultError::invalid. Logins read back from the stored record do not pass here. Stateless.
Login validated(const Login& login);

// Whether validated() would take a login of these texts (absent ones passed empty), told
// without copying them.
bool accepts(QStringView website, QStringView username, QStringView email, QStringView name, QStringView password,
             QStringView notes);

} // namespace kv::VaultValidation
