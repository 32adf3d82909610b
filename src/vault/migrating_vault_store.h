#pragma once

#include "vault/keychain_store.h"
#include "vault/protected_keychain_store.h"

#include <functional>
#include <memory>
#include <mutex>

namespace kv {

// One keyring item as the program uses it: the protected item, fed from its legacy twin on
// read. Every operation runs under the lock file shared by all processes of the program, and a
// write is refused (storage duplicateItem) when the stored secret changed since this store last read it.
// Any thread: callers on the work pool take turns, one operation at a time.
class MigratingVaultStore : public ErasableSecretStore {
public:
    // Throws when the legacy bytes must not be migrated.
    using Validator = std::function<void(const QByteArray&)>;
    static void acceptAll(const QByteArray&) {}

    // Over the two keyring stores, under the lock file AppPaths::keychainMigrationLock().
    MigratingVaultStore(KeychainStore legacy, ProtectedKeychainStore protectedItem, Validator validateLegacy = acceptAll);
    // Over any two items, without a lock file.
    MigratingVaultStore(std::shared_ptr<LegacyVaultItem> legacy, std::shared_ptr<ProtectedVaultItem> protectedItem,
                        Validator validateLegacy = acceptAll);

    MigratingVaultStore(const MigratingVaultStore&) = delete;
    MigratingVaultStore& operator=(const MigratingVaultStore&) = delete;

    std::optional<QByteArray> read() override;
    void write(const QByteArray& data) override;
    void erase() override;

    // True when the last read or write served the legacy item because the protected one failed.
    // Waits for an operation under way.
    bool isUsingLegacyAfterMigrationFailure() const;
    // True when that failure was the keyring not answering in time: the upgrade did not go
    // wrong, it could not be tried.
    bool isUsingLegacyAfterTimeout() const;

private:
    struct Snapshot {
        bool usesLegacy = false;
        std::optional<QByteArray> digest;
        // The legacy item is served because the keyring did not answer in time.
        bool timedOut = false;
    };

    template <typename Operation>
    auto underLock(Operation operation);
    std::optional<QByteArray> readUnlocked();
    QByteArray finish(QByteArray data);
    QByteArray serveLegacy(QByteArray data, bool timedOut = false);
    void writeUnlocked(const QByteArray& data);
    void writeLegacy(const QByteArray& data, const QByteArray& current);
    void requireUnchanged(const std::optional<QByteArray>& current) const;
    void eraseUnlocked();

    std::shared_ptr<LegacyVaultItem> m_legacy;
    std::shared_ptr<ProtectedVaultItem> m_protected;
    std::optional<QString> m_lockFile;
    Validator m_validateLegacy;
    std::optional<Snapshot> m_lastRead;
    // One operation at a time on this store, and `m_lastRead` read only between them.
    mutable std::mutex m_turn;
};

} // namespace kv
