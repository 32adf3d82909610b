#pragma once

#include "shell/status_menu_action.h"

#include <QObject>

#include <optional>

namespace kv {

// The status panel's selection, shared by the controller (keys) and the view (pointer, search
// field). One per controller, kept for the whole run. Main thread only.
class StatusMenuNavigation : public QObject {
    Q_OBJECT
public:
    explicit StatusMenuNavigation(QObject* parent = nullptr) : QObject(parent) {}

    // The highlighted command.
    std::optional<StatusMenuAction> selection() const { return m_selection; }
    // The highlight came from the keyboard (the view then draws the thick ring).
    bool fromKeyboard() const { return m_fromKeyboard; }
    // The search field has the keyboard focus; the key handler then leaves keys to it.
    bool typing() const { return m_typing; }
    // Each increase asks the view to focus the search field.
    int searchRequest() const { return m_searchRequest; }

    // Sets fromKeyboard, then the selection, each only when it differs.
    void select(std::optional<StatusMenuAction> action, bool fromKeyboard);
    void setTyping(bool typing);
    void requestSearch();

signals:
    void fromKeyboardChanged(bool fromKeyboard);
    void selectionChanged(std::optional<kv::StatusMenuAction> selection);
    void searchRequested(int request);

private:
    std::optional<StatusMenuAction> m_selection;
    bool m_fromKeyboard = false;
    bool m_typing = false;
    int m_searchRequest = 0;
};

} // namespace kv
