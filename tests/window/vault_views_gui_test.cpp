// The vault window's views put together: the door face, the header band, the unlocked layout's
// columns, the login list, the detail pane, the toast and the delete alert, driven through
// their controls on virtual time.
#include "text_ink_fixture.h"
#include "vault_body_fixture.h"

#include "platform/work_pool.h"
#include "sheet_fixture.h"
#include "vault/vault_record.h"
#include "window/sheets/import_guide.h"
#include "window/sheets/import_logos.h"
#include "window/sheets/sync_panel_sheet.h"

#include "design/vault_button.h"
#include "design/vault_field.h"
#include "design/vault_palette.h"
#include "window/parts/copy_button.h"
#include "window/parts/eye_button.h"
#include "window/parts/first_that_fits.h"
#include "window/logins/login_list_model.h"
#include "window/logins/login_list_view.h"
#include "window/settings/preferences_bar.h"
#include "window/parts/ink_label.h"
#include "window/logins/vault_detail_pane.h"
#include "window/vault_lintel.h"
#include "window/logins/vault_placeholders.h"
#include "window/logins/vault_sidebar.h"
#include "window/vault_toast.h"
#include "window/vault_body.h"
#include "window/sheets/vault_alert.h"
#include "design/vault_type.h"

#include <QAbstractButton>
#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>

using namespace std::chrono_literals;

namespace kv {
namespace {

using test::runTask;
using test::VaultBodyFixture;

// Shortcuts into the built window for the tests below. The reference helpers dereference without a
// check, so they need a body whose layout already has its sidebar and detail pane.
class VaultViewsTest : public VaultBodyFixture {
protected:
    VaultSidebar& sidebar() const { return *layout().sidebar(); }
    LoginListView& list() const { return *sidebar().list(); }
    VaultDetailPane& pane() const { return *layout().detail(); }
    QLineEdit* search() const { return sidebar().search()->lineEdit(); }
    // Reads the titles from the list model in row order, so it tells what the list holds and not
    // what is scrolled into sight.
    QStringList rowTitles() const {
        QStringList titles;
        for (const LoginSummary& row : sidebar().rows().rows()) titles << row.title();
        return titles;
    }
    // The resize has to be delivered by the event loop before virtual time moves on; the second
    // that follows lets animations started by the new size finish.
    void resizeTo(int width, int height = 640) {
        host.resize(width, height);
        QCoreApplication::processEvents();
        scheduler.advance(1s);
    }
};

// ---- Unlocked layout -----------------------------------------------------------------------

TEST_F(VaultViewsTest, ColumnsFollowTheFormAndTheChosenLogin) {
    show();
    open();
    // One line of the table: the window width, the two inputs (detail asked for, login chosen),
    // then which of the three parts must show. In the last row the detail is asked for with no
    // login chosen, and the list stays.
    struct Row {
        int width;
        bool detailAsked;
        bool selected;
        bool sidebar, detail, header;
    };
    // The layout's table for a vault with logins; compact below 720 points.
    const std::vector<Row> rows = {
        {960, false, false, true, true, false}, {960, true, true, true, true, false},
        {720, true, true, true, true, false},   {719, false, true, true, false, false},
        {480, true, true, false, true, true},   {480, true, false, true, false, false},
    };
    for (const Row& row : rows) {
        // The width is set first because crossing 720 changes the compact detail flag by itself.
        // Setting the flag before the resize would let the step from 720 to 719 overwrite the
        // row's input.
        resizeTo(row.width);
        model.setSelection(row.selected ? std::optional<QUuid>(alphaID()) : std::nullopt);
        view.setCompactShowsDetail(row.detailAsked);
        scheduler.advance(1s);
        SCOPED_TRACE(testing::Message() << "width " << row.width << " detail " << row.detailAsked << " selected "
                                        << row.selected);
        // The threshold belongs to the wide form: 720 is wide and 719 is compact.
        EXPECT_EQ(layout().compact(), row.width < 720);
        EXPECT_EQ(layout().showsSidebar(), row.sidebar);
        EXPECT_EQ(layout().showsDetailColumn(), row.detail);
        EXPECT_EQ(layout().showsHeaderRow(), row.header);
        EXPECT_EQ(layout().backButton()->isVisible(), row.header);
        if (row.sidebar) {
            // The list column is fixed at 300 in the wide form and fills the window in the compact
            // one, so at 719 it must be 719 wide.
            EXPECT_EQ(sidebar().width(), row.width < 720 ? row.width : 300);
        }
    }
}

TEST_F(VaultViewsTest, ResizingAcrossTheThresholdOpensOrClosesTheDetail) {
    show(QSize(960, 640));
    open();
    model.setSelection(betaID());
    resizeTo(600);
    EXPECT_TRUE(view.compactShowsDetail()) << "shrinking with a login chosen opens its detail";
    EXPECT_TRUE(layout().showsHeaderRow());
    resizeTo(900);
    EXPECT_FALSE(view.compactShowsDetail()) << "growing past 720 clears it";
    // With no choice there is no detail to open, so the same shrink from 900 to 600 leaves the
    // flag down and shows the list.
    model.setSelection(std::nullopt);
    resizeTo(600);
    EXPECT_FALSE(view.compactShowsDetail());
    EXPECT_TRUE(layout().showsSidebar());
}

TEST_F(VaultViewsTest, AnEmptyVaultShowsTheDetailColumnAloneInBothForms) {
    // An encoded file without logins, put in the store before open() so that the unlock reads it.
    store.data = VaultRecord::encode(VaultRecord::File{});
    show();
    open();
    // With no logins the width makes no difference: the list gives way to the empty-vault page at
    // 960 and at 480, and there is no Back row because there is no list to go back to.
    for (int width : {960, 480}) {
        resizeTo(width);
        EXPECT_FALSE(layout().showsSidebar()) << width;
        EXPECT_TRUE(layout().showsDetailColumn()) << width;
        EXPECT_FALSE(layout().showsHeaderRow()) << width;
        EXPECT_EQ(pane().content(), VaultDetailPane::Content::empty) << width;
    }
}

TEST_F(VaultViewsTest, BackFromALoginInTheCompactFormForgetsSecretsAndFocusesTheList) {
    show(QSize(480, 700));
    open();
    model.setSelection(alphaID());
    // Put down explicitly so that the Return key below, and not the selection, is what opens the
    // detail.
    view.setCompactShowsDetail(false);
    scheduler.advance(1s);
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Return);
    scheduler.advance(1s);
    ASSERT_TRUE(view.compactShowsDetail()) << "Return on the chosen row opens it while the list has focus";
    ASSERT_TRUE(layout().showsHeaderRow());
    EXPECT_TRUE(layout().backButton()->hasFocus()) << "the Back button takes focus as it comes";
    // A revealed password gives the Back command something to forget; without it the check on
    // revealed() after the shortcut would pass trivially.
    model.toggleReveal();
    ASSERT_TRUE(model.revealed().has_value());

    // The Back shortcut is sent to the host window, not to the button, so it must work wherever
    // the focus is in that window. Secrets and the detail flag are cleared in the same call,
    // before time moves.
    QTest::keyClick(&host, Qt::Key_BracketLeft, Qt::ControlModifier);
    EXPECT_FALSE(model.revealed().has_value());
    EXPECT_FALSE(view.compactShowsDetail());
    EXPECT_FALSE(list().hasFocus()) << "focus moves one turn later";
    // Runs what is already due without moving the clock, which is enough for the postponed focus
    // change.
    scheduler.runDue();
    EXPECT_TRUE(list().hasFocus());

    // Reopened, the password is masked again.
    QTest::keyClick(&list(), Qt::Key_Return);
    scheduler.advance(1s);
    ASSERT_NE(pane().loginDetail(), nullptr);
    EXPECT_EQ(pane().loginDetail()->passwordRow()->value()->text(), VaultLoginDetail::passwordMask());
}

TEST_F(VaultViewsTest, ReturnInTheSearchFieldOpensNothingInTheCompactForm) {
    show(QSize(480, 700));
    open();
    model.setSelection(alphaID());
    search()->setFocus();
    // Return opens a detail from the list, as the test above shows. The same key in the search
    // field must leave the flag down even though a login is chosen.
    QTest::keyClick(search(), Qt::Key_Return);
    scheduler.advance(1s);
    EXPECT_FALSE(view.compactShowsDetail());
}

TEST_F(VaultViewsTest, TheFindCommandGoesBackToTheListAndFocusesTheSearch) {
    show(QSize(480, 700));
    open();
    model.setSelection(alphaID());
    view.setCompactShowsDetail(true);
    model.toggleReveal();
    // The request enters through the model, and the view answers it: it leaves the detail, forgets
    // the revealed password and, on the next turn, focuses the search field, which is back on
    // screen by then.
    model.requestSearch();
    EXPECT_FALSE(view.compactShowsDetail());
    EXPECT_FALSE(model.revealed().has_value());
    scheduler.runDue();
    EXPECT_TRUE(search()->hasFocus());
}

// The confirmation is the window's own: its type and surface, "Delete" in the danger colour
// with the destructive role, "Cancel" the default that Return and Escape answer with.
TEST_F(VaultViewsTest, TheDeleteAlertsCancelDeletesNothing) {
    show();
    open();
    model.setSelection(alphaID());
    scheduler.advance(1s);
    ASSERT_NE(pane().loginDetail(), nullptr);
    takeCues();

    // A way of answering the alert, with its name for the failure trace. The three ways must have
    // the same outcome, so they share the checks in the loop.
    struct Case {
        const char* name;
        std::function<void(VaultAlert&)> answer;
    };
    // Keys go to the focused widget as a keyboard would send them, or to the alert itself if
    // nothing has focus. Return therefore reaches the Cancel button, not Delete.
    const Case cancels[] = {
        {"Cancel clicked",
         [](VaultAlert& a) {
             QTest::mouseClick(a.findChild<QAbstractButton*>(QStringLiteral("vault-delete-cancel")), Qt::LeftButton);
         }},
        {"Escape", [](VaultAlert& a) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &a, Qt::Key_Escape); }},
        {"Return", [](VaultAlert& a) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &a, Qt::Key_Return); }},
    };
    for (const Case& c : cancels) {
        SCOPED_TRACE(c.name);
        QTest::mouseClick(pane().loginDetail()->deleteButton(), Qt::LeftButton);
        // The delete button asks and deletes nothing: it sounds the archive cue and raises
        // confirmingDelete, and the layout answers that flag with an alert.
        EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::archive});
        ASSERT_TRUE(model.confirmingDelete());
        VaultAlert* alert = layout().deleteAlert();
        ASSERT_NE(alert, nullptr);
        // Focus is settled by the window system, so the alert must really be exposed before the
        // keys are sent and hasFocus() is read.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(alert));
        EXPECT_EQ(alert->title(), view.words()("Delete this login?"));
        EXPECT_EQ(alert->message(), view.words()("It is removed from this Mac's vault and cannot be brought back."));
        EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
        // The alert must be built from the window's own parts, so no toolkit message box may sit
        // inside it.
        EXPECT_TRUE(alert->findChildren<QMessageBox*>().isEmpty());
        auto* cancel = alert->findChild<VaultButton*>(QStringLiteral("vault-delete-cancel"));
        auto* remove = alert->findChild<VaultButton*>(QStringLiteral("vault-delete-confirm"));
        ASSERT_NE(cancel, nullptr);
        ASSERT_NE(remove, nullptr);
        EXPECT_EQ(cancel->text(), view.words()("Cancel"));
        EXPECT_EQ(remove->text(), view.words()("Delete"));
        EXPECT_EQ(alert->buttonRole(remove), QDialogButtonBox::DestructiveRole);
        EXPECT_EQ(alert->buttonRole(cancel), QDialogButtonBox::RejectRole);
        EXPECT_EQ(remove->kind(), VaultButton::Kind::danger);
        // The danger kind is checked through to the ink it is drawn with, so a change in the style
        // table shows up here too.
        EXPECT_EQ(VaultButton::styleFor(remove->kind()).text, VaultPalette::dangerInk());
        EXPECT_EQ(alert->defaultButton(), cancel);
        EXPECT_TRUE(cancel->hasFocus()) << "the default button takes the keyboard";
        // The window's type, not the toolkit's.
        EXPECT_EQ(alert->findChild<QLabel*>(QStringLiteral("vault-alert-title"))->font().pixelSize(),
                  VaultType::heading().pixelSize());
        EXPECT_EQ(remove->font().family(), VaultType::action().family());

        c.answer(*alert);
        // One cancel cue, the flag down and the alert gone, with no time advanced. Both logins
        // remain, which also leaves the vault ready for the next answer in the loop.
        EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::cancel});
        EXPECT_FALSE(model.confirmingDelete());
        EXPECT_EQ(layout().deleteAlert(), nullptr);
        EXPECT_EQ(vault.summaries().size(), 2);
    }

    // Delete deletes the chosen login.
    QTest::mouseClick(pane().loginDetail()->deleteButton(), Qt::LeftButton);
    VaultAlert* alert = layout().deleteAlert();
    ASSERT_NE(alert, nullptr);
    QTest::mouseClick(alert->findChild<QAbstractButton*>(QStringLiteral("vault-delete-confirm")), Qt::LeftButton);
    EXPECT_FALSE(model.confirmingDelete());
    // The chosen login was alpha, so beta must be the one that is left.
    ASSERT_EQ(vault.summaries().size(), 1);
    EXPECT_EQ(vault.summaries().front().id, betaID());
}

TEST_F(VaultViewsTest, ALockClosesTheAlertAndTheSyncFlag) {
    show();
    open();
    model.setSelection(alphaID());
    // Set on the model and not through the button: the alert follows the flag, whoever raises it.
    model.setConfirmingDelete(true);
    ASSERT_NE(layout().deleteAlert(), nullptr);
    QTest::mouseClick(sidebar().syncButton(), Qt::LeftButton);
    EXPECT_TRUE(view.showSync());
    // The two flags live in different places, the confirmation in the model and the sync sheet in
    // the view. A lock must clear both, or a sheet would stay up over a shut vault.
    model.lock();
    EXPECT_EQ(layout().deleteAlert(), nullptr);
    EXPECT_FALSE(view.showSync());
}

TEST_F(VaultViewsTest, TheLayoutTakesKeysAndIsSeenOnlyOnceInside) {
    show();
    unlockModel();
    // Part-way through the opening: the layout is already drawn but not yet usable.
    scheduler.advance(300ms);
    ASSERT_TRUE(layout().isVisible());
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&layout());
    ASSERT_NE(face, nullptr);
    // Being visible to Qt is not enough here. Until the user is inside, assistive technology must
    // find an invisible element without children, and the search field must refuse focus, or keys
    // could reach a layout that is still forming.
    EXPECT_TRUE(face->state().invisible);
    EXPECT_EQ(face->childCount(), 0);
    EXPECT_EQ(search()->focusPolicy(), Qt::NoFocus);
    EXPECT_DOUBLE_EQ(body->stageView()->dim(), 0.3);

    settle();
    EXPECT_FALSE(face->state().invisible);
    // After the opening has run its course the same accessibility object, not a new one, reports
    // the layout as present and lists its children.
    EXPECT_GT(face->childCount(), 0);
    EXPECT_NE(search()->focusPolicy(), Qt::NoFocus);
    EXPECT_DOUBLE_EQ(body->stageView()->dim(), 0);
    EXPECT_TRUE(list().hasFocus()) << "the list takes focus once inside";

    // Shutting: out of reach again at once, and focus on the unlock bar once it is back.
    model.lock();
    // No time passes between the lock and these checks, so the layout must leave reach in the lock
    // itself and not at the end of the closing animation.
    EXPECT_TRUE(face->state().invisible);
    EXPECT_EQ(search()->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(list().hasFocus());
    settle();
    // Focus comes back to the unlock bar after the door has shut, so the next Return can unlock.
    EXPECT_TRUE(door().unlockBar()->hasFocus());
}

TEST_F(VaultViewsTest, TheSyncSheetAndTheImportGuideComeAndGoWithTheirFlags) {
    WorkPool pool(1);
    test::FakeApplications applications;
    ImportLogos logos;
    // The standard makers build the real sheets, which is what lets the casts below find
    // SyncPanelSheet and ImportGuide behind the layout's pointers.
    show(QSize(960, 640),
         VaultSheetMakers::standard(vault, keychain,
                                    SyncPanelSheetNeeds{theme, defaults, device, clipboard, pool, scheduler, {}, {}, {}, {}},
                                    ImportGuide::Needs{applications, logos, theme, defaults, device, {}}, &imports));
    open();
    model.toggleReveal(); // nothing chosen: nothing to reveal, but the sync button forgets secrets anyway
    takeCues();
    QTest::mouseClick(sidebar().syncButton(), Qt::LeftButton);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::syncProvider});
    ASSERT_TRUE(view.showSync());
    QDialog* sync = layout().syncSheet();
    ASSERT_NE(qobject_cast<SyncPanelSheet*>(sync), nullptr);
    EXPECT_TRUE(sync->isVisible());
    EXPECT_EQ(sync->windowModality(), Qt::WindowModal);
    // The sheet's own dismissal clears the flag.
    sync->reject();
    // The sheet closes from its own side, so pending work is run before the flag and the layout's
    // pointer are read.
    test::drain();
    EXPECT_FALSE(view.showSync());
    EXPECT_EQ(layout().syncSheet(), nullptr);

    // A lock closes a sync sheet that is open.
    view.setShowSync(true);
    ASSERT_NE(layout().syncSheet(), nullptr);
    // This time the order is reversed: the lock clears the flag and the sheet has to follow it.
    model.lock();
    test::drain();
    EXPECT_FALSE(view.showSync());
    EXPECT_EQ(layout().syncSheet(), nullptr);

    // The lock above shut the vault, so it is opened again before the guide is asked for.
    open();
    // The guide hangs on a flag in the model, while the sync sheet hangs on one in the view. The
    // round trip is the same: raising the flag creates the sheet, and dismissing the sheet lowers
    // the flag.
    model.setShowingImportGuide(true);
    auto* guide = qobject_cast<ImportGuide*>(layout().importGuide());
    ASSERT_NE(guide, nullptr);
    EXPECT_TRUE(guide->isVisible());
    guide->cancel();
    test::drain();
    EXPECT_FALSE(model.showingImportGuide());
    EXPECT_EQ(layout().importGuide(), nullptr);
}

// ---- Header band -------------------------------------------------------------------------

TEST_F(VaultViewsTest, HeaderBandTitleAndSettingsFollowItsWidth) {
    show();
    open();
    // Expected look of the band at one width. The rows stand on both sides of two thresholds: at
    // 380 the full title replaces the plain word, and at 560 the title inset drops from 70 to 0
    // and the settings gain their text.
    struct Band {
        int width;
        bool plainWord;
        double inset;
        bool iconOnly;
    };
    const std::vector<Band> bands = {
        {379, true, 70, true}, {380, false, 70, true}, {559, false, 70, true}, {560, false, 0, false}};
    for (const Band& band : bands) {
        resizeTo(band.width);
        SCOPED_TRACE(band.width);
        VaultLintel* lintel = body->lintel();
        // Makes sure the window really took the width. If a minimum size had stopped it at a
        // larger one, the checks below would test the wrong side of a threshold.
        ASSERT_EQ(lintel->width(), band.width);
        EXPECT_EQ(lintel->titleText(),
                  band.plainWord ? QStringLiteral("Password") : view.words()("Kestravond® Password"));
        EXPECT_EQ(lintel->titleInset(), band.inset);
        EXPECT_EQ(lintel->settings()->iconOnly(), band.iconOnly);
        // The text must be empty exactly when the control is icon-only, so a label is neither left
        // behind in the narrow form nor missing in the wide one.
        EXPECT_EQ(lintel->settings()->text().isEmpty(), band.iconOnly);
        EXPECT_DOUBLE_EQ(lintel->titleOpacity(), 1) << "the title shows once the layout has formed";
    }
    model.lock();
    settle();
    EXPECT_DOUBLE_EQ(body->lintel()->titleOpacity(), 0) << "while locked the band carries only the settings";
}

TEST_F(VaultViewsTest, TheBandSlidesDownWhenTheDoorLands) {
    // Building the body by hand, with no idle timer, importer or sheets, lets the band's starting
    // offset be read before the window is shown.
    body = new VaultBody(view, VaultBodyNeeds{.sounds = sounds,
                                                 .center = center,
                                                 .icons = {},
                                                 .layout = VaultLayoutNeeds{.estimator = estimator,
                                                                               .idleTimer = nullptr,
                                                                               .imports = nullptr,
                                                                               .sheets = {},
                                                                               .openLink = {}}});
    // The band starts 60 away from its place, and the landing of the door after the window is
    // shown brings it to 0.
    EXPECT_DOUBLE_EQ(body->lintel()->slide(), 60);
    host.resize(960, 640);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    settle();
    EXPECT_DOUBLE_EQ(body->lintel()->slide(), 0);
}

// ---- Toast -------------------------------------------------------------------------------

TEST_F(VaultViewsTest, ToastShowsAProblemBeforeANoticeAndNothingWhileLocked) {
    show();
    open();
    VaultToast& toast = *layout().toast();
    EXPECT_FALSE(toast.shown().has_value());

    // The notice is set at virtual time 0 of this test's timeline; the later steps count against
    // its lifetime from here.
    model.setNotice(Notice("Username copied."));
    scheduler.advance(500ms);
    ASSERT_TRUE(toast.shown().has_value());
    EXPECT_FALSE(toast.shown()->problem);
    QWidget* noticeCard = toast.card();
    ASSERT_NE(noticeCard, nullptr);
    EXPECT_EQ(noticeCard->objectName(), QStringLiteral("vault-status"));

    // A problem takes the place of a notice that has not expired yet. The notice is kept
    // underneath and not discarded.
    model.setProblem(Notice("The vault is locked."));
    scheduler.advance(500ms);
    ASSERT_TRUE(toast.shown().has_value());
    EXPECT_TRUE(toast.shown()->problem);
    EXPECT_EQ(toast.shown()->notice, Notice("The vault is locked."));
    auto* label = toast.card()->findChild<InkLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->ink(), VaultPalette::dangerInk());

    // Clearing the problem brings the notice back while its 4 s last.
    model.setProblem(Notice());
    // By the next check 1.5 s have passed since the notice was set: 0.5 s alone, 0.5 s under the
    // problem and 0.5 s after it. That is inside the 4 s, so the notice must return.
    scheduler.advance(500ms);
    ASSERT_TRUE(toast.shown().has_value());
    EXPECT_EQ(toast.shown()->notice, Notice("Username copied."));

    // The same message again keeps its card; another replaces it.
    QWidget* card = toast.card();
    model.setNotice(Notice("Username copied."));
    // Compared by pointer: a repeated message must not rebuild the card, which would replay its
    // arrival, while a new text gets a card of its own.
    EXPECT_EQ(toast.card(), card);
    model.setNotice(Notice("Email address copied."));
    EXPECT_NE(toast.card(), card);

    // Locking hides it at once, whatever the model still holds.
    model.setProblem(Notice("kept through the lock"));
    model.lock();
    EXPECT_FALSE(toast.shown().has_value());
    // Sends the deferred deletions now, since an ordinary pass over posted events can leave them
    // waiting, so that cardCount() does not count cards that are already on their way out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(toast.cardCount(), 0);
}

// Tests the choice on its own, without a window. The lock outranks both messages, then a problem
// outranks a notice, and two empty notices give no message at all.
TEST(VaultToastChoiceTest, ProblemFirstAndNothingWhileLocked) {
    const Notice problem("The vault is locked.");
    const Notice notice("Username copied.");
    struct Row {
        Notice problem, notice;
        bool unlocked;
        std::optional<VaultToast::Message> expected;
    };
    const std::vector<Row> rows = {
        {problem, notice, true, VaultToast::Message{problem, true}},
        {Notice(), notice, true, VaultToast::Message{notice, false}},
        {Notice(), Notice(), true, std::nullopt},
        {problem, notice, false, std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(VaultToast::choose(row.problem, row.notice, row.unlocked), row.expected);
}

// ---- Login list --------------------------------------------------------------------------

TEST_F(VaultViewsTest, ALatinNameInARightToLeftListIsCutAtItsOwnEnd) {
    Login named = alpha();
    // A name long enough to be cut in the row, in Latin letters, so that its reading direction
    // differs from the direction of the list.
    named.name = QStringLiteral("Working login with 2fa manually entered from the old laptop");
    VaultRecord::File file;
    file.logins = {named};
    store.data = VaultRecord::encode(file);
    // Set on the host before the views are shown, and confirmed on the list below, because the
    // drawing under test depends on the list having inherited it.
    host.setLayoutDirection(Qt::RightToLeft);
    show();
    open();
    ASSERT_EQ(list().layoutDirection(), Qt::RightToLeft);
    const QModelIndex index = list().model()->index(0, 0);
    const QRect row = list().visualRect(index);
    // The row painted as on screen in a right-to-left program, whose painters start out right to
    // left (an offscreen render would leave the direction to the text).
    QImage picture(list().viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    {
        // The inner block ends the painter before the picture is read; an image should not be
        // examined while a painter is still active on it.
        QPainter painter(&picture);
        painter.setLayoutDirection(Qt::RightToLeft);
        QStyleOptionViewItem option;
        option.initFrom(list().viewport());
        option.rect = row;
        list().itemDelegate()->paint(&painter, option, index);
    }
    // The title's line: the upper half of the row, left of the icon on the right (and of the
    // icon's bleed).
    const int iconRoom = LoginRowDelegate::marginX + LoginRowDelegate::iconSide + 6;
    // The rectangle begins 4 in from the row's left edge and ends iconRoom short of its right
    // edge. The upper half is used so that the ink of the subtitle is not measured.
    const QRect title(row.left() + 4, row.top() + 4, row.width() - 4 - iconRoom, row.height() / 2 - 4);
    // The background colour is sampled 2 from the left edge at mid-height, outside the title
    // rectangle, so ink is whatever differs from the row's real fill and not from an assumed
    // white.
    const test::LineEnds ends = test::inkAtTheEnds(picture, title, picture.pixelColor(row.left() + 2, row.center().y()));
    ASSERT_GT(ends.leftHeight, 0);
    // Read left to right, the Latin name keeps its beginning, a capital W, on the left, and
    // loses its end to the ellipsis on the right.
    EXPECT_GT(ends.leftHeight, 2 * ends.rightHeight) << ends.leftHeight << " / " << ends.rightHeight;
}

TEST_F(VaultViewsTest, SearchFiltersLiveAndEscapeClearsThenLeaves) {
    show();
    open();
    EXPECT_EQ(rowTitles(), (QStringList{"alpha.example", "beta.example"}));
    search()->setFocus();
    // Typed key by key, so filtering has to follow the field without a Return or a pause.
    QTest::keyClicks(search(), "bet");
    EXPECT_EQ(model.query(), QStringLiteral("bet"));
    EXPECT_EQ(rowTitles(), QStringList{"beta.example"});
    EXPECT_TRUE(sidebar().clearButton()->isVisible());
    // The keys are added to what is there, giving "betzz", which matches neither login. The
    // empty-result text then fades in, which is why time is advanced before its opacity is read.
    QTest::keyClicks(search(), "zz");
    EXPECT_TRUE(rowTitles().isEmpty());
    scheduler.advance(500ms);
    EXPECT_DOUBLE_EQ(sidebar().noMatchesOpacity(), 1);

    takeCues();
    // Escape works in two steps: with text in the field it clears the query, sounds clearHost and
    // keeps the focus; with the field empty it gives up the focus in silence.
    QTest::keyClick(search(), Qt::Key_Escape);
    EXPECT_TRUE(model.query().isEmpty());
    EXPECT_TRUE(search()->hasFocus());
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::clearHost});
    EXPECT_EQ(rowTitles().size(), 2);
    scheduler.advance(500ms);
    EXPECT_DOUBLE_EQ(sidebar().noMatchesOpacity(), 0);
    EXPECT_FALSE(sidebar().clearButton()->isVisible());

    QTest::keyClick(search(), Qt::Key_Escape);
    EXPECT_FALSE(search()->hasFocus());
    EXPECT_TRUE(takeCues().empty());
}

TEST_F(VaultViewsTest, ArrowKeysMoveTheModelsSelection) {
    // Three logins rather than the usual two, so that the middle one can be told apart from both
    // ends.
    VaultRecord::File file;
    file.logins = {alpha(), beta(), test::storedLogin("{0b9e2d4e-3333-4aaa-8bbb-000000000003}", "gamma.example", "gil", "g-Fake-3")};
    store.data = VaultRecord::encode(file);
    show();
    open();
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Down);
    // Looks the model's selection up in the vault, so the arrow keys are judged by what the model
    // received and not by the list's own highlight. No selection, or an unknown id, gives an empty
    // title.
    const auto titleOfSelection = [this]() -> QString {
        for (const LoginSummary& s : vault.summaries())
            if (model.selection() == s.id) return s.title();
        return {};
    };
    const QString first = titleOfSelection();
    // The first Down must choose something. Which row it lands on is left open; the exact
    // positions are checked from End onwards.
    EXPECT_FALSE(first.isEmpty());
    QTest::keyClick(&list(), Qt::Key_End);
    EXPECT_EQ(titleOfSelection(), QStringLiteral("gamma.example"));
    QTest::keyClick(&list(), Qt::Key_Up);
    EXPECT_EQ(titleOfSelection(), QStringLiteral("beta.example"));
    QTest::keyClick(&list(), Qt::Key_Home);
    EXPECT_EQ(titleOfSelection(), QStringLiteral("alpha.example"));
    // A choice made elsewhere shows in the list.
    model.setSelection(betaID());
    // Beta is the second of the three titles, hence row 1. This covers the opposite direction,
    // from model to list.
    EXPECT_EQ(list().currentIndex().row(), 1);
}

TEST_F(VaultViewsTest, WhileTheDoorShutsTheListAndPaneShowTheGhost) {
    show();
    open();
    model.setSelection(betaID());
    // The password is revealed before the lock, so the mask expected below proves that the secret
    // left the pane and was not just hidden from the start.
    model.toggleReveal();
    scheduler.advance(1s);
    // The checks that follow run without advancing time. The vault's own list is already locked
    // away, so the rows come from the ghost the list keeps for the closing animation.
    model.lock();
    // The list as it was, with the last choice, and masks in the pane.
    EXPECT_EQ(rowTitles(), (QStringList{"alpha.example", "beta.example"}));
    EXPECT_EQ(list().delegate().shownSelection(), betaID());
    EXPECT_TRUE(sidebar().rows().showsGhost());
    ASSERT_EQ(pane().content(), VaultDetailPane::Content::login);
    ASSERT_NE(pane().loginDetail(), nullptr);
    EXPECT_EQ(pane().loginDetail()->login().id, betaID());
    EXPECT_EQ(pane().loginDetail()->passwordRow()->value()->text(), VaultLoginDetail::passwordMask());
    // The ghost is for looking at: actions in it must be off while the vault is locked.
    EXPECT_FALSE(sidebar().importButton()->isEnabled());
    scheduler.advance(300ms);
    EXPECT_DOUBLE_EQ(sidebar().noMatchesOpacity(), 0) << "no empty-result text while locked";
    EXPECT_TRUE(layout().isVisible());

    // 1.3 s after the lock the closing is over: the ghost rows are dropped and the layout is
    // hidden.
    scheduler.advance(1s);
    EXPECT_TRUE(rowTitles().isEmpty());
    EXPECT_FALSE(layout().isVisible());
}

TEST_F(VaultViewsTest, ImportButtonsReachTheShell) {
    show();
    open();
    QTest::mouseClick(sidebar().importButton(), Qt::LeftButton);
    EXPECT_EQ(imports.asked, 1);
    QTest::mouseClick(sidebar().addButton(), Qt::LeftButton);
    EXPECT_TRUE(model.draft().has_value());
}

TEST(LoginListModelTest, EntryDelaysAndSubtitles) {
    // 20 rows: 0.34, 0.39, ... 0.99 for the first 14, then 1.04.
    for (int p = 0; p < 20; ++p) {
        // The delay grows by 0.05 per row: row 13 gives 0.34 + 0.65 = 0.99. Row 14 would give
        // 1.04, and it stays there, so far rows do not wait longer and longer. The tolerance
        // covers rounding in the sums.
        const double expected = p < 14 ? 0.34 + 0.05 * p : 1.04;
        EXPECT_NEAR(LoginListModel::entryDelay(p), expected, 1e-12) << p;
    }
    // The subtitle is the username, else the email address, else nothing. An empty address counts
    // as missing, so the row has no blank second line.
    struct Row {
        QString username;
        std::optional<QString> email;
        std::optional<QString> subtitle;
    };
    const std::vector<Row> rows = {
        {"ann", QStringLiteral("ann@example.org"), QStringLiteral("ann")},
        {"", QStringLiteral("ann@example.org"), QStringLiteral("ann@example.org")},
        {"", QStringLiteral(""), std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"   ", std::nullopt, QStringLiteral("   ")}, // spaces count as a username
    };
    for (const Row& row : rows) {
        LoginSummary summary;
        summary.username = row.username;
        summary.email = row.email;
        EXPECT_EQ(LoginListModel::subtitle(summary), row.subtitle) << row.username.toStdString();
    }
}

// Rows are found by id through the list model's own table, made in one pass per refresh and
// without copying the vault's list: each id against the row it stands in, for thousands of rows,
// for ids the list does not hold, and for the narrower list of a search.
TEST_F(VaultViewsTest, RowsAreFoundByIdWithoutCopyingTheVaultsList) {
    VaultRecord::File file;
    for (int i = 0; i < 5000; ++i) {
        Login l = test::storedLogin("{00000000-0000-4000-8000-000000000000}", "site.example", "user", "Fake-pw");
        // The fixed id is a placeholder: each login needs an id of its own, or the table from id
        // to row would fold them together.
        l.id = QUuid::createUuid();
        l.website = QStringLiteral("site%1.example").arg(i);
        file.logins << l;
    }
    store.data = VaultRecord::encode(file);
    unlock();
    LoginListModel rows(vault, model);
    ASSERT_EQ(rows.rowCount(), 5000);
    // The same data pointer means the two lists share one buffer. A change that made either list
    // detach, such as a non-const access, would copy 5000 rows and fail here.
    EXPECT_EQ(rows.rows().constData(), vault.summaries().constData()); // the vault's own list
    for (int i = 0; i < rows.rowCount(); ++i) ASSERT_EQ(rows.rowOf(rows.rows().at(i).id), i) << i;
    // Random ids that are not in the vault must give no row, and not row 0 or a neighbour's.
    for (int k = 0; k < 2000; ++k) ASSERT_FALSE(rows.rowOf(QUuid::createUuid()).has_value());

    model.setQuery(QStringLiteral("site12"));
    QList<QUuid> shown;
    for (const LoginSummary& s : rows.rows()) shown << s.id;
    // That is 1 + 10 + 100 rows. The sites end at 4999, so there is no five-digit group starting
    // with 12 to add.
    ASSERT_EQ(shown.size(), 111); // site12, site120-129, site1200-1299
    // Walks the whole vault and not just the matches, so entries left over from the unfiltered
    // table would be caught: a login hidden by the search must have no row.
    for (const LoginSummary& s : vault.summaries()) {
        const std::optional<int> row = rows.rowOf(s.id);
        if (shown.contains(s.id)) {
            ASSERT_EQ(row, shown.indexOf(s.id));
        } else {
            ASSERT_FALSE(row.has_value());
        }
    }
}

// Changes reach the list row by row, so the chosen login and the scroll stay put; the model keeps
// Qt's model rules throughout (the model tester fails on any broken one), and locking, where the
// rows' source changes, is one reset.
TEST_F(VaultViewsTest, ChangesReachTheListRowByRowAndKeepItsPlace) {
    VaultRecord::File file;
    QList<QUuid> ids;
    for (int i = 0; i < 300; ++i) {
        Login l = test::storedLogin("{00000000-0000-4000-8000-000000000000}", "site.example", "user", "Fake-pw");
        l.id = QUuid::createUuid();
        // Padded to three digits so that alphabetical order is the same as numeric order: site002
        // sorts before site010, and ids.at(i) starts out in row i.
        l.website = QStringLiteral("site%1.example").arg(i, 3, 10, QLatin1Char('0'));
        file.logins << l;
        ids << l.id;
    }
    store.data = VaultRecord::encode(file);
    show(QSize(960, 640));
    open();
    LoginListModel& rows = sidebar().rows();
    // Static because a message handler is a plain function pointer and its lambda cannot capture.
    // It is cleared since a static list would outlast one run of the test.
    static QStringList modelFaults;
    modelFaults.clear();
    // Keeps the model tester's messages and swallows the others while it is installed. The
    // previous handler is held so that it can be put back at the end.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (context.category && QByteArray(context.category) == "qt.modeltest") modelFaults << text;
    });
    // In warning mode the tester logs a broken rule instead of aborting, which is how the handler
    // above gets to collect it. It listens to the model from here on and so checks each change as
    // it happens.
    QAbstractItemModelTester tester(&rows, QAbstractItemModelTester::FailureReportingMode::Warning);

    const QUuid chosen = ids.at(150);
    model.setSelection(chosen);
    scheduler.advance(1s);
    // Row 150 of 300 lies below the first screenful, so choosing it scrolls the list. An offset of
    // 0 would make the later check that the scroll stays put worthless.
    const int offset = list().verticalScrollBar()->value();
    ASSERT_GT(offset, 0) << "the chosen row is scrolled to";

    // The spies are attached after the list was filled and scrolled, so that they count what the
    // changes below cause.
    QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&rows, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&rows, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(&rows, &QAbstractItemModel::rowsMoved);
    QSignalSpy changed(&rows, &QAbstractItemModel::dataChanged);
    // A change with the exact number of signals it may cost. Higher counts would mean that the
    // model rebuilt more than the one row concerned.
    struct Change {
        const char* name;
        std::function<void()> make;
        int inserts, removals, moves, changes;
    };
    const Change changes[] = {
        {"added far below",
         [&] { runTask(vault.add(QStringLiteral("zzz.example"), QStringLiteral("zed"), QStringLiteral("Fake-z"))); }, 1, 0, 0,
         0},
        {"username edited",
         [&] {
             // The title is untouched, so the row keeps its place and reports changed data alone.
             runTask(vault.update(ids.at(200), std::nullopt, QStringLiteral("site200.example"), QStringLiteral("other"),
                                  QStringLiteral("Fake-pw"), std::nullopt, std::nullopt));
         },
         0, 0, 0, 1},
        {"renamed to the end",
         [&] {
             // A new name changes both the place and the contents, hence one move and one data
             // change. The row leaves from above the chosen login, whose own row goes from 150 to
             // 149.
             runTask(vault.update(ids.at(10), QStringLiteral("zzzz"), QStringLiteral("site010.example"), QStringLiteral("user"),
                                  QStringLiteral("Fake-pw"), std::nullopt, std::nullopt));
         },
         0, 0, 1, 1},
        {"renamed to just after the first",
         [&] {
             // "site000a" sorts between site000.example and site001.example. The row comes from
             // below the chosen login and lands above it, which brings that login back from row
             // 149 to 150.
             runTask(vault.update(ids.at(220), QStringLiteral("site000a"), QStringLiteral("site220.example"),
                                  QStringLiteral("user"), QStringLiteral("Fake-pw"), std::nullopt, std::nullopt));
         },
         0, 0, 1, 1},
        {"deleted below", [&] { runTask(vault.remove(ids.at(250))); }, 0, 1, 0, 0},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // The changes build on one another in the same vault, but each is counted from zero.
        for (QSignalSpy* spy : {&resets, &inserted, &removed, &moved, &changed}) spy->clear();
        // Every row held by the views follows its login through the change.
        std::vector<std::pair<QPersistentModelIndex, QUuid>> held;
        // Persistent indexes are what Qt's views hold on to. The model has to carry them along in
        // a move or removal, or the selection would end up on another login.
        for (int i = 0; i < rows.rowCount(); ++i) held.emplace_back(rows.index(i), rows.rows().at(i).id);
        change.make();
        scheduler.advance(1s);
        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(inserted.count(), change.inserts);
        EXPECT_EQ(removed.count(), change.removals);
        EXPECT_EQ(moved.count(), change.moves);
        EXPECT_EQ(changed.count(), change.changes);
        QList<QUuid> shown, stored;
        for (const LoginSummary& row : rows.rows()) shown << row.id;
        for (const LoginSummary& row : vault.summaries()) stored << row.id;
        // Small steps can drift from the truth, so after each change the complete order is
        // compared with the vault's.
        EXPECT_EQ(shown, stored);
        for (int i = 0; i < rows.rowCount(); ++i)
            ASSERT_EQ(rows.data(rows.index(i), LoginListModel::IdRole).toUuid(), stored.at(i)) << i;
        for (const auto& [index, id] : held) {
            // An index becomes invalid when its row is removed, so its login must be gone from the
            // table as well. Any index still valid must point at the login it started with.
            if (!index.isValid()) {
                EXPECT_FALSE(rows.rowOf(id).has_value());
                continue;
            }
            ASSERT_EQ(index.data(LoginListModel::IdRole).toUuid(), id) << "row " << index.row();
        }
        EXPECT_EQ(model.selection(), chosen);
        EXPECT_EQ(list().currentIndex().row(), rows.rowOf(chosen));
        // The scroll value stays the same even when the chosen row shifts by one: keeping the
        // choice must not make the list scroll after it.
        EXPECT_EQ(list().verticalScrollBar()->value(), offset);
    }
    // Deleting the chosen login moves no choice to a neighbour.
    runTask(vault.remove(chosen));
    scheduler.advance(1s);
    // When the current row is removed, Qt's item views move on to a neighbouring row by
    // themselves. That must not reach the model as a choice, or the user would find a login chosen
    // that they did not pick.
    EXPECT_NE(model.selection(), std::optional<QUuid>(ids.at(151)));
    EXPECT_NE(model.selection(), std::optional<QUuid>(ids.at(149)));

    resets.clear();
    vault.lock();
    scheduler.advance(1s);
    // Locking swaps the whole source of the rows for the ghost, where row-by-row signals would
    // make no sense, so a single reset is right here and nowhere above.
    EXPECT_EQ(resets.count(), 1);
    EXPECT_TRUE(rows.showsGhost());
    // The handler is put back before the verdict, so that later messages are printed as usual.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(modelFaults.isEmpty()) << modelFaults.join(u'\n').toStdString();
}

// ---- Detail pane -------------------------------------------------------------------------

TEST_F(VaultViewsTest, DetailRowsAppearWithTheirRulesAsTheLoginHasThem) {
    // Three logins that span the cases: one without a username, one with every optional field the
    // pane can show, and one with notes but no email address, name or code.
    Login bare = test::storedLogin("{0b9e2d4e-4444-4aaa-8bbb-000000000004}", "bare.example", "", "bare-Fake-4");
    Login full = test::storedLogin("{0b9e2d4e-5555-4aaa-8bbb-000000000005}", "full.example", "fay", "full-Fake-5");
    full.email = QStringLiteral("fay@full.example");
    full.name = QStringLiteral("Full Service");
    full.notes = QStringLiteral("a long secret note");
    full.oneTimeCode = QStringLiteral("FAKEOTP");
    Login noted = test::storedLogin("{0b9e2d4e-6666-4aaa-8bbb-000000000006}", "noted.example", "nia", "n-Fake-6");
    noted.notes = QStringLiteral("n");
    VaultRecord::File file;
    file.logins = {bare, full, noted};
    store.data = VaultRecord::encode(file);
    show();
    open();
    // What the pane must show for one login. In the order, "rule" is a divider: it stands between
    // two fields and not before the first or after the last, so a login with one field has none.
    struct Row {
        QUuid id;
        QStringList order;
        QString title;
        bool website;
    };
    const std::vector<Row> rows = {
        {bare.id, {"Password"}, "bare.example", false},
        {full.id,
         {"Username", "rule", "Email address", "rule", "Password", "rule", "Notes", "rule", "One-time code"},
         "Full Service",
         true},
        {noted.id, {"Username", "rule", "Password", "rule", "Notes"}, "noted.example", false},
    };
    for (const Row& row : rows) {
        model.setSelection(row.id);
        scheduler.advance(1s);
        VaultLoginDetail* detail = pane().loginDetail();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->fieldsOrder(), row.order) << row.title.toStdString();
        EXPECT_EQ(detail->title()->text(), row.title);
        // The website gets a line of its own when a name has taken the title. Without a name the
        // website is the title already and is not repeated.
        EXPECT_EQ(detail->website() != nullptr, row.website) << row.title.toStdString();
    }
    // The masks: 12 bullets for the password, 8 for the notes, whatever the lengths.
    model.setSelection(full.id);
    scheduler.advance(1s);
    VaultLoginDetail* detail = pane().loginDetail();
    // The password has 11 characters and the notes 18, yet the masks are 12 and 8 long, so neither
    // mask gives a length away.
    EXPECT_EQ(detail->passwordRow()->value()->text(), QString(12, QChar(0x2022)));
    EXPECT_EQ(detail->notesRow()->value()->text(), QString(8, QChar(0x2022)));
    // A screen reader is told that the password is hidden instead of being given the bullets.
    EXPECT_EQ(detail->passwordRow()->value()->accessibleName(), view.words()("Password hidden"));

    // The one-time code row points to the separate app and never shows the secret.
    QTest::mouseClick(detail->authenticatorButton(), Qt::LeftButton);
    // The link goes to the fixture's list in place of a browser, so the address can be compared
    // and nothing is opened.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), VaultDetailPane::authenticatorAddress());
    EXPECT_FALSE(detail->codeRow()->value()->text().contains(QStringLiteral("FAKEOTP")));
}

// Each eye is on screen whatever the reveal state; only its look follows it. Either eye reveals
// or hides the password and the notes together.
TEST_F(VaultViewsTest, TheEyeButtonsRevealAndHideFromTheDetail) {
    show();
    open();
    // alpha has notes; beta has none, so its pane has one eye only.
    model.setSelection(betaID());
    scheduler.advance(1s);
    ASSERT_NE(pane().loginDetail(), nullptr);
    EXPECT_TRUE(pane().loginDetail()->passwordEye()->isVisible());
    EXPECT_EQ(pane().loginDetail()->notesEye(), nullptr);

    model.setSelection(alphaID());
    scheduler.advance(1s);
    VaultLoginDetail* detail = pane().loginDetail();
    ASSERT_NE(detail, nullptr);
    // The pane and its eyes are fetched once and used through all the steps, so revealing must
    // update these widgets in place. Rebuilding the pane would leave the pointers dangling.
    EyeButton* passwordEye = detail->passwordEye();
    EyeButton* notesEye = detail->notesEye();
    ASSERT_NE(notesEye, nullptr);
    // Both eyes must agree at all times, since one reveal state covers both secrets: the symbol
    // and the spoken name describe what a click would do next.
    const auto eyesAre = [&](bool shown) {
        for (EyeButton* eye : {passwordEye, notesEye}) {
            EXPECT_TRUE(eye->isVisible());
            EXPECT_EQ(eye->shown(), shown);
            EXPECT_EQ(eye->glyph()->objectName(), shown ? QStringLiteral("eye.slash") : QStringLiteral("eye"));
            EXPECT_EQ(eye->accessibleName(), view.words()(shown ? "Hide password" : "Show password"));
        }
    };
    eyesAre(false);
    const Login stored = alpha();
    takeCues();

    struct Step {
        EyeButton* eye;
        bool revealed;
        VaultCue::Value cue;
    };
    // The eyes are crossed on purpose: the notes eye hides what the password eye revealed, then
    // the other way round. Eyes with a state of their own would fail at the second step.
    const Step steps[] = {{passwordEye, true, VaultCue::reveal}, {notesEye, false, VaultCue::conceal},
                          {notesEye, true, VaultCue::reveal}, {passwordEye, false, VaultCue::conceal}};
    for (const Step& step : steps) {
        QTest::mouseClick(step.eye, Qt::LeftButton);
        scheduler.advance(1s);
        SCOPED_TRACE(step.revealed ? "revealed" : "hidden");
        EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{step.cue});
        EXPECT_EQ(detail->passwordRow()->value()->text(),
                  step.revealed ? stored.password : VaultLoginDetail::passwordMask());
        // The password and the notes are both read after each click, whichever eye was used,
        // because they must change together.
        EXPECT_EQ(detail->notesRow()->value()->text(), step.revealed ? *stored.notes : VaultLoginDetail::notesMask());
        eyesAre(step.revealed);
    }
}

// A title and its website beside the actions, and a revealed note beside its eye, keep one line
// each while their row has room for it, in both directions: the spaces between a text and its
// buttons widen only once the text has its room.
TEST_F(VaultViewsTest, TextsBesideTheirButtonsTakeTheRoomOfOneLine) {
    // A long website and a two-word name: texts that would wrap early if the spaces beside them
    // took the width first.
    Login named = test::storedLogin("{0b9e2d4e-7777-4aaa-8bbb-000000000007}", "online.cooperative-bank.example",
                                    "ann", "named-Fake-7");
    named.name = QStringLiteral("Savings account");
    named.notes = QStringLiteral("Door code at the front desk");
    VaultRecord::File file;
    file.logins = {named};
    store.data = VaultRecord::encode(file);
    show();
    open();
    model.setSelection(named.id);
    scheduler.advance(1s);
    VaultLoginDetail* detail = pane().loginDetail();
    ASSERT_NE(detail, nullptr);
    QTest::mouseClick(detail->notesEye(), Qt::LeftButton);
    scheduler.advance(1s);
    ASSERT_EQ(detail->notesRow()->value()->text(), *named.notes);
    // Two lines need at least twice the line spacing, so anything lower is one line: with a
    // spacing of 20, a label 30 high passes and one 40 high does not.
    const auto oneLine = [](const QLabel* label) {
        return label->height() < 2 * QFontMetrics(label->font()).lineSpacing();
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        host.setLayoutDirection(direction);
        // The new direction reaches the layouts through events, so these are run before sizes are
        // read.
        QCoreApplication::processEvents();
        // The header can also be arranged in another way than a row. The claim about shared room
        // holds for the row, so that arrangement is made sure of first.
        ASSERT_TRUE(detail->header()->isRow());
        EXPECT_TRUE(oneLine(detail->title())) << detail->title()->width() << "×" << detail->title()->height();
        EXPECT_EQ(static_cast<QLabel*>(detail->website())->text(), named.website);
        ASSERT_TRUE(detail->notesRow()->arrangement()->isRow());
        EXPECT_TRUE(oneLine(detail->notesRow()->value()))
            << detail->notesRow()->value()->width() << "×" << detail->notesRow()->value()->height();
    }
}

TEST_F(VaultViewsTest, CopyButtonsConfirmThemselves) {
    show();
    open();
    model.setSelection(alphaID());
    scheduler.advance(1s);
    VaultLoginDetail* detail = pane().loginDetail();
    ASSERT_NE(detail, nullptr);
    QTest::mouseClick(detail->copyButton("username"), Qt::LeftButton);
    // The confirmation belongs to the button that was clicked, and it ends by itself: within 2 s
    // the button is ready again.
    EXPECT_TRUE(detail->copyButton("username")->done());
    EXPECT_FALSE(detail->copyButton("password")->done());
    scheduler.advance(2s);
    EXPECT_FALSE(detail->copyButton("username")->done());
}

TEST_F(VaultViewsTest, ChoosePromptWhenNothingIsChosen) {
    show();
    open();
    EXPECT_EQ(pane().content(), VaultDetailPane::Content::choose);
    model.setSelection(alphaID());
    // The pane follows the selection at once; no time is advanced between the choice and the
    // check.
    EXPECT_EQ(pane().content(), VaultDetailPane::Content::login);
    model.setSelection(QUuid::createUuid()); // not in the list: the prompt, selection kept
    EXPECT_EQ(pane().content(), VaultDetailPane::Content::choose);
    EXPECT_TRUE(model.selection().has_value());
}

TEST_F(VaultViewsTest, ReturnInTheEmptyVaultAddsALogin) {
    store.data = VaultRecord::encode(VaultRecord::File{});
    show();
    open();
    ASSERT_EQ(pane().content(), VaultDetailPane::Content::empty);
    takeCues();
    // Sent to the host, not to a button: in an empty vault Return stands for adding a login
    // wherever the focus is in the window.
    QTest::keyClick(&host, Qt::Key_Return);
    scheduler.advance(1s);
    EXPECT_EQ(takeCues().front(), VaultCue::add);
    EXPECT_TRUE(model.draft().has_value());
    auto* empty = qobject_cast<VaultEmptyVault*>(pane().current());
    ASSERT_NE(empty, nullptr);
    // Puts the draft away so that the import button is tried from the plain empty page.
    model.setDraft(std::nullopt);
    QTest::mouseClick(empty->importButton(), Qt::LeftButton);
    EXPECT_EQ(imports.asked, 1);
}

// ---- Door face ---------------------------------------------------------------------------

TEST_F(VaultViewsTest, TheStatusLineSaysHowTheOwnerIsChecked) {
    show();
    EXPECT_EQ(door().status()->text(), view.words()("Verify with your Mac password to open it."));
    EXPECT_EQ(door().unlockBar()->slotSymbol(), QStringLiteral("arrow.right"));
    // The face is told about the fingerprint reader while it is showing, and both the sentence and
    // the symbol on the bar must follow.
    body->setFingerprint(true);
    EXPECT_EQ(door().status()->text(), view.words()("Verify with Touch ID or your Mac password to open it."));
    EXPECT_EQ(door().unlockBar()->slotSymbol(), QStringLiteral("touchid"));
    // A problem takes the line over from the hint and turns it to the danger ink.
    model.setProblem(Notice("You were not verified, so nothing was opened."));
    EXPECT_EQ(door().status()->text(), view.words()("You were not verified, so nothing was opened."));
    EXPECT_EQ(door().status()->ink(), VaultPalette::dangerInk());
}

// A long problem, in the wide and the compact face, gets every line it wraps to.
TEST_F(VaultViewsTest, TheStatusLineShowsALongProblemWhole) {
    show();
    model.setProblem(Notice::withText(QStringLiteral("Your settings could not be read, so the defaults are in use "
                                                     "and website icons are off until Kestravond Password starts "
                                                     "again. The damaged file was renamed to %@."),
                                      QStringLiteral("settings.json.damaged-20270115-093000")));
    for (const int width : {960, 420}) {
        resizeTo(width);
        QCoreApplication::processEvents();
        InkLabel* status = door().status();
        ASSERT_GT(status->width(), 0) << width;
        // The height the text needs at this width, in whole lines. At least two are required, so
        // that the test really has a wrapped text at both widths.
        const int lines = status->heightForWidth(status->width()) / status->fontMetrics().lineSpacing();
        EXPECT_GE(lines, 2) << width;
        // The layout must grant the wrapped height in full; a smaller label would cut off the last
        // lines of the message.
        EXPECT_GE(status->height(), status->heightForWidth(status->width())) << width;
    }
}

TEST_F(VaultViewsTest, ReturnOnTheFaceUnlocksUnlessAnUnlockRuns) {
    // Gated, the owner check holds its requests until the test answers them, which keeps the face
    // in its unlocking state for as long as the checks need.
    auth.gated = true;
    show();
    takeCues();
    QTest::keyClick(&host, Qt::Key_Return);
    scheduler.advance(200ms);
    EXPECT_EQ(auth.waitingCount(), 1u);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::unlock});
    EXPECT_FALSE(door().unlockBar()->isEnabled());
    EXPECT_TRUE(door().unlockBar()->slotSymbol().isEmpty()) << "the progress indicator shows";
    // While an unlock runs, the spokes are turned to 54 as a sign that it is under way.
    EXPECT_DOUBLE_EQ(VaultDoorGroup::spokeTarget(view.stage(), model.unlocking()), 54);
    QTest::keyClick(&host, Qt::Key_Return);
    scheduler.advance(200ms);
    // Still one request: a second Return during the check must not queue another prompt behind the
    // first.
    EXPECT_EQ(auth.waitingCount(), 1u);
    // A click on the door does nothing while the owner is asked.
    QTest::mouseClick(&door(), Qt::LeftButton, {}, door().doorRect().center().toPoint());
    EXPECT_EQ(auth.waitingCount(), 1u);
    auth.answerNewest(std::make_exception_ptr(VaultError::authenticationFailed()));
    // A failed check gives the bar back at once, so the user can try again.
    EXPECT_TRUE(door().unlockBar()->isEnabled());
    // The door itself unlocks.
    QTest::mouseClick(&door(), Qt::LeftButton, {}, door().doorRect().center().toPoint());
    // The first request has been answered, so the one waiting now was started by the click on the
    // door.
    EXPECT_EQ(auth.waitingCount(), 1u);
    auth.answerNewest();
    EXPECT_TRUE(vault.isUnlocked());
}

TEST_F(VaultViewsTest, UnderReduceMotionTheDoorNeverSwings) {
    // Set before the window is shown, so that the arrival of the door is without motion too.
    desktop.setReduceMotion(true);
    show();
    EXPECT_DOUBLE_EQ(door().pose().doorScale, 1);
    unlockModel();
    // Read straight after the unlock with no time advanced: under reduced motion the end state
    // must be there at once, with the sidebar already in its place.
    EXPECT_DOUBLE_EQ(door().pose().doorAngle, 0);
    EXPECT_FALSE(door().isVisible()) << "the door group goes at once";
    EXPECT_TRUE(layout().isVisible());
    EXPECT_DOUBLE_EQ(layout().sidebarSlide(), 0);
}

TEST_F(VaultViewsTest, TheDoorSwingsOpenAndShutOnItsCurves) {
    show();
    EXPECT_DOUBLE_EQ(door().pose().doorAngle, 0);
    EXPECT_DOUBLE_EQ(door().pose().spokeAngle, 0);
    unlockModel();
    scheduler.advance(200ms);
    EXPECT_DOUBLE_EQ(door().pose().doorAngle, 0) << "the door starts to swing 0.2 s after the unlock";
    scheduler.advance(400ms);
    // 0.6 s after the unlock the door is past a right angle, and the dive has begun to grow from
    // its resting value of 1.
    EXPECT_GT(door().pose().doorAngle, 90);
    EXPECT_GT(door().pose().dive, 1);
    scheduler.advance(2s);
    EXPECT_FALSE(door().isVisible());
    model.lock();
    // The door group is back as soon as the lock comes, fully open, so that it can be seen
    // closing.
    EXPECT_TRUE(door().isVisible());
    scheduler.advance(660ms);
    EXPECT_DOUBLE_EQ(door().pose().doorAngle, 138) << "still open until 0.67 s";
    scheduler.advance(700ms);
    // 1.36 s after the lock the door is shut and the dive is back at 1, the pose the test began
    // with, so another unlock starts from the same place.
    EXPECT_DOUBLE_EQ(door().pose().doorAngle, 0);
    EXPECT_DOUBLE_EQ(door().pose().dive, 1);
}

} // namespace
} // namespace kv
