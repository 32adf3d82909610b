#pragma once

#include "vault/login.h"
#include "vault/vault.h"
#include "vault/vault_record.h"

#include <QByteArray>
#include <QUuid>

namespace kv::test {

// The vault record the keyring wrapper's tests keep in their legacy item: one login for alice.
inline QByteArray vaultRecord() {
    Login login;
    login.id = QUuid::fromString(QStringLiteral("6F9619FF-8B86-D011-B42D-00C04FC964FF"));
    login.website = QStringLiteral("example.com");
    login.username = QStringLiteral("alice");
    login.password = QStringLiteral("fake-password-1");
    return VaultRecord::encode(VaultRecord::File{1, {login}, std::nullopt});
}

} // namespace kv::test
