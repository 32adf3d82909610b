/*
 * Holds the selection state the panel's parts share and signals its changes. The keyboard flag is
 * updated before the selection, so receivers of selectionChanged already read the matching flag.
 */
#include "shell/status_menu_navigation.h"

namespace kv {

void StatusMenuNavigation::select(std::optional<StatusMenuAction> action, bool fromKeyboard) {
    if (m_fromKeyboard != fromKeyboard) {
        m_fromKeyboard = fromKeyboard;
        emit fromKeyboardChanged(fromKeyboard);
    }
    if (m_selection != action) {
        m_selection = action;
        emit selectionChanged(action);
    }
}

void StatusMenuNavigation::setTyping(bool typing) { m_typing = typing; }

void StatusMenuNavigation::requestSearch() {
    ++m_searchRequest;
    emit searchRequested(m_searchRequest);
}

} // namespace kv
