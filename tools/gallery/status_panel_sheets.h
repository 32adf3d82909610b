#pragma once

#include <QString>

namespace kv {
class DesktopSettings;
class Theme;
} // namespace kv

namespace kv::gallery {

// Renders the status panel's card, locked and unlocked (no, one and four logins shown, with
// and without highlights, left to right and right to left), in the light and the dark scheme,
// as "status-panel_<state>_<scheme>@2x.png" in out. The number of files written, or -1 when one
// could not be written.
int writeStatusPanelSheets(const QString& out, DesktopSettings& settings);

} // namespace kv::gallery
