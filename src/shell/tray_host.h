#pragma once

#include "platform/tray_host_probe.h"

#include <QDBusConnection>
#include <QObject>
#include <QRect>
#include <QSystemTrayIcon>

namespace kv {

class DesktopSettings;

// The program's place in the desktop's tray: a StatusNotifierItem where a host is registered,
// else an XEmbed tray icon. The tray is looked for explicitly; without one nothing is shown and
// the program works from its window. Any press on the icon (left or right; a host's Activate
// or ContextMenu) asks for the panel: there is no context menu, the panel is the menu.
class TrayHost : public QObject {
    Q_OBJECT
public:
    // sessionBus: where StatusNotifierItem hosts are asked for (the toolkit registers its item
    // on the session bus). The icon's colour follows the desktop's colour scheme.
    TrayHost(QDBusConnection sessionBus, DesktopSettings& desktop, QObject* parent = nullptr);
    ~TrayHost() override;

    // The tray found by the last detect() (the constructor runs it once).
    TrayHostKind kind() const { return m_kind; }
    bool hasHost() const { return m_kind != TrayHostKind::none; }
    TrayHostKind detect();

    // Shows the icon when a tray exists; false, and nothing shown, when none does.
    bool show();
    void hide();
    bool isShown() const { return m_icon.isVisible(); }

    // The icon's area on screen; empty when the tray does not tell it.
    QRect iconGeometry() const { return m_icon.geometry(); }
    void setToolTip(const QString& text) { m_icon.setToolTip(text); }
    // A short message from the icon (through the desktop's notifications where the tray uses
    // them). Never give it a secret.
    void showMessage(const QString& title, const QString& text);

    QSystemTrayIcon& icon() { return m_icon; }

signals:
    void activated();

private:
    void recolour();

    QDBusConnection m_bus;
    DesktopSettings& m_desktop;
    QSystemTrayIcon m_icon;
    TrayHostKind m_kind = TrayHostKind::none;
};

} // namespace kv
