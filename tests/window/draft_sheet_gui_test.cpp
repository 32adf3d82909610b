// The add/edit sheet over the model's draft: sizes, the options rule, the website prefix,
// pictures, the generator, activity and the problem line, stale sheets, saving and cancelling,
// narrow layouts, the secret field, and the real strength estimator behind the meter.
#include "view_fixture.h"

#include "design/header_band.h"
#include "design/vault_button.h"
#include "support/print_fixture.h"
#include "support/test_files.h"
#include "vault/auto_lock.h"
#include "vault/strength_estimator.h"
#include "window/parts/breach_view.h"
#include "window/sheets/draft_idle_reminder.h"
#include "window/sheets/draft_sheet.h"
#include "window/parts/eye_button.h"
#include "window/parts/first_that_fits.h"
#include "window/parts/login_icon.h"
#include "window/parts/strength_view.h"
#include "window/parts/ink_label.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace std::chrono_literals;

namespace kv {
namespace {

using Draft = VaultModel::Draft;

// These calls pass the window and screen sizes in, so no widget is built and the arithmetic stands
// alone. The rules the cases trace: a width is held between 320 and 620, and a height gives up 80
// to its surroundings, never falls below 300 and never exceeds the screen's height less 100.
TEST(DraftSheetSizes, FollowTheVaultWindowAndTheScreen) {
    // No vault window: 620 wide, so the ideal width is 540.
    EXPECT_EQ(DraftSheet::availableWidth(std::nullopt), 620);
    // The ideal size is only a wish: the smaller of ideal and available is what counts, here
    // min(620, 540) = 540.
    EXPECT_EQ(std::min(DraftSheet::availableWidth(std::nullopt), DraftSheet::idealWidth), 540);
    // A window 300 wide is held to 320; 900 wide to 620; in between as it is.
    EXPECT_EQ(DraftSheet::availableWidth(300), 320);
    EXPECT_EQ(DraftSheet::availableWidth(900), 620);
    EXPECT_EQ(DraftSheet::availableWidth(480), 480);
    // No window, a screen 900 high: 900 - 100 = 800 for both, 800 - 80 = 720; ideal 664.
    EXPECT_EQ(DraftSheet::availableHeight(std::nullopt, 900), 720);
    EXPECT_EQ(std::min(DraftSheet::availableHeight(std::nullopt, 900), DraftSheet::idealHeight), 664);
    // Neither window nor screen: 620 - 80.
    EXPECT_EQ(DraftSheet::availableHeight(std::nullopt, std::nullopt), 540);
    // A window 350 high on a tall screen: 270, raised to 300.
    EXPECT_EQ(DraftSheet::availableHeight(350, 2000), 300);
    // A tall window on a short screen: the screen's room wins.
    EXPECT_EQ(DraftSheet::availableHeight(1200, 700), 600);
}

// A PNG picture padded with trailing bytes to an exact file size.
QByteArray pictureOfSize(qsizetype size) {
    // The picture is only 48 by 48, so a refusal can come from the byte count alone and not from
    // the dimensions.
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(QColor(30, 120, 200));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // A PNG decoder stops at the end chunk, so the zeros behind it leave the picture readable. The
    // size asked for must be at least that of the encoded picture: with a smaller one the count is
    // negative, nothing is appended and the result is longer than asked.
    png.append(QByteArray(size - png.size(), '\0'));
    return png;
}

// Holds at most one sheet at a time, over the model, scheduler and fakes of ViewFixture. A test
// first puts a draft into the model, then calls open(), and TearDown deletes whatever sheet is
// left.
class DraftSheetTest : public test::ViewFixture {
protected:
    // TearDown runs before the fixture's members are destroyed, so the model and the estimator
    // still exist while the sheet is deleted.
    void TearDown() override {
        if (sheet) {
            // Scores still on the estimator's thread come back before the sheet goes.
            QTRY_COMPARE_WITH_TIMEOUT(sheet->strengthView()->inFlight(), 0, 10000);
            delete sheet;
        }
    }

    // Opens a sheet for the model's draft, without an auto-lock unless one is given.
    DraftSheet* open(AutoLock* idle = nullptr) {
        // The pointer is overwritten without a delete. A test that opens several sheets must
        // delete the earlier one first, or it leaks and its scores are never waited for.
        sheet = new DraftSheet(model, idle, estimator, viewNeeds());
        sheet->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(sheet));
        // Cues played while opening are dropped here, so a later takeCues() holds only what the
        // test itself caused.
        takeCues();
        return sheet;
    }
    // Gives a copy, a snapshot that does not follow later edits, so tests call it again after each
    // step. It dereferences the optional: once a save or a cancel has removed the draft, tests
    // must ask model.draft() instead.
    Draft draft() const { return *model.draft(); }
    QString writeFile(const QString& name, const QByteArray& bytes) { return test::writeFile(dir.filePath(name), bytes); }
    // The auto-lock, on the virtual clock, warning now.
    std::unique_ptr<AutoLock> warningTimer() {
        // The timer watches the quiet object instead of the whole application. Keys and clicks
        // sent by a test therefore do not restart the idle count by themselves, and a warning that
        // ends after typing shows that the sheet marked the activity.
        auto timer = std::make_unique<AutoLock>([this] { ++locks; },
                                                AutoLock::Dependencies{clock, scheduler, nullptr, &quiet});
        // Four minutes bring the warning; the lock would follow at five, so 60 s are left on the
        // virtual clock. Tests call this before open(), so the sheet starts with its reminder
        // showing.
        scheduler.advance(240s);
        EXPECT_TRUE(timer->isWarning());
        return timer;
    }

    // The real estimator, which scores on a thread of its own. Its results arrive in real time and
    // not on the virtual clock.
    StrengthEstimator estimator;
    QObject quiet;
    int locks = 0;
    // Owned by the fixture; null before open() and after a test has deleted the sheet itself.
    DraftSheet* sheet = nullptr;
};

// The draft has to exist before open(), because the sheet is built for the draft the model holds
// at that moment.
TEST_F(DraftSheetTest, ANewDraftOpensAsAddWithTheOptionsClosed) {
    model.startAdding();
    open();
    EXPECT_EQ(sheet->header()->titleLabel()->text(), QStringLiteral("Add Login"));
    EXPECT_FALSE(sheet->moreOpen());
    EXPECT_FALSE(sheet->optionsSection()->isVisible());
    EXPECT_FALSE(sheet->problemLine()->isVisible());
    EXPECT_EQ(sheet->findChild<InkLabel*>(QStringLiteral("draft-note"))->text(),
              QStringLiteral("The vault locks after 5 minutes of inactivity. Unsaved edits are lost."));
    // Without an auto-lock there is no reminder.
    EXPECT_EQ(sheet->idleReminder(), nullptr);
    // No vault window: 540 wide.
    EXPECT_EQ(sheet->width(), 540);
}

TEST_F(DraftSheetTest, AnExistingLoginWithANameAPictureOrNotesOpensWithTheOptions) {
    // The arguments run: login id, name, picture, website, username, email, password, notes,
    // shown. Each draft fills just one of name, picture and notes, so each of the three is shown
    // to open the options by itself.
    const std::vector<Draft> drafts = {
        Draft(alphaID(), QStringLiteral("Alpha"), std::nullopt, "alpha.example", "ann", "", "pw-Fake", "", false),
        Draft(alphaID(), QString(), QByteArray("png"), "alpha.example", "ann", "", "pw-Fake", "", false),
        Draft(alphaID(), QString(), std::nullopt, "alpha.example", "ann", "", "pw-Fake", "a note", false),
    };
    for (const Draft& d : drafts) {
        model.setDraft(d);
        open();
        EXPECT_EQ(sheet->header()->titleLabel()->text(), QStringLiteral("Edit Login"));
        EXPECT_TRUE(sheet->moreOpen());
        EXPECT_TRUE(sheet->optionsSection()->isVisible());
        // Deleting and nulling in one step lets the next open() start clean and keeps TearDown
        // from deleting the same sheet again.
        delete std::exchange(sheet, nullptr);
    }
    // The counterpart: the login id still gives the edit title, but with name, picture and notes
    // all empty the options stay closed.
    model.setDraft(Draft(alphaID(), QString(), std::nullopt, "alpha.example", "ann", "", "pw-Fake", "", false));
    open();
    EXPECT_EQ(sheet->header()->titleLabel()->text(), QStringLiteral("Edit Login"));
    EXPECT_FALSE(sheet->moreOpen());
}

TEST_F(DraftSheetTest, TheSchemePrefixShowsUntilTheWebsiteNamesItsOwn) {
    model.startAdding();
    open();
    QLineEdit* website = sheet->websiteEdit();
    EXPECT_TRUE(sheet->schemePrefix()->isVisible());
    EXPECT_EQ(sheet->schemePrefix()->text(), QStringLiteral("https://"));
    // The prefix is decoration for the eye; assistive technology does not get it as an element of
    // its own.
    EXPECT_TRUE(ViewAccessibility::isHidden(sheet->schemePrefix()));
    // One slash short of "://", so the website does not name a scheme yet and the prefix must
    // stay.
    QTest::keyClicks(website, QStringLiteral("http:/"));
    EXPECT_TRUE(sheet->schemePrefix()->isVisible());
    QTest::keyClicks(website, QStringLiteral("/"));
    EXPECT_FALSE(sheet->schemePrefix()->isVisible());
    EXPECT_EQ(draft().website, QStringLiteral("http://")); // the prefix is never part of the value
    // Backspace takes the text back to "http:/". The prefix returns, so the rule is judged anew on
    // each edit and does not latch once a scheme was seen.
    QTest::keyClick(website, Qt::Key_Backspace);
    EXPECT_TRUE(sheet->schemePrefix()->isVisible());
    // The entry reads left to right in every language.
    EXPECT_EQ(website->parentWidget()->layoutDirection(), Qt::LeftToRight);
}

TEST_F(DraftSheetTest, PictureFilesUpToTwentyMillionBytesAreRead) {
    model.startAdding();
    open();
    // The limit itself and one byte more. Both files hold the same picture, so the size is the
    // only difference between them.
    const QString exact = writeFile(QStringLiteral("exact.png"), pictureOfSize(20'000'000));
    const QString over = writeFile(QStringLiteral("over.png"), pictureOfSize(20'000'001));
    // The chooser captures this by reference: changing it changes the next answer without
    // installing a new chooser, and nullopt stands for a cancelled one.
    std::optional<QString> pick = over;
    sheet->setPictureChooser([&](QWidget*) { return pick; });

    // The file that is too large goes first, while the draft has no picture, so an icon appearing
    // here could only come from the refused file.
    sheet->choosePicture();
    EXPECT_FALSE(draft().icon.has_value());
    EXPECT_EQ(draft().problem, Notice("That picture could not be used."));
    EXPECT_TRUE(sheet->problemLine()->isVisible());
    EXPECT_EQ(sheet->findChild<InkLabel*>(QStringLiteral("draft-problem-text"))->text(),
              QStringLiteral("That picture could not be used."));

    pick = exact;
    sheet->choosePicture();
    ASSERT_TRUE(draft().icon.has_value());
    const QImage stored = QImage::fromData(*draft().icon, "PNG");
    EXPECT_EQ(stored.size(), QSize(48, 48)); // normalised, never enlarged
    EXPECT_TRUE(draft().problem.isEmpty());  // an accepted picture clears the line
    EXPECT_FALSE(sheet->problemLine()->isVisible());
    EXPECT_FALSE(sheet->removePictureButton()->isHidden());
    // The website is still empty, so the icon shown can only follow from the picture just chosen.
    EXPECT_EQ(sheet->websiteIcon()->choice().kind, LoginIcon::Case::custom);
    EXPECT_TRUE(takeCues().empty()); // choosing plays nothing

    // Cancelling the chooser changes nothing.
    pick = std::nullopt;
    // Copied before the chooser runs again, so that the comparison below is with the earlier bytes
    // and not with the draft itself.
    const QByteArray kept = *draft().icon;
    sheet->choosePicture();
    EXPECT_EQ(draft().icon, std::optional<QByteArray>(kept));
}

// The second limit applies to what the normaliser returns, not to the file. The file has only 2000
// bytes and passes the first limit, so the replaced normaliser alone decides each outcome.
TEST_F(DraftSheetTest, NormalisedPicturesUpTo400000BytesAreKept) {
    model.startAdding();
    open();
    const QString file = writeFile(QStringLiteral("picture.png"), pictureOfSize(2000));
    sheet->setPictureChooser([&](QWidget*) { return std::optional<QString>(file); });
    qsizetype produce = 400'000;
    // Reads the size by reference at each call. The bytes are no picture at all, so the sheet
    // judges the result by its length and does not decode it again before storing it.
    sheet->setPictureNormalizer([&](const QByteArray&) { return std::optional<QByteArray>(QByteArray(produce, 'p')); });
    sheet->choosePicture();
    ASSERT_TRUE(draft().icon.has_value());
    EXPECT_EQ(draft().icon->size(), 400'000);
    produce = 400'001;
    sheet->choosePicture();
    EXPECT_EQ(draft().icon->size(), 400'000); // the earlier picture stays
    EXPECT_EQ(draft().problem, Notice("That picture could not be used."));
    // A normaliser that returns nothing is the third way to fail, and it leaves the earlier
    // picture in place like the result that was one byte too long.
    sheet->setPictureNormalizer([](const QByteArray&) { return std::optional<QByteArray>(); });
    sheet->choosePicture();
    EXPECT_EQ(draft().icon->size(), 400'000);
}

// The exception to the rule of the next test. The draft starts with a picture and a problem, and
// the timer is already warning, so all three can be seen to change or stay: the picture goes, the
// other two remain.
TEST_F(DraftSheetTest, RemovingThePictureNeitherCountsAsActivityNorClearsTheProblem) {
    model.setDraft(Draft(std::nullopt, QString(), QByteArray("png"), "", "", "", "", "", false,
                         Notice("Enter a password.")));
    std::unique_ptr<AutoLock> timer = warningTimer();
    open(timer.get());
    EXPECT_TRUE(sheet->idleReminder()->isVisible());
    QTest::mouseClick(sheet->removePictureButton(), Qt::LeftButton);
    EXPECT_FALSE(draft().icon.has_value());
    EXPECT_EQ(draft().problem, Notice("Enter a password."));
    EXPECT_TRUE(timer->isWarning());
    // The button follows the draft: with no picture left there is nothing to remove. isHidden()
    // asks about the button's own flag, whatever the state of the section around it.
    EXPECT_TRUE(sheet->removePictureButton()->isHidden());
    EXPECT_TRUE(takeCues().empty());
}

// An edit does three things at once: it writes its field into the draft, empties the problem and
// restarts the idle count. The username is followed through in detail, then the other fields take
// turns in a loop.
TEST_F(DraftSheetTest, EveryEditCountsAsActivityAndClearsTheProblem) {
    model.setDraft(Draft(std::nullopt, QString(), std::nullopt, "", "", "", "", "", false,
                         Notice("Enter a password.")));
    std::unique_ptr<AutoLock> timer = warningTimer();
    open(timer.get());
    EXPECT_TRUE(sheet->problemLine()->isVisible());
    EXPECT_TRUE(sheet->idleReminder()->isVisible());
    QTest::keyClicks(sheet->usernameEdit(), QStringLiteral("a"));
    EXPECT_EQ(draft().username, QStringLiteral("a"));
    EXPECT_TRUE(draft().problem.isEmpty());
    EXPECT_FALSE(sheet->problemLine()->isVisible());
    EXPECT_FALSE(timer->isWarning());
    EXPECT_FALSE(sheet->idleReminder()->isVisible());
    EXPECT_EQ(locks, 0);

    // Every watched field, the notes too.
    sheet->toggleMore();
    // The name and the notes sit among the options, so these are opened before the loop types into
    // them.
    for (QWidget* field : std::initializer_list<QWidget*>{sheet->websiteEdit(), sheet->emailEdit(), sheet->nameEdit(),
                                                          sheet->passwordEdit(), sheet->notesEdit()}) {
        // The key of the previous round restarted the idle count, so a full 240 s are needed
        // before the timer warns again. Without this step the check after the key would pass even
        // for a field that marks nothing.
        scheduler.advance(240s);
        ASSERT_TRUE(timer->isWarning());
        // Puts the problem back on a copy of the current draft. The copy keeps the draft's id, so
        // the sheet still counts as editing it; a newly built draft would make the sheet stale, as
        // in the next test.
        model.setDraft([&] {
            Draft d = draft();
            d.problem = Notice("Enter a password.");
            return d;
        }());
        QTest::keyClicks(field, QStringLiteral("x"));
        EXPECT_FALSE(timer->isWarning()) << field->objectName().toStdString();
        EXPECT_TRUE(draft().problem.isEmpty()) << field->objectName().toStdString();
    }
    // One letter in each field shows that an edit lands in its own member, and that putting the
    // problem back between rounds lost no earlier text.
    const Draft d = draft();
    EXPECT_EQ(d.website, QStringLiteral("x"));
    EXPECT_EQ(d.email, QStringLiteral("x"));
    EXPECT_EQ(d.name, QStringLiteral("x"));
    EXPECT_EQ(d.password, QStringLiteral("x"));
    EXPECT_EQ(d.notes, QStringLiteral("x"));
}

// A sheet remembers the id of the draft it was opened for and compares it with the model's. Both
// drafts here are for new logins, yet their ids differ, so the first sheet must not write into the
// second draft.
TEST_F(DraftSheetTest, ASheetWhoseDraftWasReplacedEditsNothing) {
    model.setDraft(Draft());
    std::unique_ptr<AutoLock> timer = warningTimer();
    open(timer.get());
    Draft other(std::nullopt, QString(), std::nullopt, "", "kept", "", "", "", false, Notice("Enter a password."));
    model.setDraft(other);
    const QUuid otherID = draft().id;
    // The whole test rests on the two ids being different; with equal ids the sheet would rightly
    // go on editing.
    ASSERT_NE(otherID, sheet->draftID());
    EXPECT_FALSE(sheet->editsModel());
    // Typing and generating are the two ways tried to write into the draft. Username, password,
    // problem and idle warning are then checked, since a normal edit would touch each of them.
    QTest::keyClicks(sheet->usernameEdit(), QStringLiteral("zz"));
    sheet->generatePassword();
    EXPECT_EQ(draft().id, otherID);
    EXPECT_EQ(draft().username, QStringLiteral("kept"));
    EXPECT_TRUE(draft().password.isEmpty());
    EXPECT_EQ(draft().problem, Notice("Enter a password."));
    EXPECT_TRUE(timer->isWarning()); // no activity marked
    // Cancelling the stale sheet leaves the newer draft alone.
    sheet->cancel();
    EXPECT_EQ(draft().id, otherID);
}

TEST_F(DraftSheetTest, GeneratingMasksTheNewPasswordAndResetsTheBreachCheck) {
    unlockModel();
    // The password starts out shown, so the masking checked below is a change made by generating
    // and not the state the sheet opened in.
    model.setDraft(Draft(std::nullopt, QString(), std::nullopt, "alpha.example", "ann", "", "old-Fake", "", true));
    open();
    EXPECT_EQ(sheet->passwordEdit()->echoMode(), QLineEdit::Normal);
    EXPECT_TRUE(sheet->eyeButton()->shown());
    // The breach check is brought to a result first. From idle, the reset at the end would prove
    // nothing.
    sheet->breachView()->button()->click();
    range.answer(0, test::rangeAnswer(QStringLiteral("old-Fake"), 3));
    ASSERT_EQ(model.breach(), VaultModel::Breach::found(3));
    takeCues();
    // The meter's input is read as a number that must change with the password. Only the
    // difference is checked, not by how much it moves.
    const int revisionsBefore = sheet->strengthView()->input().toInt();

    QTest::mouseClick(sheet->findChild<VaultButton*>(QStringLiteral("draft-generate")), Qt::LeftButton);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::generate});
    const Draft d = draft();
    EXPECT_EQ(d.password.size(), 24);
    EXPECT_NE(d.password, QStringLiteral("old-Fake"));
    EXPECT_FALSE(d.shown);
    EXPECT_EQ(sheet->passwordEdit()->text(), d.password);
    EXPECT_EQ(sheet->passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(sheet->eyeButton()->shown());
    EXPECT_EQ(model.breach(), VaultModel::Breach::idle());
    EXPECT_NE(sheet->strengthView()->input().toInt(), revisionsBefore); // a new score follows
}

TEST_F(DraftSheetTest, TheSecretFieldNeverFeedsTheInputMethodAndTheEyeTogglesIt) {
    model.startAdding();
    open();
    QLineEdit* password = sheet->passwordEdit();
    const Qt::InputMethodHints secret = Qt::ImhSensitiveData | Qt::ImhNoPredictiveText | Qt::ImhHiddenText;
    // Masking with the three flags and comparing with all of them requires each one, while other
    // hints may be set as well.
    EXPECT_EQ(password->inputMethodHints() & secret, secret);
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    EXPECT_EQ(accessibleText(password, QAccessible::Name), QStringLiteral("Password"));
    QTest::mouseClick(sheet->eyeButton(), Qt::LeftButton);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::reveal});
    EXPECT_TRUE(draft().shown);
    EXPECT_EQ(password->echoMode(), QLineEdit::Normal);
    // QLineEdit::setEchoMode(Normal) takes these hints away by itself. Setting them once when the
    // field is built is therefore not enough; they must be in place again after each change of the
    // echo mode.
    EXPECT_EQ(password->inputMethodHints() & secret, secret);
    EXPECT_TRUE(QFontInfo(password->font()).fixedPitch());
    QTest::mouseClick(sheet->eyeButton(), Qt::LeftButton);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::conceal});
    EXPECT_EQ(password->echoMode(), QLineEdit::Password);
    // Every other field is spared predictions too.
    for (QLineEdit* edit : {sheet->websiteEdit(), sheet->usernameEdit(), sheet->emailEdit(), sheet->nameEdit()}) {
        EXPECT_TRUE(edit->inputMethodHints() & Qt::ImhNoPredictiveText);
        EXPECT_FALSE(accessibleText(edit, QAccessible::Name).isEmpty());
    }
    EXPECT_TRUE(sheet->notesEdit()->inputMethodHints() & Qt::ImhNoPredictiveText);
}

// The open state changes with the click, but a closing section is hidden only when its motion has
// run out. Hence settle() before the section is checked, and no settle() once motion is reduced.
TEST_F(DraftSheetTest, MoreOptionsOpensWithItsCueAndClosesAgain) {
    model.startAdding();
    open();
    QAbstractButton* more = sheet->findChild<QAbstractButton*>(QStringLiteral("draft-more"));
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::options});
    EXPECT_TRUE(sheet->moreOpen());
    EXPECT_TRUE(sheet->optionsSection()->isVisible());
    settle();
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_FALSE(sheet->moreOpen());
    settle();
    EXPECT_FALSE(sheet->optionsSection()->isVisible());
    // Without motion it goes at once.
    desktop.setReduceMotion(true);
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_TRUE(sheet->optionsSection()->isVisible());
    QTest::mouseClick(more, Qt::LeftButton);
    EXPECT_FALSE(sheet->optionsSection()->isVisible());
}

// One sheet goes through a refused save and then an accepted one. The refusal keeps the draft and
// leaves the sheet open with its problem line; the accepted save removes the draft, and the sheet
// closes because of that.
TEST_F(DraftSheetTest, ReturnSavesAndTheSheetClosesWithItsDraft) {
    unlockModel();
    model.startAdding();
    open();
    QTest::keyClicks(sheet->websiteEdit(), QStringLiteral("gamma.example"));
    QTest::keyClicks(sheet->usernameEdit(), QStringLiteral("gus"));
    // Return without a password: the problem shows in the sheet.
    QTest::keyClick(sheet->usernameEdit(), Qt::Key_Return);
    EXPECT_EQ(draft().problem, Notice("Enter a password."));
    EXPECT_TRUE(sheet->problemLine()->isVisible());
    EXPECT_TRUE(sheet->isVisible());
    QTest::keyClicks(sheet->passwordEdit(), QStringLiteral("gamma-Fake-3"));
    EXPECT_FALSE(sheet->problemLine()->isVisible());
    QTest::keyClick(sheet->passwordEdit(), Qt::Key_Return);
    EXPECT_FALSE(model.draft().has_value());
    EXPECT_FALSE(sheet->isVisible());
    // The new login is the third in the vault.
    EXPECT_EQ(vault.summaries().size(), 3);
    EXPECT_TRUE(sheet->passwordEdit()->text().isEmpty()); // the field's copy is gone
}

TEST_F(DraftSheetTest, EscapeCancelsWithItsCueAndForgetsSecrets) {
    unlockModel();
    model.setSelection(alphaID());
    model.toggleReveal();
    // Makes sure that a password was on show before, as otherwise finding none after Escape would
    // say nothing.
    ASSERT_TRUE(model.revealed().has_value());
    model.startAdding();
    open();
    QTest::keyClick(sheet->usernameEdit(), Qt::Key_Escape);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::cancel});
    EXPECT_FALSE(model.draft().has_value());
    EXPECT_FALSE(model.revealed().has_value());
    EXPECT_FALSE(sheet->isVisible());
}

// At the usual 540 the username and email stand side by side; at 320, the least width the sheet is
// given, they stack with the username on top.
TEST_F(DraftSheetTest, ANarrowSheetStacksTheAccountFields) {
    model.startAdding();
    open();
    QCoreApplication::processEvents();
    EXPECT_TRUE(sheet->accountRow()->isRow());
    EXPECT_TRUE(sheet->footer()->isRow());
    QAbstractButton* save = sheet->findChild<QAbstractButton*>(QStringLiteral("draft-save"));
    QAbstractButton* cancel = sheet->findChild<QAbstractButton*>(QStringLiteral("draft-cancel"));
    EXPECT_GT(save->x(), cancel->x()); // Save last, at the trailing end
    EXPECT_GE(save->width(), 64);

    sheet->resize(320, sheet->height());
    // A resize only asks for a new layout; the arrangement is settled when the events are
    // processed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(sheet->accountRow()->isRow());
    // Both positions are mapped to the sheet, because y() is relative to each field's own parent
    // and could not be compared directly.
    EXPECT_GT(sheet->emailEdit()->mapTo(sheet, QPoint()).y(), sheet->usernameEdit()->mapTo(sheet, QPoint()).y());
}

TEST_F(DraftSheetTest, TheFooterStacksWhenItsButtonsDoNotFit) {
    model.startAdding();
    open();
    // German-length button texts on the narrowest sheet.
    QAbstractButton* cancel = sheet->findChild<QAbstractButton*>(QStringLiteral("draft-cancel"));
    cancel->setText(QStringLiteral("Abbrechen und alle Änderungen verwerfen"));
    // Tells the layout that the size its content needs has changed, so that it measures the long
    // text and not the earlier one.
    sheet->footer()->updateGeometry();
    sheet->resize(320, sheet->height());
    QCoreApplication::processEvents();
    QAbstractButton* save = sheet->findChild<QAbstractButton*>(QStringLiteral("draft-save"));
    EXPECT_FALSE(sheet->footer()->isRow());
    // Stacked, Save stands first and takes the full width, whereas in a row it comes last.
    EXPECT_LT(save->y(), cancel->y());
    EXPECT_EQ(save->width(), sheet->footer()->width());
}

TEST_F(DraftSheetTest, TheMeterScoresTheTypedPasswordWithTheRealEstimator) {
    model.startAdding();
    open();
    StrengthView* strength = sheet->strengthView();
    QTest::keyClicks(sheet->passwordEdit(), QStringLiteral("password"));
    // Two clocks are at work. The settle time passes on the virtual clock and only starts the
    // scoring; the score then comes from the estimator's thread in real time, hence the waits of
    // up to ten seconds.
    scheduler.advance(StrengthView::settleTime);
    QTRY_COMPARE_WITH_TIMEOUT(strength->level(), std::optional<int>(0), 10000);
    EXPECT_EQ(strength->findChild<InkLabel*>(QStringLiteral("strength-word"))->text(), QStringLiteral("Very weak"));
    EXPECT_TRUE(sheet->breachView()->button()->isEnabled());

    sheet->generatePassword();
    scheduler.advance(StrengthView::settleTime);
    QTRY_COMPARE_WITH_TIMEOUT(strength->level(), std::optional<int>(4), 10000);

    // Clearing the password empties the meter after the settle time.
    sheet->passwordEdit()->selectAll();
    QTest::keyClick(sheet->passwordEdit(), Qt::Key_Backspace);
    // The old score stays until the settle time is over, while the breach button follows the empty
    // field at once.
    EXPECT_EQ(strength->level(), std::optional<int>(4));
    EXPECT_FALSE(sheet->breachView()->button()->isEnabled());
    scheduler.advance(StrengthView::settleTime);
    QTRY_COMPARE_WITH_TIMEOUT(strength->level(), std::nullopt, 10000);
    EXPECT_EQ(strength->findChild<InkLabel*>(QStringLiteral("strength-word"))->text(), QStringLiteral("Unrated"));
    // The level is gone already, but the bar still moves towards it; its fill reaches zero only
    // when the motion has ended.
    settle();
    EXPECT_DOUBLE_EQ(strength->meterFill(), 0.0);
}

TEST_F(DraftSheetTest, FitsTheVaultWindow) {
    QWidget vaultWindow;
    vaultWindow.setObjectName(QStringLiteral("passwordVault"));
    vaultWindow.resize(300, 350);
    vaultWindow.show();
    // Without arguments the sizes come from the window found under the object name set above: 300
    // wide is raised to 320, and 350 high gives 350 - 80 = 270, raised to 300.
    EXPECT_EQ(DraftSheet::availableWidth(), 320);
    EXPECT_EQ(DraftSheet::availableHeight(), 300);
    model.startAdding();
    open();
    EXPECT_EQ(sheet->width(), 320);
    EXPECT_LE(sheet->height(), 300);
    // The size is looked up anew at each call: the same window at 1000 wide now gives the upper
    // bound of 620.
    vaultWindow.resize(1000, 900);
    EXPECT_EQ(DraftSheet::availableWidth(), 620);
}

} // namespace
} // namespace kv
