#include "design/vault_window_system.h"

#include "design/owner_prompt_dialog.h"

#include <QApplication>
#include <QWidget>

namespace kv {
namespace {

const QWidget* asWindow(const QObject* object) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    return widget ? widget->window() : nullptr;
}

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

} // namespace

bool WidgetVaultWindowSystem::isShowing(const QObject* object) const {
    const QWidget* window = asWindow(object);
    if (!window || !window->isVisible() || window->isMinimized()) return false;
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    return state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended;
}

// A separate window the vault window owns does not count; a sheet of it at any depth does.
bool WidgetVaultWindowSystem::isFrontmost(const QObject* object) const {
    const QWidget* window = asWindow(object);
    if (!window || QGuiApplication::applicationState() != Qt::ApplicationActive) return false;
    for (const QWidget* key = QApplication::activeWindow(); key; key = isSheet(key) ? key->parentWidget()->window() : nullptr) {
        if (key == window) return true;
    }
    return false;
}

void WidgetVaultWindowSystem::bringToFront(QObject* object) const {
    auto* window = const_cast<QWidget*>(asWindow(object));
    if (!window) return;
    if (QGuiApplication::applicationState() != Qt::ApplicationActive) window->activateWindow();
    if (!hasAttachedSheet(window) && QApplication::activeWindow() != window) {
        window->raise();
        window->activateWindow();
    }
}

DeviceOwner::PromptFactory WidgetVaultWindowSystem::promptDialog(const Theme& theme) {
    return [&theme](QObject* object, const QLocale& language) -> OwnerPrompt* {
        auto* window = const_cast<QWidget*>(asWindow(object));
        return window ? new OwnerPromptDialog(theme, topSheet(window), language) : nullptr;
    };
}

QWidget* WidgetVaultWindowSystem::topSheet(QWidget* window) {
    // A sheet coming on screen counts already: a check it starts as it shows belongs over it.
    QWidget* top = window;
    for (bool deeper = true; deeper && top;) {
        deeper = false;
        const auto children = top->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            QWidget* child = *it;
            if (child->isWindow() && child->isVisible() && child->windowModality() != Qt::NonModal &&
                !child->testAttribute(Qt::WA_DontShowOnScreen)) {
                top = child;
                deeper = true;
                break;
            }
        }
    }
    return top;
}

std::shared_ptr<const VaultWindowSystem> WidgetVaultWindowSystem::make() {
    return std::make_shared<const WidgetVaultWindowSystem>();
}

} // namespace kv
