#include "sync/sync_panel.h"

#include "platform/clipboard.h"
#include "platform/crypto.h"
#include "sync/sync_records.h"
#include "vault/login.h"
#include "vault/recovery_key_clipboard.h"

namespace kv {

namespace {

// Overwrites the secrets a run holds however it ends (also when its frame goes with a freed panel).
struct RunSecrets {
    QList<Login> logins;
    SyncRecords records;
    std::optional<SyncConnection> working;
    QList<Login> merged;
    ~RunSecrets() {
        wipeLogins(logins); // shared with the records until they let go
        records.wipe();
        if (working) working->wipe();
        wipeLogins(merged);
    }
};

bool opensFreshMerge(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const SyncFailure& failure) {
        return failure.kind() == SyncFailure::Kind::missing || failure.kind() == SyncFailure::Kind::differentVault;
    } catch (...) {
        return false;
    }
}

// What an awaited task threw, if anything. (A task cannot hand back an exception_ptr as such.)
struct Caught {
    std::exception_ptr error;
};

// Awaits a task and hands back what it threw, so the caller can check that it still stands
// before it reports anything.
QCoro::Task<Caught> caught(QCoro::Task<void> task) {
    try {
        co_await std::move(task);
    } catch (...) {
        co_return Caught{std::current_exception()};
    }
    co_return Caught{};
}

bool isCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The connection items' calls wait on the keyring: they run on the pool while the window goes
// on. Each holds its store; a caller gone meanwhile is not touched. Tasks and awaiters are made
// in statements of their own (GCC 12 coroutines).
QCoro::Task<std::optional<SyncConnection>> loadConnection(WorkPool& pool, std::shared_ptr<ErasableSecretStore> store) {
    std::function<std::optional<SyncConnection>()> work = [store] { return SyncConnection::load(*store); };
    QCoro::Task<std::optional<SyncConnection>> loading = pool.run<std::optional<SyncConnection>>(std::move(work));
    co_return co_await std::move(loading);
}

QCoro::Task<void> saveConnection(WorkPool& pool, std::shared_ptr<ErasableSecretStore> store, SyncConnection connection) {
    struct Scrub {
        SyncConnection& connection;
        ~Scrub() { connection.wipe(); }
    } scrub{connection};
    // The connection stays in this frame, which outlives the work.
    std::function<bool()> work = [store, saved = &connection] {
        saved->save(*store);
        return true;
    };
    QCoro::Task<bool> saving = pool.run<bool>(std::move(work));
    co_await std::move(saving);
}

QCoro::Task<void> eraseConnection(WorkPool& pool, std::shared_ptr<ErasableSecretStore> store) {
    std::function<bool()> work = [store] {
        store->erase();
        return true;
    };
    QCoro::Task<bool> erasing = pool.run<bool>(std::move(work));
    co_await std::move(erasing);
}

} // namespace

SyncPanel::SyncPanel(Vault& vault, VaultKeychain keychain, Needs needs, QObject* parent)
    : QObject(parent), m_vault(vault), m_needs(std::move(needs)) {
    // The panel's copy of the wrapper lives as long as the last call of one of its stores.
    const auto owned = std::make_shared<VaultKeychain>(std::move(keychain));
    m_folderStore = std::shared_ptr<ErasableSecretStore>(owned, &owned->folder.store());
    m_accountStore = std::shared_ptr<ErasableSecretStore>(owned, &owned->account.store());
    watchVault();
}

SyncPanel::SyncPanel(Vault& vault, ErasableSecretStore& folderStore, ErasableSecretStore& accountStore,
                           Needs needs, QObject* parent)
    : QObject(parent), m_vault(vault),
      // Not owned: the caller keeps them.
      m_folderStore(std::shared_ptr<void>(), &folderStore), m_accountStore(std::shared_ptr<void>(), &accountStore),
      m_needs(std::move(needs)) {
    watchVault();
}

void SyncPanel::watchVault() {
    connect(&m_vault, &Vault::isUnlockedWillChange, this, [this](bool unlocked) {
        if (!unlocked && m_vault.isUnlocked()) vaultWillLock();
    });
}

SyncPanel::~SyncPanel() {
    // Suspended tasks hold only a weak pointer to the panel; cancelling ends their work too.
    if (m_clipboardGuard) m_clipboardGuard->stop();
    if (m_operation) m_operation->cancel.cancel();
    m_loadCancel.cancel();
    m_lifetime.cancel();
    if (m_connection) m_connection->wipe();
    crypto::wipe(m_token);
    crypto::wipe(m_key);
}

QString SyncPanel::label(SyncProvider provider) {
    return provider == SyncProvider::folder ? QStringLiteral("iCloud Drive") : QStringLiteral("Kestravond account");
}

std::shared_ptr<ErasableSecretStore> SyncPanel::storeOf(SyncProvider provider) const {
    return provider == SyncProvider::folder ? m_folderStore : m_accountStore;
}

void SyncPanel::play(VaultCue cue) {
    if (m_needs.play) m_needs.play(cue);
}

QString SyncPanel::secret() const { return m_connection ? m_connection->recoveryKey : m_key; }

void SyncPanel::setNotice(SyncNotice notice) {
    m_notice = std::move(notice);
    emit changed();
}

void SyncPanel::setShowKey(bool show) {
    if (show == m_showKey) return;
    m_showKey = show;
    if (show) {
        if (!m_clipboardGuard) m_clipboardGuard = std::make_unique<RecoveryKeyClipboardGuard>(m_needs.clipboard);
        const QPointer<SyncPanel> self(this);
        m_clipboardGuard->start([self] { return self ? self->secret() : QString(); },
                                [self] {
                                    if (self) self->setNotice(SyncNotice::keyCopied());
                                });
    } else if (m_clipboardGuard) {
        m_clipboardGuard->stop();
    }
    emit changed();
}

bool SyncPanel::ready() const {
    if (m_connection && !m_replacing) return !m_connection->recoveryKey.isEmpty();
    const bool keyReady = m_replacing || VaultSync::validRecoveryKey(m_key);
    const bool placeReady = m_provider == SyncProvider::account ? !m_token.isEmpty() : m_folder.has_value();
    return keyReady && placeReady;
}

void SyncPanel::appear() {
    m_lifetime = CancelToken();
    restartLoad();
}

void SyncPanel::disappear() {
    if (m_clipboardGuard) m_clipboardGuard->stop();
    clear();
    m_loadCancel.cancel();
    m_lifetime.cancel();
}

void SyncPanel::setProvider(SyncProvider provider) {
    if (provider == m_provider) return;
    m_provider = provider;
    play(VaultCue::syncProvider);
    emit changed();
    restartLoad();
}

void SyncPanel::setToken(const QString& token) {
    if (token == m_token) return;
    crypto::wipe(m_token);
    m_token = token;
    emit changed();
}

void SyncPanel::setKey(const QString& key) {
    if (key == m_key) return;
    crypto::wipe(m_key);
    m_key = key;
    emit changed();
}

void SyncPanel::clear() {
    if (m_operation) {
        m_operation->cancel.cancel();
        m_operation.reset();
    }
    m_loadedProvider.reset();
    m_replacing = false;
    m_confirmFresh = false;
    m_confirmDisconnect = false;
    m_working = false;
    if (m_connection) m_connection->wipe();
    m_connection.reset();
    m_folder.reset();
    crypto::wipe(m_token);
    crypto::wipe(m_key);
    setShowKey(false);
    m_notice = SyncNotice::none();
    emit changed();
}

void SyncPanel::report(std::exception_ptr error) {
    if (!error) return;
    try {
        std::rethrow_exception(error);
    } catch (const Cancelled&) {
        // Whoever cancelled moved on on purpose.
    } catch (const VaultError& e) {
        setNotice(SyncNotice::vault(e));
    } catch (const SyncFailure& f) {
        setNotice(SyncNotice::sync(f));
    } catch (...) {
        setNotice(SyncNotice::unfinished());
    }
}

void SyncPanel::vaultWillLock() {
    // The sheet closes: nothing it started may show a late answer meanwhile.
    disappear();
    emit dismissRequested();
}

// --- Load -----------------------------------------------------------------------------------

void SyncPanel::restartLoad() {
    m_loadCancel.cancel();
    m_loadCancel = CancelToken();
    auto task = runLoad(m_loadCancel);
    Q_UNUSED(task); // runs on by itself; it holds the panel only weakly
}

QCoro::Task<void> SyncPanel::load() { return runLoad(m_lifetime); }

QCoro::Task<void> SyncPanel::runLoad(CancelToken cancel) {
    const QPointer<SyncPanel> self(this);
    clear();
    const SyncProvider p = m_provider;

    const std::exception_ptr failure = (co_await caught(m_vault.authorizeSync())).error;
    // A freed panel or a run that was replaced or cancelled touches nothing.
    if (!self || cancel.isCancelled()) co_return;
    if (failure) {
        report(failure);
        co_return;
    }
    if (m_provider != p || !m_vault.isUnlocked()) co_return;

    std::optional<SyncConnection> loaded;
    std::exception_ptr loadFailure;
    try {
        QCoro::Task<std::optional<SyncConnection>> loading = loadConnection(m_needs.pool, storeOf(p));
        loaded = co_await std::move(loading);
    } catch (...) {
        loadFailure = std::current_exception();
    }
    // Gone, replaced, cancelled or locked while the keyring answered: the record is dropped.
    if (!self || cancel.isCancelled() || m_provider != p || !m_vault.isUnlocked()) {
        if (loaded) loaded->wipe();
        co_return;
    }
    if (loadFailure) {
        report(loadFailure);
        co_return;
    }
    if (m_connection) m_connection->wipe();
    m_connection = std::move(loaded);
    m_loadedProvider = p;

    if (p == SyncProvider::folder && m_connection) {
        // A folder is kept by its path, which never goes stale here: resolving it is checking
        // that the folder is still there to use, and the saved record never needs rewriting.
        try {
            if (!m_connection->bookmark) throw SyncFailure(SyncFailure::Kind::missing);
            m_folder = m_connection->destination(SyncProvider::folder).folderPath;
        } catch (...) {
            m_notice = SyncNotice::folderUnavailable();
        }
    }
    emit changed();
}

// --- Sync -----------------------------------------------------------------------------------

void SyncPanel::sync(bool fresh) {
    if (m_working || !m_vault.isUnlocked() || !m_loadedProvider || *m_loadedProvider != m_provider) return;
    // The button is disabled too, but a call from elsewhere must not save a connection that
    // could never sync.
    if (!ready()) return;
    if (m_replacing && !fresh && !(m_connection && m_connection->vaultID)) {
        m_confirmFresh = true;
        emit changed();
        return;
    }
    play(VaultCue::sync);
    m_working = true;
    m_notice = SyncNotice::none();
    m_operation = Operation{CancelToken()};
    emit changed();
    auto task = runSync(fresh, m_operation->cancel);
    Q_UNUSED(task);
}

QCoro::Task<void> SyncPanel::runSync(bool fresh, CancelToken cancel) {
    const QPointer<SyncPanel> self(this);
    // The destination this run belongs to, whatever is selected when it ends.
    const SyncProvider p = m_provider;
    Vault& vault = m_vault;
    const SyncRun run = m_needs.sync;
    WorkPool& pool = m_needs.pool;
    Scheduler& scheduler = m_needs.scheduler;
    RunSecrets held;
    std::exception_ptr failure;

    try {
        Vault::SyncStart start = co_await vault.beginSync();
        held.logins = std::move(start.logins);
        if (!self) co_return;
        cancel.throwIfCancelled();

        {
            // Made on the pool from the logins this frame holds (it outlives the work).
            const QList<Login>* logins = &held.logins;
            std::function<SyncRecords()> split = [logins] { return SyncRecords(*logins); };
            held.records = co_await pool.run<SyncRecords>(std::move(split), cancel);
        }
        if (!self) co_return;
        cancel.throwIfCancelled();

        if (m_connection) {
            held.working = *m_connection;
            SyncConnection& w = *held.working;
            if (m_replacing) {
                if (p == SyncProvider::account) {
                    w.token = m_token;
                } else {
                    w.bookmark = m_folder ? std::optional(SyncConnection::bookmarkFor(*m_folder)) : std::nullopt;
                }
            }
            if (fresh) {
                w.baseline.clear();
                w.vaultID.reset();
            }
        } else {
            std::optional<QByteArray> bookmark;
            if (m_folder) bookmark = SyncConnection::bookmarkFor(*m_folder);
            held.working = SyncConnection{m_key, p == SyncProvider::account ? std::optional(m_token) : std::nullopt,
                                             bookmark, {}, std::nullopt};
            // Saved before anything is exchanged, so that a key the destination now depends on
            // is never only in this sheet.
            QCoro::Task<void> saving = saveConnection(pool, storeOf(p), *held.working);
            co_await std::move(saving);
            if (!self) co_return;
            cancel.throwIfCancelled();
            m_connection = held.working;
            crypto::wipe(m_key);
            crypto::wipe(m_token);
            setShowKey(false);
            emit changed();
        }
        SyncConnection& w = *held.working;

        const SyncDestination destination = w.destination(p);
        const SyncBaseline baseline = held.records.applicableBaseline(w.baseline);
        auto exchange = run ? run(held.records.eligible, baseline, w.recoveryKey, destination, w.vaultID, cancel)
                            : VaultSync::sync(pool, held.records.eligible, baseline, w.recoveryKey, destination,
                                              w.vaultID, SyncAccountService{{}, nullptr, &scheduler}, cancel,
                                              VaultSync::LocalRecords::checked);
        SyncResult result = co_await std::move(exchange);
        struct WipeResult {
            SyncResult& result;
            ~WipeResult() {
                for (SyncLogin& r : result.records) r.wipe();
            }
        } wipeResult{result};
        if (!self) co_return;
        cancel.throwIfCancelled();

        {
            const SyncRecords* records = &held.records;
            const QList<SyncLogin>* merged = &result.records;
            std::function<QList<Login>()> back = [records, merged] { return records->importing(*merged); };
            held.merged = co_await pool.run<QList<Login>>(std::move(back), cancel);
        }
        if (!self) co_return;
        cancel.throwIfCancelled();
        QCoro::Task<void> applying = vault.applySync(held.merged, start.revision);
        co_await std::move(applying);
        if (!self) co_return;

        w.baseline = result.baseline;
        w.vaultID = result.vaultID;
        QCoro::Task<void> saving = saveConnection(pool, storeOf(p), w);
        co_await std::move(saving);
        if (!self) co_return;
        cancel.throwIfCancelled();

        if (m_connection) m_connection->wipe();
        m_connection = w;
        m_replacing = false;
        crypto::wipe(m_token);
        m_notice = SyncNotice::synced(result.records.size(), held.records.localOnly.size());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    // A cancelled run leaves everything, `working` too, to whoever cancelled it: a newer run may
    // already own that state.
    if (cancel.isCancelled()) co_return;
    if (failure && !isCancellation(failure)) {
        if (opensFreshMerge(failure) && m_replacing && !fresh) {
            m_confirmFresh = true;
        } else {
            report(failure);
        }
    }
    m_working = false;
    m_operation.reset();
    emit changed();
}

// --- Owner-checked actions ------------------------------------------------------------------

void SyncPanel::withVerifiedOwner(std::function<void()> action) {
    // The closure lives in runVerified's frame, which awaits this coroutine to its end.
    startVerified([action = std::move(action)](CancelToken) -> QCoro::Task<void> {
        action();
        co_return;
    });
}

void SyncPanel::startVerified(VerifiedAction action) {
    if (m_working || !m_vault.isUnlocked() || !m_loadedProvider || *m_loadedProvider != m_provider) return;
    m_working = true;
    m_operation = Operation{CancelToken()};
    emit changed();
    auto task = runVerified(std::move(action), m_operation->cancel);
    Q_UNUSED(task);
}

QCoro::Task<void> SyncPanel::runVerified(VerifiedAction action, CancelToken cancel) {
    const QPointer<SyncPanel> self(this);
    const SyncProvider p = m_provider;
    const std::exception_ptr failure = (co_await caught(m_vault.authorizeSync())).error;
    if (!self || cancel.isCancelled()) co_return;
    if (failure) {
        report(failure);
    } else if (m_provider == p && m_loadedProvider == p && m_vault.isUnlocked()) {
        QCoro::Task<void> acting = action(cancel);
        QCoro::Task<Caught> watching = caught(std::move(acting));
        const std::exception_ptr actionFailure = (co_await std::move(watching)).error;
        if (!self) co_return;
        if (actionFailure && !cancel.isCancelled()) report(actionFailure);
    }
    // An action that cleared the sheet cancelled this task along with it.
    if (!self || cancel.isCancelled()) co_return;
    m_working = false;
    m_operation.reset();
    emit changed();
}

// --- Key, folder and the other controls -----------------------------------------------------

void SyncPanel::copyRecoveryKey() {
    if (RecoveryKeyClipboardGuard::writeConcealed(secret(), m_needs.clipboard)) {
        play(VaultCue::copyPassword);
        setNotice(SyncNotice::keyCopied());
    }
}

void SyncPanel::chooseFolder() {
    play(VaultCue::chooseFolder);
    if (!m_needs.chooseFolder) return;
    const QPointer<SyncPanel> self(this);
    // Our own copy: the panel, and the chooser it holds, may go while the dialog runs.
    const FolderChooser chooser = m_needs.chooseFolder;
    const FolderChoice choice = chooser(m_needs.copy(QStringLiteral("Use folder")));
    // The chooser is modal: the sheet may have gone, or the vault locked, while it was open.
    if (!self || !choice.accepted || !m_vault.isUnlocked()) return;
    m_folder = choice.folder;
    emit changed();
}

void SyncPanel::done() {
    play(VaultCue::cancel);
    emit dismissRequested();
}

void SyncPanel::createRecoveryKey() {
    play(VaultCue::recoveryKey);
    setKey(VaultSync::newRecoveryKey());
    setShowKey(true);
}

void SyncPanel::revealKey() {
    withVerifiedOwner([this] {
        setShowKey(true);
        play(VaultCue::reveal);
    });
}

void SyncPanel::concealKey() {
    setShowKey(false);
    play(VaultCue::conceal);
}

void SyncPanel::copyKey() {
    withVerifiedOwner([this] { copyRecoveryKey(); });
}

void SyncPanel::changeDestination() {
    play(m_provider == SyncProvider::folder ? VaultCue::chooseFolder : VaultCue::syncProvider);
    m_replacing = true;
    crypto::wipe(m_token);
    m_folder.reset();
    setShowKey(false);
    setNotice(SyncNotice::none());
}

void SyncPanel::cancelChanges() {
    play(VaultCue::cancel);
    auto task = load();
    Q_UNUSED(task);
}

void SyncPanel::askDisconnect() {
    play(VaultCue::disconnect);
    m_confirmDisconnect = true;
    emit changed();
}

void SyncPanel::answerDisconnect(bool disconnect) {
    m_confirmDisconnect = false;
    emit changed();
    if (!disconnect) return;
    startVerified([this](CancelToken cancel) { return disconnectSelected(std::move(cancel)); });
}

QCoro::Task<void> SyncPanel::disconnectSelected(CancelToken cancel) {
    const QPointer<SyncPanel> self(this);
    QCoro::Task<void> erasing = eraseConnection(m_needs.pool, storeOf(m_provider));
    co_await std::move(erasing);
    // Erased; a sheet that moved on meanwhile is left to whoever moved it.
    if (!self || cancel.isCancelled()) co_return;
    play(VaultCue::disconnect);
    clear();
    m_loadedProvider = m_provider;
    setNotice(SyncNotice::disconnected());
}

void SyncPanel::answerFreshMerge(bool start) {
    m_confirmFresh = false;
    emit changed();
    if (start) {
        sync(true);
    } else {
        play(VaultCue::cancel);
    }
}

} // namespace kv
