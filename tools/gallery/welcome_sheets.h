#pragma once

#include <QString>

namespace kv {
class DesktopSettings;
class Theme;
} // namespace kv

namespace kv::gallery {

// Renders the welcome tour once its intro has landed: each page of the three-page tour, the
// window's one-page tour and the returning owner's door, in English and Arabic, in the light and
// the dark scheme, as "welcome_<state>_<language>_<scheme>@2x.png" in out. The number of files
// written, or -1 when one could not be written.
int writeWelcomeSheets(const QString& out, DesktopSettings& settings);

} // namespace kv::gallery
