#include "shell/tray_platform.h"

#include <QList>
#include <QtGlobal>

namespace kv::TrayPlatform {

std::optional<QByteArray> platformFor(const QByteArray& waylandDisplay, const QByteArray& display,
                                      const QByteArray& requested) {
    if (waylandDisplay.trimmed().isEmpty() || display.trimmed().isEmpty()) return std::nullopt;
    // A list such as "wayland;xcb" is tried in order; any other first choice (xcb, offscreen,
    // a remote platform) was made on purpose and stays.
    const QByteArray first = requested.split(';').constFirst().trimmed();
    if (!first.isEmpty() && !first.startsWith("wayland")) return std::nullopt;
    return QByteArray("xcb");
}

void chooseForTray() {
    if (const auto platform =
            platformFor(qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"), qgetenv("QT_QPA_PLATFORM")))
        qputenv("QT_QPA_PLATFORM", *platform);
}

} // namespace kv::TrayPlatform
