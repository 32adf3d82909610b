#pragma once

#include "platform/owner_context.h"
#include "platform/owner_prompt.h"
#include "platform/pam_evaluator.h"
#include "text/copy.h"
#include "vault/secret_store.h"
#include "vault/vault_window.h"

#include <QLocale>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <mutex>

namespace kv {

// What one evaluation of the owner gets: the context it would verify, the translated reason,
// the window the prompt belongs to, the cancellation that ends it early, and the interface
// language the prompt (and PAM's own messages) should speak.
struct OwnerEvaluation {
    std::shared_ptr<OwnerContext> context;
    bool useProtectedKeychain = false;
    QString reason;
    QPointer<QObject> window;
    std::shared_ptr<PromptCancellation> cancellation;
    QLocale language;
};

// The program's owner check: the login password (or a fingerprint) through PAM, and only while
// the vault window is on screen. Main thread only.
class DeviceOwner : public OwnerAuthenticator {
public:
    // True when the owner passed; throws a VaultError to report one, anything else counts as failed.
    using Evaluate = std::function<QCoro::Task<bool>(OwnerEvaluation)>;
    // Makes the prompt over the vault window, in the given interface language.
    using PromptFactory = std::function<OwnerPrompt*(QObject* window, const QLocale& language)>;

    // Whether the keychain's items are guarded by the owner's verification: the context of each
    // successful check is then kept for the keychain's reads.
    enum class KeychainItems { ownerProtected, unprotected };

    // windows answers for the window that `window` gives; both outlive nothing of this object.
    // copy translates the reason shown in the prompt; it must outlive this object.
    DeviceOwner(KeychainItems keychain, VaultWindowFunction window, Evaluate evaluate,
                std::shared_ptr<const VaultWindowSystem> windows, const Copy& copy);
    // Ends a prompt still on screen; its check then fails with VaultError::locked and touches
    // nothing of this object.
    ~DeviceOwner() override;
    // One owner per process: a copy would split the prompt guard and the kept context.
    DeviceOwner(const DeviceOwner&) = delete;
    DeviceOwner& operator=(const DeviceOwner&) = delete;

    // The PAM check of `evaluator` (the helper next to the program by default), shown in the
    // prompt that `prompt` makes over the vault window.
    static Evaluate systemEvaluation(PamEvaluator evaluator, PromptFactory prompt);

    QCoro::Task<void> authenticate(QString reason) override;
    void invalidate() override;
    // Ends the prompt now on screen; an earlier verification stays.
    void cancelPendingAuthentication();

    // The context of the last successful verification, kept only with KeychainItems::ownerProtected.
    // Any thread: the vault's keyring calls run on the work pool and ask for it there.
    std::shared_ptr<OwnerContext> authenticatedContext() const {
        const std::lock_guard lock(m_contextMutex);
        return m_authenticatedContext;
    }
    bool isPresenting() const { return m_presenting; }

private:
    bool isReady(const QPointer<QObject>& window) const;

    VaultWindowFunction m_window;
    std::shared_ptr<const VaultWindowSystem> m_windows;
    const Copy& m_copy;
    // Checked by a check that resumes after a prompt: expired once this object is gone.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
    bool m_useProtectedKeychain;
    Evaluate m_evaluate;
    mutable std::mutex m_contextMutex;
    std::shared_ptr<OwnerContext> m_authenticatedContext;
    std::shared_ptr<OwnerContext> m_pendingContext;
    std::shared_ptr<PromptCancellation> m_pendingCancellation;
    bool m_presenting = false;
};

} // namespace kv
