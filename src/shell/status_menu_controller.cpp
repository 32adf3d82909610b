/*
 * Runs the status panel from opening to leaving: toggle builds it, showCommands fills it, layout
 * places it and timers move it. One panel at a time is current, in m_panel; dismiss clears it and
 * may leave a picture of it in m_leaving to fade out. Arrival, change of frame and leaving each
 * have their own scheduled call, and every tick works out its position from the time elapsed, so a
 * late tick does not slow the motion. Keys come through an application-wide event filter that is
 * in place only while a panel is open.
 */
#include "shell/status_menu_controller.h"

#include "design/motion.h"
#include "design/theme.h"
#include "platform/session_events.h"
#include "platform/x11_desktop.h"
#include "shell/status_menu_view.h"
#include "shell/status_panel.h"
#include "shell/status_panel_motion.h"
#include "sound/vault_feedback.h"
#include "vault/vault.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScreen>

#include <cmath>

namespace kv {

// The four callbacks may be empty, as may the session pointer: each is tested before use.
StatusMenuController::StatusMenuController(Needs needs, IconArea iconArea, CopyLogin copy, Perform perform,
                                           ReportProblem reportProblem, QObject* parent)
    : QObject(parent),
      m_vault(needs.vault),
      m_feedback(needs.feedback),
      m_theme(needs.theme),
      m_defaults(needs.defaults),
      m_device(needs.device),
      m_session(needs.session),
      m_clock(needs.clock),
      m_scheduler(needs.scheduler),
      m_iconArea(std::move(iconArea)),
      m_copy(std::move(copy)),
      m_perform(std::move(perform)),
      m_reportProblem(std::move(reportProblem)),
      m_words(needs.defaults, needs.device),
      m_desktop(new DesktopSwitchWatcher(this)) {}

StatusMenuController::~StatusMenuController() {
    // The scheduled ticks capture this, so they are cancelled before anything they touch goes
    // away.
    m_arrival.cancel();
    m_frameMotion.cancel();
    m_leave.cancel();
    if (m_panel) {
        // Disconnected first, so that deleting a visible panel cannot call panelHidden during
        // destruction.
        m_panel->disconnect(this);
        delete m_panel.data();
    }
    delete m_leaving.data();
    qApp->removeEventFilter(this);
}

double StatusMenuController::seconds() const {
    return std::chrono::duration<double>(m_clock.steady()).count();
}

StatusMenuView* StatusMenuController::view() const {
    return m_panel ? qobject_cast<StatusMenuView*>(m_panel->content()) : nullptr;
}

// --- Opening and closing ---------------------------------------------------------------------

void StatusMenuController::toggle(bool fromKeyboard) {
    if (m_panel) {
        dismiss();
        return;
    }
    auto* panel = new StatusPanel;
    m_panel = panel;
    panel->setWindowTitle(m_words("Kestravond Password"));
    connect(panel, &StatusPanel::pressedOutside, this, &StatusMenuController::dismiss);
    connect(panel, &StatusPanel::hidden, this, &StatusMenuController::panelHidden);

    // Opened from the keyboard, the panel starts with its first command selected; opened by
    // pointer, with none.
    showCommands(fromKeyboard ? std::optional(StatusMenuAction::openVault) : std::nullopt);

    // showCommands has already run layout, so m_target is normally set here. Without a target
    // there is no place to travel to, and the panel is simply shown.
    if (m_theme.reduceMotion() || !m_target) {
        panel->setWindowOpacity(1);
        panel->show();
    } else {
        panel->setWindowOpacity(0);
        const double rise = m_upward ? -StatusPanelMotion::travel : StatusPanelMotion::travel;
        // Starts one travel short of its place. If travel were 8, a panel meant for y 100 would
        // start at 92, or at 108 when it opens upward.
        panel->setGeometry(m_target->translated(0, -int(rise)));
        panel->show();
        m_arrivalStart = seconds();
        m_arrival.cancel();
        m_arrival = m_scheduler.after(StatusPanelMotion::tick, [this] { arrivalTick(); });
    }
    panel->setFocus(Qt::PopupFocusReason);
    watch();
}

void StatusMenuController::watch() {
    m_activeSinceOpening = false;
    if (m_session) m_watchers << connect(m_session, &SessionEvents::lockRequested, this, &StatusMenuController::dismiss);
    m_watchers << connect(m_desktop, &DesktopSwitchWatcher::switched, this, &StatusMenuController::dismiss);
    // Another program taking the front closes the panel. The tray's own press may take the front
    // from the vault window just as the panel opens, so only a loss after our program came to
    // the front while the panel was open counts.
    m_watchers << connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive) {
            m_activeSinceOpening = true;
        } else if (m_activeSinceOpening) {
            dismiss();
        }
    });
    qApp->installEventFilter(this);
}

// Ends all that belongs to the open panel except the panel itself and the arrival timer. Callers
// cancel m_arrival and keep their own pointer to the panel first, because m_panel is null
// afterwards. Clearing m_target makes the next panel's first layout count as a change.
void StatusMenuController::cleanUp() {
    for (const auto& connection : m_watchers) disconnect(connection);
    m_watchers.clear();
    qApp->removeEventFilter(this);
    m_frameMotion.cancel();
    m_target.reset();
    m_panel = nullptr;
}

void StatusMenuController::panelHidden() {
    // Closed by the window system or the toolkit: the same clean-up, and no leaving motion.
    auto* panel = qobject_cast<StatusPanel*>(sender());
    // A report from a panel that is no longer the current one must not clean up its successor.
    if (!panel || panel != m_panel) return;
    m_arrival.cancel();
    panel->disconnect(this);
    cleanUp();
    // The panel is still emitting its signal, so it can only be deleted later.
    panel->deleteLater();
}

void StatusMenuController::dismiss() {
    if (!m_panel) return;
    m_arrival.cancel();
    StatusPanel* old = m_panel;
    // The state is cleared and the signals are cut before close() hides the panel, so neither
    // panelHidden nor a second dismiss can run on it.
    cleanUp();
    old->disconnect(this);
    const bool leaves = old->isVisible() && !m_theme.reduceMotion();
    if (leaves) {
        // What the owner sees leaves; the panel itself goes at once, taking its hold of the
        // keyboard and pointer with it.
        m_leave.cancel();
        // A picture still leaving from an earlier panel gives way at once, so there is only ever
        // one.
        delete m_leaving.data();
        m_leaveFrom = old->geometry();
        // A panel dismissed during its arrival leaves from the place and opacity it had reached,
        // without a jump.
        m_leaveOpacity = old->windowOpacity();
        m_leaveUpward = m_upward;
        auto* ghost = new StatusPanelGhost(old->grab(), m_leaveFrom);
        ghost->setWindowOpacity(m_leaveOpacity);
        m_leaving = ghost;
        m_leaveStart = seconds();
        ghost->show();
        m_leave = m_scheduler.after(StatusPanelMotion::tick, [this] { leaveTick(); });
    }
    old->close();
    // dismiss can be called from the panel's own signal or from a callback of its view, so both
    // must outlive this call.
    old->deleteLater();
}

// --- Content and place -----------------------------------------------------------------------

void StatusMenuController::showCommands(std::optional<StatusMenuAction> selecting) {
    // Each opening starts without letters typed into an earlier panel.
    m_typePrefix.clear();
    m_navigation.setTyping(false);
    m_navigation.select(selecting, true);
    auto* view = new StatusMenuView(
        m_vault, m_navigation, m_theme, m_defaults, m_device, [this](StatusMenuAction action) { choose(action); },
        [this](QUuid id) { copyGuarded(id); });
    present(view);
}

void StatusMenuController::present(StatusMenuView* view) {
    if (!m_panel) {
        // No panel is there to take the view over, so it is deleted here instead of leaking.
        delete view;
        return;
    }
    m_panel->setContent(view);
    // Size reports come in after the layout settled; one for a panel that is gone or shows
    // other content by then is dropped.
    connect(view, &StatusMenuView::idealSizeChanged, this,
            [self = QPointer(this), panel = QPointer(m_panel.data()), content = QPointer(view)](QSize size) {
                if (!self || !panel || !content || self->m_panel != panel || panel->content() != content) return;
                self->layout(size);
            },
            Qt::QueuedConnection);
    // Placed directly, not through the queue, because toggle needs m_target before it shows the
    // panel.
    layout(view->idealSize());
}

std::optional<StatusPanelPlacement> StatusMenuController::placement(const QSize& content) const {
    QList<StatusPanelScreen> screens;
    qsizetype primary = 0;
    const QList<QScreen*> all = QGuiApplication::screens();
    for (QScreen* screen : all) {
        // The size before the append is the index this screen is about to get: 1 if the second
        // screen is the primary one.
        if (screen == QGuiApplication::primaryScreen()) primary = screens.size();
        screens.append({screen->geometry(), screen->availableGeometry()});
    }
    const QRect icon = m_iconArea ? m_iconArea() : QRect();
    const auto anchor = StatusPanelPlacer::anchor(icon, QCursor::pos(), screens);
    return StatusPanelPlacer::place(anchor, QSizeF(content), screens, primary);
}

void StatusMenuController::layout(const QSize& size) {
    if (!m_panel || size.width() <= 0 || size.height() <= 0) return;
    const auto place = placement(size);
    if (!place) return;
    m_panel->setScrolls(place->scrolls);
    if (QWidget* content = m_panel->content()) content->resize(place->document);
    // An unchanged frame must not restart the motion; the content has been resized above all the
    // same.
    if (m_target && *m_target == place->frame) return;
    m_target = place->frame;
    m_upward = place->upward;
    // arrivalTick reads m_target afresh at every tick, so storing the new target is enough.
    if (m_arrival.isActive()) return; // the arrival carries the panel there
    if (!m_panel->isVisible() || m_theme.reduceMotion()) {
        m_frameMotion.cancel();
        m_panel->setGeometry(*m_target);
        return;
    }
    // Starts from where the panel is now, so a new size in mid-motion carries on smoothly.
    m_frameFrom = m_panel->geometry();
    m_frameStart = seconds();
    m_frameMotion.cancel();
    m_frameMotion = m_scheduler.after(StatusPanelMotion::tick, [this] { frameTick(); });
}

// --- Motion ----------------------------------------------------------------------------------

void StatusMenuController::arrivalTick() {
    if (!m_panel || !m_target) return;
    const double t = seconds() - m_arrivalStart;
    const double offset = StatusPanelMotion::arrivalOffset(t);
    // Short of its place means above it, or below it for a panel that opens upward.
    const int y = m_target->y() - int(std::lround(m_upward ? -offset : offset));
    m_panel->setGeometry(QRect(QPoint(m_target->x(), y), m_target->size()));
    // Once settled, the opacity is set to exactly 1 and no further tick is scheduled, which ends
    // the arrival.
    if (t >= StatusPanelMotion::settle) {
        m_panel->setWindowOpacity(1);
        return;
    }
    m_panel->setWindowOpacity(StatusPanelMotion::fadeIn(t));
    m_arrival = m_scheduler.after(StatusPanelMotion::tick, [this] { arrivalTick(); });
}

void StatusMenuController::frameTick() {
    if (!m_panel || !m_target) return;
    static const MotionCurve easeOut = MotionCurve::easeOut(StatusPanelMotion::fade);
    const double t = seconds() - m_frameStart;
    // Set to exactly 1 at the end so the panel lands on its target. On the way, mixing 100 and 140
    // at 0.25 gives 110.
    const double k = t >= StatusPanelMotion::fade ? 1 : easeOut.progress(t);
    const auto mix = [k](int a, int b) { return int(std::lround(a + (b - a) * k)); };
    m_panel->setGeometry(QRect(QPoint(mix(m_frameFrom.x(), m_target->x()), mix(m_frameFrom.y(), m_target->y())),
                               QSize(mix(m_frameFrom.width(), m_target->width()),
                                     mix(m_frameFrom.height(), m_target->height()))));
    if (k < 1) m_frameMotion = m_scheduler.after(StatusPanelMotion::tick, [this] { frameTick(); });
}

void StatusMenuController::leaveTick() {
    if (!m_leaving) return;
    const double t = seconds() - m_leaveStart;
    const double e = StatusPanelMotion::leaveProgress(t);
    const int rise = int(std::lround(StatusPanelMotion::lift * e));
    // Leaves the way it came: upward, or downward for a panel that opened upward.
    m_leaving->move(m_leaveFrom.x(), m_leaveFrom.y() + (m_leaveUpward ? rise : -rise));
    // Scaled by the opacity at dismissal: halfway from 0.8 gives 0.4.
    m_leaving->setWindowOpacity((1 - e) * m_leaveOpacity);
    if (t >= StatusPanelMotion::leave) {
        m_leaving->close();
        m_leaving->deleteLater();
        m_leaving = nullptr;
        return;
    }
    m_leave = m_scheduler.after(StatusPanelMotion::tick, [this] { leaveTick(); });
}

// --- Commands --------------------------------------------------------------------------------

void StatusMenuController::choose(StatusMenuAction action) {
    if (!m_panel) return;
    // Locking a locked vault does nothing at all: no cue, and the panel stays open.
    if (action == StatusMenuAction::lockVault && !m_vault.isUnlocked()) return;
    m_feedback.playMenuCue(StatusMenuActions::cue(action));
    // The panel is closed before the command runs, so it no longer holds the keyboard when the
    // command opens a window.
    dismiss();
    if (m_perform) m_perform(action);
}

void StatusMenuController::copyGuarded(QUuid id) {
    if (!m_panel || !m_vault.isUnlocked()) return;
    dismiss();
    // The task is not awaited: a QCoro task starts at once and runs on after its handle is
    // dropped.
    copyThenReport(id);
}

QCoro::Task<void> StatusMenuController::copyThenReport(QUuid id) {
    // The controller may be destroyed while the copy is awaited. The callback is held as a local,
    // and after the wait members are reached only through self, once it is known to be alive.
    const QPointer<StatusMenuController> self(this);
    const CopyLogin copy = m_copy;
    if (!copy) co_return;
    const std::optional<Notice> problem = co_await copy(id);
    if (!self || !problem || problem->isEmpty()) co_return;
    // The window that would show the problem may be hidden: say it here too.
    self->m_feedback.playMenuCue(VaultCue::error);
    if (self->m_reportProblem) self->m_reportProblem(*problem);
}

// --- Keys ------------------------------------------------------------------------------------

std::array<QString, 4> StatusMenuController::titles() const {
    // Filled by enum value, so each title sits at its command's own index.
    std::array<QString, 4> list;
    for (const StatusMenuAction action : StatusMenuActions::allCases())
        list[std::size_t(action)] = m_words(StatusMenuActions::titleKey(action));
    return list;
}

StatusMenuKeyInput StatusMenuController::keyInput(const QKeyEvent& event) const {
    // The type-ahead's time is the panel's clock at the key, so tests can move it.
    return StatusMenuKeyInput{event.key(), event.modifiers(), event.text(), seconds()};
}

StatusMenuKeyState StatusMenuController::keyState() const {
    return StatusMenuKeyState{m_navigation.selection(), m_navigation.typing(), m_vault.isUnlocked(), m_typePrefix,
                              m_lastTypeTime};
}

bool StatusMenuController::handled(const QKeyEvent& event) {
    const StatusMenuKeyEffect effect = StatusMenuKeys::decide(keyInput(event), keyState(), titles(), m_words.locale());
    // Stored for every outcome, even a key that is passed on, and before acting, since choose and
    // dismiss may close the panel.
    m_typePrefix = effect.typePrefix;
    m_lastTypeTime = effect.lastTypeTime;
    using Kind = StatusMenuKeyEffect::Kind;
    switch (effect.kind) {
    case Kind::pass: return false;
    case Kind::dismiss: dismiss(); break;
    case Kind::focusSearch: m_navigation.requestSearch(); break;
    case Kind::choose: choose(*effect.action); break;
    case Kind::select: m_navigation.select(effect.action, true); break;
    case Kind::swallow: break;
    }
    return true;
}

bool StatusMenuController::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || !m_panel || !watched->isWidgetType())
        return false;
    // Only the key's first stop: the panel's focused control, or the panel itself.
    QWidget* first = m_panel->focusWidget() ? m_panel->focusWidget() : m_panel.data();
    // Qt offers an unused key to the parent widgets in turn, and each offer comes through here;
    // without this test one key would be decided several times.
    if (watched != first) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (type == QEvent::ShortcutOverride) {
        // A key the panel uses is the panel's, not an application shortcut's.
        const auto effect = StatusMenuKeys::decide(keyInput(*key), keyState(), titles(), m_words.locale());
        // This stage only asks. The type-ahead is not stored, because the key press that follows
        // is decided again in handled(), and storing it twice would count a letter twice.
        if (effect.handled()) {
            event->accept();
            return true;
        }
        return false;
    }
    return handled(*key);
}

} // namespace kv
