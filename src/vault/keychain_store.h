#pragma once

#include "platform/keychain.h"
#include "vault/legacy_vault_item.h"

#include <memory>

namespace kv {

// One legacy keyring item, addressed by service and account. Keeps no state between calls.
class KeychainStore : public LegacyVaultItem {
public:
    // Kept exactly as stored: existing keyrings hold the vault under this service name.
    static inline const QString vaultService = QStringLiteral("com.kestravond.password.mac-vault.v1");
    // Set only when an item is created; the same for every item.
    static inline const QString itemLabel = QStringLiteral("Kestravond Password vault");
    static inline const QString itemDescription = QStringLiteral("Encrypted password vault");

    KeychainStore(std::shared_ptr<Keychain> keychain, QString service, QString account = QStringLiteral("vault"));

    const QString& service() const { return m_service; }
    const QString& account() const { return m_account; }
    const std::shared_ptr<Keychain>& keychain() const { return m_keychain; }

    // Asks for existence only; the secret is never fetched.
    bool containsItem() override;
    std::optional<QByteArray> read() override;
    // Changes only the secret of an existing item; creates the item when there is none.
    void write(const QByteArray& data) override;
    void erase() override;

private:
    KeychainQuery query() const;
    std::shared_ptr<Keychain> m_keychain;
    QString m_service;
    QString m_account;
};

} // namespace kv
