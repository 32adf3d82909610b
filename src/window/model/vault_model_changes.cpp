/*
 * Carries out the window's changes to the vault (adding, editing, deleting, importing) and its
 * breach checks. Each public method checks its input and starts a coroutine whose task is dropped;
 * the coroutine runs on by itself and reports through the notice, the error line, the draft or the
 * breach state. Since the model can go away or the window move on during a wait, results are
 * applied only after a check that the model still exists, and where it matters that the draft,
 * selection or run is still the same one. Copies of secrets held by the coroutines are wiped
 * before they end.
 */
#include "window/model/vault_model.h"

#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/vault.h"

#include <QPointer>

#include <algorithm>
#include <limits>

namespace kv {

namespace {

// The notice a failed breach check shows.
Notice breachFailure(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const BreachCheck::Failure& failure) {
        return Notice(failure.message());
    } catch (const VaultError& vaultError) {
        return vaultError.notice();
    } catch (...) {
        // Also the answer when the password source or the transport is empty, as runBreach throws
        // std::bad_function_call for both.
        return Notice("The check could not be run.");
    }
}

// Limits instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a bare cast would give a
// negative number.
qint32 clampedCount(qint64 count) {
    return static_cast<qint32>(std::clamp<qint64>(count, std::numeric_limits<qint32>::min(),
                                                  std::numeric_limits<qint32>::max()));
}

} // namespace

void VaultModel::startAdding() {
    setProblem(Notice());
    setDraft(Draft());
}

void VaultModel::startEditing() {
    if (!m_selection) return;
    // The revision is read before the wait, so that runEdit can tell whether the vault was written
    // to in the meantime.
    auto task = runEdit(*m_selection, m_vault.revision());
    Q_UNUSED(task);
}

QCoro::Task<void> VaultModel::runEdit(QUuid id, QUuid revision) {
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    Login login;
    try {
        login = co_await vault.login(id, QStringLiteral("edit a saved login"));
    } catch (...) {
        if (self) report(std::current_exception());
        co_return;
    }
    // If the owner chose another login, locked the vault or changed it while the login was being
    // read, no sheet opens and the login is just wiped.
    if (self && m_selection == id && vault.isUnlocked() && vault.revision() == revision) {
        setDraft(Draft(id, login.name.value_or(QString()), login.icon, login.website, login.username,
                       login.email.value_or(QString()), std::move(login.password), login.notes.value_or(QString()),
                       false));
    }
    login.wipe();
}

void VaultModel::saveDraft() {
    // The id stays in the set until runSave ends, so pressing Save twice stores the login once.
    if (!m_draft || m_savingDrafts.contains(m_draft->id)) return;
    m_savingDrafts.insert(m_draft->id);
    Draft copy = *m_draft;
    const QString email = text::trimmed(copy.email);
    // A blank email is passed on as absent rather than as an empty string.
    auto task = runSave(std::move(copy), email.isEmpty() ? std::nullopt : std::optional<QString>(email));
    Q_UNUSED(task);
}

QCoro::Task<void> VaultModel::runSave(Draft copy, std::optional<QString> email) {
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    std::exception_ptr failure;
    if (!copy.loginID) {
        // Adding asks for no verification; it waits only for the store.
        try {
            QCoro::Task<Login> adding =
                vault.add(copy.website, copy.username, copy.password, email, copy.name, copy.icon, copy.notes);
            Login stored = co_await std::move(adding);
            if (self) {
                // Comes before the notice, because a change of selection clears the notice and
                // would take "Login saved." with it.
                setSelection(stored.id);
                setNotice(Notice("Login saved."));
                play(VaultCue::save);
                if (m_draft && m_draft->id == copy.id) setDraft(std::nullopt);
            }
            stored.wipe();
        } catch (...) {
            failure = std::current_exception();
        }
    } else {
        try {
            co_await vault.update(*copy.loginID, copy.name, copy.website, copy.username, copy.password, email,
                                  copy.icon, Vault::NotesEdit::text(copy.notes));
        } catch (...) {
            failure = std::current_exception();
        }
        if (self && !failure) {
            // The selection stays the same after an update, so a revealed old password or its
            // breach result has to be dropped explicitly.
            forgetSecrets();
            setNotice(Notice("Login updated."));
            play(VaultCue::save);
            if (m_draft && m_draft->id == copy.id) setDraft(std::nullopt);
        }
    }
    // Removed after a failure as well, so the owner can correct the draft and save it again.
    if (self) m_savingDrafts.remove(copy.id);
    // A save whose sheet was closed or replaced meanwhile leaves the newer draft alone.
    if (self && failure && m_draft && m_draft->id == copy.id) {
        Notice why("That did not work. Nothing was saved.");
        try {
            std::rethrow_exception(failure);
        } catch (const VaultError& vaultError) {
            why = vaultError.notice();
        } catch (...) {
        }
        // Written into the open draft instead of going through setDraft, which would wipe the
        // sheet's buffer; what the owner typed stays.
        m_draft->problem = why;
        emit draftChanged();
    }
    copy.wipe();
}

void VaultModel::deleteSelected() {
    if (!m_selection) return;
    auto task = runDelete(*m_selection);
    Q_UNUSED(task);
}

QCoro::Task<void> VaultModel::runDelete(QUuid id) {
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    try {
        co_await vault.remove(id);
    } catch (...) {
        if (self) report(std::current_exception());
        co_return;
    }
    if (!self) co_return;
    // Before the notice, for the same reason as when a login is added.
    setSelection(std::nullopt);
    play(VaultCue::remove);
    setNotice(Notice("Login deleted."));
}

void VaultModel::importRows(QList<LoginImport::Row> rows) {
    if (rows.isEmpty()) {
        setNotice(Notice());
        setProblem(Notice("No logins were found in that file."));
        play(VaultCue::error);
        return;
    }
    auto task = runImport(std::move(rows));
    Q_UNUSED(task);
}

QCoro::Task<void> VaultModel::runImport(QList<LoginImport::Row> rows) {
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    std::optional<Vault::ImportCounts> counts;
    std::exception_ptr failure;
    try {
        // Handed over whole: the vault wipes the rows off the main thread once it is done.
        counts = co_await vault.importCounting(std::move(rows));
    } catch (...) {
        failure = std::current_exception();
    }
    // Overwrites any rows still held here after the hand-over, before the checks below, so it also
    // happens on failure or without a model.
    for (LoginImport::Row& row : rows) row.wipe();
    if (!self) co_return;
    if (failure) {
        report(failure);
        co_return;
    }
    setProblem(Notice());
    // One-time codes only choose the wording; the number is the logins. 12 logins with 3 codes
    // give the longer text with 12.
    const QString key =
        counts->oneTimeCodes < 1
            ? QStringLiteral("Logins imported: %d")
            : QStringLiteral("Logins imported: %d. Their one-time codes are kept for Kestravond\u00AE Authenticator.");
    setNotice(Notice(key, clampedCount(counts->logins)));
    play(VaultCue::save);
}

void VaultModel::checkBreach(PasswordSource password) {
    const int run = ++m_breachRun;
    if (m_breachTask) m_breachTask->cancel();
    // Must precede runBreach, which runs at once up to its first wait: with an empty source it has
    // already set the failure on return, and "checking" would then cover it.
    setBreach(Breach::checking());
    m_breachTask = CancelToken();
    auto task = runBreach(run, *m_breachTask, std::move(password));
    Q_UNUSED(task);
}

// Only the newest run may show its answer: a newer check, a change of selection, a lock or any
// other forgetSecrets raises breachRun, and the late answer is then ignored (not interrupted).
QCoro::Task<void> VaultModel::runBreach(int run, CancelToken cancel, PasswordSource source) {
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    QString password;
    std::exception_ptr failure;
    try {
        if (!source) throw std::bad_function_call();
        password = co_await source();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        // Checked before the lookup, so a password whose check was overtaken or whose vault is
        // locked is wiped without being looked up.
        if (!self || cancel.isCancelled() || !vault.isUnlocked() || m_breachRun != run) {
            crypto::wipe(password);
            co_return;
        }
        // A copy of its own, since the model and its m_needs may be destroyed while the lookup is
        // awaited.
        const BreachCheck::Transport transport = m_needs.breachTransport;
        try {
            if (!transport) throw std::bad_function_call();
            const qint64 count = co_await BreachCheck::lookup(password, transport);
            if (self && m_breachRun == run) setBreach(count <= 0 ? Breach::clear() : Breach::found(count));
        } catch (...) {
            failure = std::current_exception();
        }
        crypto::wipe(password);
    }
    if (failure && self && m_breachRun == run) setBreach(Breach::failed(breachFailure(failure)));
}

} // namespace kv
