#pragma once

#include <QDBusConnection>
#include <QString>

#include <chrono>

namespace kv {

// The kinds of tray a Linux desktop offers: a StatusNotifierItem host (KDE Plasma, GNOME with
// the AppIndicator extension, XFCE, Cinnamon, MATE, LXQt) or the older XEmbed system tray.
enum class TrayHostKind { none, statusNotifier, xembed };

// Asks the desktop which tray exists now. The toolkit's own "tray available" answer counts a
// StatusNotifierWatcher without any host as a tray, where an icon would never show.
namespace TrayHostProbe {

inline const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
inline const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");

// A StatusNotifierWatcher on bus answers that a host is registered. A watcher that does not
// answer within timeout, or answers anything but true, has no host.
bool statusNotifierHostRegistered(const QDBusConnection& bus,
                                  std::chrono::milliseconds timeout = std::chrono::milliseconds(1000));

// A StatusNotifierItem host first (the toolkit prefers it too), else an XEmbed tray manager.
TrayHostKind detect(const QDBusConnection& bus);

} // namespace TrayHostProbe
} // namespace kv
