// The sync sheet over the panel's controller with in-memory connection items, a gated owner
// prompt and a gated sync engine: its size rule, what shows and what is enabled in each state,
// the recovery key kept out of sight, the outcome of a run in view, the confirmations and
// closing.

#include "sheet_fixture.h"
#include "sync/sync_panel_fixture.h"

#include "design/preferences.h"
#include "design/sheet_placement.h"
#include "design/vault_button.h"
#include "design/vault_choices.h"
#include "design/vault_field.h"
#include "support/run_task.h"
#include "sync/sync_failure.h"
#include "window/sheets/sync_panel_sheet.h"
#include "window/sheets/vault_alert.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace kv;
using namespace kv::test;

namespace {

using Plain = SyncNotice::Plain;

// What one control is: shown (to the sheet) and enabled (its own and its ancestors' state).
struct Look {
    bool shown;
    bool enabled;
    bool operator==(const Look&) const = default;
};
void PrintTo(const Look& look, std::ostream* os) {
    *os << (look.shown ? "shown" : "hidden") << (look.enabled ? "/enabled" : "/disabled");
}

const QStringList controls{"done",         "chooser",      "explanation",  "manage-devices", "token-field",
                           "folder-text",  "choose-folder", "folder-name", "key-text",       "key-field",
                           "create-key",   "saved-key",    "toggle-key",   "copy-key",       "change-destination",
                           "status",       "footer",       "disconnect",   "progress",       "sync-now"};

class SyncSheetTest : public SyncPanelFixture {
protected:
    ~SyncSheetTest() override {
        delete sheet.data();
        delete vaultWindow;
        drain();
    }

    SyncPanelSheet& make(QWidget* parent = nullptr) {
        SyncPanelSheet::Needs needs{look.theme, look.defaults, look.device, *panelClipboard, pool, scheduler,
                                          [this](VaultCue cue) { cues.push_back(cue); }, engine.run(),
                                          [this](const QString& prompt) {
                                              prompts << prompt;
                                              return choice;
                                          },
                                          [this](const QUrl& url) { links << url; }};
        sheet = new SyncPanelSheet(vault, folderStore, accountStore, needs, parent);
        // The fixture waits on this panel's runs.
        lastPanel = &sheet->panel();
        return *sheet;
    }

    // Shows the sheet and loads `provider` behind the owner check.
    void show(SyncProvider provider) {
        if (!sheet) make();
        expire();
        sheet->show();
        allow();
        if (provider != sheet->panel().provider()) {
            expire();
            click("chooser-" + QString::number(int(provider)));
            allow();
        }
        ASSERT_EQ(sheet->panel().loadedProvider(), provider);
        cues.clear();
    }

    void click(const QString& name) {
        if (name.startsWith("chooser-")) {
            const int value = name.mid(8).toInt();
            for (VaultChoiceOption* option : part<VaultChoices>(sheet, "chooser")->options()) {
                if (option->value().toInt() == value) QTest::mouseClick(option, Qt::LeftButton);
            }
            return;
        }
        auto* button = part<QAbstractButton>(sheet, name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisibleTo(sheet)) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    QMap<QString, Look> looks() const {
        QMap<QString, Look> map;
        for (const QString& name : controls) {
            QWidget* w = sheet->findChild<QWidget*>(name);
            EXPECT_NE(w, nullptr) << name.toStdString();
            // Whether a hidden control is enabled does not matter.
            const bool visible = w && w->isVisibleTo(sheet);
            if (w) map.insert(name, Look{visible, !visible || w->isEnabled()});
        }
        return map;
    }
    // The controls of a state: everything listed is shown (enabled unless said), the rest hidden.
    static QMap<QString, Look> expected(const QStringList& enabled, const QStringList& disabled = {}) {
        QMap<QString, Look> map;
        for (const QString& name : controls) map.insert(name, Look{false, true});
        for (const QString& name : enabled) map[name] = Look{true, true};
        for (const QString& name : disabled) map[name] = Look{true, false};
        return map;
    }
    QString faceText(const QString& name) const {
        auto* face = faceOf(sheet->findChild<VaultContentButton*>(name));
        return face ? face->text() : QString();
    }
    QLineEdit* edit(const QString& field) const { return part<VaultField>(sheet, field)->lineEdit(); }

    SheetLook look;
    QPointer<SyncPanelSheet> sheet;
    QWidget* vaultWindow = nullptr;
    QList<QUrl> links;
};

TEST_F(SyncSheetTest, WidthRule) {
    // No vault window, a narrow one, one between the bounds and a wide one.
    EXPECT_EQ(SyncPanelSheet::availableWidth(std::nullopt), 560);
    EXPECT_EQ(SyncPanelSheet::availableWidth(300), 320);
    EXPECT_EQ(SyncPanelSheet::availableWidth(320), 320);
    EXPECT_EQ(SyncPanelSheet::availableWidth(500), 500);
    EXPECT_EQ(SyncPanelSheet::availableWidth(900), 560);

    struct Case {
        std::optional<int> window;
        int maximum;
        int width;
    };
    for (const Case& c : {Case{std::nullopt, 560, 480}, Case{300, 320, 320}, Case{900, 560, 480}, Case{400, 400, 400}}) {
        SCOPED_TRACE(c.window.value_or(-1));
        delete vaultWindow;
        vaultWindow = nullptr;
        if (c.window) {
            vaultWindow = new QWidget;
            vaultWindow->setObjectName(Preferences::vaultWindowID);
            vaultWindow->resize(*c.window, 600);
            vaultWindow->show();
        }
        make(vaultWindow);
        EXPECT_EQ(sheet->windowModality(), Qt::WindowModal);
        expire();
        sheet->show();
        EXPECT_EQ(sheet->maximumWidth(), c.maximum);
        EXPECT_EQ(sheet->minimumWidth(), 320);
        EXPECT_EQ(sheet->width(), c.width);
        EXPECT_EQ(sheet->height(), 560);
        EXPECT_EQ(sheet->minimumHeight(), 320);
        EXPECT_EQ(sheet->maximumHeight(), 720);
        sheet->hide();
        allow();
        delete sheet.data();
    }
}

TEST_F(SyncSheetTest, WhatEachStateShowsAndEnables) {
    accountStore.data = savedConnection(kKey, QStringLiteral("device-token"), std::nullopt, std::nullopt);
    make();

    // Not loaded: the owner prompt of the load is open.
    expire();
    sheet->show();
    EXPECT_EQ(looks(), expected({"done", "chooser"}));

    // Loaded, no saved connection (the folder).
    allow();
    EXPECT_EQ(looks(), expected({"done", "chooser", "explanation", "folder-text", "choose-folder", "key-text", "key-field",
                                 "create-key", "footer"},
                                {"sync-now"}));
    // A chosen folder shows its name.
    choice = SyncFolderChoice{true, syncDir.path()};
    click("choose-folder");
    EXPECT_EQ(prompts, QStringList{"Use folder"});
    EXPECT_TRUE(shown(sheet, "folder-name"));
    EXPECT_EQ(part<GlyphLabel>(sheet, "folder-name")->label()->text(), QFileInfo(syncDir.path()).fileName());

    // Loaded with a saved connection (the account).
    expire();
    click("chooser-1");
    allow();
    EXPECT_EQ(looks(), expected({"done", "chooser", "explanation", "manage-devices", "toggle-key", "copy-key",
                                 "change-destination", "footer", "disconnect", "sync-now"}));
    EXPECT_EQ(part<QAbstractButton>(sheet, "change-destination")->text(), "Change device token…");

    // Replacing.
    click("change-destination");
    EXPECT_EQ(looks(), expected({"done", "chooser", "explanation", "manage-devices", "token-field", "toggle-key",
                                 "copy-key", "change-destination", "footer", "disconnect"},
                                {"sync-now"}));
    EXPECT_EQ(part<QAbstractButton>(sheet, "change-destination")->text(), "Cancel changes");
    EXPECT_EQ(edit("token-field")->accessibleName(), "Device token from Kestravond Quorlen");
    QTest::keyClicks(edit("token-field"), "new-token");
    EXPECT_EQ(sheet->panel().token(), "new-token");
    EXPECT_TRUE(part(sheet, "sync-now")->isEnabled());

    // Working: everything but "Done" is disabled.
    accountStore.data = savedConnection(kKey, QStringLiteral("device-token"), std::nullopt, vaultA);
    expire();
    click("change-destination"); // cancel changes: reloads the saved connection
    allow();
    expire();
    click("sync-now");
    allow();
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(looks(), expected({"done", "footer", "progress"}, {"chooser", "explanation", "manage-devices", "toggle-key",
                                                                "copy-key", "change-destination", "disconnect",
                                                                "sync-now"}));
    EXPECT_EQ(faceText("sync-now"), "Syncing…");

    // Done, that finished: the status line tells how it went.
    engine.succeed(0, vaultA);
    EXPECT_EQ(faceText("sync-now"), "Sync now");
    EXPECT_TRUE(shown(sheet, "status"));
    EXPECT_EQ(part<QLabel>(sheet, "status")->text(),
              "Synced 1 login. Kept 1 on this computer only (app name or no account details).");
    EXPECT_EQ(part<QLabel>(sheet, "status")->accessibleName(), part<QLabel>(sheet, "status")->text());
}

TEST_F(SyncSheetTest, TheRecoveryKeyStaysOutOfSightUntilTheOwnerAsks) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    show(SyncProvider::folder);
    EXPECT_FALSE(everyText(sheet).join('\n').contains(kKey));
    EXPECT_FALSE(shown(sheet, "saved-key"));
    EXPECT_EQ(part<QAbstractButton>(sheet, "toggle-key")->text(), "Show key");

    expire();
    click("toggle-key");
    EXPECT_FALSE(everyText(sheet).join('\n').contains(kKey)) << "not before the owner check";
    allow();
    EXPECT_TRUE(shown(sheet, "saved-key"));
    EXPECT_EQ(part<QLabel>(sheet, "saved-key")->text(), kKey);
    EXPECT_EQ(part<QAbstractButton>(sheet, "toggle-key")->text(), "Hide key");

    click("toggle-key");
    EXPECT_FALSE(everyText(sheet).join('\n').contains(kKey));
    EXPECT_EQ(cues, (std::vector<VaultCue>{VaultCue::reveal, VaultCue::conceal}));
}

TEST_F(SyncSheetTest, ANewKeyIsTypedInASecureFieldAndShownOnlyOnceCreated) {
    show(SyncProvider::account);
    QLineEdit* key = edit("key-field");
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_EQ(key->accessibleName(), "Recovery key");
    QTest::keyClicks(key, kOtherKey);
    EXPECT_EQ(sheet->panel().key(), kOtherKey);
    EXPECT_EQ(key->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(key->displayText().contains(kOtherKey));
    // A valid key but no token: "Sync now" waits for the token.
    EXPECT_FALSE(part(sheet, "sync-now")->isEnabled());
    EXPECT_TRUE(shown(sheet, "toggle-key")) << "the key controls replace the create button";
    EXPECT_FALSE(shown(sheet, "create-key"));
    QTest::keyClicks(edit("token-field"), "t");
    EXPECT_TRUE(part(sheet, "sync-now")->isEnabled());

    // Emptied, the create button returns; creating shows the new key in clear.
    key->selectAll();
    QTest::keyClick(key, Qt::Key_Backspace);
    EXPECT_TRUE(shown(sheet, "create-key"));
    click("create-key");
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::recoveryKey});
    EXPECT_EQ(key->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(key->text(), sheet->panel().key());
    EXPECT_TRUE(VaultSync::validRecoveryKey(key->text()));
}

// A recovery key is longer than its field and reads left to right in every language: the field
// shows it from its first character when it is made, hidden and shown again.
TEST_F(SyncSheetTest, TheKeyFieldShowsTheKeyFromItsFirstCharacter) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        delete sheet.data();
        make().setLayoutDirection(direction);
        show(SyncProvider::folder);
        QLineEdit* key = edit("key-field");
        EXPECT_EQ(key->layoutDirection(), Qt::LeftToRight);
        click("create-key");
        // The character under the field's left edge, where the text begins, as the field is drawn
        // (drawing settles which part of the text it shows).
        const auto first = [key] {
            key->grab();
            return key->inputMethodQuery(Qt::ImCursorPosition, QPointF(1, key->height() / 2.0)).toInt();
        };
        for (const bool shownKey : {true, false, true}) {
            ASSERT_EQ(key->echoMode(), shownKey ? QLineEdit::Normal : QLineEdit::Password);
            ASSERT_GT(QFontMetrics(key->font()).horizontalAdvance(key->displayText()), key->width());
            EXPECT_EQ(first(), 0) << (shownKey ? "shown" : "hidden");
            click("toggle-key");
        }
    }
}

// Both confirmations are the window's own alert over the sheet, with the sheet's words: a
// heading, the message and two buttons, the action trailing. Disconnecting is destructive, so
// Return and Escape answer Cancel; the fresh merge takes Return.
TEST_F(SyncSheetTest, ConfirmationsAreTheWindowsAlertAndAnswerThePanel) {
    accountStore.data = savedConnection(kKey, QStringLiteral("device-token"), std::nullopt, std::nullopt);
    show(SyncProvider::account);
    click("change-destination");
    QTest::keyClicks(edit("token-field"), "other-token");
    cues.clear();

    struct Expected {
        const char* name;
        QString title;
        QString message;
        QString action;
        QDialogButtonBox::ButtonRole role;
        VaultButton::Kind kind;
        bool returnConfirms;
    };
    const auto ask = [&](const Expected& want) -> VaultAlert* {
        SCOPED_TRACE(want.name);
        auto* alert = qobject_cast<VaultAlert*>(sheet->confirmation());
        EXPECT_NE(alert, nullptr) << "the window's alert, not a stock message box";
        EXPECT_TRUE(sheet->findChildren<QMessageBox*>().isEmpty());
        if (!alert) return nullptr;
        EXPECT_EQ(alert->objectName(), want.name);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(alert));
        EXPECT_EQ(alert->parentWidget(), sheet.data());
        EXPECT_EQ(alert->windowModality(), Qt::WindowModal);
        EXPECT_EQ(alert->title(), want.title);
        EXPECT_EQ(alert->message(), want.message);
        const QList<VaultButton*> buttons = alert->buttons();
        EXPECT_EQ(buttons.size(), 2);
        if (buttons.size() != 2) return alert;
        VaultButton* cancel = buttons[0];
        VaultButton* confirm = buttons[1];
        EXPECT_EQ(cancel->objectName(), "cancel");
        EXPECT_EQ(cancel->text(), "Cancel");
        EXPECT_EQ(alert->buttonRole(cancel), QDialogButtonBox::RejectRole);
        EXPECT_EQ(cancel->kind(), VaultButton::Kind::secondary);
        EXPECT_EQ(confirm->objectName(), "confirm");
        EXPECT_EQ(confirm->text(), want.action);
        EXPECT_EQ(alert->buttonRole(confirm), want.role);
        EXPECT_EQ(confirm->kind(), want.kind);
        EXPECT_EQ(alert->defaultButton(), want.returnConfirms ? confirm : cancel);
        // The message wraps across the alert's width, not in a narrow column beside an icon.
        auto* message = alert->findChild<QLabel*>(QStringLiteral("vault-alert-message"));
        EXPECT_GE(message->width(), alert->contentsRect().width() - 48);
        EXPECT_GE(message->height(), message->heightForWidth(message->width()));
        return alert;
    };
    const Expected fresh{"confirm-fresh",
                         "Start a fresh merge?",
                         "This connection has a different or unverified vault. Logins deleted on one device can be "
                         "restored from the other.",
                         "Start fresh merge",
                         QDialogButtonBox::AcceptRole,
                         VaultButton::Kind::primary,
                         true};
    const Expected disconnect{"confirm-disconnect",
                              "Disconnect this computer?",
                              "This removes the saved connection and recovery key from this computer. Keep a copy of "
                              "the key to reconnect.",
                              "Disconnect",
                              QDialogButtonBox::DestructiveRole,
                              VaultButton::Kind::danger,
                              false};

    // A connection that never synced asks for a fresh merge before anything else happens; each
    // way of saying no plays the cancel cue and runs nothing.
    struct No {
        const char* name;
        std::function<void(VaultAlert&)> answer;
    };
    const No noes[] = {
        {"Cancel clicked", [](VaultAlert& a) { QTest::mouseClick(a.findChild<QAbstractButton*>("cancel"), Qt::LeftButton); }},
        {"Escape", [](VaultAlert& a) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &a, Qt::Key_Escape); }},
    };
    for (const No& no : noes) {
        SCOPED_TRACE(no.name);
        click("sync-now");
        VaultAlert* alert = ask(fresh);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(auth.waitingCount(), 0u);
        no.answer(*alert);
        drain();
        EXPECT_EQ(sheet->confirmation(), nullptr);
        EXPECT_FALSE(sheet->panel().confirmFresh());
        EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
        EXPECT_TRUE(engine.calls.empty());
        cues.clear();
    }

    // Return starts the fresh merge.
    click("sync-now");
    VaultAlert* alert = ask(fresh);
    ASSERT_NE(alert, nullptr);
    expire();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : alert, Qt::Key_Return);
    allow();
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0]->previousVaultID, std::nullopt);
    engine.succeed(0, vaultB);
    drain();

    // Disconnect asks, in the Linux wording; Cancel, Escape and Return keep the connection.
    const No keeps[] = {
        noes[0],
        noes[1],
        {"Return", [](VaultAlert& a) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &a, Qt::Key_Return); }},
    };
    for (const No& no : keeps) {
        SCOPED_TRACE(no.name);
        cues.clear();
        click("disconnect");
        alert = ask(disconnect);
        ASSERT_NE(alert, nullptr);
        no.answer(*alert);
        drain();
        EXPECT_EQ(sheet->confirmation(), nullptr);
        EXPECT_FALSE(sheet->panel().confirmDisconnect());
        EXPECT_EQ(auth.waitingCount(), 0u) << "no owner check for a no";
        EXPECT_TRUE(accountStore.data.has_value());
        EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::disconnect}) << "only the cue of the question";
        EXPECT_TRUE(shown(sheet, "disconnect"));
    }

    // Disconnect erases after the owner check.
    cues.clear();
    click("disconnect");
    alert = ask(disconnect);
    ASSERT_NE(alert, nullptr);
    expire();
    QTest::mouseClick(alert->findChild<QAbstractButton*>("confirm"), Qt::LeftButton);
    allow();
    drain();
    EXPECT_FALSE(accountStore.data.has_value());
    EXPECT_EQ(cues, (std::vector<VaultCue>{VaultCue::disconnect, VaultCue::disconnect}));
    EXPECT_EQ(part<QLabel>(sheet, "status")->text(),
              "Disconnected. Your local logins and encrypted copy are still available.");
    EXPECT_FALSE(shown(sheet, "disconnect"));
    EXPECT_TRUE(shown(sheet, "token-field")) << "the same destination, ready to connect again";

    // A confirmation open when the sheet goes is closed without an answer.
    accountStore.data = savedConnection(kKey, QStringLiteral("device-token"), std::nullopt, vaultA);
    sheet->hide();
    drain();
    show(SyncProvider::account);
    click("disconnect");
    QPointer<VaultAlert> left = qobject_cast<VaultAlert*>(sheet->confirmation());
    ASSERT_FALSE(left.isNull());
    cues.clear();
    vault.lock();
    drain();
    EXPECT_TRUE(left.isNull() || !left->isVisible());
    EXPECT_TRUE(accountStore.data.has_value());
    EXPECT_TRUE(cues.empty());
}

// The outcome of a run is the column's last line. In German, over a window of the program's
// default size, the column is longer than its view; the line still shows whole, above the
// footer, without the owner scrolling, after a run that succeeds and after one that fails.
TEST_F(SyncSheetTest, TheOutcomeOfARunShowsWithoutScrolling) {
    look.defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("de"));
    vaultWindow = new QWidget;
    vaultWindow->setObjectName(Preferences::vaultWindowID);
    vaultWindow->resize(900, 640);
    vaultWindow->show();
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    make(vaultWindow);
    SheetPlacement::attach(sheet);
    show(SyncProvider::folder);
    ASSERT_EQ(sheet->size(), QSize(SyncPanelSheet::idealWidth, SyncPanelSheet::idealHeight));

    auto* column = part<QScrollArea>(sheet, "column");
    QScrollBar* bar = column->verticalScrollBar();
    auto* status = part<QLabel>(sheet, "status");
    QWidget* footer = part(sheet, "footer");
    const auto global = [](const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); };
    const auto inView = [&] {
        const QRect line(status->mapTo(column->viewport(), QPoint(0, 0)), status->size());
        return status->isVisible() && !status->text().isEmpty() && column->viewport()->rect().contains(line);
    };

    struct Case {
        const char* name;
        std::function<void(std::size_t)> answer;
        QString english;
    };
    const Case cases[] = {
        {"synced", [this](std::size_t i) { engine.succeed(i, vaultA); },
         "Synced 1 login. Kept 1 on this computer only (app name or no account details)."},
        {"wrong key",
         [this](std::size_t i) {
             engine.fail(i, std::make_exception_ptr(SyncFailure(SyncFailure::Kind::cannotOpen)));
         },
         SyncFailure(SyncFailure::Kind::cannotOpen).description()},
    };
    std::size_t run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The owner presses "Sync now" with the column at its top, as the sheet opens.
        bar->setValue(0);
        expire();
        click("sync-now");
        allow();
        ASSERT_EQ(engine.calls.size(), run + 1);
        c.answer(run++);
        EXPECT_TRUE(test::waitUntil(inView))
            << "line " << status->mapTo(column->viewport(), QPoint(0, 0)).y() << "+" << status->height()
            << " in a view " << column->viewport()->height() << " high";
        EXPECT_GT(bar->maximum(), 0) << "the column is longer than its view";
        EXPECT_NE(status->text(), c.english) << "in German";
        EXPECT_FALSE(global(status).intersects(global(footer))) << "clear of the footer";
        EXPECT_TRUE(global(sheet).contains(global(status)));
    }

    // Once the owner scrolls, the column stays where the owner put it as it lays out again.
    const QPointF at(column->viewport()->width() / 2.0, column->viewport()->height() / 2.0);
    QWheelEvent wheel(at, column->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 1200), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(column->viewport(), &wheel);
    const int scrolled = bar->value();
    ASSERT_LT(scrolled, bar->maximum());
    sheet->resize(sheet->width(), sheet->height() - 40);
    drain();
    ASSERT_GT(bar->maximum(), scrolled);
    EXPECT_EQ(bar->value(), scrolled);
}

TEST_F(SyncSheetTest, ClosingTheSheet) {
    folderStore.data = savedConnection(kKey, std::nullopt, syncDir.path(), vaultA);
    show(SyncProvider::folder);

    // "Done" closes with the cancel cue, also while a sync runs, and the run is cancelled.
    expire();
    click("sync-now");
    allow();
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_TRUE(part(sheet, "done")->isEnabled());
    cues.clear();
    click("done");
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
    EXPECT_TRUE(engine.calls[0]->cancel.isCancelled());
    EXPECT_EQ(sheet->panel().loadedProvider(), std::nullopt) << "cleared";
    engine.fail(0, std::make_exception_ptr(Cancelled()));

    // Escape is "Done".
    show(SyncProvider::folder);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(sheet, &escape);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});

    // Locking the vault closes it, without a cue.
    show(SyncProvider::folder);
    vault.lock();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(cues.empty());
}

TEST_F(SyncSheetTest, TextsAndTheDevicesLink) {
    show(SyncProvider::account);
    EXPECT_EQ(sheet->windowTitle(), "Sync passwords");
    EXPECT_EQ(part<QAbstractButton>(sheet, "done")->text(), "Done");
    const auto options = part<VaultChoices>(sheet, "chooser")->options();
    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0]->text(), "Synced folder") << "the folder choice in its Linux words";
    EXPECT_EQ(options[1]->text(), "Kestravond account");
    EXPECT_EQ(part<QLabel>(sheet, "explanation")->text(),
              "Website logins with a username or an email address can sync. Other logins stay on this computer.");
    EXPECT_FALSE(shown(sheet, "status")) << "no notice, no line";
    click("manage-devices");
    EXPECT_EQ(links, QList<QUrl>{VaultSync::accountDevices()});
    EXPECT_FALSE(everyText(sheet).join('\n').contains("Mac"));
}

} // namespace
