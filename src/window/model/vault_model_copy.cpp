#include "window/model/vault_model.h"

#include "platform/crypto.h"
#include "platform/clipboard.h"
#include "vault/vault.h"

#include <QPointer>

namespace kv {

namespace {

const Notice passwordCopied("Password copied. It will be cleared from the clipboard in 60 seconds.");
const Notice copyFailed("Couldn\u2019t copy. Try again.");

} // namespace

void VaultModel::toggleReveal() {
    if (m_revealed) {
        // Hiding needs no vault access.
        setRevealed(std::nullopt, std::nullopt);
        return;
    }
    if (!m_selection) return;
    auto task = runReveal(*m_selection, m_vault.revision());
    Q_UNUSED(task);
}

QCoro::Task<void> VaultModel::runReveal(QUuid id, QUuid revision) {
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    Login login;
    try {
        login = co_await vault.login(id, QStringLiteral("show a saved password"));
    } catch (...) {
        // Reveal failures are reported whatever happened meanwhile.
        if (self) report(std::current_exception());
        co_return;
    }
    // Shown only for the login still selected in the vault as it was when asked.
    if (self && m_selection == id && vault.isUnlocked() && vault.revision() == revision)
        setRevealed(std::move(login.password), std::move(login.notes));
    login.wipe();
}

void VaultModel::copyPassword() {
    if (!m_selection) return;
    copyPassword(*m_selection);
}

void VaultModel::copyPassword(QUuid id) {
    auto task = runCopyPassword(id, m_vault.revision());
    Q_UNUSED(task);
}

QCoro::Task<void> VaultModel::runCopyPassword(QUuid id, QUuid revision) {
    const QPointer<VaultModel> self(this);
    Vault& vault = m_vault;
    Login login;
    std::exception_ptr failure;
    try {
        login = co_await vault.login(id, QStringLiteral("copy a saved password"));
    } catch (...) {
        failure = std::current_exception();
    }
    // After a lock or a write the answer belongs to a vault that is gone: dropped silently.
    const bool current = self && vault.isUnlocked() && vault.revision() == revision;
    if (current && failure) {
        report(failure);
    } else if (current) {
        if (copy(login.password, VaultCue::copyPassword, true, passwordCopied) && m_selection == id)
            markCopied(QStringLiteral("password"));
    }
    login.wipe();
}

void VaultModel::copyUsername(const QString& text) {
    if (!m_vault.isUnlocked() || text.isEmpty()) return;
    if (copy(text, VaultCue::copyUsername, false, Notice("Username copied."))) markCopied(QStringLiteral("username"));
}

void VaultModel::copyEmail(const QString& text) {
    if (!m_vault.isUnlocked() || text.isEmpty()) return;
    if (copy(text, VaultCue::copyEmail, false, Notice("Email address copied."))) markCopied(QStringLiteral("email"));
}

// A concealed copy is cleared by the clipboard layer 60 s later when nothing was copied since
// (its change count is the one remembered here, so a later copy of ours or anyone's voids it).
bool VaultModel::copy(const QString& text, VaultCue cue, bool concealed, const Notice& confirmation) {
    Clipboard& clipboard = m_needs.clipboard;
    const bool written = concealed ? clipboard.writeConcealed(text, passwordClipboardLifetime) : clipboard.writePlain(text);
    if (!written) {
        setNotice(Notice());
        setProblem(copyFailed);
        play(VaultCue::error);
        announce(m_problem);
        return false;
    }
    setProblem(Notice());
    setNotice(confirmation);
    play(cue);
    announce(confirmation);
    if (concealed) m_clipboardChange = clipboard.changeCount();
    return true;
}

// A selectable view that shows a secret would hand what the owner selects in it to the X11
// PRIMARY selection, where any program (and clipboard histories) can read it without a copy
// command. Whatever lands there from this program and is a piece of a shown secret is taken
// back at once.
void VaultModel::keepSecretsOutOfSelection() {
    const bool showing = m_revealed || (m_draft && !m_draft->password.isEmpty());
    if (!showing) return;
    std::optional<QString> selected = m_needs.clipboard.selectionText();
    if (!selected || selected->isEmpty()) return;
    // A piece of a secret, or a longer selection that takes a whole secret along.
    const auto shares = [&](const QString& secret) {
        return !secret.isEmpty() && (secret.contains(*selected) || selected->contains(secret));
    };
    if ((m_revealed && shares(*m_revealed)) || (m_revealedNotes && shares(*m_revealedNotes)) ||
        (m_draft && shares(m_draft->password)))
        m_needs.clipboard.clearSelection();
    crypto::wipe(*selected);
}

} // namespace kv
