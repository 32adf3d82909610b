#pragma once

#include "platform/clock.h"
#include "shell/status_menu_action.h"
#include "shell/status_menu_keys.h"
#include "shell/status_menu_navigation.h"
#include "shell/status_panel_placement.h"
#include "text/copy.h"
#include "text/notice.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUuid>

#include <qcoro/qcorotask.h>

#include <array>
#include <functional>
#include <optional>

class QKeyEvent;

namespace kv {

class DeviceLocale;

class DesktopSwitchWatcher;
class SessionEvents;
class StatusMenuView;
class StatusPanel;
class StatusPanelGhost;
class Theme;
class UserDefaults;
class Vault;
class VaultFeedback;

// Owns the small panel that drops out of the tray icon: opens and closes it, places it by the
// icon within the screen, moves it in and out, closes it when the owner presses elsewhere,
// switches desktop, locks the screen or the machine sleeps, drives it from the keyboard and
// runs its four commands. Made once and kept for the whole run; each opening builds a new
// panel. Main thread only.
class StatusMenuController : public QObject {
    Q_OBJECT
public:
    // The program's copy of a login's password. Answers the problem when the copy failed and
    // is still current; nothing when it was copied or its outcome went stale.
    using CopyLogin = std::function<QCoro::Task<std::optional<Notice>>(QUuid id)>;
    // Carries out a command once the panel has closed.
    using Perform = std::function<void(StatusMenuAction action)>;
    // Tells the owner about a failed copy while the panel is gone (a tray message, or the vault
    // window with its error line). The notice holds no secret.
    using ReportProblem = std::function<void(const Notice& problem)>;
    // The tray icon's area on screen; empty when the tray does not tell it.
    using IconArea = std::function<QRect()>;

    struct Needs {
        Vault& vault;
        VaultFeedback& feedback;
        Theme& theme;
        UserDefaults& defaults;
        // The device's languages and region: what the "system" language choice follows.
        const DeviceLocale& device;
        // Asks to close the panel on screen lock and sleep; may be null.
        SessionEvents* session = nullptr;
        Clock& clock;
        Scheduler& scheduler;
    };

    StatusMenuController(Needs needs, IconArea iconArea, CopyLogin copy, Perform perform,
                         ReportProblem reportProblem, QObject* parent = nullptr);
    ~StatusMenuController() override;

    // The tray icon's action: closes an open panel, else opens a new one. A panel opened from
    // the keyboard starts with "Open Kestravond® Password…" selected.
    void toggle(bool fromKeyboard = false);
    void dismiss();
    // Runs a command of the panel (its rows, its keys).
    void choose(StatusMenuAction action);
    // A login's copy button, or Return in the search field: only while a panel is open and the
    // vault unlocked; closes the panel, then copies.
    void copyGuarded(QUuid id);
    // The key rules; true when the key was used.
    bool handled(const QKeyEvent& event);

    StatusMenuNavigation& navigation() { return m_navigation; }
    StatusPanel* panel() const { return m_panel; }
    StatusMenuView* view() const;
    // Where the open panel belongs (it may still be on its way there).
    std::optional<QRect> targetFrame() const { return m_target; }
    bool opensUpward() const { return m_upward; }
    bool isArriving() const { return m_arrival.isActive(); }
    // The picture of the last panel while it leaves.
    StatusPanelGhost* leavingPanel() const { return m_leaving; }

    // The panel's place for content of a size now: from the tray icon, the pointer and the
    // screens (each read afresh).
    std::optional<StatusPanelPlacement> placement(const QSize& content) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StatusMenuKeyInput keyInput(const QKeyEvent& event) const;
    StatusMenuKeyState keyState() const;
    std::array<QString, 4> titles() const;
    void showCommands(std::optional<StatusMenuAction> selecting);
    void present(StatusMenuView* view);
    void layout(const QSize& size);
    void arrivalTick();
    void frameTick();
    void leaveTick();
    void cleanUp();
    void panelHidden();
    void watch();
    double seconds() const;
    QCoro::Task<void> copyThenReport(QUuid id);

    Vault& m_vault;
    VaultFeedback& m_feedback;
    Theme& m_theme;
    UserDefaults& m_defaults;
    const DeviceLocale& m_device;
    QPointer<SessionEvents> m_session;
    Clock& m_clock;
    Scheduler& m_scheduler;
    IconArea m_iconArea;
    CopyLogin m_copy;
    Perform m_perform;
    ReportProblem m_reportProblem;

    Copy m_words;
    StatusMenuNavigation m_navigation;
    DesktopSwitchWatcher* m_desktop = nullptr;
    QPointer<StatusPanel> m_panel;
    std::optional<QRect> m_target;
    bool m_upward = false;
    QList<QMetaObject::Connection> m_watchers;
    bool m_activeSinceOpening = false;

    // Arrival.
    ScheduledCall m_arrival;
    double m_arrivalStart = 0;
    // A resize while open.
    ScheduledCall m_frameMotion;
    QRect m_frameFrom;
    double m_frameStart = 0;
    // Departure.
    QPointer<StatusPanelGhost> m_leaving;
    ScheduledCall m_leave;
    QRect m_leaveFrom;
    double m_leaveOpacity = 1;
    double m_leaveStart = 0;
    bool m_leaveUpward = false;

    // Type-ahead.
    QString m_typePrefix;
    double m_lastTypeTime = 0;
};

} // namespace kv
