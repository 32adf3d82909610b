/*
 * Owns the tray icon and keeps its picture in step with the colour scheme. Whether the icon may be
 * shown depends on the stored result of the last probe. Three kinds of activation are merged into
 * one signal.
 */
#include "shell/tray_host.h"

#include "platform/desktop_settings.h"
#include "shell/password_menu_icon.h"

namespace kv {

TrayHost::TrayHost(QDBusConnection sessionBus, DesktopSettings& desktop, QObject* parent)
    : QObject(parent), m_bus(std::move(sessionBus)), m_desktop(desktop) {
    recolour();
    m_icon.setToolTip(PasswordMenuIcon::accessibilityDescription);
    connect(&m_desktop, &DesktopSettings::colorSchemeChanged, this, &TrayHost::recolour);
    connect(&m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // A second press in quick succession arrives as a double click; it toggles as well.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context ||
            reason == QSystemTrayIcon::DoubleClick)
            emit activated();
    });
    detect();
}

TrayHost::~TrayHost() = default;

// Only updates the stored result; an icon already shown stays as it is.
TrayHostKind TrayHost::detect() {
    m_kind = TrayHostProbe::detect(m_bus);
    return m_kind;
}

bool TrayHost::show() {
    // Does not probe again, so call detect() first if a tray may have appeared since.
    if (!hasHost()) return false;
    m_icon.show();
    return true;
}

void TrayHost::hide() { m_icon.hide(); }

void TrayHost::showMessage(const QString& title, const QString& text) {
    if (m_icon.isVisible()) m_icon.showMessage(title, text, QSystemTrayIcon::Warning);
}

void TrayHost::recolour() { m_icon.setIcon(PasswordMenuIcon::icon(m_desktop.prefersDark())); }

} // namespace kv
