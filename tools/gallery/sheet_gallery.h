#pragma once

#include <QString>

namespace kv {
class DesktopSettings;
class Theme;
} // namespace kv

namespace kv::gallery {

// Renders the sync sheet in each of its five states and the import guide in its ways, light,
// dark and right to left, as PNG files under out; the number of files written, or -1 when one
// could not be written.
int renderSheets(const QString& out, Theme& theme, DesktopSettings& settings);

} // namespace kv::gallery
