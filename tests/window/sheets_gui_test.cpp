// The vault window's sheets as the owner meets them in the real window: the owner check a sheet
// raises is modal over that sheet and takes input at once; every sheet stays inside the window
// and the screen with its footer in view; the add sheet starts in Website with its fields
// lined up; the detail pane keeps its column still when it scrolls; the breach check keeps the
// keyboard.

#include "vault_body_fixture.h"

#include "design/vault_button.h"
#include "design/owner_prompt_dialog.h"
#include "design/vault_field.h"
#include "design/vault_window_system.h"
#include "platform/work_pool.h"
#include "sheet_fixture.h"
#include "text/password_language.h"
#include "vault/vault_record.h"
#include "window/parts/breach_view.h"
#include "window/sheets/draft_sheet.h"
#include "window/parts/field_frame.h"
#include "window/sheets/import_guide.h"
#include "window/sheets/import_logos.h"
#include "window/sheets/sync_panel_sheet.h"
#include "window/sheets/vault_alert.h"
#include "window/logins/vault_detail_pane.h"
#include "window/logins/vault_sidebar.h"

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include <qcoro/qcorosignal.h>

using namespace std::chrono_literals;

namespace kv {
namespace {

// Ends one run of the scripted owner check.
class CheckEnd : public QObject {
    Q_OBJECT
signals:
    // Sent for an answer and for a cancel alike, so askOnce() has one signal to wait for; which of
    // the two it was is kept in its local `passed`.
    void ended();
};

const QString ownerPassword = QStringLiteral("fake owner password");

// The owner check with its real dialog, asking once for the password, in place of PAM.
QCoro::Task<bool> askOnce(const Theme& theme, OwnerEvaluation evaluation) {
    // The pointer is guarded because the dialog can be deleted while the coroutine waits, for
    // instance along with its parent. The second test of it, after the wait, then skips the
    // closing.
    QPointer<OwnerPrompt> prompt =
        WidgetVaultWindowSystem::promptDialog(theme)(evaluation.window.data(), evaluation.language);
    if (!prompt) co_return false;
    CheckEnd end;
    bool passed = false;
    // The lambdas refer to locals of the coroutine, which stay alive in its frame across the
    // co_await. With `end` as the context object, the connections are cut when that frame goes, so
    // a later signal from the prompt cannot reach them.
    QObject::connect(prompt, &OwnerPrompt::answered, &end, [&](const QString& text) {
        passed = text == ownerPassword;
        emit end.ended();
    });
    // A cancel leaves `passed` false, so it ends the check with the same result as a wrong
    // password.
    QObject::connect(prompt, &OwnerPrompt::cancelled, &end, [&] { emit end.ended(); });
    prompt->open(evaluation.reason);
    prompt->ask(QStringLiteral("Password: "), false);
    co_await qCoro(&end, &CheckEnd::ended);
    if (prompt) {
        prompt->close();
        // Deletion is left to the event loop, so handlers that are still running for the prompt's
        // own signal do not meet a deleted object.
        prompt->deleteLater();
    }
    co_return passed;
}

// In screen coordinates, so that a widget can be compared with one in another window, such as a
// sheet with the main window.
QRect globalRect(const QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); }

// A click as the window system delivers it, where a modal dialog blocks what lies under it.
void click(QWidget* widget) {
    // The event goes to the QWindow, so Qt looks up the receiver and applies modality.
    // QTest::mouseClick() on the widget itself would hand the event straight to it, past a modal
    // dialog. The widget's window must have been shown before, as it has no window handle until
    // then.
    QWindow* window = widget->window()->windowHandle();
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      window->mapFromGlobal(widget->mapToGlobal(widget->rect().center())));
}

// The window over the program's owner check: the vault's prompts and the keyring's protected
// items go through one DeviceOwner over the real window, which shows its real dialog while
// `asks` is set and passes at once otherwise.
class SheetsTest : public test::VaultBodyFixture {
protected:
    SheetsTest() {
        auth.forward = [this](QString reason) { return owner->authenticate(std::move(reason)); };
    }
    // Tests that open a sheet start here, and those that stay in the main window call show() with
    // the size alone. The import guide gets the fake table of applications, so what is installed
    // on the machine plays no part.
    void showWithSheets(QSize size) {
        show(size, VaultSheetMakers::standard(vault, sheetKeychain,
                                              SyncPanelSheetNeeds{theme, defaults, device, clipboard, pool, scheduler, {}, {},
                                                                  {}, {}},
                                              ImportGuide::Needs{applications, logos, theme, defaults, device, {}},
                                              &imports));
    }
    // The window's room: inside the window and the screen.
    QRect room() const { return globalRect(&host).intersected(host.screen()->availableGeometry()); }
    // Null while no sync sheet is up, so a wait can test it before looking inside.
    SyncPanelSheet* syncSheet() const { return qobject_cast<SyncPanelSheet*>(layout().syncSheet()); }
    // Hidden dialogs are passed over because a closed check stays in the object tree until its
    // deferred deletion runs, and would otherwise be taken for a new one. The search goes through
    // all levels, so a check whose parent is a sheet is found from the host too.
    QDialog* prompt() const {
        for (auto* dialog : host.findChildren<QDialog*>(QStringLiteral("owner-prompt")))
            if (dialog->isVisible()) return dialog;
        return nullptr;
    }
    // The keys go to the window and from there to the widget that has the focus, so this also
    // tests where the focus is. The text must be Latin-1, as toLatin1() gives 0 for other
    // characters.
    static void type(QWindow* window, const QString& text) {
        for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
    }

    WorkPool pool{1};
    test::FakeApplications applications;
    ImportLogos logos;
    bool asks = false;
    // Must stay declared before sheetKeychain, whose initialiser copies this pointer: members are
    // initialised in the order of their declaration.
    std::shared_ptr<DeviceOwner> owner = std::make_shared<DeviceOwner>(
        DeviceOwner::KeychainItems::ownerProtected, [this] { return QPointer<QObject>(&host); },
        [this](OwnerEvaluation evaluation) -> QCoro::Task<bool> {
            // Read when a check begins, so setting `asks` changes the next check and not one that
            // is already waiting.
            if (!asks) co_return true;
            co_return co_await askOnce(theme, std::move(evaluation));
        },
        WidgetVaultWindowSystem::make(), copy);
    VaultKeychain sheetKeychain{std::make_shared<test::MemoryKeychain>(), owner, &SyncConnection::checkStored};
};

TEST_F(SheetsTest, TheSyncSheetsOwnerCheckIsModalOverItAndTakesInputAtOnce) {
    showWithSheets(QSize(760, 560));
    open();
    outlastVerification();
    // Set after open(), so the vault opens without a dialog and the first one to appear is the
    // check that the sheet raises.
    asks = true;

    // Cancel in the check: the sheet stays, with nothing loaded.
    click(layout().sidebar()->syncButton());
    ASSERT_TRUE(test::waitUntil([&] { return prompt() != nullptr; }));
    SyncPanelSheet* sheet = syncSheet();
    ASSERT_NE(sheet, nullptr);
    QDialog* check = prompt();
    EXPECT_EQ(check->parentWidget(), sheet) << "the check belongs to the sheet that asked";
    EXPECT_EQ(check->windowModality(), Qt::WindowModal);
    EXPECT_EQ(QApplication::activeModalWidget(), check);
    // What lies under the check takes no clicks: the sheet's Done does nothing now.
    click(sheet->findChild<QAbstractButton*>(QStringLiteral("done")));
    // The effect of a click that got through could still be queued, so the queue is run before the
    // sheet is found to be open.
    test::drain();
    ASSERT_TRUE(view.showSync()) << "a click under the check closed the sheet";
    ASSERT_EQ(prompt(), check);
    click(check->findChild<QAbstractButton*>(QStringLiteral("owner-prompt-cancel")));
    ASSERT_TRUE(test::waitUntil([&] { return prompt() == nullptr; }));
    EXPECT_FALSE(sheet->panel().loadedProvider().has_value());
    EXPECT_TRUE(view.showSync());
    // The same click as before, now with no check above the sheet. That it closes the sheet shows
    // that the earlier one was held back by the check and did not simply miss the button.
    click(sheet->findChild<QAbstractButton*>(QStringLiteral("done")));
    test::drain();
    EXPECT_FALSE(view.showSync()) << "once the check is gone, the sheet takes clicks again";

    // Typing and Continue: the sheet loads.
    click(layout().sidebar()->syncButton());
    ASSERT_TRUE(test::waitUntil([&] { return prompt() != nullptr; }));
    // The first check and the first sheet are done with, so the check is fetched anew, and the
    // sheet is read through syncSheet() below.
    check = prompt();
    auto* field = check->findChild<QLineEdit*>(QStringLiteral("owner-prompt-field"));
    click(field);
    // Sent to the check's window and not to the field, so the text arrives there only if the field
    // has the keyboard.
    type(check->windowHandle(), ownerPassword);
    EXPECT_EQ(field->text(), ownerPassword) << "the keys reach the check's field";
    click(check->findChild<QAbstractButton*>(QStringLiteral("owner-prompt-continue")));
    ASSERT_TRUE(test::waitUntil([&] { return syncSheet() && syncSheet()->panel().loadedProvider().has_value(); }));
    EXPECT_EQ(prompt(), nullptr);
}

TEST_F(SheetsTest, EverySheetStaysInsideTheWindowWithItsFooterInView) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    showWithSheets(QSize(700, 560));
    host.move(screen.left() + 30, screen.top() + 20);
    QCoreApplication::processEvents();
    open();
    for (const int height : {560, 400}) {
        SCOPED_TRACE(height);
        host.resize(700, height);
        QCoreApplication::processEvents();

        view.setShowSync(true);
        SyncPanelSheet* sync = syncSheet();
        ASSERT_NE(sync, nullptr);
        // `asks` is false here and no dialog appears, but loading may still take some turns of the
        // event loop, and the sheet is measured once its content is in.
        ASSERT_TRUE(test::waitUntil([&] { return sync->panel().loadedProvider().has_value(); }));
        test::drain();
        // frameGeometry() takes in the frame the window system may add, so a title bar has to fit
        // as well.
        EXPECT_TRUE(room().contains(sync->frameGeometry())) << "sync sheet";
        auto* syncNow = sync->findChild<QWidget*>(QStringLiteral("sync-now"));
        ASSERT_TRUE(syncNow->isVisible());
        // Measured against the sheet because isVisible() is true even for a widget that lies
        // beyond its parent's edge. A sheet that fits the window could still have its footer
        // pushed out below.
        EXPECT_TRUE(globalRect(sync).contains(globalRect(syncNow))) << "Sync now is in view";
        auto* column = sync->findChild<QScrollArea*>(QStringLiteral("column"));
        // Scrolling is asked for only when the window is lower than the sheet's ideal height.
        // Otherwise the column may fit whole, and nothing is claimed about its range.
        if (height < SyncPanelSheet::idealHeight) {
            EXPECT_GT(column->verticalScrollBar()->maximum(), 0) << "what does not fit scrolls";
        }
        // The sheet is put away and its deferred deletion run before the next one opens, so that
        // the sheets are measured one at a time.
        view.setShowSync(false);
        test::drain();

        model.startAdding();
        auto* draft = qobject_cast<DraftSheet*>(layout().draftSheet());
        ASSERT_NE(draft, nullptr);
        test::drain();
        EXPECT_TRUE(room().contains(draft->frameGeometry())) << "add sheet";
        EXPECT_TRUE(globalRect(draft).contains(globalRect(draft->findChild<QWidget*>(QStringLiteral("draft-save")))));
        model.setDraft(std::nullopt);
        test::drain();

        model.setShowingImportGuide(true);
        QDialog* guide = layout().importGuide();
        ASSERT_NE(guide, nullptr);
        test::drain();
        EXPECT_TRUE(room().contains(guide->frameGeometry())) << "import guide";
        EXPECT_TRUE(globalRect(guide).contains(globalRect(guide->findChild<QWidget*>(QStringLiteral("main")))));
        model.setShowingImportGuide(false);
        test::drain();

        model.setSelection(alphaID());
        model.setConfirmingDelete(true);
        VaultAlert* alert = layout().deleteAlert();
        ASSERT_NE(alert, nullptr);
        test::drain();
        EXPECT_TRUE(room().contains(alert->frameGeometry())) << "delete confirmation";
        model.setConfirmingDelete(false);
        test::drain();
    }
}

// Starts at the widget itself and climbs through its parents to the nearest FieldFrame, so a test
// can find a line edit by name and measure the frame around it. Gives null when there is none.
FieldFrame* frameOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* frame = qobject_cast<FieldFrame*>(w)) return frame;
    }
    return nullptr;
}

// The same climb for VaultField. Username and Email address are measured by this widget, Website
// and Password by their FieldFrame.
VaultField* wellOf(QWidget* widget) {
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* well = qobject_cast<VaultField*>(w)) return well;
    }
    return nullptr;
}

TEST_F(SheetsTest, TheAddSheetStartsInWebsiteWithItsFieldsLinedUp) {
    showWithSheets(QSize(960, 640));
    open();
    // Arabic is laid out from right to left, so the alignment is checked in both directions.
    for (const char* language : {"en", "de", "ar"}) {
        SCOPED_TRACE(language);
        defaults.setValue(QStringLiteral("vaultLanguage"), QString::fromLatin1(language));
        model.startAdding();
        auto* sheet = qobject_cast<DraftSheet*>(layout().draftSheet());
        ASSERT_NE(sheet, nullptr);
        // A widget gets the application's focus only while its window is active, so the focus
        // check below has to wait for that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
        test::drain();
        auto* website = sheet->findChild<QLineEdit*>(QStringLiteral("draft-website"));
        EXPECT_EQ(QApplication::focusWidget(), website);
        // The key goes to the window and reaches Website through the focus alone. The model's
        // draft is checked afterwards, so the typing has to get past the line edit.
        QTest::keyClick(sheet->windowHandle(), 'w');
        EXPECT_EQ(model.draft()->website, QStringLiteral("w")) << "typing goes to Website at once";

        // The trailing edges of Website, Email address and Password line up, and so do the
        // leading edges of Username and Password.
        const auto edges = [sheet](QWidget* field) {
            return QPair<int, int>(field->mapTo(sheet, QPoint(0, 0)).x(), field->mapTo(sheet, QPoint(field->width(), 0)).x());
        };
        const auto websiteEdges = edges(frameOf(website));
        const auto passwordEdges = edges(frameOf(sheet->findChild<QLineEdit*>(QStringLiteral("draft-password"))));
        const auto usernameEdges = edges(wellOf(sheet->findChild<QLineEdit*>(QStringLiteral("draft-username"))));
        const auto emailEdges = edges(wellOf(sheet->findChild<QLineEdit*>(QStringLiteral("draft-email"))));
        const bool rtl = sheet->layoutDirection() == Qt::RightToLeft;
        // The edges are plain x positions, counted from the left in both directions. For edges of
        // 20 and 300, the trailing one is 300 in English and 20 in Arabic, and the leading one the
        // other way round.
        const auto trailing = [rtl](QPair<int, int> e) { return rtl ? e.first : e.second; };
        const auto leading = [rtl](QPair<int, int> e) { return rtl ? e.second : e.first; };
        // Website's field sits after its icon; the others take the form's whole width.
        EXPECT_EQ(trailing(emailEdges), trailing(passwordEdges));
        EXPECT_EQ(trailing(websiteEdges), trailing(passwordEdges));
        EXPECT_EQ(leading(usernameEdges), leading(passwordEdges));
        model.setDraft(std::nullopt);
        test::drain();
    }
}

TEST_F(SheetsTest, TheDetailColumnStaysStillWhenItScrolls) {
    show(QSize(960, 900));
    open();
    model.setSelection(alphaID());
    settle();
    VaultDetailPane& pane = *layout().detail();
    VaultLoginDetail* detail = pane.loginDetail();
    ASSERT_NE(detail, nullptr);
    QScrollBar* inner = pane.scroller()->verticalScrollBar();
    ASSERT_EQ(inner->maximum(), 0) << "nothing to scroll in a tall window";
    // Width and position are taken in the tall window, where nothing scrolls, and must be the same
    // once the short window does.
    const int tallWidth = detail->width();
    const int tallEdit = detail->editButton()->mapTo(&host, QPoint(0, 0)).x();

    host.resize(960, 420);
    QCoreApplication::processEvents();
    settle();
    ASSERT_GT(inner->maximum(), 0) << "the short window scrolls";
    EXPECT_EQ(detail->width(), tallWidth) << "the column keeps its width";
    EXPECT_EQ(detail->editButton()->mapTo(&host, QPoint(0, 0)).x(), tallEdit) << "and its place";
    // A bar apart from `inner`, the scroll area's own. The checks at the end move one and read the
    // other, in both directions.
    auto* bar = pane.scroller()->findChild<QScrollBar*>(QStringLiteral("overlay-scroll-bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // Back to the tall window and then to the short one again: the bar has to go when there is
    // nothing to scroll, and its place is measured after it has come back.
    host.resize(960, 900);
    QCoreApplication::processEvents();
    settle();
    EXPECT_FALSE(bar->isVisible()) << "nothing to scroll: no bar";
    host.resize(960, 420);
    QCoreApplication::processEvents();
    settle();
    // The bar lies over the margin at the pane's trailing edge, clear of the content.
    EXPECT_GE(bar->mapTo(&host, QPoint(0, 0)).x(),
              detail->editButton()->mapTo(&host, QPoint(detail->editButton()->width(), 0)).x());
    EXPECT_EQ(bar->mapTo(&host, QPoint(bar->width(), 0)).x(), pane.mapTo(&host, QPoint(pane.width(), 0)).x());
    // A wider window leaves the scrolling as it was; the bar still goes with the edge.
    host.resize(1100, 420);
    QCoreApplication::processEvents();
    settle();
    EXPECT_EQ(bar->mapTo(&host, QPoint(bar->width(), 0)).x(), pane.mapTo(&host, QPoint(pane.width(), 0)).x());
    // The wheel scrolls, and the bar follows.
    QWidget* viewport = pane.scroller()->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    // An angle delta of -120 is one step of an ordinary wheel, in the direction that moves down
    // the content.
    QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
    EXPECT_GT(inner->value(), 0);
    EXPECT_EQ(bar->value(), inner->value());
    bar->setValue(0);
    EXPECT_EQ(inner->value(), 0) << "dragging the bar scrolls the content";
}

TEST_F(SheetsTest, TheBreachCheckKeepsTheKeyboard) {
    show(QSize(960, 900));
    open();
    model.setSelection(alphaID());
    settle();
    VaultLoginDetail* detail = layout().detail()->loginDetail();
    ASSERT_NE(detail, nullptr);
    // The button is found by name inside the breach view, and the same pointer is used to the end,
    // so the check has to keep this button and not replace it.
    auto* button = detail->breach()->findChild<VaultButton*>(QStringLiteral("breach-check"));
    button->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(button->hasFocus());
    QTest::keyClick(button->window()->windowHandle(), Qt::Key_Space);
    ASSERT_TRUE(test::waitUntil([&] { return range.asked() == 1; }));
    // Qt moves the focus on when the widget that holds it is disabled. That is why the focus is
    // looked at while the check runs, and again once the button is enabled.
    EXPECT_FALSE(button->isEnabled());
    QWidget* search = layout().sidebar()->search()->lineEdit();
    EXPECT_NE(QApplication::focusWidget(), search) << "the keyboard does not jump to the search field";
    // The request is left unanswered until here, so the checks above see the breach check while it
    // is still running.
    range.answer(0, test::rangeAnswer(alpha().password, 0));
    ASSERT_TRUE(test::waitUntil([&] { return button->isEnabled(); }));
    EXPECT_TRUE(button->hasFocus()) << "the keyboard is back on the button";
}

// The texts these dialogs gained fit them in every interface language: the owner check's
// heading for every reason the vault gives, and the delete alert's texts and buttons.
TEST_F(SheetsTest, TheAlertAndTheOwnerChecksHeadingFitInEveryLanguage) {
    showWithSheets(QSize(960, 640));
    open();
    model.setSelection(alphaID());
    // These texts are the keys that Strings::localized() looks up, so they must match the vault's
    // reasons letter for letter. A reason that is added or reworded there has to be changed here
    // too.
    const QStringList reasons = {"unlock your password vault", "show a saved password", "copy a saved password",
                                 "edit a saved login", "check a saved password", "change a saved login",
                                 "delete a saved login", "import logins into your vault", "manage password sync",
                                 "sync your saved logins"};
    // The height a wrapping label needs depends on its width, so it is asked for at the width the
    // label has: text that takes three lines of 20 there needs a height of 60. Other widgets must
    // be at least as large as their size hint both ways.
    const auto fits = [](QWidget* widget) {
        if (auto* label = qobject_cast<QLabel*>(widget); label && label->wordWrap())
            return label->height() >= label->heightForWidth(label->width());
        return widget->width() >= widget->sizeHint().width() && widget->height() >= widget->sizeHint().height();
    };
    for (const QString& code : PasswordLanguage::codes()) {
        SCOPED_TRACE(code.toStdString());
        defaults.setValue(QStringLiteral("vaultLanguage"), code);
        const QLocale language = PasswordLanguage::locale(code);
        for (const QString& reason : reasons) {
            SCOPED_TRACE(reason.toStdString());
            // Made directly and not through askOnce(), so nothing waits for an answer, and the
            // dialog's owner goes at the end of each round.
            OwnerPromptDialog prompt(theme, &host, language);
            prompt.open(Strings::localized(reason, language, {}));
            // The message and the password line are both put up, so the heading is measured while
            // they take their share of the room.
            prompt.showMessage(QStringLiteral("Place your finger on the reader, or type your password."), false);
            prompt.ask(QStringLiteral("Password: "), false);
            ASSERT_TRUE(QTest::qWaitForWindowExposed(prompt.dialog()));
            auto* heading = prompt.dialog()->findChild<QLabel*>(QStringLiteral("owner-prompt-reason"));
            // English is left out because its text is the reason itself.
            if (code != u"en") {
                EXPECT_FALSE(heading->text().contains(reason)) << "the reason is translated";
            }
            for (QWidget* widget : prompt.dialog()->findChildren<QWidget*>()) {
                // Hidden widgets may not have been laid out, so their size says nothing about the
                // fit.
                if (widget->isVisible()) {
                    EXPECT_TRUE(fits(widget)) << widget->objectName().toStdString();
                }
            }
        }
        model.setConfirmingDelete(true);
        VaultAlert* alert = layout().deleteAlert();
        ASSERT_NE(alert, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alert));
        for (QWidget* widget : alert->findChildren<QWidget*>()) {
            if (widget->isVisible()) {
                EXPECT_TRUE(fits(widget)) << widget->objectName().toStdString();
            }
        }
        // The alert is closed and the queue run before the language changes, so the next round
        // measures an alert opened in its own language.
        model.setConfirmingDelete(false);
        test::drain();
    }
}

} // namespace
} // namespace kv

#include "sheets_gui_test.moc"
