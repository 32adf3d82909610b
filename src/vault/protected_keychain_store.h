#pragma once

#include "platform/keychain.h"
#include "platform/owner_context.h"
#include "vault/protected_vault_item.h"
#include "vault/secret_store.h"

#include <functional>
#include <memory>

namespace kv {

// The owner's verified context at the moment of a call, or nothing.
using OwnerContextProvider = std::function<std::shared_ptr<OwnerContext>()>;

// One protected keyring item. It opens only with a valid owner context: without one every
// operation fails with VaultError::locked before the keyring is asked anything.
class ProtectedKeychainStore : public ProtectedVaultItem, public SecretStore {
public:
    static inline const QString accessGroup = QStringLiteral("T4RJXN7P05.com.kestravond.password");

    ProtectedKeychainStore(std::shared_ptr<Keychain> keychain, QString service, QString account,
                           OwnerContextProvider context, QString group = accessGroup);

    const QString& service() const { return m_service; }
    const QString& account() const { return m_account; }
    const QString& group() const { return m_accessGroup; }

    // Absent when there is none; VaultError::unreadable when the flag is not exactly one byte
    // 0x00 or 0x01 or the secret is missing.
    std::optional<ProtectedVaultRecord> readRecord() override;
    void insert(const ProtectedVaultRecord& record) override;
    void replace(const ProtectedVaultRecord& record, bool expectingPendingMigration) override;
    void erase() override;

    // Used alone: a pending record cannot be read or written (VaultError::unreadable).
    std::optional<QByteArray> read() override;
    void write(const QByteArray& data) override;

private:
    KeychainQuery baseQuery() const;
    std::shared_ptr<Keychain> m_keychain;
    QString m_service;
    QString m_account;
    QString m_accessGroup;
    OwnerContextProvider m_context;
};

} // namespace kv
