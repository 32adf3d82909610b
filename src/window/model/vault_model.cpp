/*
 * Keeps the vault window's state and takes it through unlocking and locking. Setters store the new
 * value before they emit the change signal, so a listener that reads the model back sees the new
 * state. unlock() starts runUnlock, which on success starts the after-unlock step without waiting
 * for it, then waits for the icon cache before it lowers the unlocking flag. A lock arrives
 * through the vault's announcement, and vaultWillChange keeps the ghost list and empties the rest.
 * Awaited and delayed work checks a QPointer to the model first, and run numbers void timers that
 * have been overtaken.
 */
#include "window/model/vault_model.h"

#include "icons/website_icons_setting.h"
#include "platform/clipboard.h"
#include "platform/crypto.h"
#include "platform/user_defaults.h"
#include "text/password_language.h"
#include "vault/vault.h"
#include "window/model/announcer.h"

#include <QPointer>

namespace kv {

namespace {

// Overwrites the text before letting go of it; reset() alone would free the string with its
// characters still in memory.
void wipeOptional(std::optional<QString>& s) {
    if (s) crypto::wipe(*s);
    s.reset();
}

} // namespace

VaultModel::Draft::Draft() : id(QUuid::createUuid()) {}

// The id belongs to the sheet, not to the login: opening the same login twice gives two ids, so a
// save begun in the first sheet neither closes nor marks the second.
VaultModel::Draft::Draft(std::optional<QUuid> loginID_, QString name_, std::optional<QByteArray> icon_,
                         QString website_, QString username_, QString email_, QString password_, QString notes_,
                         bool shown_, Notice problem_)
    : id(QUuid::createUuid()), loginID(loginID_), name(std::move(name_)), icon(std::move(icon_)),
      website(std::move(website_)), username(std::move(username_)), email(std::move(email_)),
      password(std::move(password_)), notes(std::move(notes_)), shown(shown_), problem(std::move(problem_)) {}

void VaultModel::Draft::wipe() {
    crypto::wipe(password);
    crypto::wipe(notes);
}

VaultModel::VaultModel(Vault& vault, AfterUnlock afterUnlock, VaultModelNeeds needs, QObject* parent)
    : QObject(parent), m_vault(vault), m_afterUnlock(std::move(afterUnlock)), m_needs(std::move(needs)) {
    // The connection ends with the model, so the vault never calls into a model that is gone.
    m_watch = m_vault.subscribeIsUnlocked(this, [this](bool unlocked) { vaultWillChange(unlocked); });
    connect(&m_needs.clipboard, &Clipboard::selectionChanged, this, &VaultModel::keepSecretsOutOfSelection);
}

VaultModel::~VaultModel() {
    // Unsubscribes first, then overwrites the secrets directly, since the setters would emit
    // change signals from a model being destroyed.
    disconnect(m_watch);
    wipeOptional(m_revealed);
    wipeOptional(m_revealedNotes);
    if (m_draft) m_draft->wipe();
}

// The vault announces every assignment of its unlocked flag before the flag changes.
void VaultModel::vaultWillChange(bool unlocked) {
    if (unlocked) return;
    // The flag still has its old value here, so true means the vault goes from open to locked. If
    // false is assigned to an already locked vault, the ghost of the earlier lock is left alone.
    if (m_vault.isUnlocked()) {
        // A lock is under way and the list is still there: keep it for the closing door.
        m_ghost = m_vault.summaries();
        emit ghostChanged();
        m_ghostSelection = m_selection;
        emit ghostSelectionChanged();
    }
    // Has to come after the ghost took its copy of the selection, which would otherwise be empty.
    setSelection(std::nullopt);
    setDraft(std::nullopt);
    setQuery(QString());
    setNotice(Notice());
    setConfirmingDelete(false);
    // setSelection forgets secrets only when the selection changes; with no login selected, a
    // running breach check would survive without this call.
    forgetSecrets();
}

void VaultModel::setQuery(const QString& query) {
    m_query = query;
    emit queryChanged();
}

void VaultModel::requestSearch() {
    // A counter, so that two requests in a row (0 to 1 to 2) each bring a new value for the list
    // to react to.
    ++m_searchRequest;
    emit searchRequestChanged();
}

void VaultModel::setSelection(std::optional<QUuid> selection) {
    const std::optional<QUuid> old = std::exchange(m_selection, selection);
    emit selectionChanged();
    // Selecting the same login again still emits the signal but leaves a revealed password, the
    // breach result and the notice as they are.
    if (old == m_selection) return;
    forgetSecrets();
    setNotice(Notice());
    setCopied(std::nullopt);
}

void VaultModel::setShowingImportGuide(bool showing) {
    m_showingImportGuide = showing;
    emit showingImportGuideChanged();
}

void VaultModel::setDraft(std::optional<Draft> draft) {
    std::optional<Draft> old = std::exchange(m_draft, std::move(draft));
    if (old) old->wipe();
    emit draftChanged();
}

void VaultModel::setNotice(Notice notice) {
    m_notice = std::move(notice);
    emit noticeChanged();
    expireNotice();
}

void VaultModel::setProblem(Notice problem) {
    m_problemHeld = false;
    m_problem = std::move(problem);
    emit problemChanged();
}

void VaultModel::holdProblem(Notice problem) {
    m_problem = std::move(problem);
    // An empty notice cannot be held, so passing one simply clears the error line.
    m_problemHeld = !m_problem.isEmpty();
    emit problemChanged();
}

void VaultModel::setConfirmingDelete(bool confirming) {
    m_confirmingDelete = confirming;
    emit confirmingDeleteChanged();
}

void VaultModel::setCopied(std::optional<QString> kind) {
    m_copied = std::move(kind);
    emit copiedChanged();
}

void VaultModel::setRevealed(std::optional<QString> password, std::optional<QString> notes) {
    wipeOptional(m_revealedNotes);
    wipeOptional(m_revealed);
    m_revealedNotes = std::move(notes);
    m_revealed = std::move(password);
    emit revealedChanged();
}

void VaultModel::setBreach(Breach breach) {
    m_breach = std::move(breach);
    emit breachChanged();
}

void VaultModel::setUnlocking(bool unlocking) {
    m_unlocking = unlocking;
    emit unlockingChanged();
}

void VaultModel::forgetSecrets() {
    setRevealed(std::nullopt, std::nullopt);
    // Raised before the cancel: a check started as run 5 finds 6 when its answer comes and drops
    // it, even if cancelling did not stop it.
    ++m_breachRun;
    if (m_breachTask) {
        m_breachTask->cancel();
        m_breachTask.reset();
    }
    setBreach(Breach::idle());
}

void VaultModel::forgetGhost() {
    if (!m_ghost.isEmpty()) {
        m_ghost.clear();
        emit ghostChanged();
    }
    if (m_ghostSelection) {
        m_ghostSelection.reset();
        emit ghostSelectionChanged();
    }
}

// Each notice gets its own full lifetime; clearing or replacing it voids every pending clearing.
void VaultModel::expireNotice() {
    // With a first notice at 0 ms (run 1) and a second at 3000 ms (run 2), the timer at 4000 ms
    // finds 2 instead of 1 and does nothing; the second notice goes at 7000 ms. The clearing comes
    // back here with an empty notice and starts no new timer.
    const int run = ++m_noticeRun;
    if (m_notice.isEmpty()) return;
    m_needs.scheduler.after(noticeLifetime, [self = QPointer<VaultModel>(this), run] {
        if (self && self->m_noticeRun == run) self->setNotice(Notice());
    });
}

void VaultModel::markCopied(const QString& kind) {
    const int run = ++m_copiedRun;
    setCopied(kind);
    m_needs.scheduler.after(copiedLifetime, [self = QPointer<VaultModel>(this), run] {
        if (self && self->m_copiedRun == run) self->setCopied(std::nullopt);
    });
}

void VaultModel::report(std::exception_ptr error) {
    try {
        // Needs a non-null pointer, as rethrowing a null one is undefined; callers pass what they
        // caught.
        std::rethrow_exception(error);
    } catch (const VaultError& vaultError) {
        setProblem(vaultError.notice());
    } catch (...) {
        setProblem(Notice("That did not work. Nothing was changed."));
    }
}

void VaultModel::play(VaultCue cue) {
    if (m_needs.play) m_needs.play(cue);
}

void VaultModel::announce(const Notice& notice) {
    if (!m_needs.announcer || notice.isEmpty()) return;
    const QString choice =
        m_needs.defaults.stringValue(PasswordLanguage::preferenceKey, PasswordLanguage::system);
    m_needs.announcer->announce(notice.localized(PasswordLanguage::locale(PasswordLanguage::resolve(choice, m_needs.device.preferredLanguages()))));
}

void VaultModel::unlock() {
    // The flag stays up until runUnlock ends, so a second request while one is under way does
    // nothing.
    if (m_unlocking || m_vault.isUnlocked()) return;
    setUnlocking(true);
    if (!m_problemHeld) setProblem(Notice());
    auto task = runUnlock();
    Q_UNUSED(task);
}

QCoro::Task<void> VaultModel::runUnlock() {
    // The model may be destroyed during any wait below. The vault outlives it, so its reference is
    // taken now and stays usable without the model.
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    std::exception_ptr failure;
    try {
        co_await vault.unlock();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self) co_return;
    if (!failure) {
        // A held problem shows in the vault now; the step's notice comes again at the next unlock.
        const bool held = std::exchange(m_problemHeld, false);
        // Not awaited: the door stops turning once the vault is open, whatever the keyring does.
        auto step = runAfterUnlock(held);
        Q_UNUSED(step);
    } else {
        report(failure);
    }
    if (vault.isUnlocked()) {
        co_await attachIconCache();
        if (!self) co_return;
    }
    // Reached after a failed unlock too, otherwise unlock() would refuse every later attempt.
    setUnlocking(false);
}

QCoro::Task<void> VaultModel::runAfterUnlock(bool problemHeld) {
    if (!m_afterUnlock) co_return;
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    // Epoch and error line are remembered before the wait and compared after it, which shows
    // whether the vault was locked or another problem appeared in between.
    const quint64 epoch = vault.epoch();
    const Notice shown = m_problem;
    std::optional<Notice> after;
    try {
        QCoro::Task<std::optional<Notice>> step = m_afterUnlock();
        after = co_await std::move(step);
    } catch (...) {
        // The step has nothing to say then; the vault is open either way.
    }
    // Locked (and perhaps opened again) while the keyring answered: the notice belongs to an
    // unlock that is over. A problem reported meanwhile is newer and stays.
    if (!self || !after || problemHeld || vault.epoch() != epoch || !vault.isUnlocked() || m_problem != shown)
        co_return;
    setProblem(*after);
}

QCoro::Task<void> VaultModel::attachIconCache() {
    if (!WebsiteIconsSetting::on(m_needs.defaults)) co_return;
    if (!m_needs.attachIconCache) co_return;
    const QPointer<VaultModel> self(this);
    std::optional<QByteArray> key;
    try {
        QCoro::Task<std::optional<QByteArray>> making = m_vault.iconCacheKey();
        key = co_await std::move(making);
    } catch (...) {
        co_return;
    }
    if (!key) co_return;
    if (!self) {
        // The model and its m_needs are gone, so there is nothing to attach to, but the key still
        // has to be overwritten.
        crypto::wipe(*key);
        co_return;
    }
    try {
        m_needs.attachIconCache(*key);
    } catch (...) {
        // No disk cache until the next unlock; icons stay in memory.
    }
    crypto::wipe(*key);
}

void VaultModel::lock() {
    m_vault.lock();
    // vaultWillChange leaves the error line alone, so it is cleared here, a held problem included.
    setProblem(Notice());
}

} // namespace kv
