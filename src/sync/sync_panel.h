#pragma once

#include "platform/cancel_token.h"
#include "platform/work_pool.h"
#include "text/copy.h"
#include "sound/vault_cue.h"
#include "sync/sync_connection.h"
#include "sync/sync_notice.h"
#include "sync/sync_provider.h"
#include "sync/vault_sync.h"
#include "vault/vault_keychain.h"
#include "vault/secret_store.h"
#include "vault/vault.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace kv {

class Clipboard;
class RecoveryKeyClipboardGuard;

// The folder chooser's answer: accepted or not, and the folder it ended on.
struct SyncFolderChoice {
    bool accepted = false;
    std::optional<QString> folder;
};
// What the panel reaches outside itself: the process's objects, handed down from the program's
// start-up (they must outlive the panel), and the view's own pieces.
struct SyncPanelNeeds {
    // A modal chooser of one directory (new folders allowed) with the given accept-button text.
    using FolderChooser = std::function<SyncFolderChoice(const QString& prompt)>;
    // The sync engine's one entry point, as the panel calls it.
    using SyncRun = std::function<QCoro::Task<SyncResult>(QList<SyncLogin> local, SyncBaseline baseline,
                                                          QString recoveryKey, SyncDestination destination,
                                                          std::optional<QUuid> previousVaultID, CancelToken cancel)>;

    Clipboard& clipboard;
    // The texts the panel hands to the folder chooser.
    const Copy& copy;
    // Where the sync engine's file and crypto work runs (drained at quit).
    WorkPool& pool;
    // The program's scheduler: the account service's time limits run on it.
    Scheduler& scheduler;
    // The process's player (VaultFeedback::play); empty: the panel makes no sound.
    std::function<void(VaultCue)> play = {};
    // The view's directory dialog (this layer has no widgets); without one the folder chooser
    // plays its cue and changes nothing.
    FolderChooser chooseFolder = {};
    // Empty: VaultSync::sync on `pool` and `scheduler`.
    SyncRun sync = {};
};

// The sync sheet's state and actions, without widgets: which destination is shown, its saved
// connection, what the owner typed, the status line, and the one sync or owner-checked action
// that may run. Main thread only; the view renders it and calls the actions. The connection
// items' reads, writes and erases may wait on the keyring: they run on the work pool.
class SyncPanel : public QObject {
    Q_OBJECT
    Q_PROPERTY(kv::SyncProvider provider READ provider WRITE setProvider NOTIFY changed)
    Q_PROPERTY(QString token READ token WRITE setToken NOTIFY changed)
    Q_PROPERTY(QString key READ key WRITE setKey NOTIFY changed)
    Q_PROPERTY(bool replacing READ replacing NOTIFY changed)
    Q_PROPERTY(bool confirmFresh READ confirmFresh NOTIFY changed)
    Q_PROPERTY(bool showKey READ showKey NOTIFY changed)
    Q_PROPERTY(bool confirmDisconnect READ confirmDisconnect NOTIFY changed)
    Q_PROPERTY(bool working READ working NOTIFY changed)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)

public:
    using FolderChoice = SyncFolderChoice;
    using FolderChooser = SyncPanelNeeds::FolderChooser;
    using SyncRun = SyncPanelNeeds::SyncRun;
    using Needs = SyncPanelNeeds;

    // The program's form: the vault and the keyring wrapper's items `folder` and `account`.
    SyncPanel(Vault& vault, VaultKeychain keychain, Needs needs, QObject* parent = nullptr);
    // Over two given connection stores, called on the work pool; they must outlive the panel and
    // every call of theirs still running there.
    SyncPanel(Vault& vault, ErasableSecretStore& folderStore, ErasableSecretStore& accountStore,
                 Needs needs, QObject* parent = nullptr);
    ~SyncPanel() override;

    // The English chooser labels, which are also their lookup keys.
    static QString label(SyncProvider provider);
    static QList<SyncProvider> providers() { return {SyncProvider::folder, SyncProvider::account}; }

    // State.
    SyncProvider provider() const { return m_provider; }
    std::optional<SyncProvider> loadedProvider() const { return m_loadedProvider; }
    bool replacing() const { return m_replacing; }
    bool confirmFresh() const { return m_confirmFresh; }
    const std::optional<SyncConnection>& connection() const { return m_connection; }
    const std::optional<QString>& folder() const { return m_folder; }
    const QString& token() const { return m_token; }
    const QString& key() const { return m_key; }
    bool showKey() const { return m_showKey; }
    bool confirmDisconnect() const { return m_confirmDisconnect; }
    bool working() const { return m_working; }
    const SyncNotice& notice() const { return m_notice; }
    bool hasOperation() const { return m_operation.has_value(); }

    // Whether "Sync now" may run.
    bool ready() const;

    // The sheet: shown (loads the selected destination) and gone (stops the guard, clears, and
    // ends the load).
    void appear();
    void disappear();

    // The destination chooser: plays its cue and loads the new destination.
    void setProvider(SyncProvider provider);
    void setToken(const QString& token);
    void setKey(const QString& key);

    // Loads the selected destination's saved connection behind an owner check; never throws.
    QCoro::Task<void> load();
    // Starts the sync task, or asks for the fresh-merge confirmation.
    void sync(bool fresh);
    void clear();
    // Runs the action after an owner check, unless something else runs or the sheet moved on.
    void withVerifiedOwner(std::function<void()> action);
    // Turns an error into the status line; cancellation shows nothing.
    void report(std::exception_ptr error);
    void copyRecoveryKey();
    void chooseFolder();

    // The controls.
    void done();
    void createRecoveryKey();
    void revealKey();
    void concealKey();
    void copyKey();
    void changeDestination();
    void cancelChanges();
    void askDisconnect();
    void answerDisconnect(bool disconnect);
    void syncNow() { sync(false); }
    void answerFreshMerge(bool start);

signals:
    // Any state above changed.
    void changed();
    // The sheet should close.
    void dismissRequested();

private:
    struct Operation {
        CancelToken cancel;
    };

    // Held by each keyring call on the pool: the store stays while the call runs.
    std::shared_ptr<ErasableSecretStore> storeOf(SyncProvider provider) const;
    void watchVault();
    void play(VaultCue cue);
    void setShowKey(bool show);
    void setNotice(SyncNotice notice);
    // The keyed load: the previous run is cancelled and a new one starts for the selected
    // destination.
    void restartLoad();
    QCoro::Task<void> runLoad(CancelToken cancel);
    QCoro::Task<void> runSync(bool fresh, CancelToken cancel);
    // An owner-checked action that may wait (on the keyring); it is handed the operation's
    // token and touches nothing once that is cancelled.
    using VerifiedAction = std::function<QCoro::Task<void>(CancelToken cancel)>;
    void startVerified(VerifiedAction action);
    QCoro::Task<void> runVerified(VerifiedAction action, CancelToken cancel);
    QCoro::Task<void> disconnectSelected(CancelToken cancel);
    void vaultWillLock();
    // The key the guard and the copy use: the saved connection's, else the typed one.
    QString secret() const;

    Vault& m_vault;
    std::shared_ptr<ErasableSecretStore> m_folderStore;
    std::shared_ptr<ErasableSecretStore> m_accountStore;
    Needs m_needs;

    SyncProvider m_provider = SyncProvider::folder;
    std::optional<SyncProvider> m_loadedProvider;
    bool m_replacing = false;
    bool m_confirmFresh = false;
    std::optional<SyncConnection> m_connection;
    std::optional<QString> m_folder;
    QString m_token;
    QString m_key;
    bool m_showKey = false;
    bool m_confirmDisconnect = false;
    bool m_working = false;
    SyncNotice m_notice;
    std::unique_ptr<RecoveryKeyClipboardGuard> m_clipboardGuard;
    std::optional<Operation> m_operation;

    // The keyed load and the untracked reloads: cancelled when the sheet goes away.
    CancelToken m_loadCancel;
    CancelToken m_lifetime;
};

} // namespace kv
