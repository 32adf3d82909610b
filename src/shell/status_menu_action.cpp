/*
 * Maps each command of the panel to its title key, cue and names. The switches have no default, so
 * a compiler that warns about unhandled enum values points at each one when a command is added.
 * allCases lists the commands in the order of their enum values.
 */
#include "shell/status_menu_action.h"

namespace kv::StatusMenuActions {

const std::array<StatusMenuAction, 4>& allCases() {
    static const std::array<StatusMenuAction, 4> cases{StatusMenuAction::openVault, StatusMenuAction::lockVault,
                                                       StatusMenuAction::openInbox, StatusMenuAction::quit};
    return cases;
}

QString titleKey(StatusMenuAction action) {
    switch (action) {
    case StatusMenuAction::openVault: return QStringLiteral("Open Kestravond® Password…");
    case StatusMenuAction::lockVault: return QStringLiteral("Lock Vault");
    case StatusMenuAction::openInbox: return QStringLiteral("Open Approval Inbox");
    case StatusMenuAction::quit: return QStringLiteral("Quit Kestravond Password");
    }
    // Reached only by a value outside the enum, which gets an empty title.
    return {};
}

VaultCue cue(StatusMenuAction action) {
    switch (action) {
    case StatusMenuAction::openVault: return VaultCue::door;
    case StatusMenuAction::lockVault: return VaultCue::lock;
    case StatusMenuAction::openInbox: return VaultCue::inbox;
    case StatusMenuAction::quit: return VaultCue::done;
    }
    return VaultCue::done;
}

QString caseName(StatusMenuAction action) {
    switch (action) {
    case StatusMenuAction::openVault: return QStringLiteral("openVault");
    case StatusMenuAction::lockVault: return QStringLiteral("lockVault");
    case StatusMenuAction::openInbox: return QStringLiteral("openInbox");
    case StatusMenuAction::quit: return QStringLiteral("quit");
    }
    return {};
}

// Built from the case name, not the title, so it stays the same in every interface language:
// lockVault gives status-menu-lockVault.
QString identifier(StatusMenuAction action) { return QStringLiteral("status-menu-") + caseName(action); }

} // namespace kv::StatusMenuActions
