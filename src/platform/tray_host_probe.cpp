/*
 * Looks for a tray in two steps, the StatusNotifierItem watcher over the given D-Bus connection
 * and then X11, and stops at the first yes. A step that fails counts as no tray there, not as an
 * error.
 */
#include "platform/tray_host_probe.h"

#include "platform/x11_desktop.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>

namespace kv::TrayHostProbe {

bool statusNotifierHostRegistered(const QDBusConnection& bus, std::chrono::milliseconds timeout) {
    if (!bus.isConnected() || !bus.interface()) return false;
    // Asked first, since a call to a name without an owner could make the bus try to start a
    // service.
    if (!bus.interface()->isServiceRegistered(watcherService).value()) return false;
    QDBusMessage get = QDBusMessage::createMethodCall(watcherService, watcherPath,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage reply = bus.call(get, QDBus::Block, int(timeout.count()));
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1) return false;
    const QVariant value = reply.arguments().constFirst().value<QDBusVariant>().variant();
    // The type is checked too, because toBool would also turn a nonzero number into true.
    return value.metaType() == QMetaType::fromType<bool>() && value.toBool();
}

TrayHostKind detect(const QDBusConnection& bus) {
    if (statusNotifierHostRegistered(bus)) return TrayHostKind::statusNotifier;
    if (X11Desktop::hasXEmbedTray().value_or(false)) return TrayHostKind::xembed;
    return TrayHostKind::none;
}

} // namespace kv::TrayHostProbe
