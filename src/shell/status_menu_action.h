#pragma once

#include "sound/vault_cue.h"

#include <QString>

#include <array>
#include <optional>

namespace kv {

// The four commands of the status panel, in this order.
enum class StatusMenuAction { openVault, lockVault, openInbox, quit };

namespace StatusMenuActions {

const std::array<StatusMenuAction, 4>& allCases();

// The English title, which is also its lookup key.
QString titleKey(StatusMenuAction action);
// The cue played when the command runs.
VaultCue cue(StatusMenuAction action);
// The case name as written in code: "openVault", "lockVault", "openInbox", "quit".
QString caseName(StatusMenuAction action);
// The accessibility identifier of the command's row: "status-menu-" and the case name.
QString identifier(StatusMenuAction action);

} // namespace StatusMenuActions
} // namespace kv
