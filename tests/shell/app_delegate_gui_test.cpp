// The application delegate over an in-memory keyring: closing the window with and without a
// tray, the main menu's guards, and the file import entry.

#include "support/delegate_harness.h"
#include "support/run_task.h"
#include "support/test_files.h"
#include "vault/vault.h"
#include "window/model/vault_model.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kv {
namespace {

// Runs the real delegate on harness parts, with the tray, file chooser, browser, quit and
// key-window checks replaced by fields a test can set or count. HarnessFolder must stay listed
// before DelegateHarness: bases are built in that order, and the constructor passes dir.path() to
// the second.
class AppDelegateTest : public ::testing::Test, protected test::HarnessFolder, protected test::DelegateHarness {
protected:
    AppDelegateTest() : DelegateHarness(dir.path()) {}
    // The delegate's parts call back into this fixture: it goes first.
    ~AppDelegateTest() override { app.reset(); }

    // Replaces the parts before handing them over, as they are moved into the harness. The tray
    // answer is copied and fixed for the launch, while chosen and key are read at each call, so a
    // test may change them later.
    AppDelegate& launch(bool tray) {
        AppParts parts = standardParts([this] { ++ownerChecks; });
        parts.showTray = [tray] { return tray; };
        parts.chooseFile = [this](QWidget*) {
            ++choices;
            return chosen;
        };
        // Records the address and reports success at once; no browser is started.
        parts.openUrl = [this](const QUrl& url, std::function<void(bool)> done) {
            opened.append(url);
            done(true);
        };
        parts.quitApplication = [this] { ++quits; };
        parts.isKeyWindow = [this](QWidget*) { return key; };
        return DelegateHarness::launch(std::move(parts));
    }
    // A failed assertion here leaves only this helper, not the test that called it, though the
    // test is still marked as failed.
    void unlock() {
        test::runTask(app->vault().unlock());
        ASSERT_TRUE(app->vault().isUnlocked());
    }
    // Lets cues sound, as with the window in front of an active application.
    void allowSound() { feedback->configure(true, true, false); }
    // Counts the voices whose end time is above zero. Tests compare it with an earlier count
    // instead of with zero, since a greeting may have sounded first.
    int cuesStruck() const {
        int struck = 0;
        for (const auto end : feedback->voiceEnds())
            if (end > std::chrono::nanoseconds(0)) ++struck;
        return struck;
    }
    // Searches the menu bar in place at the time of the call, so it also works after the bar has
    // been rebuilt. Null when no item has the shortcut.
    QAction* menuAction(const QKeySequence& keys) {
        for (QAction* action : app->menuBar()->findChildren<QAction*>())
            if (action->shortcut() == keys) return action;
        return nullptr;
    }
    // Found by its English label, so it returns null while the menu is in another language.
    QAction* importItem() {
        for (QAction* action : app->menuBar()->findChildren<QAction*>())
            if (action->text() == QStringLiteral("Import Logins…")) return action;
        return nullptr;
    }
    QString write(const QString& name, const QByteArray& bytes) { return test::writeFile(dir.filePath(name), bytes); }
    QString csvOfSize(const QString& name, qint64 size) { return test::csvOfSize(dir.filePath(name), size); }

    // What the chooser returns; empty stands for a dismissed dialog.
    std::optional<QString> chosen;
    int choices = 0;
    QList<QUrl> opened;
    int quits = 0;
    // Goes up each time the vault asks the owner to confirm who they are.
    int ownerChecks = 0;
    bool key = true;
};

TEST_F(AppDelegateTest, LaunchOpensTheNamedWindowWithItsMenus) {
    auto& delegate = launch(true);
    QMainWindow* window = delegate.vaultWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("passwordVault"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Kestravond® Password"));
    EXPECT_TRUE(window->isVisible());
    // Measures the content, not the window, whose own size may include what surrounds it.
    EXPECT_EQ(window->centralWidget()->size(), QSize(900, 640));
    QStringList menus;
    for (QAction* action : delegate.menuBar()->actions()) menus.append(action->text());
    EXPECT_EQ(menus, (QStringList{QStringLiteral("Kestravond® Password"), QStringLiteral("File"), QStringLiteral("Edit"),
                                  QStringLiteral("Window")}));
    EXPECT_TRUE(defaults.boolValue(QStringLiteral("vaultMusic")));
}

struct CloseCase {
    const char* name;
    bool tray;
    int quits;
};

class CloseTest : public AppDelegateTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, ClosingLocksThenHidesWithATrayOrQuitsWithout) {
    auto& delegate = launch(GetParam().tray);
    unlock();
    delegate.vaultWindow()->close();
    EXPECT_FALSE(delegate.vault().isUnlocked());
    EXPECT_FALSE(delegate.vaultWindow()->isVisible());
    // Moves past a quit that was put off until a cue ends. With a tray, the same wait shows that
    // no late quit comes.
    scheduler.advance(std::chrono::milliseconds(2000));
    EXPECT_EQ(quits, GetParam().quits);
    // The same window comes back.
    QMainWindow* window = delegate.vaultWindow();
    // The pointer was taken while the window was hidden, so the comparison shows that opening
    // reuses it instead of building another.
    delegate.openVault();
    EXPECT_EQ(delegate.vaultWindow(), window);
    EXPECT_TRUE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Trays, CloseTest,
                         ::testing::Values(CloseCase{"WithTray", true, 0}, CloseCase{"WithoutTray", false, 1}),
                         [](const ::testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

// The vault's re-verification window runs on the program's clock, like everything else.
TEST_F(AppDelegateTest, TheOwnerIsAskedAgainAfterTwoMinutesOfTheProgramsClock) {
    launch(false);
    unlock();
    const QUuid id =
        test::runTask(app->vault().add(QStringLiteral("alpha.example"), QStringLiteral("ann"), QStringLiteral("alpha-Fake-1")))
            .id;
    // The baseline is taken after the unlock and the add, so checks made by either do not count.
    const int afterUnlock = ownerChecks;
    test::runTask(app->vault().login(id));
    EXPECT_EQ(ownerChecks, afterUnlock) << "inside the window: no new check";
    // One second past the two minutes. Only the program's clock moves, so a window measured in
    // real time would still be open and the last check would fail.
    clock.advanceBy(std::chrono::seconds(121));
    test::runTask(app->vault().login(id));
    EXPECT_EQ(ownerChecks, afterUnlock + 1) << "past it on the program's clock: asked again";
}

TEST_F(AppDelegateTest, TheQuitItemLocksAndWaitsForThePlayingCue) {
    auto& delegate = launch(true);
    unlock();
    allowSound();
    feedback->play(VaultCue::lock);
    const double remaining = feedback->remaining();
    ASSERT_GT(remaining, 0.0);
    ASSERT_LT(remaining, 2.0);
    menuAction(QKeySequence(Qt::CTRL | Qt::Key_Q))->trigger();
    EXPECT_FALSE(delegate.vault().isUnlocked());
    // The vault is locked at once, but quitting waits while the cue is still sounding.
    EXPECT_EQ(quits, 0);
    // Rounds up to whole milliseconds: 0.4321 s becomes 433 ms, where 432 would stop just before
    // the cue ends.
    scheduler.advance(std::chrono::milliseconds(static_cast<qint64>(std::ceil(remaining * 1000))));
    EXPECT_EQ(quits, 1);
}

TEST_F(AppDelegateTest, MenuCommandsDoNothingWhileLocked) {
    auto& delegate = launch(true);
    allowSound();
    // The window's arrival may already have been greeted (the application was active before this
    // test): only what the commands strike counts.
    const int struckBefore = cuesStruck();
    // Find, add, import and lock, in that order. The lock command is included because it must not
    // strike its cue on a vault that is already locked.
    for (QAction* action : {menuAction(QKeySequence(Qt::CTRL | Qt::Key_F)), menuAction(QKeySequence(Qt::CTRL | Qt::Key_N)),
                            importItem(), menuAction(QKeySequence(Qt::CTRL | Qt::Key_L))}) {
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    EXPECT_EQ(delegate.model().searchRequest(), 0);
    EXPECT_FALSE(delegate.model().draft().has_value());
    EXPECT_FALSE(delegate.model().showingImportGuide());
    EXPECT_EQ(cuesStruck(), struckBefore);
    // Calls the entry directly, since the menu item only leads to the guide. The entry needs its
    // own guard, and must refuse before the chooser opens.
    EXPECT_FALSE(delegate.chooseImportFile());
    EXPECT_EQ(choices, 0) << "no file dialog while locked";
}

TEST_F(AppDelegateTest, MenuCommandsFollowTheKeyWindowAndSheets) {
    auto& delegate = launch(true);
    unlock();
    allowSound();
    // The opening waits on the keyring's thread: the window's greeting may have sounded meanwhile.
    const int greeted = cuesStruck();
    QAction* find = menuAction(QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* add = menuAction(QKeySequence(Qt::CTRL | Qt::Key_N));

    key = false; // another window is in front
    find->trigger();
    add->trigger();
    importItem()->trigger();
    EXPECT_EQ(delegate.model().searchRequest(), 0);
    EXPECT_FALSE(delegate.model().draft().has_value());
    EXPECT_FALSE(delegate.model().showingImportGuide());
    EXPECT_EQ(cuesStruck(), greeted);

    key = true;
    find->trigger();
    find->trigger();
    // The request is a counter and not a flag, so a second press still registers as a change.
    EXPECT_EQ(delegate.model().searchRequest(), 2) << "each press asks again";
    add->trigger();
    EXPECT_TRUE(delegate.model().draft().has_value());
    // Only the add command struck a cue; the two finds were silent.
    EXPECT_EQ(cuesStruck(), greeted + 1);
    // The add sheet covers the window now.
    find->trigger();
    // The window is still the key window here, so it is the open draft alone that blocks both
    // commands.
    importItem()->trigger();
    EXPECT_EQ(delegate.model().searchRequest(), 2);
    EXPECT_FALSE(delegate.model().showingImportGuide());

    // Clearing the draft takes the sheet away, and the same import command now works.
    delegate.model().setDraft(std::nullopt);
    importItem()->trigger();
    EXPECT_TRUE(delegate.model().showingImportGuide());

    key = false; // locking needs only an unlocked vault
    menuAction(QKeySequence(Qt::CTRL | Qt::Key_L))->trigger();
    EXPECT_FALSE(delegate.vault().isUnlocked());
    // One cue for the add and one for the lock; opening the import guide added none. Locking also
    // worked with the guide still showing.
    EXPECT_EQ(cuesStruck(), greeted + 2);
}

TEST_F(AppDelegateTest, ALanguageChangeBuildsANewMenuWithTheSameKeys) {
    auto& delegate = launch(true);
    // Kept only to compare addresses; the old bar may be gone after the refresh, so it must not be
    // used.
    QMenuBar* before = delegate.menuBar();
    delegate.refreshLanguage();
    EXPECT_NE(delegate.menuBar(), before) << "a new menu bar is built";
    EXPECT_NE(menuAction(QKeySequence(Qt::CTRL | Qt::Key_F)), nullptr) << "the keys stay the same";
}

TEST_F(AppDelegateTest, TheInboxOpensTheRelayOriginWithASlash) {
    auto& delegate = launch(true);
    // The hosted relay is the configured default of the build (a reserved .example host).
    const QString hosted = QStringLiteral("https://relay.kestravond.example/");
    // An origin that is unset, empty, not https or carrying a user name falls back to the hosted
    // relay. An accepted one is opened in normal form: the host in lower case, the port kept, an
    // IPv6 address shortened and a slash at the end.
    const struct {
        std::optional<QString> stored;
        QString opens;
    } rows[] = {
        {std::nullopt, hosted},
        {QString(), hosted},
        {QStringLiteral("ftp://relay.example.org"), hosted},
        {QStringLiteral("https://user:pw@relay.example.org"), hosted},
        {QStringLiteral("https://Relay.Example.org:8443"), QStringLiteral("https://relay.example.org:8443/")},
        // A stored number in a spelling the toolkit reads as another address is never opened.
        {QStringLiteral("https://127.0.0.0b1"), hosted},
        {QStringLiteral("https://[0:0:0:0:0:ffff:192.0.2.1]:8443"), QStringLiteral("https://[::ffff:192.0.2.1]:8443/")},
    };
    for (const auto& row : rows) {
        // Starts each row from an empty list, so the size check proves that this row opened
        // exactly one address.
        opened.clear();
        // Unset and empty are separate rows: the first removes the key, the second stores an empty
        // string. Removing it also clears the value left by the row before.
        if (row.stored) defaults.setValue(QStringLiteral("relayOrigin"), *row.stored);
        else defaults.remove(QStringLiteral("relayOrigin"));
        delegate.perform(StatusMenuAction::openInbox);
        ASSERT_EQ(opened.size(), 1) << row.opens.toStdString();
        EXPECT_EQ(opened.front().toString(), row.opens) << (row.stored ? row.stored->toStdString() : "unset");
    }
}

// --- The file import entry -------------------------------------------------------------------

struct ImportCase {
    const char* name;
    int file; // see path()
    // Empty when the import is expected to succeed.
    Notice problem;
    std::optional<qint32> imported; // the count in the "Logins imported" notice
};

// Parameters carry a number instead of a path because they are made before any test has its
// temporary folder. The file is then created inside the running test.
class ImportEntryTest : public AppDelegateTest, public ::testing::WithParamInterface<ImportCase> {
protected:
    QString path(int which) {
        switch (which) {
        // The limit is inclusive: 20,000,000 bytes are read, and one byte more in the next case is
        // refused.
        case 0: return csvOfSize(QStringLiteral("limit.csv"), 20'000'000);
        case 1: return csvOfSize(QStringLiteral("over.csv"), 20'000'001);
        // The byte E9 is an accented e in Latin-1, but followed by a comma it is not valid UTF-8,
        // so the whole file is refused although its row is otherwise complete.
        case 2: return write(QStringLiteral("latin1.csv"), "name,url,username,password\nCaf\xE9,https://cafe.example,ann,Fake-2\n");
        case 3: {
            const QString fifo = dir.filePath(QStringLiteral("pipe.csv"));
            // Nothing ever writes to this pipe, so an ordinary blocking open would wait for ever.
            // The import has to report it as unreadable instead.
            EXPECT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            return fifo;
        }
        // Some 200,000 bytes, far below the size limit, so it is the depth that gets it refused.
        // The nesting sits in an extra field of a login that otherwise has its address and
        // password.
        case 5: return write(QStringLiteral("deep.json"), "[{\"url\":\"a.example\",\"password\":\"Fake-3\",\"x\":" +
                                                          QByteArray(100'000, '[') + QByteArray(100'000, ']') + "}]");
        case 6: {
            // A million logins of a letter each: more memory than a file of its size may take.
            QByteArray csv = "password,url\n";
            while (csv.size() < 4'000'000) csv += "a,b\n";
            // Rows of 4 bytes up to 4,000,000 bytes, a fifth of the size limit, so the refusal
            // comes from the number of logins and not from the file's size.
            return write(QStringLiteral("tiny.csv"), csv);
        }
        // Case 4 lands here: a header with no rows.
        default: return write(QStringLiteral("empty.csv"), "name,url,username,password\n");
        }
    }
};

TEST_P(ImportEntryTest, TheChosenFileIsReportedByTheWindow) {
    auto& delegate = launch(true);
    unlock();
    chosen = path(GetParam().file);
    // Both spies must exist before the import starts, or a signal sent early would be missed.
    QSignalSpy finished(&delegate, &AppDelegate::fileImportFinished);
    QSignalSpy notices(&delegate.model(), &VaultModel::noticeChanged);
    EXPECT_TRUE(delegate.chooseImportFile());
    // The count is looked at first because wait only notices a signal that arrives after it is
    // called.
    ASSERT_TRUE(finished.count() == 1 || finished.wait(30'000));
    EXPECT_EQ(delegate.model().problem(), GetParam().problem);
    // The notice may be set after the file import has finished, so this waits for further changes
    // until there is one, failing if 30 s pass without any.
    if (GetParam().imported) {
        while (delegate.model().notice().isEmpty()) ASSERT_TRUE(notices.wait(30'000));
        EXPECT_EQ(delegate.model().notice(), Notice(QStringLiteral("Logins imported: %d"), GetParam().imported));
    } else {
        EXPECT_TRUE(delegate.vault().summaries().isEmpty()) << "nothing was stored";
    }
}

// The same words answer three cases: a file over the limit, one that is not UTF-8 and one without
// rows.
const Notice noLogins(QStringLiteral("No logins were found in that file."));
const Notice tooComplex(QStringLiteral("That file is too large or nested too deeply to read, so nothing was imported."));

INSTANTIATE_TEST_SUITE_P(
    Files, ImportEntryTest,
    ::testing::Values(ImportCase{"ExactlyTheLimit", 0, {}, 1}, ImportCase{"OneByteOver", 1, noLogins, {}},
                      ImportCase{"NotUtf8", 2, noLogins, {}},
                      ImportCase{"Fifo", 3, Notice(QStringLiteral("That file could not be read.")), {}},
                      ImportCase{"NoRows", 4, noLogins, {}}, ImportCase{"NestedTooDeeply", 5, tooComplex, {}},
                      ImportCase{"MillionsOfTinyLogins", 6, tooComplex, {}}),
    [](const ::testing::TestParamInfo<ImportCase>& param) { return std::string(param.param.name); });

TEST_F(AppDelegateTest, CancellingTheChooserImportsNothing) {
    auto& delegate = launch(true);
    unlock();
    chosen.reset();
    // False although the vault is unlocked, because no file was picked. The count of 1 shows that
    // the dialog did open, unlike in the locked case.
    EXPECT_FALSE(delegate.chooseImportFile());
    EXPECT_EQ(choices, 1);
    EXPECT_TRUE(delegate.model().problem().isEmpty());
}

TEST_F(AppDelegateTest, LockingWhileTheFileIsReadImportsNothing) {
    auto& delegate = launch(true);
    unlock();
    // The pool's one thread is held, so the read waits until the vault has been locked.
    QSemaphore hold;
    // Takes the pool's thread before the import is started, so the read queues behind it.
    auto held = pool.run<int>([&hold] {
        hold.acquire();
        return 0;
    });
    chosen = csvOfSize(QStringLiteral("login.csv"), 200);
    QSignalSpy finished(&delegate, &AppDelegate::fileImportFinished);
    EXPECT_TRUE(delegate.chooseImportFile());
    // Must come before the release: the other way round, the read could finish while the vault is
    // still open and the login would be stored.
    delegate.vault().lock();
    hold.release();
    // The signal still comes for an import that was dropped, so whoever waits for it is not left
    // hanging.
    ASSERT_TRUE(finished.wait(30'000));
    EXPECT_TRUE(delegate.model().problem().isEmpty());
    EXPECT_TRUE(delegate.model().notice().isEmpty());
    // Opens the vault again so that the empty list speaks for what was stored and not for a vault
    // that is merely locked.
    unlock();
    EXPECT_TRUE(delegate.vault().summaries().isEmpty()) << "nothing was stored";
}

} // namespace
} // namespace kv
