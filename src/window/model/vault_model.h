#pragma once

#include "platform/cancel_token.h"
#include "platform/clock.h"
#include "platform/device_locale.h"
#include "sound/vault_cue.h"
#include "text/notice.h"
#include "vault/breach_check.h"
#include "vault/import_row.h"
#include "vault/login.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>
#include <qcoro/qcorotask.h>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

namespace kv {


class Announcer;
class Clipboard;
class UserDefaults;
class Vault;

// What the vault window's model reaches outside the vault; the program makes each once and
// hands it down.
struct VaultModelNeeds {
    // Gives the website-icon disk cache its key after an unlock: opens the encrypted icon
    // folder for that key and attaches the result (present or absent) to the icon memory. The
    // key is wiped when the call returns. Left empty, icons stay in memory only.
    using IconCacheAttachment = std::function<void(const QByteArray& key)>;

    Clipboard& clipboard;
    Scheduler& scheduler;
    // "vaultWebsiteIcons" and "vaultLanguage" are read here.
    UserDefaults& defaults;
    // The device's languages and region: what the "system" language choice follows.
    const DeviceLocale& device;
    // Strikes a cue (the sound player's play).
    std::function<void(VaultCue)> play;
    // How breach checks reach the range service; without one every check fails.
    BreachCheck::Transport breachTransport;
    // Speaks copy confirmations to a screen reader; none speaks nothing.
    Announcer* announcer = nullptr;
    IconCacheAttachment attachIconCache;
};

// The vault window's state: search text and focus requests, the selected login, a revealed
// secret, the add/edit draft, the breach check, a timed notice and a lasting error line, the
// short "copied" marker, the ghost list that keeps the closing door furnished, and the unlock
// and delete flags. It turns the vault's operations into that state; operations return at once
// and report through the fields (never by throwing). Main thread only.
class VaultModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
    Q_PROPERTY(int searchRequest READ searchRequest NOTIFY searchRequestChanged)
    Q_PROPERTY(bool showingImportGuide READ showingImportGuide WRITE setShowingImportGuide NOTIFY
                   showingImportGuideChanged)
    Q_PROPERTY(bool confirmingDelete READ confirmingDelete WRITE setConfirmingDelete NOTIFY confirmingDeleteChanged)
    Q_PROPERTY(bool unlocking READ unlocking NOTIFY unlockingChanged)

public:
    // The add/edit sheet's buffer; one sheet per draft id.
    struct Draft {
        QUuid id;
        std::optional<QUuid> loginID; // absent while adding
        QString name;
        std::optional<QByteArray> icon;
        QString website;
        QString username;
        QString email;
        QString password;
        QString notes;
        bool shown = false;
        Notice problem;

        // An empty draft for a new login.
        Draft();
        Draft(std::optional<QUuid> loginID, QString name, std::optional<QByteArray> icon, QString website,
              QString username, QString email, QString password, QString notes, bool shown,
              Notice problem = Notice());
        bool operator==(const Draft&) const = default;
        // Overwrites the password and notes in place.
        void wipe();
    };

    // The breach check as the breach view shows it.
    struct Breach {
        enum class Kind { idle, checking, clear, found, failed };
        Kind kind = Kind::idle;
        qint64 count = 0;   // found only
        Notice failure;  // failed only

        static Breach idle() { return {}; }
        static Breach checking() { return {Kind::checking, 0, {}}; }
        static Breach clear() { return {Kind::clear, 0, {}}; }
        static Breach found(qint64 count) { return {Kind::found, count, {}}; }
        static Breach failed(Notice why) { return {Kind::failed, 0, std::move(why)}; }
        bool operator==(const Breach&) const = default;
    };

    // Yields the password a breach check looks up (typed, or read from the vault).
    using PasswordSource = std::function<QCoro::Task<QString>()>;
    // The step after every successful unlock; a notice it returns goes to the error line, unless
    // the vault was locked meanwhile. It may wait on the keyring: the window goes on meanwhile.
    using AfterUnlock = std::function<QCoro::Task<std::optional<Notice>>()>;

    static constexpr std::chrono::milliseconds noticeLifetime{4000};
    static constexpr std::chrono::milliseconds copiedLifetime{1600};
    static constexpr std::chrono::milliseconds passwordClipboardLifetime{60'000};

    // The vault must outlive the model.
    VaultModel(Vault& vault, AfterUnlock afterUnlock, VaultModelNeeds needs, QObject* parent = nullptr);
    ~VaultModel() override;

    Vault& vault() const { return m_vault; }

    // Fields.
    const QString& query() const { return m_query; }
    int searchRequest() const { return m_searchRequest; }
    const std::optional<QUuid>& selection() const { return m_selection; }
    const std::optional<QString>& revealed() const { return m_revealed; }
    const std::optional<QString>& revealedNotes() const { return m_revealedNotes; }
    bool showingImportGuide() const { return m_showingImportGuide; }
    const std::optional<Draft>& draft() const { return m_draft; }
    const Breach& breach() const { return m_breach; }
    const Notice& notice() const { return m_notice; }
    const Notice& problem() const { return m_problem; }
    const std::optional<QString>& copied() const { return m_copied; }
    const QList<LoginSummary>& ghost() const { return m_ghost; }
    const std::optional<QUuid>& ghostSelection() const { return m_ghostSelection; }
    bool unlockAfterWelcome() const { return m_unlockAfterWelcome; }
    bool confirmingDelete() const { return m_confirmingDelete; }
    bool unlocking() const { return m_unlocking; }
    int breachRun() const { return m_breachRun; }
    qint64 clipboardChange() const { return m_clipboardChange; }
    int noticeRun() const { return m_noticeRun; }
    int copiedRun() const { return m_copiedRun; }

    // Writers. A change of selection hides revealed secrets, the breach result, the notice and
    // the copied marker; every notice clears itself 4 s after it was set.
    void setQuery(const QString& query);
    // Asks the login list to focus its search field.
    void requestSearch();
    void setSelection(std::optional<QUuid> selection);
    void setShowingImportGuide(bool showing);
    void setDraft(std::optional<Draft> draft);
    void setNotice(Notice notice);
    void setProblem(Notice problem);
    // A problem the next unlock does not clear: it stays before the vault opens (on the tour or
    // the door) and then shows in the vault like any other. Any other problem set replaces it.
    void holdProblem(Notice problem);
    bool problemHeld() const { return m_problemHeld; }
    void setUnlockAfterWelcome(bool value) { m_unlockAfterWelcome = value; }
    void setConfirmingDelete(bool confirming);

    // Unlocking and locking.
    void unlock();
    void lock();
    // Hides revealed secrets and drops the breach check (a running one is ignored from now on).
    void forgetSecrets();
    void forgetGhost();

    // Copies and reveal.
    void toggleReveal();
    void copyPassword();
    void copyPassword(QUuid id);
    void copyUsername(const QString& text);
    void copyEmail(const QString& text);

    // Drafts, delete, import and breach runs.
    void startAdding();
    void startEditing();
    void saveDraft();
    void deleteSelected();
    void importRows(QList<LoginImport::Row> rows);
    void checkBreach(PasswordSource password);

signals:
    void queryChanged();
    void searchRequestChanged();
    void selectionChanged();
    // revealed and revealedNotes.
    void revealedChanged();
    void showingImportGuideChanged();
    void draftChanged();
    void breachChanged();
    void noticeChanged();
    void problemChanged();
    void copiedChanged();
    void ghostChanged();
    void ghostSelectionChanged();
    void confirmingDeleteChanged();
    void unlockingChanged();

private:
    void vaultWillChange(bool unlocked);
    void expireNotice();
    void report(std::exception_ptr error);
    void markCopied(const QString& kind);
    bool copy(const QString& text, VaultCue cue, bool concealed, const Notice& confirmation);
    void announce(const Notice& notice);
    void play(VaultCue cue);
    void setCopied(std::optional<QString> kind);
    void setRevealed(std::optional<QString> password, std::optional<QString> notes);
    void setBreach(Breach breach);
    void setUnlocking(bool unlocking);
    QCoro::Task<void> attachIconCache();
    void keepSecretsOutOfSelection();

    QCoro::Task<void> runUnlock();
    QCoro::Task<void> runAfterUnlock(bool problemHeld);
    QCoro::Task<void> runReveal(QUuid id, QUuid revision);
    QCoro::Task<void> runCopyPassword(QUuid id, QUuid revision);
    QCoro::Task<void> runEdit(QUuid id, QUuid revision);
    QCoro::Task<void> runSave(Draft copy, std::optional<QString> email);
    QCoro::Task<void> runDelete(QUuid id);
    QCoro::Task<void> runImport(QList<LoginImport::Row> rows);
    QCoro::Task<void> runBreach(int run, CancelToken cancel, PasswordSource password);

    Vault& m_vault;
    const AfterUnlock m_afterUnlock;
    VaultModelNeeds m_needs;

    QString m_query;
    int m_searchRequest = 0;
    std::optional<QUuid> m_selection;
    std::optional<QString> m_revealed;
    bool m_showingImportGuide = false;
    std::optional<QString> m_revealedNotes;
    std::optional<Draft> m_draft;
    // Drafts whose save is under way: a second Save of the same draft meanwhile would store it twice.
    QSet<QUuid> m_savingDrafts;
    Breach m_breach;
    Notice m_notice;
    Notice m_problem;
    bool m_problemHeld = false;
    std::optional<QString> m_copied;
    QList<LoginSummary> m_ghost;
    std::optional<QUuid> m_ghostSelection;
    bool m_unlockAfterWelcome = false;
    bool m_confirmingDelete = false;
    bool m_unlocking = false;
    QMetaObject::Connection m_watch;
    int m_breachRun = 0;
    std::optional<CancelToken> m_breachTask;
    qint64 m_clipboardChange = 0;
    int m_noticeRun = 0;
    int m_copiedRun = 0;
};

} // namespace kv
