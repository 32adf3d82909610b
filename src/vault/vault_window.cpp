/*
 * Tells whether a window could be on screen; a null one is not, an inactive application's still
 * counts.
 */
#include "vault/vault_window.h"

#include <QGuiApplication>

namespace kv {

bool isVaultWindowShowing(const QWidget* window) {
    if (!window || !window->isVisible() || window->isMinimized()) return false;
    const Qt::ApplicationState state = QGuiApplication::applicationState();
    return state != Qt::ApplicationHidden && state != Qt::ApplicationSuspended;
}

} // namespace kv
