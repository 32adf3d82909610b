#pragma once

#include "platform/keychain.h"
#include "text/notice.h"
#include "vault/device_owner.h"
#include "vault/keychain_store.h"
#include "vault/migrating_vault_store.h"

#include <QByteArray>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace kv {

class WorkPool;

// What the vault window's model runs once after every successful unlock; a notice it answers
// becomes the window's problem message.
using VaultAfterUnlock = std::function<QCoro::Task<std::optional<Notice>>()>;

// The program's keyring items and its owner verifier, built once per process. A plain value:
// copies share the one owner and the three migrating stores.
class VaultKeychain {
public:
    // Kept exactly as stored: existing keyrings hold the sync items under this service name.
    static inline const QString syncService = QStringLiteral("com.kestravond.password.mac-sync.v1");

    // Throws when legacy bytes must not be migrated. The sync items' check comes from the sync
    // layer (a saved connection that does not decode throws VaultError::unreadable), so this
    // layer never depends on it.
    using Check = MigratingVaultStore::Validator;

    struct Item {
        KeychainStore legacy;
        std::shared_ptr<MigratingVaultStore> migration;

        // The migrating store when there is one, else the legacy store. Lives as long as this item.
        ErasableSecretStore& store() { return migration ? static_cast<ErasableSecretStore&>(*migration) : legacy; }
    };

    // The program's form: the desktop keyring and the program's owner check.
    VaultKeychain(std::shared_ptr<DeviceOwner> owner, Check syncConnectionCheck);
    // Over a given keyring and owner.
    VaultKeychain(std::shared_ptr<Keychain> keychain, std::shared_ptr<DeviceOwner> owner, Check syncConnectionCheck);

    // Carries the sync items through the migration after an unlock. Answers a notice when any
    // item is still served from, or stuck in, its legacy form, or the keyring's own notice when
    // it did not answer in time; never fails. Waits on the keyring, so the program runs it on the
    // work pool (afterUnlock).
    std::optional<Notice> completeUpgrade();
    // completeUpgrade() on this keychain's shared stores, run on `pool`, for the vault window's
    // model. The pool must outlive the function.
    VaultAfterUnlock afterUnlock(WorkPool& pool) const;

    std::shared_ptr<DeviceOwner> owner;
    Item vault;
    Item folder;
    Item account;
};

} // namespace kv
