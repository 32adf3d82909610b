// Every text of the vault window's main states, the owner prompt and the status panel has room,
// in each of the 45 interface languages: the program is built as it starts (the delegate over an
// in-memory keyring, the owner check's real prompt over the window), walked through its states
// on virtual time, and every shown label, button and self-drawn text is measured. Also checks the
// measuring itself on planted widgets.

#include "text_fit_fixture.h"
#include "support/run_task.h"

#include "design/preferences.h"
#include "design/vault_button.h"
#include "design/owner_prompt_dialog.h"
#include "design/text_runs.h"
#include "design/motion.h"
#include "design/theme.h"
#include "design/vault_window_system.h"
#include "platform/audio_out.h"
#include "platform/clipboard.h"
#include "platform/desktop_settings.h"
#include "platform/user_defaults.h"
#include "platform/work_pool.h"
#include "shell/app_delegate.h"
#include "shell/status_menu_controller.h"
#include "shell/status_panel.h"
#include "sound/vault_feedback.h"
#include "support/delegate_harness.h"
#include "support/design_scopes.h"
#include "support/memory_keychain.h"
#include "support/virtual_time.h"
#include "sync/sync_connection.h"
#include "text/copy.h"
#include "text/password_language.h"
#include "vault/device_owner.h"
#include "vault/vault_keychain.h"
#include "vault/vault.h"
#include "design/vault_choices.h"
#include "design/vault_field.h"
#include "window/logins/vault_detail_pane.h"
#include "window/parts/first_that_fits.h"
#include "window/parts/ink_label.h"
#include "window/sheets/import_guide.h"
#include "window/sheets/sync_panel_sheet.h"
#include "window/settings/preferences_bar.h"
#include "window/welcome/password_welcome_gate.h"
#include "window/model/vault_model.h"
#include "window/model/vault_view.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <cmath>
#include <coroutine>
#include <cstdlib>
#include <memory>

// The system's font configuration library keeps the fallback fonts it loads for Chinese,
// Japanese, Thai and Urdu text for the rest of the process, past its end; the leak checker of
// the sanitizer build is told that this memory is the library's own.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace kv {
namespace {

using namespace std::chrono_literals;

// Two installed browsers, so that the import guide shows both kinds of row and the step with
// the "Open" button. The desktop reads XDG_DATA_DIRS once per process: set before any test.
class InstalledBrowsers : public ::testing::Environment {
public:
    void SetUp() override {
        const QString share = qEnvironmentVariable("KV_TEST_ROOT") + QStringLiteral("/text-fit/share");
        ASSERT_TRUE(QDir().mkpath(share + QStringLiteral("/applications")));
        for (const char* id : {"google-chrome", "firefox"}) {
            QFile entry(share + QStringLiteral("/applications/") + QLatin1String(id) + QStringLiteral(".desktop"));
            ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
            entry.write(QByteArray("[Desktop Entry]\nType=Application\nName=") + id + "\nExec=true\n");
        }
        setenv("XDG_DATA_DIRS", share.toLocal8Bit().constData(), 1);
    }
};
[[maybe_unused]] const auto* const browsers = ::testing::AddGlobalTestEnvironment(new InstalledBrowsers);

// Holds the owner check's prompt on screen until let go.
class PromptHold {
public:
    struct Wait {
        PromptHold* hold;
        bool await_ready() const noexcept { return !hold->m_holding; }
        void await_suspend(std::coroutine_handle<> h) { hold->m_waiting = h; }
        void await_resume() const noexcept {}
    };
    Wait wait() { return Wait{this}; }
    void hold() { m_holding = true; }
    void release() {
        m_holding = false;
        if (auto waiting = std::exchange(m_waiting, {})) waiting.resume();
    }

private:
    bool m_holding = false;
    std::coroutine_handle<> m_waiting;
};

// The longest problem a launch shows, naming a renamed settings file.
Notice settingsNotice() {
    return Notice::withText(QStringLiteral("Your settings could not be read, so the defaults are in use and website "
                                           "icons are off until Kestravond Password starts again. The damaged file "
                                           "was renamed to %@."),
                            QStringLiteral("settings.json.damaged-20270115-093000"));
}

class TextFitSweep : public ::testing::TestWithParam<QString>, protected test::HarnessFolder, protected test::DelegateHarness {
protected:
    TextFitSweep()
        : DelegateHarness(dir.path(), {}, DesktopSettings::Values{DesktopSettings::ColorScheme::Light, false, false}) {}
    ~TextFitSweep() override {
        prompts.release();
        delete panel;
        app.reset();
    }

    void launch() {
        AppParts parts = standardParts();
        parts.makeKeychain = [this](VaultWindowFunction window) {
            // The real prompt over the vault window; it stays up while the sweep holds it, and the
            // owner then passes.
            DeviceOwner::Evaluate evaluate = [this](OwnerEvaluation evaluation) -> QCoro::Task<bool> {
                if (!promptNext) co_return true;
                promptNext = false;
                std::unique_ptr<OwnerPrompt> prompt(
                    WidgetVaultWindowSystem::promptDialog(theme)(evaluation.window.data(), evaluation.language));
                if (!prompt) co_return false;
                prompt->open(evaluation.reason);
                prompt->ask(QStringLiteral("Password: "), false);
                co_await prompts.wait();
                prompt->close();
                co_return true;
            };
            auto owner = std::make_shared<DeviceOwner>(DeviceOwner::KeychainItems::ownerProtected, std::move(window), std::move(evaluate),
                                                       WidgetVaultWindowSystem::make(), copy);
            return std::make_unique<VaultKeychain>(memory, std::move(owner), &SyncConnection::checkStored);
        };
        DelegateHarness::launch(std::move(parts));
        settle();
    }

    // Lets every motion land and every posted layout run.
    void settle() {
        for (int round = 0; round < 4; ++round) {
            scheduler.advance(1500ms);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    // The unlock reads the store on the work pool: lets time run until it has done all it does,
    // or a real deadline passes.
    bool settleUntilOpen() {
        const bool open = test::waitUntil([this] {
            scheduler.advance(50ms);
            return app->vault().isUnlocked() && !app->model().unlocking();
        });
        settle();
        return open;
    }

    VaultView* view() const { return app->vaultWindow()->findChild<VaultView*>(); }

    // Measures everything on screen now, under the state's name.
    void check(const char* state) {
        settle();
        const QList<test::TextFitProblem> problems = test::textFitProblems();
        EXPECT_TRUE(problems.isEmpty()) << GetParam().toStdString() << ", " << state << ":" << test::describe(problems);
    }

    template <typename T>
    static T* shown() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* found = qobject_cast<T*>(top); found && found->isVisible()) return found;
        return nullptr;
    }

    // The login's title wraps, or its website is cut short, only where the header has no room
    // left beside them: the space before the actions is down to its least.
    void expectTheHeaderUsesItsRoom(const char* state) {
        auto* pane = view()->findChild<VaultDetailPane*>();
        VaultLoginDetail* detail = pane ? pane->loginDetail() : nullptr;
        ASSERT_NE(detail, nullptr);
        ASSERT_NE(detail->website(), nullptr);
        FirstThatFits* header = detail->header();
        ASSERT_TRUE(header->isRow()) << GetParam().toStdString() << ", " << state;
        const QRect title(detail->title()->mapTo(header, QPoint()), detail->title()->size());
        const QRect edit(detail->editButton()->mapTo(header, QPoint()), detail->editButton()->size());
        const bool rightToLeft = header->layoutDirection() == Qt::RightToLeft;
        const int gap = rightToLeft ? title.left() - edit.right() - 1 : edit.left() - title.right() - 1;
        // The identity, the space (at least 8) and the actions, 12 apart; a point for rounding.
        const int least = 12 + 8 + 12 + 1;
        const bool wrapped = detail->title()->height() > detail->title()->heightForWidth(QWIDGETSIZE_MAX);
        const QString website = static_cast<QLabel*>(detail->website())->text();
        const bool cut = website != detail->login().website;
        EXPECT_FALSE((wrapped || cut) && gap > least)
            << GetParam().toStdString() << ", " << state << ": title " << title.width() << "×" << title.height()
            << (wrapped ? " wrapped" : "") << ", website \"" << website.toStdString() << "\", " << gap
            << " points left beside them";
    }

    test::ApplicationThemeScope themeScope{theme};
    StatusMenuController* panel = nullptr;
    PromptHold prompts;
    bool promptNext = false;
};

TEST_P(TextFitSweep, EveryTextHasRoomInTheMainStates) {
    const QString language = GetParam();
    defaults.setValue(PasswordLanguage::preferenceKey, language);
    defaults.setValue(PasswordWelcomeGate::completedKey, true);
    launch();
    check("door");

    // The door's longest problems, each on more than one line in most languages.
    for (const Notice& problem : {Notice("This Mac has no Touch ID or login password to verify you with, so the vault "
                                         "stays locked."),
                                  Notice("The saved vault could not be read. It has been left untouched and the vault "
                                         "stays locked."),
                                  Notice("The helper that verifies you is missing from this installation, so the vault "
                                         "stays locked. Reinstall Kestravond Password to fix it."),
                                  settingsNotice(),
                                  Notice("The website icons setting could not be read, so website icons are off until "
                                         "Kestravond Password starts again.")}) {
        app->model().setProblem(problem);
        check("door with a problem");
    }
    app->model().setProblem(Notice());

    // The owner check's prompt over the door, then the vault opens empty.
    promptNext = true;
    prompts.hold();
    app->model().unlock();
    check("owner prompt");
    prompts.release();
    ASSERT_TRUE(settleUntilOpen());
    check("empty vault");

    app->importLogins();
    check("import guide");
    // Chrome installed: its steps carry the "Open" button.
    bool opens = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* guide = qobject_cast<ImportGuide*>(top); guide && guide->isVisible())
            opens = guide->findChild<QAbstractButton*>(QStringLiteral("open-application")) != nullptr;
    EXPECT_TRUE(opens);
    app->model().setShowingImportGuide(false);
    settle();

    const Login first = test::runTask(app->vault().add(QStringLiteral("github.com"), QStringLiteral("ann.fake"),
                                                       QStringLiteral("fake-Pass-1"), QStringLiteral("ann@example.org"),
                                                       std::nullopt, std::nullopt, QStringLiteral("fake notes")));
    test::runTask(app->vault().add(QStringLiteral("mail.example.org"), QStringLiteral("ann@example.org"),
                                   QStringLiteral("fake-Pass-2"), std::nullopt, QStringLiteral("Work mail")));
    test::runTask(app->vault().add(QStringLiteral("bank.example"), QString(), QStringLiteral("fake-Pass-3"),
                                   std::nullopt, QStringLiteral("My Bank")));
    app->model().setSelection(first.id);
    check("list and detail");

    // A name and a website beside the actions, with room for both on one line each.
    const Login named = test::runTask(app->vault().add(QStringLiteral("online.cooperative-bank.example"),
                                                       QStringLiteral("ann.fake"), QStringLiteral("fake-Pass-4"),
                                                       std::nullopt, QStringLiteral("Savings account")));
    app->model().setSelection(named.id);
    check("detail with a long title");
    expectTheHeaderUsesItsRoom("detail with a long title");
    app->model().setSelection(first.id);

    app->model().startAdding();
    check("add sheet");
    app->model().setDraft(std::nullopt);
    settle();

    app->showSettings();
    check("settings");
    auto* bar = app->vaultWindow()->findChild<PreferencesBar*>();
    ASSERT_NE(bar, nullptr);
    // The panel follows a change of language at once.
    defaults.setValue(PasswordLanguage::preferenceKey, QStringLiteral("en"));
    settle();
    defaults.setValue(PasswordLanguage::preferenceKey, language);
    check("settings after the language changed");
    {
        SettingsPanel* settings = bar->panel();
        VaultChoices* appearance = settings->appearanceChoices();
        // The three options stand in one row wherever the panel may grow wide enough for them.
        const int needed = appearance->sizeHint().width() + settings->width() - appearance->width();
        if (needed <= PreferencesBar::panelMaximumWidth) {
            EXPECT_TRUE(appearance->isRow()) << language.toStdString() << ": the row needs a panel " << needed
                                             << " wide, it is " << settings->width();
        }
        // The relay's problem shows under the field; the panel grows to keep Save and the footer.
        settings->relayField()->lineEdit()->setText(QStringLiteral("http://evil.example"));
        settings->saveRelay();
        check("settings with the relay hint");
        EXPECT_TRUE(settings->relayProblemLine()->isVisible());
        for (const QWidget* part : {static_cast<const QWidget*>(settings->saveButton()),
                                    static_cast<const QWidget*>(settings->footer())}) {
            const auto cut = test::notShownWhole(part);
            EXPECT_FALSE(cut) << language.toStdString() << ": " << part->objectName().toStdString() << " "
                              << cut.value_or(QString()).toStdString();
        }
    }
    bar->dismiss();
    settle();

    view()->setShowSync(true);
    check("sync sheet");
    auto* sheet = shown<SyncPanelSheet>();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->panel().loadedProvider().has_value());
    // A new key is longer than its field: shown, then hidden, it reads from its start.
    sheet->panel().createRecoveryKey();
    ASSERT_TRUE(sheet->panel().showKey());
    check("sync sheet, key shown");
    sheet->panel().concealKey();
    check("sync sheet, key hidden");
    view()->setShowSync(false);
    settle();

    // The status panel, unlocked with results, then locked.
    panel = new StatusMenuController(
        StatusMenuController::Needs{app->vault(), *feedback, theme, defaults, device, nullptr, clock, scheduler},
        [] { return QRect(1000, 0, 24, 24); }, [](QUuid) -> QCoro::Task<std::optional<Notice>> { co_return std::nullopt; },
        [](StatusMenuAction) {}, [](const Notice&) {});
    panel->toggle();
    check("status panel");
    panel->dismiss();
    settle();
    app->model().lock();
    settle();
    panel->toggle();
    check("status panel, locked");
    panel->dismiss();
    settle();
}

// A launch that lost the finished tour with its settings tells the owner on the tour.
TEST_P(TextFitSweep, TheTourHasRoomForTheSettingsNotice) {
    defaults.setValue(PasswordLanguage::preferenceKey, GetParam());
    launch();
    check("tour");
    app->model().holdProblem(settingsNotice());
    check("tour with the settings notice");
}

// The window and its panels follow a change of language at once: built in English, switched in
// the settings panel, then walked through again.
TEST_P(TextFitSweep, EveryTextHasRoomRightAfterSwitchingFromEnglish) {
    const QString language = GetParam();
    defaults.setValue(PasswordLanguage::preferenceKey, QStringLiteral("en"));
    defaults.setValue(PasswordWelcomeGate::completedKey, true);
    launch();
    app->model().unlock();
    ASSERT_TRUE(settleUntilOpen());
    const Login login = test::runTask(app->vault().add(QStringLiteral("github.com"), QStringLiteral("ann.fake"),
                                                       QStringLiteral("fake-Pass-1"), QStringLiteral("ann@example.org"),
                                                       std::nullopt, std::nullopt, QStringLiteral("fake notes")));
    app->model().setSelection(login.id);
    app->showSettings();
    settle();
    defaults.setValue(PasswordLanguage::preferenceKey, language);
    check("settings right after the switch");
    app->vaultWindow()->findChild<PreferencesBar*>()->dismiss();
    check("list and detail after the switch");

    app->model().startAdding();
    check("add sheet after the switch");
    app->model().setDraft(std::nullopt);
    settle();
    view()->setShowSync(true);
    check("sync sheet after the switch");
    view()->setShowSync(false);
    settle();
    app->importLogins();
    check("import guide after the switch");
    app->model().setShowingImportGuide(false);
    settle();
    app->model().lock();
    check("door after the switch");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitSweep, ::testing::ValuesIn(PasswordLanguage::codes()),
                         [](const ::testing::TestParamInfo<QString>& language) {
                             QString name = language.param;
                             return name.remove(QLatin1Char('-')).toStdString();
                         });

// --- The measuring itself ----------------------------------------------------------------------

// A widget that draws its text itself, in the box it is given.
class DrawnText : public QWidget, public TextRunSource {
public:
    DrawnText(QString text, QRectF box, bool elides) : m_text(std::move(text)), m_box(box), m_elides(elides) {}
    QList<TextRun> textRuns() const override { return {TextRun{m_text, font(), m_box, false, m_elides}}; }

private:
    QString m_text;
    QRectF m_box;
    bool m_elides;
};

class TextFitCheck : public ::testing::Test {
protected:
    void show(QWidget* content, QSize size) {
        window = std::make_unique<QWidget>();
        content->setParent(window.get());
        content->move(0, 0);
        window->resize(size);
        window->show();
        QCoreApplication::processEvents();
    }
    static QFont font() {
        QFont f;
        f.setPixelSize(14);
        return f;
    }
    static int advance(const QString& text) { return QFontMetrics(font()).horizontalAdvance(text); }
    static int lineHeight() { return QFontMetrics(font()).lineSpacing(); }
    DesktopSettings desktop{DesktopSettings::Values{}};
    MotionTime motion{Clock::system(), Scheduler::system()};
    Theme theme{desktop, motion};
    std::unique_ptr<QWidget> window;
};

TEST_F(TextFitCheck, ALabelFitsOrIsReported) {
    const QString text = QStringLiteral("Einstellungen");
    struct Case {
        const char* name;
        int widthBelow; // the label's width below the text's advance
        bool elides;
        bool reported;
    } cases[] = {{"room to spare", -8, false, false}, {"one point short", 1, false, true},
                 {"cut on purpose", 20, true, false}};
    for (const Case& c : cases) {
        auto* label = new QLabel(text);
        label->setFont(font());
        TextFit::setElides(label, c.elides);
        label->setFixedSize(advance(text) - c.widthBelow, lineHeight());
        show(label, QSize(400, 100));
        EXPECT_EQ(!test::textFitProblems().isEmpty(), c.reported) << c.name << test::describe(test::textFitProblems());
    }
}

TEST_F(TextFitCheck, AWrappedLabelNeedsTheHeightOfAllItsLines) {
    const QString text = QStringLiteral("Select a login on the left to see or copy it.");
    // Two lines at this width: the first word of the second line does not fit on the first.
    const int width = advance(QStringLiteral("Select a login on the left to")) + 4;
    // The height of the lines as the text layout breaks them.
    QTextLayout layout(text, font());
    layout.beginLayout();
    double lines = 0;
    int count = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines += line.height();
        ++count;
    }
    layout.endLayout();
    ASSERT_EQ(count, 2);
    const int needed = int(std::ceil(lines));
    for (const auto& [height, reported] : {std::pair{needed, false}, std::pair{needed - 3, true}}) {
        auto* label = new QLabel(text);
        label->setFont(font());
        label->setWordWrap(true);
        label->setFixedSize(width, height);
        show(label, QSize(400, 200));
        EXPECT_EQ(!test::textFitProblems().isEmpty(), reported) << height << test::describe(test::textFitProblems());
    }
}

TEST_F(TextFitCheck, ALabelCutByItsParentIsReported) {
    const QString text = QStringLiteral("Speichern");
    auto* holder = new QWidget;
    holder->setFixedSize(advance(text) - 10, 40);
    auto* label = new QLabel(text, holder);
    label->setFont(font());
    label->setGeometry(0, 0, advance(text) + 4, lineHeight());
    show(holder, QSize(400, 100));
    const QList<test::TextFitProblem> problems = test::textFitProblems();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(problems.front().text, text);
}

TEST_F(TextFitCheck, SelfDrawnTextIsMeasuredInItsOwnBox) {
    const QString text = QStringLiteral("Dunkel");
    struct Case {
        const char* name;
        double spare;
        bool elides;
        bool reported;
    } cases[] = {{"fits", 2, false, false}, {"too narrow", -6, false, true}, {"too narrow on purpose", -6, true, false}};
    for (const Case& c : cases) {
        auto* drawn = new DrawnText(text, QRectF(4, 4, advance(text) + c.spare, lineHeight()), c.elides);
        drawn->setFont(font());
        drawn->setFixedSize(200, 40);
        show(drawn, QSize(300, 100));
        EXPECT_EQ(!test::textFitProblems().isEmpty(), c.reported) << c.name;
    }
}

TEST_F(TextFitCheck, AButtonFitsItsTextOrIsReported) {
    const QString text = QStringLiteral("Speichern");
    for (const auto& [width, reported] : {std::pair{0, false}, std::pair{-30, true}}) {
        auto* button = new VaultButton(theme, text, VaultButton::Kind::secondary);
        button->setFixedWidth(button->sizeHint().width() + width);
        show(button, QSize(400, 100));
        EXPECT_EQ(!test::textFitProblems().isEmpty(), reported) << width;
    }
}

} // namespace
} // namespace kv
