#pragma once

#include "platform/async_semaphore.h"
#include "platform/clock.h"
#include "platform/device_locale.h"
#include "vault/import_row.h"
#include "vault/login.h"
#include "vault/login_collation.h"
#include "vault/login_search_index.h"
#include "vault/secret_store.h"
#include "vault/vault_error.h"
#include "vault/vault_limits.h"
#include "vault/vault_record.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <optional>

namespace kv {

class StrengthEstimator;
class WorkPool;

// The one object that holds the owner's logins while the vault is open. Lives on the main
// thread; every operation runs there. Work that suspends (an owner prompt, a strength
// estimate) compares `epoch` or `revision` afterwards and drops a stale result.
class Vault : public QObject {
    Q_OBJECT
    // Notified before the field changes (subscribers still read the old value and summaries).
    Q_PROPERTY(bool isUnlocked READ isUnlocked NOTIFY isUnlockedWillChange)
    Q_PROPERTY(QList<kv::LoginSummary> summaries READ summaries NOTIFY summariesChanged)

public:
    // The notes argument of update(): left as stored, removed, or replaced by a text.
    class NotesEdit {
    public:
        static NotesEdit unchanged() { return NotesEdit(false, std::nullopt); }
        static NotesEdit absent() { return NotesEdit(true, std::nullopt); }
        static NotesEdit text(QString value) { return NotesEdit(true, std::move(value)); }
        bool isGiven() const { return m_given; }
        const std::optional<QString>& value() const { return m_value; }

    private:
        NotesEdit(bool given, std::optional<QString> value) : m_given(given), m_value(std::move(value)) {}
        bool m_given;
        std::optional<QString> m_value;
    };

    // What an import stored: logins, and how many of them carry a one-time-code secret.
    struct ImportCounts {
        qint64 logins = 0;
        qint64 oneTimeCodes = 0;
        bool operator==(const ImportCounts&) const = default;
    };

    // The vault as a sync starts from it: the revision to hand back, and every login.
    struct SyncStart {
        QUuid revision;
        QList<Login> logins; // display order
    };

    // The store and the authenticator are not owned and must outlive the vault. An operation
    // still waiting for the owner or the store when the vault goes away ends with
    // VaultError::locked and touches nothing of it.
    // `now` is the program's clock: the re-verification window runs on it, as everything else.
    // `device` gives the locale the logins are shown in the order of; it must outlive the vault.
    Vault(SecretStore& store, OwnerAuthenticator& auth, std::chrono::milliseconds reauthenticateAfter,
          const Clock& now, const DeviceLocale& device, QObject* parent = nullptr);
    // The same, with the process's work pool for the bulk work of an import (checking,
    // ordering and encoding every row) and for the store's reads and writes, which may wait on
    // the keyring: the main thread then only publishes the result. Without one that work runs in
    // place. The pool must outlive the vault.
    Vault(SecretStore& store, OwnerAuthenticator& auth, WorkPool& pool, std::chrono::milliseconds reauthenticateAfter,
          const Clock& now, const DeviceLocale& device, QObject* parent = nullptr);
    ~Vault() override;

    bool isUnlocked() const { return m_isUnlocked; }
    const QList<LoginSummary>& summaries() const { return m_summaries; }
    QUuid revision() const { return m_revision; }
    quint64 epoch() const { return m_epoch; }

    // Calls back at once with the current value, then before every assignment of isUnlocked
    // with the value about to be assigned (also when it does not change). The connection
    // ends with `context`.
    QMetaObject::Connection subscribeIsUnlocked(QObject* context, std::function<void(bool)> callback);

    QCoro::Task<void> unlock();
    void lock();
    QList<LoginSummary> search(const QString& query) const;
    QCoro::Task<Login> login(QUuid id, QString reason = QStringLiteral("show a saved password"));
    QCoro::Task<std::optional<int>> strength(QUuid id, StrengthEstimator& estimator);

    QCoro::Task<Login> add(QString website, QString username, QString password,
                           std::optional<QString> email = std::nullopt, std::optional<QString> name = std::nullopt,
                           std::optional<QByteArray> icon = std::nullopt, std::optional<QString> notes = std::nullopt);
    QCoro::Task<void> update(QUuid id, std::optional<QString> name, QString website, QString username,
                             QString password, std::optional<QString> email, std::optional<QByteArray> icon,
                             NotesEdit notes = NotesEdit::unchanged());
    // Deletes the login with this id (owner-checked).
    QCoro::Task<void> remove(QUuid id);

    // Import (vault_import.cpp): stores the valid rows that repeat no login of the vault or an
    // earlier row (owner-checked); writes nothing when none is new. Rows handed over whole (move
    // them in) are wiped by the vault, off the main thread when it has a work pool.
    QCoro::Task<ImportCounts> importCounting(QList<LoginImport::Row> rows);

    // Sync hand-over and icon key (vault_sync_handover.cpp).
    QCoro::Task<void> authorizeSync();
    QCoro::Task<SyncStart> beginSync();
    // Replaces every login with the merged list, unless the vault was written or locked since
    // `expected` was handed out. An equal list writes nothing. No owner prompt.
    QCoro::Task<void> applySync(QList<Login> merged, QUuid expected);
    // The website-icon cache key, made and saved on first use; absent while locked or when it
    // cannot be made or saved.
    QCoro::Task<std::optional<QByteArray>> iconCacheKey();

signals:
    void isUnlockedWillChange(bool newValue);
    // Right after the field was assigned (also when the value stayed the same); summaries may
    // still be the old ones.
    void isUnlockedChanged(bool value);
    void summariesChanged();

private:
    // Steps shared by every operation, also by the import and sync hand-over operations.
    QCoro::Task<void> verify(QString reason);
    QCoro::Task<void> requireOwner(QString reason);
    void wipe();
    // Publishes the summaries of the logins in display order under the collation, with their
    // search index.
    void publish(QList<LoginSummary> list, const LoginCollation& collation);
    static QList<LoginSummary> summariesOf(const QList<Login>& orderedLogins);
    // The store's calls may wait on the keyring: with a work pool they run there while the main
    // thread goes on. Only one runs at a time (`m_storeTurn`). The store's error is thrown as it
    // is.
    QCoro::Task<std::optional<QByteArray>> readStore();
    // Writes a whole record and wipes its bytes.
    QCoro::Task<void> writeRecord(QByteArray bytes);
    // The store's turn, handed on when its holder ends (unless the vault went away meanwhile).
    class StoreTurn {
    public:
        StoreTurn() = default;
        explicit StoreTurn(Vault* vault) : m_vault(vault) {}
        StoreTurn(StoreTurn&& other) noexcept : m_vault(std::exchange(other.m_vault, nullptr)) {}
        StoreTurn& operator=(StoreTurn&&) = delete;
        ~StoreTurn() {
            if (m_vault) m_vault->m_storeTurn.release();
        }
        explicit operator bool() const { return !m_vault.isNull(); }

    private:
        QPointer<Vault> m_vault;
    };
    enum class WhileLocked { refuse, allow };
    // Waits for the store's turn. Empty, the turn handed on at once, when the vault went away,
    // was locked (its epoch moved on) or, unless allowed, is not open, while this one waited.
    QCoro::Task<StoreTurn> takeStoreTurn(quint64 epoch, WhileLocked locked = WhileLocked::refuse);
    // One login put (added or replaced) and one id dropped (removed, or replaced by a login of
    // another id): written whole, and only then taken into memory, the list and the index at
    // their places in display order. The record is made once the store's turn came, from the
    // logins as they are then, so that overlapping changes all land. A vault locked while the
    // record was written keeps nothing of it in memory (the next unlock reads it).
    QCoro::Task<void> commitChange(std::optional<Login> put, std::optional<QUuid> drop);
    // A whole new set of logins (sync, the icon key), the same way; the caller holds the turn.
    QCoro::Task<void> commitAll(QHash<QUuid, Login> next);
    // Every login in display order (the sync hand-over, a record to write).
    QList<Login> orderedLogins() const;
    // Where the login of this id stands in the summaries, which are in the collation's order:
    // found by its keys, or by a scan should that fail; -1 when it is not there.
    qsizetype placeOf(QUuid id, const LoginCollation& collation) const;
    bool orderedFor(const LoginCollation& collation) const { return m_orderedFor == collation.localeName(); }

    void setIsUnlocked(bool value);
    void setSummaries(QList<LoginSummary> value);

    SecretStore& m_store;
    OwnerAuthenticator& m_auth;
    WorkPool* m_pool = nullptr;
    const Clock& m_now;
    const DeviceLocale& m_device;
    std::chrono::milliseconds m_reauthenticateAfter;

    bool m_isUnlocked = false;
    QList<LoginSummary> m_summaries;
    // The locale whose display order the summaries are in.
    QString m_orderedFor;
    QHash<QUuid, Login> m_logins;
    std::optional<QByteArray> m_iconKey;
    // The record as last read or written, its logins in the order of the summaries, so that a
    // change of one login writes the next record from it; empty when it does not stand for them.
    VaultRecord::Encoded m_record;
    std::optional<QDateTime> m_verifiedAt;
    QUuid m_revision;
    quint64 m_epoch = 0;
    // One store call at a time: the store is not made for two threads.
    AsyncSemaphore m_storeTurn{1};

    // What the search keeps about `m_summaries`: made at unlock and kept in step with every
    // change; made again by a search after the list or the locale changed otherwise.
    mutable std::unique_ptr<LoginSearchIndex> m_searchIndex;
    LoginSearchIndex& searchIndex(const LoginCollation& collation) const;
};

} // namespace kv
