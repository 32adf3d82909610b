#include "vault/device_owner.h"

#include "presentation/mac_strings.h"
#include "presentation/owner_prompt_dialog.h"
#include "vault/vault_error.h"

#include <QApplication>

#include <optional>

namespace kv {
namespace {

// A window-modal dialog or sheet on screen over the window.
bool hasAttachedSheet(const QWidget* window) {
    const auto children = window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* child : children) {
        if (child->isWindow() && child->isVisible() && child->windowModality() != Qt::NonModal) return true;
    }
    return false;
}

// A modal dialog over its parent window: what counts as a sheet of that window.
bool isSheet(const QWidget* window) {
    return window->isWindow() && window->windowModality() != Qt::NonModal && window->parentWidget();
}

// The application is active and its key window is the window or a sheet of it at any depth; a
// separate window the vault window owns does not count.
bool isFrontmost(const QWidget* window) {
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) return false;
    for (const QWidget* key = QApplication::activeWindow(); key; key = isSheet(key) ? key->parentWidget()->window() : nullptr) {
        if (key == window) return true;
    }
    return false;
}

void bringToFront(QWidget* window) {
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) window->activateWindow();
    if (!hasAttachedSheet(window) && QApplication::activeWindow() != window) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace

DeviceOwner::DeviceOwner(bool useProtectedKeychain, VaultWindowFunction window, Evaluate evaluate)
    : m_window(std::move(window)), m_useProtectedKeychain(useProtectedKeychain), m_evaluate(std::move(evaluate)) {}

DeviceOwner::DeviceOwner(bool useProtectedKeychain, VaultWindowFunction window)
    : DeviceOwner(useProtectedKeychain, std::move(window), systemEvaluation()) {}

DeviceOwner::Evaluate DeviceOwner::systemEvaluation() { return systemEvaluation(PamEvaluator()); }

DeviceOwner::Evaluate DeviceOwner::systemEvaluation(PamEvaluator evaluator, PromptFactory prompt) {
    if (!prompt) prompt = [](QWidget* window) -> OwnerPrompt* { return new OwnerPromptDialog(window); };
    return [evaluator = std::move(evaluator), prompt = std::move(prompt)](OwnerEvaluation evaluation) -> QCoro::Task<bool> {
        if (evaluation.cancellation && evaluation.cancellation->isCancelled()) co_return false;
        if (!evaluation.window) co_return false;
        // Nothing to verify with: say so before showing any prompt.
        if (!evaluator.canEvaluate()) throw VaultError::authenticationUnavailable();
        // Shown over the vault window; lives no longer than this check or that window.
        QPointer<OwnerPrompt> shown = prompt(evaluation.window.data());
        if (!shown) co_return false;
        shown->open(evaluation.reason);
        const auto outcome = co_await evaluator.evaluate(*shown, evaluation.cancellation);
        if (shown) {
            shown->close();
            shown->deleteLater();
        }
        if (outcome == PamEvaluator::Outcome::unavailable) throw VaultError::authenticationUnavailable();
        co_return outcome == PamEvaluator::Outcome::passed;
    };
}

bool DeviceOwner::isReady(const QPointer<QWidget>& window) const {
    if (!window || !m_window) return false;
    const QPointer<QWidget> current = m_window();
    return current && current.data() == window.data() && isVaultWindowShowing(window);
}

QCoro::Task<void> DeviceOwner::authenticate(QString reason) {
    if (m_presenting) throw VaultError::authenticationFailed();
    const QPointer<QWidget> window = m_window ? m_window() : QPointer<QWidget>();
    if (!window || !isReady(window)) throw VaultError::locked();
    const bool wasFrontmost = isFrontmost(window);

    auto context = OwnerContext::create();
    auto cancellation = std::make_shared<PromptCancellation>();
    m_pendingContext = context;
    m_pendingCancellation = cancellation;
    m_presenting = true;

    std::optional<VaultError> failure;
    bool passed = false;
    // A named value: GCC 12 mishandles aggregate temporaries inside co_await expressions.
    OwnerEvaluation evaluation{context, m_useProtectedKeychain, MacStrings::text(reason), window, cancellation};
    try {
        auto evaluating = m_evaluate(std::move(evaluation));
        passed = co_await std::move(evaluating);
    } catch (const VaultError& error) {
        failure = error;
    } catch (...) {
        failure = VaultError::authenticationFailed();
    }
    if (!failure && !passed) failure = VaultError::authenticationFailed();
    // Cancelled meanwhile, or the window went away: a late success opens nothing.
    if (!failure && (m_pendingContext != context || !isReady(window))) failure = VaultError::locked();

    if (!failure) {
        if (m_useProtectedKeychain) {
            if (m_authenticatedContext) m_authenticatedContext->invalidate();
            m_authenticatedContext = context;
        }
        if (wasFrontmost && window) bringToFront(window);
    }
    if (m_authenticatedContext != context) context->invalidate();
    m_pendingContext.reset();
    m_pendingCancellation.reset();
    m_presenting = false;
    if (failure) throw *failure;
}

void DeviceOwner::invalidate() {
    cancelPendingAuthentication();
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
