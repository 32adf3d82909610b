// The status panel's card and its controller, offscreen: states probed by object name, live
// updates, keys, commands, copies and the motion on the virtual clock.
#include "design/motion.h"
#include "design/theme.h"
#include "platform/audio_out.h"
#include "platform/desktop_settings.h"
#include "platform/session_events.h"
#include "platform/user_defaults.h"
#include "shell/password_menu_icon.h"
#include "shell/status_menu_controller.h"
#include "shell/status_menu_navigation.h"
#include "shell/status_menu_view.h"
#include "shell/status_panel.h"
#include "shell/status_panel_motion.h"
#include "sound/vault_feedback.h"
#include "support/design_scopes.h"
#include "support/sound_test_support.h"
#include "support/vault_fixture.h"

#include <QAccessible>
#include <QApplication>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace kv;
using namespace std::chrono_literals;
using A = StatusMenuAction;

namespace {

// Nine logins whose display order is their website's alphabetical order; only some websites
// hold an "o", and no user name does.
const char* const websites[] = {"alpha.example", "bravo.example", "charlie.example", "delta.example", "echo.example",
                                "foxtrot.example", "golf.example", "hotel.example", "india.example"};

// Fixture for the card alone, without a controller. Views made here only record what they are
// asked to do, in performed and copied, so a test can check a command or a copy without anything
// running.
class StatusPanelTest : public test::VaultFixture {
protected:
    // The language is stored before any view exists, because the tests compare English texts.
    StatusPanelTest() {
        test::noSoundServerOnDemand();
        defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("en"));
        defaults.setValue(QStringLiteral("vaultEffects"), true);
    }

    // Adds the first logins of the list in order, numbering users from 1 and passwords from 0, so
    // the first is user1 with pw-0. The count must not exceed the nine websites, and the tests
    // call it after unlock().
    void addLogins(int count) {
        for (int i = 0; i < count; ++i)
            kv::test::runTask(vault.add(QString::fromLatin1(websites[i]), QStringLiteral("user%1").arg(i + 1),
                                        QStringLiteral("pw-%1").arg(i)));
    }

    // The callbacks write into this fixture and the view shares its navigation object, so a view
    // must be destroyed before the fixture. Tests reach the selection through that shared object.
    std::unique_ptr<StatusMenuView> makeView() {
        return std::make_unique<StatusMenuView>(
            vault, navigation, theme, defaults, device, [this](A action) { performed.append(action); },
            [this](QUuid id) { copied.append(id); });
    }

    // Handling one event may post another, so a few rounds are run. Objects given to deleteLater()
    // need the explicit DeferredDelete pass, since processEvents() outside a running event loop
    // leaves them alive.
    static void settle() {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    // Sends the enter or leave event straight to the widget, so the tests depend neither on a real
    // pointer nor on where the widget lies on the screen.
    static void hover(QWidget* widget, bool enter) {
        if (enter) {
            QEnterEvent event(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
            QCoreApplication::sendEvent(widget, &event);
        } else {
            QEvent event(QEvent::Leave);
            QCoreApplication::sendEvent(widget, &event);
        }
    }
    QStringList resultTitles(const StatusMenuView& view) const {
        QStringList titles;
        for (StatusMenuLoginRow* row : view.results()) titles << row->title();
        return titles;
    }

    // The order of these members matters. The settings file needs the directory, the motion needs
    // the scheduler, the theme needs the desktop settings and the motion, and the scope needs the
    // theme. Destruction runs the other way, so the scope ends while its theme still exists.
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json")), Clock::system()};
    DesktopSettings desktop{DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}};
    test::VirtualScheduler scheduler{clock};
    MotionTime motion{clock, scheduler};
    Theme theme{desktop, motion};
    test::ApplicationThemeScope themeScope{theme};
    StatusMenuNavigation navigation;
    QList<A> performed;
    QList<QUuid> copied;
};

// --- The card ----------------------------------------------------------------------------------

TEST_F(StatusPanelTest, ALockedVaultShowsItsStateAndNoSearch) {
    auto view = makeView();
    EXPECT_FALSE(view->showsUnlocked());
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("status-menu-status"))->text(), QStringLiteral("Vault locked"));
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("status-menu-logins"))->isHidden());
    for (const A action : StatusMenuActions::allCases()) {
        auto* row = view->findChild<StatusMenuRow*>(StatusMenuActions::identifier(action));
        ASSERT_NE(row, nullptr) << StatusMenuActions::identifier(action).toStdString();
        EXPECT_EQ(row->accessibleName(), StatusMenuActions::titleKey(action));
        // With the vault locked, locking is the one command that makes no sense, so its row alone
        // is disabled.
        EXPECT_EQ(row->isEnabled(), action != A::lockVault);
    }
    EXPECT_EQ(view->accessibleName(), QStringLiteral("Kestravond® Password"));
    // The padlock reads locked; the lock row's icon is the closed padlock.
    EXPECT_EQ(view->row(A::lockVault)->symbolName(), QStringLiteral("lock"));

    // The disabled row cannot be selected by hovering it.
    hover(view->row(A::lockVault), true);
    EXPECT_EQ(navigation.selection(), std::nullopt);
}

TEST_F(StatusPanelTest, AnUnlockedEmptyVaultShowsNoSearch) {
    unlock();
    auto view = makeView();
    EXPECT_TRUE(view->showsUnlocked());
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("status-menu-status"))->text(), QStringLiteral("Vault unlocked"));
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("status-menu-logins"))->isHidden());
    EXPECT_TRUE(view->row(A::lockVault)->isEnabled());
    EXPECT_EQ(view->row(A::lockVault)->symbolName(), QStringLiteral("lock.open"));
}

TEST_F(StatusPanelTest, ShowsAtMostFourLoginsInDisplayOrder) {
    unlock();
    const std::pair<int, QStringList> cases[] = {
        {1, {"alpha.example"}},
        {4, {"alpha.example", "bravo.example", "charlie.example", "delta.example"}},
        {9, {"alpha.example", "bravo.example", "charlie.example", "delta.example"}},
    };
    // Carried over from case to case: the vault keeps its logins and each round adds just the
    // difference, 1, then 3, then 5. The counts in the table must therefore rise.
    int added = 0;
    for (const auto& [count, expected] : cases) {
        for (; added < count; ++added)
            kv::test::runTask(
                vault.add(QString::fromLatin1(websites[added]), QStringLiteral("user"), QStringLiteral("pw")));
        auto view = makeView();
        settle();
        EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("status-menu-logins"))->isHidden()) << count;
        EXPECT_EQ(resultTitles(*view), expected) << count;
        const auto rows = view->findChildren<StatusMenuLoginRow*>(QStringLiteral("status-menu-copy"));
        // Counts the row widgets themselves, so a fifth row left in the card would be noticed even
        // if results() did not list it.
        EXPECT_EQ(rows.size(), expected.size());
        for (StatusMenuLoginRow* row : rows)
            EXPECT_EQ(row->accessibleName(), QStringLiteral("Copy password, ") + row->title());
        EXPECT_NE(view->findChild<QLineEdit*>(QStringLiteral("status-menu-search")), nullptr);
        EXPECT_EQ(view->searchField()->accessibleName(), QStringLiteral("Search logins"));
    }
}

TEST_F(StatusPanelTest, SearchFiltersLiveAndReturnCopiesTheFirstMatch) {
    unlock();
    addLogins(9);
    auto view = makeView();
    QTest::keyClicks(view->searchField(), QStringLiteral("o"));
    settle();
    // Five websites hold an "o"; the first four show.
    EXPECT_EQ(resultTitles(*view),
              (QStringList{"bravo.example", "echo.example", "foxtrot.example", "golf.example"}));
    // Return in the field copies the first row shown, here bravo.example, without any row being
    // selected.
    QTest::keyClick(view->searchField(), Qt::Key_Return);
    ASSERT_EQ(copied.size(), 1);
    EXPECT_EQ(copied.first(), view->results().first()->id());

    // With no match there is no first row to take. Return must then copy nothing, so the count
    // stays at the one copy made above.
    view->searchField()->setText(QStringLiteral("zzz"));
    settle();
    EXPECT_TRUE(view->results().isEmpty());
    QTest::keyClick(view->searchField(), Qt::Key_Return);
    EXPECT_EQ(copied.size(), 1);
}

TEST_F(StatusPanelTest, ALoginShowsItsUserNameElseItsEmailElseItsTitleAlone) {
    unlock();
    kv::test::runTask(vault.add(QStringLiteral("a.example"), QStringLiteral("ann"), QStringLiteral("pw"),
                                QStringLiteral("ann@a.example")));
    kv::test::runTask(
        vault.add(QStringLiteral("b.example"), QString(), QStringLiteral("pw"), QStringLiteral("bob@b.example")));
    kv::test::runTask(vault.add(QStringLiteral("c.example"), QString(), QStringLiteral("pw")));
    // The rows are read without settle(), so the view has to fill its results while it is being
    // constructed.
    auto view = makeView();
    const auto rows = view->results();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0]->subtitle(), QStringLiteral("ann"));
    EXPECT_EQ(rows[1]->subtitle(), QStringLiteral("bob@b.example"));
    EXPECT_EQ(rows[2]->subtitle(), QString());
}

TEST_F(StatusPanelTest, TheCardFollowsTheVaultWhileItIsOpen) {
    unlock();
    addLogins(3);
    auto view = makeView();
    view->searchField()->setFocus();
    // All three websites contain an "a", so this query hides no row. The size measured next is
    // that of the full list, which is why it can be compared with the size after the second
    // unlock, when the query is empty.
    view->searchField()->setText(QStringLiteral("a"));
    const QSize unlockedSize = view->idealSize();
    QSize reported;
    QObject::connect(view.get(), &StatusMenuView::idealSizeChanged, [&](QSize size) { reported = size; });

    vault.lock();
    settle();
    EXPECT_FALSE(view->showsUnlocked());
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("status-menu-status"))->text(), QStringLiteral("Vault locked"));
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("status-menu-logins"))->isHidden());
    EXPECT_FALSE(view->row(A::lockVault)->isEnabled());
    // Locking must wipe the search text along with the rows, or the typed words would still be
    // there after the next unlock.
    EXPECT_TRUE(view->query().isEmpty());
    EXPECT_TRUE(view->results().isEmpty());
    // The typing flag has to fall too. While it is set, most keys are left to the search field,
    // which is hidden now.
    EXPECT_FALSE(navigation.typing());
    EXPECT_LT(view->idealSize().height(), unlockedSize.height());

    unlock();
    settle();
    EXPECT_TRUE(view->showsUnlocked());
    EXPECT_FALSE(view->findChild<QWidget*>(QStringLiteral("status-menu-logins"))->isHidden());
    // The rows return without a new view being built, and unfiltered, since the query was cleared
    // by the lock.
    EXPECT_EQ(view->results().size(), 3);
    EXPECT_EQ(view->idealSize(), unlockedSize);
}

TEST_F(StatusPanelTest, HoverSelectsThinlyAndLeavesAKeyboardSelectionAlone) {
    auto view = makeView();
    StatusMenuRow* inbox = view->row(A::openInbox);
    hover(inbox, true);
    // Hovering and the keyboard share one selection. The fromKeyboard flag tells them apart and
    // decides the ring: 1 wide for the pointer, 3 for the keyboard.
    EXPECT_EQ(navigation.selection(), A::openInbox);
    EXPECT_FALSE(navigation.fromKeyboard());
    EXPECT_EQ(inbox->ringWidth(), 1);
    EXPECT_EQ(inbox->pressure(), 0.58);
    hover(inbox, false);
    EXPECT_EQ(navigation.selection(), std::nullopt);

    navigation.select(A::quit, true);
    EXPECT_EQ(view->row(A::quit)->ringWidth(), 3);
    hover(view->row(A::quit), true); // the pointer takes over: thin ring
    // The keyboard selects the row again while the pointer still rests on it. The leave event that
    // follows must clear only a selection made by the pointer, so this one survives with its thick
    // ring.
    navigation.select(A::quit, true);
    hover(view->row(A::quit), false);
    EXPECT_EQ(navigation.selection(), A::quit);
    EXPECT_EQ(view->row(A::quit)->ringWidth(), 3);
    EXPECT_EQ(view->row(A::openInbox)->ringWidth(), 0);
}

TEST_F(StatusPanelTest, RowsReadAsSelectableButtons) {
    // Accessibility is normally switched on by an assistive program. The test turns it on itself
    // so that the interfaces can be queried.
    QAccessible::setActive(true);
    auto view = makeView();
    navigation.select(A::openInbox, true);
    QAccessibleInterface* inbox = QAccessible::queryAccessibleInterface(view->row(A::openInbox));
    ASSERT_NE(inbox, nullptr);
    EXPECT_EQ(inbox->role(), QAccessible::Button);
    EXPECT_EQ(inbox->text(QAccessible::Name), QStringLiteral("Open Approval Inbox"));
    EXPECT_TRUE(inbox->state().selected);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(view->row(A::quit))->state().selected);
    // Pressing through the accessibility interface must take the same route as a click and end in
    // the view's command callback.
    inbox->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(performed, QList<A>{A::openInbox});
    // The padlock badge only repeats the status text.
    QAccessibleInterface* badge =
        QAccessible::queryAccessibleInterface(view->findChild<QWidget*>(QStringLiteral("status-menu-badge")));
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->state().invisible);
}

TEST_F(StatusPanelTest, RightToLeftMirrorsTheRows) {
    // Set before the view is built, so this test covers the direction chosen at construction, not
    // a change of language in an open card.
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("ar"));
    auto view = makeView();
    EXPECT_EQ(view->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(view->row(A::quit)->layoutDirection(), Qt::RightToLeft);
}

// --- The controller ----------------------------------------------------------------------------

class StatusControllerTest : public StatusPanelTest {
protected:
    // Builds the chain from the bottom up: the feedback plays through the output, and the
    // controller uses the feedback. The output goes to a capture file in the temporary directory,
    // so no sound device is needed.
    StatusControllerTest() {
        out = std::make_unique<AudioOut>(AudioOut::Target::capture(dir.filePath(QStringLiteral("capture.wav"))),
                                         VaultFeedback::kVoiceCount, clock, scheduler);
        feedback = std::make_unique<VaultFeedback>(*out, clock, scheduler, defaults, dir.filePath(QStringLiteral("clips")));
        // The tray area is asked for through a callback that reads iconArea at the time of the
        // call. A test can therefore set it after construction, as long as it does so before
        // opening the panel.
        controller = std::make_unique<StatusMenuController>(
            StatusMenuController::Needs{vault, *feedback, theme, defaults, device, &session, clock, scheduler},
            [this] { return iconArea; },
            [this](QUuid id) -> QCoro::Task<std::optional<Notice>> {
                // The id is recorded even when copyProblem is set, so copied lists attempts. An
                // empty copyProblem stands for a copy that worked.
                copied.append(id);
                co_return copyProblem;
            },
            [this](A action) { performed.append(action); },
            [this](const Notice& notice) { reported.append(notice); });
    }
    // The controller goes first, and settle() then carries out its deferred deletions while the
    // vault, theme and feedback it was given are still alive. Left to the member destructors,
    // those deletions could run too late.
    ~StatusControllerTest() override {
        controller.reset();
        settle();
    }

    // Cues struck so far (each takes a voice until it ends).
    int cuesStruck() const {
        // Counts voices whose end time is above zero, not single strikes, so two cues on the same
        // voice would count once.
        int struck = 0;
        for (const auto end : feedback->voiceEnds())
            if (end > std::chrono::nanoseconds(0)) ++struck;
        return struck;
    }
    // Sends the key to the panel's focused widget, or to the panel when none has the focus, much
    // as the window system would. Delivery is immediate, so the effect can be checked on the next
    // line. Type-ahead needs the text as well as the key code. The assertion ends only this
    // helper, not the calling test.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
        ASSERT_NE(controller->panel(), nullptr);
        QWidget* target = controller->panel()->focusWidget() ? controller->panel()->focusWidget() : controller->panel();
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(target, &event);
    }
    // The controller keeps its own selection state for the whole run.
    StatusMenuNavigation& nav() { return controller->navigation(); }
    // QRect::right() is the last column inside the area, hence the + 1. The panel is 344 wide and
    // keeps 6 from the right edge and 4 from the top. For an area of 800 columns starting at 0, x
    // is 799 + 1 - 6 - 344 = 450.
    QRect expectedTopRight(int height) const {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        return QRect(free.right() + 1 - 6 - 344, free.top() + 4, 344, height);
    }

    // The tests emit its signals by hand, so no system event is needed to lock the screen.
    SessionEvents session{QDBusConnection(QString()), QDBusConnection(QString()), QStringLiteral("auto")};
    std::unique_ptr<AudioOut> out;
    std::unique_ptr<VaultFeedback> feedback;
    std::unique_ptr<StatusMenuController> controller;
    // Null unless a test sets it, which makes the panel open in the corner of the screen instead
    // of under an icon.
    QRect iconArea;
    std::optional<Notice> copyProblem;
    QList<Notice> reported;
};

TEST_F(StatusControllerTest, OpensInTheCornerAndTogglesClosed) {
    controller->toggle();
    ASSERT_NE(controller->panel(), nullptr);
    StatusPanel* panel = controller->panel();
    EXPECT_EQ(panel->objectName(), QStringLiteral("passwordStatusPanel"));
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("Kestravond Password"));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::Popup));
    EXPECT_TRUE(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(panel->windowFlags().testFlag(Qt::NoDropShadowWindowHint));
    ASSERT_TRUE(controller->targetFrame());
    // No tray area and the pointer over no panel strip: the free area's top right corner.
    EXPECT_EQ(*controller->targetFrame(), expectedTopRight(controller->view()->idealSize().height()));
    EXPECT_EQ(nav().selection(), std::nullopt); // opened with the pointer

    controller->toggle();
    // The panel and its target frame are gone as soon as toggle() returns, whatever motion may
    // still be playing.
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_FALSE(controller->targetFrame());
}

TEST_F(StatusControllerTest, OpenedFromTheKeyboardItSelectsOpen) {
    // Stands for a flag left over from an earlier opening. The controller reuses its navigation
    // object, so opening has to reset it, or the first keys would be taken for search text.
    nav().setTyping(true);
    controller->toggle(true);
    EXPECT_EQ(nav().selection(), A::openVault);
    EXPECT_TRUE(nav().fromKeyboard());
    EXPECT_FALSE(nav().typing());
}

TEST_F(StatusControllerTest, ArrivesOnTheSpringAndLeavesRising) {
    iconArea = QRect(400, 0, 22, 22); // a tray at the top of the offscreen screen
    controller->toggle();
    StatusPanel* panel = controller->panel();
    ASSERT_TRUE(controller->targetFrame());
    const QRect target = *controller->targetFrame();
    // The panel is centred under the icon: its middle is 400 + 11 = 411, less half the width of
    // 344, which gives x = 239. The icon ends at 22, and a gap of 4 gives y = 26.
    EXPECT_EQ(target.topLeft(), QPoint(411 - 172, 26));
    // t = 0: 12 points above its place, clear.
    EXPECT_EQ(panel->geometry(), target.translated(0, -12));
    EXPECT_EQ(panel->windowOpacity(), 0);
    EXPECT_TRUE(controller->isArriving());

    scheduler.advance(80ms); // half the fade: 1 − 0.5² = 0.75
    EXPECT_NEAR(panel->windowOpacity(), 0.75, 0.01);
    scheduler.advance(80ms); // 0.16 s: opaque
    EXPECT_NEAR(panel->windowOpacity(), 1, 0.004);
    // The steps add up to 80 + 80 + 50 = 210 ms, just after the tick at 208. A frame moves only on
    // a tick, and 1.8 rounds to 2 whole points.
    scheduler.advance(50ms); // the tick at 0.208 s: the spring's overshoot, about 1.8 points below
    EXPECT_EQ(panel->y(), target.y() + 2);
    // Now 624 ms have passed. Place and opacity are compared exactly, because the end of the
    // motion must set the final values and not leave a remainder of the spring.
    scheduler.advance(414ms); // the first tick from 0.62 s: in place
    EXPECT_EQ(panel->geometry(), target);
    EXPECT_EQ(panel->windowOpacity(), 1);
    EXPECT_FALSE(controller->isArriving());

    controller->dismiss();
    EXPECT_EQ(controller->panel(), nullptr);
    // Leaving is shown by a separate ghost window, so panel() is already null while the fade is on
    // screen. The ghost lets input through, which keeps it from catching clicks meant for what
    // lies beneath.
    StatusPanelGhost* ghost = controller->leavingPanel();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->windowFlags().testFlag(Qt::WindowTransparentForInput));
    scheduler.advance(88ms); // p ≈ 0.52: eased ≈ 0.53 → 4 points up, about half faded
    EXPECT_EQ(ghost->y(), target.y() - 4);
    EXPECT_NEAR(ghost->windowOpacity(), 0.47, 0.05);
    // 178 ms in all. If 88 ms is about 0.52 of the way, the whole takes about 169 ms, so the ghost
    // must be gone by now.
    scheduler.advance(90ms);
    EXPECT_EQ(controller->leavingPanel(), nullptr);
}

TEST_F(StatusControllerTest, ReduceMotionLandsAndLeavesAtOnce) {
    // Set before opening, since the arrival starts inside toggle().
    desktop.setReduceMotion(true);
    iconArea = QRect(400, 0, 22, 22);
    controller->toggle();
    StatusPanel* panel = controller->panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->geometry(), *controller->targetFrame());
    EXPECT_EQ(panel->windowOpacity(), 1);
    EXPECT_FALSE(controller->isArriving());
    // A running motion would keep its next tick in the scheduler, so an empty queue proves that
    // none was started, neither on arrival nor, below, on leaving.
    EXPECT_EQ(scheduler.pendingCount(), 0u);
    controller->dismiss();
    EXPECT_EQ(controller->leavingPanel(), nullptr);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST_F(StatusControllerTest, KeysDriveTheSelectionAndTheCommands) {
    // The vault must be unlocked for "Lock Vault" to be reachable, which the letter "l" relies on
    // further down.
    unlock();
    controller->toggle();
    // Opened with the pointer, the panel starts without a selection. Down therefore lands on the
    // first command, and Up from there wraps round to the last.
    press(Qt::Key_Down);
    EXPECT_EQ(nav().selection(), A::openVault);
    EXPECT_TRUE(nav().fromKeyboard());
    press(Qt::Key_Up);
    EXPECT_EQ(nav().selection(), A::quit);
    // Type-ahead on the panel's clock: "o", then "o" again within 0.8 s.
    press(Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
    EXPECT_EQ(nav().selection(), A::openVault);
    clock.advanceBy(500ms);
    press(Qt::Key_O, Qt::NoModifier, QStringLiteral("o"));
    EXPECT_EQ(nav().selection(), A::openInbox);
    // 900 ms is longer than the type-ahead window, so "l" begins a new prefix instead of extending
    // the earlier one.
    clock.advanceBy(900ms);
    press(Qt::Key_L, Qt::NoModifier, QStringLiteral("l"));
    EXPECT_EQ(nav().selection(), A::lockVault);

    // Command-F puts the cursor into the search field (shown: the vault holds a login).
    controller->dismiss();
    kv::test::runTask(vault.add(QStringLiteral("a.example"), QStringLiteral("ann"), QStringLiteral("pw")));
    controller->toggle();
    press(Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(controller->panel()->focusWidget(), controller->view()->searchField());
    EXPECT_TRUE(nav().typing());
    // While typing, letters and Return go to the field; Escape still closes.
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_NE(controller->panel(), nullptr);
    EXPECT_TRUE(performed.isEmpty());
    press(Qt::Key_Escape);
    EXPECT_EQ(controller->panel(), nullptr);
}

TEST_F(StatusControllerTest, ApplicationShortcutsYieldToThePanelsKeys) {
    controller->toggle();
    QWidget* target = controller->panel();
    // Qt sends ShortcutOverride before it looks for a matching shortcut. A widget that accepts it
    // receives the key as an ordinary press, so the application's own shortcut does not fire.
    QKeyEvent quit(QEvent::ShortcutOverride, Qt::Key_Q, Qt::ControlModifier);
    // A new event counts as accepted. Clearing that first means the flag afterwards shows the
    // panel's own decision.
    quit.ignore();
    QCoreApplication::sendEvent(target, &quit);
    EXPECT_TRUE(quit.isAccepted());
    QKeyEvent other(QEvent::ShortcutOverride, Qt::Key_N, Qt::ControlModifier);
    other.ignore();
    QCoreApplication::sendEvent(target, &other);
    // Command-N is not one of the panel's keys. It must stay ignored, or the panel would block a
    // shortcut of the application.
    EXPECT_FALSE(other.isAccepted());
    EXPECT_NE(controller->panel(), nullptr); // deciding does nothing yet
}

TEST_F(StatusControllerTest, CommandsPlayTheirCueCloseThenRun) {
    // The vault stays locked throughout this test, and performed keeps growing, so each later
    // check lists the earlier commands too.
    controller->toggle();
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_EQ(performed, QList<A>{A::quit});
    EXPECT_EQ(cuesStruck(), 1);

    // "Lock Vault" while locked does nothing: no cue, the panel stays.
    controller->toggle();
    // Called directly, because the disabled row could not be clicked. The controller has to check
    // the lock state itself and not rely on the row.
    controller->choose(A::lockVault);
    EXPECT_NE(controller->panel(), nullptr);
    EXPECT_EQ(performed, QList<A>{A::quit});
    EXPECT_EQ(cuesStruck(), 1);

    // Return with nothing selected opens the vault.
    press(Qt::Key_Return);
    EXPECT_EQ(performed, (QList<A>{A::quit, A::openVault}));

    // Nothing open: nothing runs.
    controller->choose(A::openInbox);
    EXPECT_EQ(performed, (QList<A>{A::quit, A::openVault}));
}

TEST_F(StatusControllerTest, TheRowsRunCommandsThroughTheController) {
    unlock();
    controller->toggle();
    // The click needs the unlocked vault, since the row is disabled otherwise. It passes through
    // the callback the controller gave its view, so the command closes the panel just as a key
    // would.
    QTest::mouseClick(controller->view()->row(A::lockVault), Qt::LeftButton);
    EXPECT_EQ(performed, QList<A>{A::lockVault});
    EXPECT_EQ(controller->panel(), nullptr);
}

TEST_F(StatusControllerTest, ACopyClosesThePanelFirstAndOnlyWhileUnlocked) {
    unlock();
    const QUuid id =
        kv::test::runTask(vault.add(QStringLiteral("a.example"), QStringLiteral("ann"), QStringLiteral("pw"))).id;
    controller->toggle();
    QTest::mouseClick(controller->view()->results().first(), Qt::LeftButton);
    EXPECT_EQ(controller->panel(), nullptr);
    EXPECT_EQ(copied, QList<QUuid>{id});
    EXPECT_TRUE(reported.isEmpty());

    // The vault locked while the panel was open: the copy does nothing.
    controller->toggle();
    vault.lock();
    // The locked card has no login row left to click, so the guard is called directly with an id
    // that was valid before. Nothing is copied, and the panel stays open.
    controller->copyGuarded(id);
    EXPECT_EQ(copied, QList<QUuid>{id});
    EXPECT_NE(controller->panel(), nullptr);
}

TEST_F(StatusControllerTest, AFailedCopyIsHeardAndReported) {
    unlock();
    const QUuid id =
        kv::test::runTask(vault.add(QStringLiteral("a.example"), QStringLiteral("ann"), QStringLiteral("pw"))).id;
    copyProblem = Notice(QStringLiteral("The vault is locked."));
    controller->toggle();
    controller->copyGuarded(id);
    // Gives the copy task and the events it posts the chance to finish before the report is read.
    settle();
    ASSERT_EQ(reported.size(), 1);
    EXPECT_EQ(reported.first().key, QStringLiteral("The vault is locked."));
    EXPECT_EQ(cuesStruck(), 1);
}

TEST_F(StatusControllerTest, ClosesOnScreenLockAndWhenAnotherProgramTakesTheFront) {
    controller->toggle();
    emit session.lockRequested();
    EXPECT_EQ(controller->panel(), nullptr);

    auto* app = static_cast<QGuiApplication*>(QCoreApplication::instance());
    controller->toggle();
    // Our program comes to the front while the panel is open, then another program takes it.
    emit app->applicationStateChanged(Qt::ApplicationActive);
    EXPECT_NE(controller->panel(), nullptr);
    // Becoming inactive closes the panel only because the program was seen active after this panel
    // opened.
    emit app->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_EQ(controller->panel(), nullptr);

    // Losing the front it held when the panel opened (the tray's own press) keeps it open.
    controller->toggle();
    // The active state seen during the previous opening must not count here. Each opening starts
    // its own record, so this change alone leaves the panel open.
    emit app->applicationStateChanged(Qt::ApplicationInactive);
    EXPECT_NE(controller->panel(), nullptr);
}

TEST_F(StatusControllerTest, APressOutsideCloses) {
    controller->toggle();
    StatusPanel* panel = controller->panel();
    // While a popup is open, Qt delivers presses outside it to the popup itself, with coordinates
    // beyond its edges. The negative point imitates this.
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(-20, -20));
    EXPECT_EQ(controller->panel(), nullptr);
}

TEST_F(StatusControllerTest, TallContentScrollsAndContentChangesResizeThePanel) {
    unlock();
    addLogins(4);
    iconArea = QRect(400, 0, 22, 22);
    // Without motion the panel stands at its target at once, so its geometry can be compared with
    // the frame right after each change.
    desktop.setReduceMotion(true);
    controller->toggle();
    StatusPanel* panel = controller->panel();
    // A copy is kept, because the controller's own frame changes when the vault locks.
    const QRect unlocked = *controller->targetFrame();
    EXPECT_FALSE(panel->scrolls());

    // Locking shrinks the card; its size report moves the panel's frame.
    vault.lock();
    settle();
    ASSERT_TRUE(controller->targetFrame());
    EXPECT_LT(controller->targetFrame()->height(), unlocked.height());
    EXPECT_EQ(panel->geometry(), *controller->targetFrame());

    // A screen shorter than the card: exactly the room, with the scroller over the content.
    const int room = QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1 - 4 - 26;
    // Asks for the placement of an invented size, 100 taller than the room, so that neither the
    // screen nor the card has to be that size.
    const auto place = controller->placement(QSize(344, room + 100));
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->scrolls);
    EXPECT_EQ(place->frame.height(), room);
}

// --- The tray icon -----------------------------------------------------------------------------

TEST(PasswordMenuIcon, TheMarkIsOneColourWithClearHoles) {
    for (const bool dark : {false, true}) {
        const QImage image = PasswordMenuIcon::render(22, 2, dark);
        EXPECT_EQ(image.size(), QSize(44, 44));
        EXPECT_EQ(image.devicePixelRatio(), 2);
        int opaque = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Pixels on an edge are partly transparent through smoothing, so only fully opaque
                // ones are held to the exact colour.
                if (c.alpha() == 255) {
                    ++opaque;
                    EXPECT_EQ(c.rgb(), dark ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
                }
            }
        }
        // Without this floor an empty image would pass, because the colour check above would never
        // run.
        EXPECT_GT(opaque, 200);
        // Points of the mark's 88..936 design square: the shackle's opening, the key's shaft and
        // its bow ring are cut out (even-odd holes); the body and the disc inside the bow stay.
        const auto at = [&](double dx, double dy) {
            // Maps the design square of 936 - 88 = 848 units onto 44 pixels. The point (600, 686)
            // becomes 512 and 598 units from the corner, which is pixel (26, 31).
            const double s = 44.0 / 848;
            return image.pixelColor(int((dx - 88) * s), int((dy - 88) * s)).alpha();
        };
        EXPECT_EQ(at(512, 330), 0);
        EXPECT_EQ(at(600, 686), 0);
        EXPECT_EQ(at(290, 686), 0);
        EXPECT_EQ(at(512, 520), 255);
        EXPECT_EQ(at(360, 686), 255);
    }
    const QIcon icon = PasswordMenuIcon::icon(false);
    for (const int side : PasswordMenuIcon::sizes()) {
        EXPECT_EQ(icon.pixmap(QSize(side, side), 1.0).size(), QSize(side, side));
        // QIcon does not enlarge a pixmap beyond what it holds, so the doubled size is met only if
        // the icon carries an image for that scale.
        EXPECT_EQ(icon.pixmap(QSize(side, side), 2.0).size(), QSize(side * 2, side * 2));
    }
    EXPECT_EQ(PasswordMenuIcon::accessibilityDescription, QStringLiteral("Kestravond Password"));
}

} // namespace
