/*
 * Pairs a legacy keyring store with a migrating one for each of three items, and carries their
 * upgrade through after an unlock. The function that afterUnlock() hands out goes through
 * upgradeOn() to completeUpgrade() on the work pool. There the vault item is only asked how its
 * migration stands, while the folder and account items are read so that they migrate. What goes
 * wrong is gathered into two flags and told as one notice at most.
 */
#include "vault/vault_keychain.h"

#include "platform/secret_service_keychain.h"
#include "platform/work_pool.h"
#include "vault/vault_error.h"
#include "vault/vault_record.h"

namespace kv {

namespace {

VaultKeychain::Item makeItem(const std::shared_ptr<Keychain>& keychain, const std::shared_ptr<DeviceOwner>& owner,
                                const QString& service, const QString& account, MigratingVaultStore::Validator check) {
    KeychainStore legacy(keychain, service, account);
    // Read at every call, so all items open with the context of the last verification.
    OwnerContextProvider context = [weak = std::weak_ptr<DeviceOwner>(owner)]() -> std::shared_ptr<OwnerContext> {
        // The store keeps this provider, so the weak pointer stops it from keeping the owner
        // alive. Once the owner is gone, the context is null.
        const auto current = weak.lock();
        return current ? current->authenticatedContext() : nullptr;
    };
    ProtectedKeychainStore protectedItem(keychain, service, account, std::move(context));
    // The legacy store is copied here and moved only in the next step, so the item and its
    // migrating store both hold one for the same service and account.
    auto migration = std::make_shared<MigratingVaultStore>(legacy, std::move(protectedItem), std::move(check));
    return VaultKeychain::Item{std::move(legacy), std::move(migration)};
}

bool timedOut(const VaultError& error) {
    return error.kind() == VaultError::Kind::storage && error.status() == KeychainStatus::notResponding;
}

// The keychain is a copy: its stores are shared, and the work may outlive whoever asked.
QCoro::Task<std::optional<Notice>> upgradeOn(WorkPool& pool, VaultKeychain keychain) {
    std::function<std::optional<Notice>()> work = [keychain]() mutable { return keychain.completeUpgrade(); };
    try {
        QCoro::Task<std::optional<Notice>> upgrading = pool.run<std::optional<Notice>>(std::move(work));
        co_return co_await std::move(upgrading);
    } catch (const Cancelled&) {
        // The program is quitting.
        co_return std::nullopt;
    }
}

} // namespace

VaultKeychain::VaultKeychain(std::shared_ptr<DeviceOwner> ownerVerifier, Check syncConnectionCheck)
    : VaultKeychain(std::make_shared<SecretServiceKeychain>(), std::move(ownerVerifier), std::move(syncConnectionCheck)) {}

// Members are initialised in the order of their declaration, so `owner` is set before the items
// are made. They must take it from there, as `ownerVerifier` has been moved from by then.
VaultKeychain::VaultKeychain(std::shared_ptr<Keychain> keychain, std::shared_ptr<DeviceOwner> ownerVerifier,
                                   Check syncConnectionCheck)
    : owner(std::move(ownerVerifier)),
      vault(makeItem(keychain, owner, KeychainStore::vaultService, QStringLiteral("vault"), &VaultRecord::validateStoredFile)),
      folder(makeItem(keychain, owner, syncService, QStringLiteral("folder"), syncConnectionCheck)),
      account(makeItem(keychain, owner, syncService, QStringLiteral("account"), syncConnectionCheck)) {}

std::optional<Notice> VaultKeychain::completeUpgrade() {
    if (!vault.migration) return std::nullopt;
    bool flagged = vault.migration->isUsingLegacyAfterMigrationFailure();
    // A keyring that did not answer left the upgrade untried, not unfinished: the owner is told
    // that instead.
    bool silent = vault.migration->isUsingLegacyAfterTimeout();
    for (Item* item : {&folder, &account}) {
        if (!item->migration) continue;
        bool exists = false;
        try {
            exists = item->legacy.containsItem();
        } catch (const VaultError& error) {
            flagged = true;
            silent = silent || timedOut(error);
            continue;
        } catch (...) {
            flagged = true;
            continue;
        }
        // An item whose legacy form is gone is not read at all.
        if (!exists) continue;
        try {
            // Read for the migration it sets off; the bytes themselves are not needed and are
            // wiped.
            std::optional<QByteArray> dropped = item->migration->read();
            if (dropped) crypto::wipe(*dropped);
            // Asked only while nothing is flagged, so that an account item that migrates cannot
            // clear a failure of the folder item.
            if (!flagged) flagged = item->migration->isUsingLegacyAfterMigrationFailure();
            silent = silent || item->migration->isUsingLegacyAfterTimeout();
        } catch (const VaultError& error) {
            // Failures only raise the one notice.
            flagged = true;
            silent = silent || timedOut(error);
        } catch (...) {
            flagged = true;
        }
    }
    // Silence is told first, because a timeout that was thrown has raised `flagged` too. If the
    // folder times out and the account fails otherwise, the owner hears of the timeout.
    if (silent) return VaultError::storage(KeychainStatus::notResponding).notice();
    if (!flagged) return std::nullopt;
    return Notice(QStringLiteral(
        "Some items still need upgraded Keychain protection. Password will try again the next time you unlock."));
}

VaultAfterUnlock VaultKeychain::afterUnlock(WorkPool& pool) const {
    // The function holds its own copy of the keychain, so it may outlive this object; the pool is
    // held by address alone.
    return [keychain = *this, pool = &pool] { return upgradeOn(*pool, keychain); };
}

} // namespace kv
