#pragma once

#include "vault/login.h"

#include <QList>

namespace kv::VaultOrder {

// Display order in the current system locale: by title, then user name (or e-mail), then id.
QList<Login> ordered(QList<Login> logins);

} // namespace kv::VaultOrder
