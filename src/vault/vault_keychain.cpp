#include "vault/vault_keychain.h"

#include "platform/secret_service_keychain.h"
#include "vault/vault_record.h"

namespace kv {

namespace {

VaultKeychain::Item makeItem(const std::shared_ptr<Keychain>& keychain, const std::shared_ptr<DeviceOwner>& owner,
                                const QString& service, const QString& account, MigratingVaultStore::Validator check) {
    KeychainStore legacy(keychain, service, account);
    // Read at every call, so all items open with the context of the last verification.
    OwnerContextProvider context = [weak = std::weak_ptr<DeviceOwner>(owner)]() -> std::shared_ptr<OwnerContext> {
        const auto current = weak.lock();
        return current ? current->authenticatedContext() : nullptr;
    };
    ProtectedKeychainStore protectedItem(keychain, service, account, std::move(context));
    auto migration = std::make_shared<MigratingVaultStore>(legacy, std::move(protectedItem), std::move(check));
    return VaultKeychain::Item{std::move(legacy), std::move(migration)};
}

} // namespace

VaultKeychain::VaultKeychain(std::shared_ptr<DeviceOwner> ownerVerifier, Check syncConnectionCheck)
    : VaultKeychain(std::make_shared<SecretServiceKeychain>(), std::move(ownerVerifier), std::move(syncConnectionCheck)) {}

VaultKeychain::VaultKeychain(std::shared_ptr<Keychain> keychain, std::shared_ptr<DeviceOwner> ownerVerifier,
                                   Check syncConnectionCheck)
    : owner(std::move(ownerVerifier)),
      vault(makeItem(keychain, owner, KeychainStore::vaultService, QStringLiteral("vault"), &VaultRecord::validateStoredFile)),
      folder(makeItem(keychain, owner, syncService, QStringLiteral("folder"), syncConnectionCheck)),
      account(makeItem(keychain, owner, syncService, QStringLiteral("account"), syncConnectionCheck)) {}

std::optional<Notice> VaultKeychain::completeUpgrade() {
    if (!vault.migration) return std::nullopt;
    bool flagged = vault.migration->isUsingLegacyAfterMigrationFailure();
    for (Item* item : {&folder, &account}) {
        if (!item->migration) continue;
        bool exists = false;
        try {
            exists = item->legacy.containsItem();
        } catch (...) {
            flagged = true;
            continue;
        }
        // An item whose legacy form is gone is not read at all.
        if (!exists) continue;
        try {
            std::optional<QByteArray> dropped = item->migration->read();
            if (dropped) crypto::wipe(*dropped);
            if (!flagged) flagged = item->migration->isUsingLegacyAfterMigrationFailure();
        } catch (...) {
            // Failures only raise the one notice.
            flagged = true;
        }
    }
    if (!flagged) return std::nullopt;
    return Notice(QStringLiteral(
        "Some items still need upgraded Keychain protection. Password will try again the next time you unlock."));
}

VaultAfterUnlock VaultKeychain::afterUnlock() const {
    return [keychain = *this]() mutable { return keychain.completeUpgrade(); };
}

} // namespace kv
