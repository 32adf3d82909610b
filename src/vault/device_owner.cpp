#include "vault/device_owner.h"

#include "vault/vault_error.h"

#include <optional>

namespace kv {

namespace {

// Everything by value: the frame owns what it reads after the prompt, whatever happens to the
// function that started it.
QCoro::Task<bool> evaluateWithPam(PamEvaluator evaluator, DeviceOwner::PromptFactory prompt,
                                  OwnerEvaluation evaluation) {
    if (evaluation.cancellation && evaluation.cancellation->isCancelled()) co_return false;
    if (!evaluation.window) co_return false;
    // Nothing to verify with: say so before showing any prompt.
    if (!evaluator.canEvaluate()) throw VaultError::ownerCheckMissing();
    // Shown over the vault window; lives no longer than this check or that window.
    QPointer<OwnerPrompt> shown = prompt(evaluation.window.data(), evaluation.language);
    if (!shown) co_return false;
    shown->open(evaluation.reason);
    QCoro::Task<PamEvaluator::Outcome> checking = evaluator.evaluate(*shown, evaluation.cancellation, evaluation.language);
    const auto outcome = co_await std::move(checking);
    if (shown) {
        shown->close();
        shown->deleteLater();
    }
    if (outcome == PamEvaluator::Outcome::missing) throw VaultError::ownerCheckMissing();
    if (outcome == PamEvaluator::Outcome::unavailable) throw VaultError::authenticationUnavailable();
    co_return outcome == PamEvaluator::Outcome::passed;
}

} // namespace

DeviceOwner::DeviceOwner(KeychainItems keychain, VaultWindowFunction window, Evaluate evaluate,
                         std::shared_ptr<const VaultWindowSystem> windows, const Copy& copy)
    : m_window(std::move(window)), m_windows(std::move(windows)), m_copy(copy),
      m_useProtectedKeychain(keychain == KeychainItems::ownerProtected), m_evaluate(std::move(evaluate)) {}

DeviceOwner::~DeviceOwner() {
    m_alive.reset();
    cancelPendingAuthentication();
}

DeviceOwner::Evaluate DeviceOwner::systemEvaluation(PamEvaluator evaluator, PromptFactory prompt) {
    return [evaluator = std::move(evaluator), prompt = std::move(prompt)](OwnerEvaluation evaluation) {
        return evaluateWithPam(evaluator, prompt, std::move(evaluation));
    };
}

bool DeviceOwner::isReady(const QPointer<QObject>& window) const {
    if (!window || !m_window || !m_windows) return false;
    const QPointer<QObject> current = m_window();
    return current && current.data() == window.data() && m_windows->isShowing(window);
}

QCoro::Task<void> DeviceOwner::authenticate(QString reason) {
    if (m_presenting) throw VaultError::authenticationFailed();
    const QPointer<QObject> window = m_window ? m_window() : QPointer<QObject>();
    if (!window || !isReady(window)) throw VaultError::locked();
    const bool wasFrontmost = m_windows->isFrontmost(window);

    auto context = OwnerContext::create();
    auto cancellation = std::make_shared<PromptCancellation>();
    m_pendingContext = context;
    m_pendingCancellation = cancellation;
    m_presenting = true;

    std::optional<VaultError> failure;
    bool passed = false;
    const std::weak_ptr<const bool> alive = m_alive;
    // A named value: GCC 12 mishandles aggregate temporaries inside co_await expressions.
    OwnerEvaluation evaluation{context, m_useProtectedKeychain, m_copy(reason), window, cancellation, m_copy.locale()};
    try {
        auto evaluating = m_evaluate(std::move(evaluation));
        passed = co_await std::move(evaluating);
    } catch (const VaultError& error) {
        failure = error;
    } catch (...) {
        failure = VaultError::authenticationFailed();
    }
    // This owner went away during the prompt: nothing of it is left to touch.
    if (alive.expired()) {
        context->invalidate();
        throw VaultError::locked();
    }
    if (!failure && !passed) failure = VaultError::authenticationFailed();
    // Cancelled meanwhile, or the window went away: a late success opens nothing.
    if (!failure && (m_pendingContext != context || !isReady(window))) failure = VaultError::locked();

    if (!failure) {
        if (m_useProtectedKeychain) {
            const std::lock_guard lock(m_contextMutex);
            if (m_authenticatedContext) m_authenticatedContext->invalidate();
            m_authenticatedContext = context;
        }
        if (wasFrontmost && window) m_windows->bringToFront(window);
    }
    if (authenticatedContext() != context) context->invalidate();
    m_pendingContext.reset();
    m_pendingCancellation.reset();
    m_presenting = false;
    if (failure) throw *failure;
}

void DeviceOwner::invalidate() {
    cancelPendingAuthentication();
    const std::lock_guard lock(m_contextMutex);
    if (m_authenticatedContext) m_authenticatedContext->invalidate();
    m_authenticatedContext.reset();
}

void DeviceOwner::cancelPendingAuthentication() {
    if (m_pendingContext) m_pendingContext->invalidate();
    m_pendingContext.reset();
    // Fired last: the evaluation may finish synchronously and must see the context gone.
    if (auto cancellation = std::exchange(m_pendingCancellation, nullptr)) cancellation->cancel();
}

} // namespace kv
