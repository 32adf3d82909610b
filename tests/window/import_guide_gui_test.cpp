// The import guide over a fake application shell and a fake table of installed applications:
// the opening step, the two ways with every outcome, the working state, and Cancel during a run.

#include "sheet_fixture.h"

#include "window/sheets/import_guide.h"
#include "window/sheets/import_logos.h"
#include "support/run_task.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTest>

using namespace kv;
using namespace kv::test;

namespace {

using Outcome = BrowserImportOutcome;

// Runs the guide against fakes that record what it asks and answer when the test says so. Widgets
// are found by object name, so renaming one in the guide breaks these helpers.
class ImportGuideTest : public ::testing::Test {
protected:
    // By default the file chooser counts as cancelled and closing only counts. The sheet therefore
    // stays alive after it has asked to be closed, and tests can go on looking at it.
    ImportGuideTest() {
        shell.fileChosen = false;
        close = [this] { ++closes; };
    }
    ~ImportGuideTest() override {
        // The pointer is null if the sheet has gone already, and deleting null does nothing.
        // Draining afterwards lets pending events run while the fakes still exist.
        delete guide.data();
        drain();
    }

    // Shows a new guide, as the vault window does; close runs the test's close action.
    ImportGuide& open() {
        // The action looks up the close member when it is called, not now, so a test may replace
        // that function before or after opening the sheet.
        guide = new ImportGuide(ImportGuide::Actions::forCommands(&shell, [this] { close(); }),
                                ImportGuide::Needs{applications, logos, look.theme, look.defaults, look.device,
                                                      [this](VaultCue cue) { cues.push_back(cue); }});
        guide->show();
        guide->activateWindow();
        // The sheet has to be the active window before keys such as Return are sent to it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(guide));
        return *guide;
    }

    QStringList rowIDs() const {
        QStringList ids;
        for (const ImportSource& s : guide->sources()) ids << s.id;
        return ids;
    }
    QString selectedID() const { return guide->selected() ? guide->selected()->id : QString(); }
    QString text(const QString& name) const {
        auto* label = part<QLabel>(guide, name);
        return label ? label->text() : QString();
    }
    // Reads the step labels from 1 upwards and stops at the first one that is not shown, so the
    // list also tells how many steps there are.
    QStringList steps() const {
        QStringList list;
        for (int i = 1; shown(guide, QStringLiteral("step-%1").arg(i)); ++i) list << text(QStringLiteral("step-%1").arg(i));
        return list;
    }
    // Reads the message from the screen, whereas guide->trouble() gives the state; the outcome
    // test compares both. isVisibleTo() asks whether the label would show along with the guide, so
    // it works even if the guide itself is hidden.
    QString trouble() const {
        auto* label = guide->findChild<GlyphLabel*>("trouble");
        return label && label->isVisibleTo(guide) ? label->label()->text() : QString();
    }
    // A failed assertion here ends only this helper, not the test that called it, so the steps
    // after a missing button still run.
    void click(const QString& name) {
        auto* button = part<QAbstractButton>(guide, name);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Null both for a source without a presence line and for a row that is not found.
    FittingLabel* presence(const QString& id) {
        auto* row = part(guide, "source-" + id);
        return row ? row->findChild<FittingLabel*>("presence") : nullptr;
    }
    bool enabled(const QString& name) {
        auto* w = part(guide, name);
        return w && w->isEnabled();
    }

    SheetLook look;
    FakeApplications applications;
    // Stands in for the application: it lists the sources asked about and the imports started,
    // counts the file choosers, and holds an import open until answer() is called.
    FakeShell shell;
    ImportLogos logos;
    // Becomes null by itself when the sheet is deleted, which lets tests see that it has gone.
    QPointer<ImportGuide> guide;
    std::function<void()> close;
    int closes = 0;
    std::vector<VaultCue> cues;
};

TEST_F(ImportGuideTest, OpensOnTheFirstInstalledSourceWithTheDirectWayWhenItsBrowserIsReadable) {
    // Applications are installed under the name of their desktop file, while the shell and the
    // rows use the source's id: "google-chrome" here is "chrome" below.
    applications.install("firefox");
    applications.install("google-chrome");
    shell.readable.insert("chrome", FakeShell::browser("chrome"));
    open();

    // Installed sources move to the front and keep their order among themselves. Firefox was
    // installed first, yet Chrome still leads; the sources that are not installed follow, and
    // "other" closes the list.
    EXPECT_EQ(rowIDs(), (QStringList{"chrome", "firefox", "safari", "passwords", "1password", "edge", "brave", "arc",
                                     "opera", "vivaldi", "bitwarden", "other"}));
    EXPECT_EQ(selectedID(), "chrome");
    EXPECT_TRUE(guide->direct());
    // Firefox is installed too but was not asked about: the question is put when a source is
    // selected, not for the whole list.
    EXPECT_EQ(shell.asked, QStringList{"chrome"}) << "readable is asked only for an installed source";
    EXPECT_EQ(guide->windowModality(), Qt::WindowModal);
    EXPECT_EQ(guide->size(), QSize(640, 500));

    EXPECT_EQ(guide->windowTitle(), "Import Logins") << "the ellipsis is removed";
    EXPECT_TRUE(shown(guide, "way-direct"));
    EXPECT_TRUE(part<QAbstractButton>(guide, "way-direct")->isChecked());
    EXPECT_FALSE(part<QAbstractButton>(guide, "way-file")->isChecked());
    // The Linux wording of texts that name the Mac.
    EXPECT_EQ(text("direct-text"), "Kestravond® Password reads the logins saved in Google Chrome on this computer.");
    EXPECT_EQ(part<GlyphLabel>(guide, "permission")->label()->text(), "Your keyring may ask you to unlock it first.");
    EXPECT_EQ(guide->mainTitle(), "Import from Google Chrome");
    EXPECT_EQ(part<QAbstractButton>(guide, "main")->text(), "Import from Google Chrome");

    // The row reads the short name; its label names the source and whether it is installed.
    auto* chrome = part<QAbstractButton>(guide, "source-chrome");
    EXPECT_EQ(chrome->findChild<FittingLabel*>("title")->text(), "Chrome");
    EXPECT_EQ(chrome->accessibleName(), "Google Chrome, Installed");
    EXPECT_TRUE(chrome->isChecked()) << "the selected row carries the selected state";
    EXPECT_EQ(part<QAbstractButton>(guide, "source-safari")->accessibleName(), "Safari, Not installed");
    EXPECT_EQ(part<QAbstractButton>(guide, "source-other")->accessibleName(), "Other app");

    // Picking the file way changes only the way.
    click("way-file");
    EXPECT_FALSE(guide->direct());
    EXPECT_EQ(selectedID(), "chrome");
    EXPECT_EQ(guide->mainTitle(), "Choose File…");
    EXPECT_TRUE(shown(guide, "steps"));
    click("way-direct");
    EXPECT_TRUE(guide->direct());
    // Switching between the ways reuses the earlier answer; the list would have a second entry if
    // the shell had been asked again.
    EXPECT_EQ(shell.asked, QStringList{"chrome"});
}

TEST_F(ImportGuideTest, ExportStepsOfInstalledUninstalledAndOtherSources) {
    applications.install("google-chrome");
    open();
    // Installed, but no readable profile: no way picker, the file steps with "Open".
    EXPECT_EQ(selectedID(), "chrome");
    // The shell was asked about Chrome but has no readable browser for it, so only the file way
    // remains and the picker is left out.
    EXPECT_FALSE(guide->direct());
    EXPECT_FALSE(shown(guide, "way-direct"));
    EXPECT_EQ(steps(), (QStringList{"Open Google Chrome.",
                                    QString::fromUtf16(u"Choose \u22EE \u203A Passwords and autofill \u203A Google Password "
                                                       u"Manager \u203A Settings \u203A Export passwords."),
                                    "Save the file to your Desktop.", "Come back here and choose that file."}));
    EXPECT_EQ(text("step-number-1"), "1");
    EXPECT_EQ(text("step-number-4"), "4");
    ASSERT_TRUE(shown(guide, "open-application"));
    EXPECT_EQ(part(guide, "open-application")->accessibleName(), "Open Google Chrome.");
    click("open-application");
    ASSERT_EQ(applications.opened.size(), 1);
    // The button passes on the desktop entry that was found for the installed source.
    EXPECT_EQ(applications.opened.first().desktopFile, "/usr/share/applications/google-chrome.desktop");
    EXPECT_EQ(part<GlyphLabel>(guide, "delete-warning")->label()->text(),
              "Delete the file afterwards. Anyone who opens it can read your passwords.");

    // Installed and not selected: a green check; selected: the row's own ink.
    FittingLabel* installed = presence("chrome");
    EXPECT_EQ(installed->symbol(), "checkmark.circle.fill");
    // No fixed colour means that the check takes the ink of the selected row. The same label is
    // read again further down, when Edge is selected, and then has a green of its own.
    EXPECT_EQ(installed->fixedGlyphColor(), std::nullopt);
    EXPECT_DOUBLE_EQ(installed->textOpacity(), 0.9);

    // Not installed: the same four steps without "Open".
    click("source-edge");
    EXPECT_EQ(selectedID(), "edge");
    EXPECT_EQ(steps().size(), 4);
    EXPECT_EQ(steps().first(), "Open Microsoft Edge.");
    EXPECT_FALSE(shown(guide, "open-application"));
    FittingLabel* missing = presence("edge");
    EXPECT_EQ(missing->text(), "Not installed");
    EXPECT_EQ(missing->symbol(), "xmark.circle");
    EXPECT_DOUBLE_EQ(missing->textOpacity(), 0.62);
    EXPECT_EQ(presence("chrome")->fixedGlyphColor(), QColor::fromRgbF(0.56f, 0.9f, 0.64f, 1.0f));
    // Edge has been selected by now and the list is still the same.
    EXPECT_EQ(shell.asked, QStringList{"chrome"}) << "never asked for a source that is not installed";

    // The catch-all source: no presence line, three steps, no "Open".
    click("source-other");
    EXPECT_EQ(presence("other"), nullptr);
    EXPECT_EQ(steps(), (QStringList{"Export your passwords as a CSV file from the other app.",
                                    "Save the file to your Desktop.", "Come back here and choose that file."}));
    EXPECT_FALSE(shown(guide, "open-application"));
}

// Each case gets a new sheet on the same fixture. The direct way reports the outcome itself and
// stays open on a failure, with a message and a cue; the file way only closes or stays, in
// silence.
TEST_F(ImportGuideTest, EachWayWithEachOutcome) {
    struct Case {
        const char* name;
        bool direct;
        Outcome outcome;
        bool closes;
        const char* trouble;
    };
    const Case cases[] = {
        {"direct, imported", true, Outcome::imported, true, ""},
        {"direct, empty", true, Outcome::empty, false, "No saved logins were found in Brave."},
        {"direct, refused", true, Outcome::refused, false, "Permission was not given, so nothing was imported."},
        {"direct, unreadable", true, Outcome::unreadable, false,
         "The logins saved in Brave could not be read. Import with a file instead."},
        // The file way learns only whether a file was chosen; what it held is the vault window's
        // to report, so a chosen file closes the sheet whatever came of it.
        {"file, imported", false, Outcome::imported, true, ""},
        {"file, empty", false, Outcome::empty, true, ""},
        {"file, refused (chooser cancelled)", false, Outcome::refused, false, ""},
        {"file, unreadable", false, Outcome::unreadable, true, ""},
    };
    applications.install("brave-browser");
    shell.readable.insert("brave", FakeShell::browser("brave"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all the cases, so what the last one recorded has to be
        // cleared, or the counts below would add up.
        closes = 0;
        cues.clear();
        shell.imports.clear();
        open();
        ASSERT_EQ(selectedID(), "brave");
        if (c.direct) {
            click("main");
            // The run hangs until the shell answers, so the working state can be seen between the
            // click and the answer.
            EXPECT_TRUE(guide->working());
            ASSERT_EQ(shell.imports.size(), 1);
            EXPECT_EQ(shell.imports.first(), FakeShell::browser("brave"));
            shell.answer(c.outcome);
        } else {
            click("way-file");
            // Set before the click, because the chooser opens and returns within it. Only the
            // refused case means that no file was chosen.
            shell.fileChosen = c.outcome != Outcome::refused;
            click("main");
            EXPECT_TRUE(shell.imports.isEmpty());
        }
        EXPECT_EQ(closes, c.closes ? 1 : 0);
        EXPECT_FALSE(guide->working());
        // The cases without a message compare an empty text with a null QString, which Qt treats
        // as equal.
        EXPECT_EQ(trouble(), QString::fromUtf8(c.trouble));
        EXPECT_EQ(guide->trouble(), QString::fromUtf8(c.trouble));
        const bool failed = c.direct && c.outcome != Outcome::imported;
        EXPECT_EQ(cues, failed ? std::vector<VaultCue>{VaultCue::error} : std::vector<VaultCue>{});
        if (failed) {
            // Still on the direct way; the message stays through switching ways...
            EXPECT_TRUE(guide->direct());
            EXPECT_TRUE(enabled("main"));
            click("way-file");
            click("way-direct");
            EXPECT_EQ(trouble(), QString::fromUtf8(c.trouble));
            // ...and goes when a source is chosen again, the same one included.
            shell.asked.clear();
            click("source-brave");
            EXPECT_EQ(shell.asked, QStringList{"brave"});
            EXPECT_TRUE(guide->direct());
            EXPECT_EQ(trouble(), QString());
        }
        // The sheet goes, and its pending events with it, before the next case opens another one.
        delete guide.data();
        drain();
    }
}

TEST_F(ImportGuideTest, WorkingBlocksSelectionAndTheWaysButNotCancel) {
    applications.install("google-chrome");
    applications.install("vivaldi-stable");
    shell.readable.insert("chrome", FakeShell::browser("chrome"));
    shell.readable.insert("vivaldi", FakeShell::browser("vivaldi"));
    open();
    click("main");
    ASSERT_TRUE(shell.waiting());
    EXPECT_TRUE(shown(guide, "progress"));
    EXPECT_FALSE(enabled("main"));
    EXPECT_FALSE(enabled("way-direct"));
    EXPECT_FALSE(enabled("way-file"));
    EXPECT_TRUE(enabled("cancel"));

    // The question asked on opening is dropped, so that anything in the list later comes from the
    // clicks made during the run.
    shell.asked.clear();
    click("source-vivaldi");
    click("source-safari");
    // These calls go past the disabled buttons, so the methods themselves must refuse while an
    // import runs, not only the widgets.
    guide->pickWay(false);
    guide->activateMain();
    EXPECT_EQ(selectedID(), "chrome");
    EXPECT_TRUE(guide->direct());
    EXPECT_TRUE(shell.asked.isEmpty());
    EXPECT_EQ(shell.imports.size(), 1) << "no second run";
    EXPECT_EQ(shell.fileChoosers, 0);

    // An empty result keeps the sheet open, which is needed to see that the rows and ways work
    // again.
    shell.answer(Outcome::empty);
    EXPECT_FALSE(shown(guide, "progress"));
    EXPECT_TRUE(enabled("main"));
    EXPECT_TRUE(enabled("way-file"));
    click("source-vivaldi");
    EXPECT_EQ(selectedID(), "vivaldi");
    EXPECT_EQ(guide->mainTitle(), "Import from Vivaldi");
}

// The import cannot be called back once it has started, so the answer still comes after the sheet
// is gone. What runs then must notice this and neither touch the sheet nor close or sound
// anything.
TEST_F(ImportGuideTest, CancelDuringARunClosesAtOnceAndTheLateAnswerFindsNothing) {
    applications.install("google-chrome");
    shell.readable.insert("chrome", FakeShell::browser("chrome"));

    // The presenter drops the sheet when it is closed: the late answer meets a freed sheet.
    close = [this] {
        ++closes;
        guide->hide();
        guide->deleteLater();
    };
    open();
    click("main");
    ASSERT_TRUE(shell.waiting());
    click("cancel");
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
    EXPECT_EQ(closes, 1);
    // deleteLater() only posts the deletion; it happens when the events are drained.
    drain();
    ASSERT_TRUE(guide.isNull());
    shell.answer(Outcome::imported);
    drain();
    EXPECT_EQ(closes, 1) << "the late import closes nothing";
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
}

// Here close only counts and the sheet lives on, so a deleted object cannot be the reason for the
// silence: Cancel itself has to detach the run.
TEST_F(ImportGuideTest, ALateAnswerAfterCancelChangesNothingOnASheetThatStays) {
    applications.install("google-chrome");
    shell.readable.insert("chrome", FakeShell::browser("chrome"));
    open();
    click("main");
    ASSERT_TRUE(shell.waiting());
    // Escape is Cancel.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent straight to the sheet and handled before the call returns, whichever widget has the
    // focus.
    QCoreApplication::sendEvent(guide, &escape);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
    EXPECT_FALSE(guide->working());

    // An empty result is chosen because it would normally bring a message and the error cue; both
    // staying away shows that the answer was dropped.
    shell.answer(Outcome::empty);
    EXPECT_EQ(guide->trouble(), QString());
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
}

TEST_F(ImportGuideTest, ChooseFileClosesOnlyWhenAFileWasChosen) {
    open();
    EXPECT_EQ(selectedID(), "chrome") << "Google Chrome opens when nothing is installed";
    EXPECT_EQ(guide->mainTitle(), "Choose File…");
    shell.fileChosen = false;
    click("main");
    EXPECT_EQ(shell.fileChoosers, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(cues.empty()) << "no sound on the file path";

    // Return is the main button.
    shell.fileChosen = true;
    // The sheet is still there after the cancelled chooser, and after this key too, since the
    // test's close action only counts. That is why it can be used a third time below.
    QTest::keyClick(guide, Qt::Key_Return);
    EXPECT_EQ(shell.fileChoosers, 2);
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(cues.empty());

    // A sheet that goes while its modal chooser is open does not close again.
    shell.duringChooser = [this] { delete guide.data(); };
    click("main");
    EXPECT_TRUE(guide.isNull());
    EXPECT_EQ(closes, 1);
}

TEST_F(ImportGuideTest, WithoutAShellNothingIsReadableAndNoFileIsChosen) {
    applications.install("google-chrome");
    // Built by hand, since open() passes the fake shell. The last need, the cue function, is left
    // empty as well.
    guide = new ImportGuide(ImportGuide::Actions::forCommands(nullptr, [this] { close(); }),
                            ImportGuide::Needs{applications, logos, look.theme, look.defaults, look.device, {}});
    guide->show();
    EXPECT_EQ(selectedID(), "chrome");
    // Chrome is installed, but without a shell there is no browser to read, so the main button
    // below belongs to the file way.
    EXPECT_FALSE(guide->browser());
    click("main");
    EXPECT_EQ(closes, 0);
    // And the direct import answers unreadable.
    const auto actions = ImportGuide::Actions::forCommands(nullptr, {});
    // runTask waits for the task and returns its outcome, so the answer can be compared like a
    // plain value.
    EXPECT_EQ(runTask(actions.importDirectly(FakeShell::browser("chrome"))), Outcome::unreadable);
    EXPECT_EQ(actions.readable(ImportSource::all().first()), std::nullopt);
}

// Hiding and showing the same sheet must act like opening a new one: the list of sources, the
// selection and the message are all made afresh.
TEST_F(ImportGuideTest, EachShowingStartsAfresh) {
    applications.install("brave-browser");
    shell.readable.insert("brave", FakeShell::browser("brave"));
    open();
    click("main");
    shell.answer(Outcome::refused);
    click("source-opera");
    EXPECT_EQ(selectedID(), "opera");
    guide->hide();
    // Installed while the sheet is hidden. Chrome then leads the list and is selected in place of
    // Opera, so the table of applications is read at each showing and not only when the sheet is
    // built.
    applications.install("google-chrome");
    guide->show();
    EXPECT_EQ(rowIDs().mid(0, 2), (QStringList{"chrome", "brave"}));
    EXPECT_EQ(selectedID(), "chrome");
    EXPECT_EQ(guide->trouble(), QString());
}

} // namespace
