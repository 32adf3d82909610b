#pragma once

#include <QByteArray>

#include <optional>

namespace kv {

// Wayland lets no program place a window at screen coordinates, which the tray panel needs.
// Where a Wayland session also runs XWayland, the program therefore runs through it.
namespace TrayPlatform {

// The platform plugin to ask the toolkit for, from the environment's WAYLAND_DISPLAY, DISPLAY
// and QT_QPA_PLATFORM: "xcb" when a Wayland display and an X display (XWayland) exist and no
// other platform than Wayland was asked for; none to leave the toolkit's choice alone.
std::optional<QByteArray> platformFor(const QByteArray& waylandDisplay, const QByteArray& display,
                                      const QByteArray& requested);

// Applies the choice to this process's environment; call before the application object exists.
void chooseForTray();

} // namespace TrayPlatform
} // namespace kv
