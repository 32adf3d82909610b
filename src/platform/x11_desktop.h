#pragma once

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QObject>

#include <cstdint>
#include <optional>

namespace kv {

// What the tray and its panel need to know of an X11 desktop (XWayland included): whether a
// client owns a manager selection (the XEmbed tray, the compositor). Every answer is none when
// the program does not run on X11. Main thread only.
namespace X11Desktop {

// True when the application runs on the X11 platform.
bool isAvailable();

// The X screen a display name points at: ":0.1" is screen 1, ":0" and "" are screen 0.
int screenNumber(const QByteArray& display);

// Whether some client owns the named selection now.
std::optional<bool> selectionHasOwner(const QByteArray& selection);

// The XEmbed tray manager's selection of our screen, "_NET_SYSTEM_TRAY_S<n>".
QByteArray trayManagerSelection();
std::optional<bool> hasXEmbedTray();

// A compositing manager ("_NET_WM_CM_S<n>"): without one, translucent window corners show black.
std::optional<bool> hasCompositor();

} // namespace X11Desktop

// Reports a switch of virtual desktop: a change of the root window's _NET_CURRENT_DESKTOP, which
// every EWMH window manager keeps. Silent when not on X11.
class DesktopSwitchWatcher : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit DesktopSwitchWatcher(QObject* parent = nullptr);
    ~DesktopSwitchWatcher() override;

    bool isWatching() const { return m_atom != 0; }
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    void switched();

private:
    std::uint32_t m_root = 0;
    std::uint32_t m_atom = 0;
};

} // namespace kv
