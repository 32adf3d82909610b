// The sync sheet over the panel's controller with in-memory connection items, a gated owner
// prompt and a gated sync engine: its size rule, what shows and what is enabled in each state,
// the recovery key kept out of sight, the confirmations and closing.

#include "sheet_fixture.h"
#include "sync/sync_panel_fixture.h"

#include "design/preferences.h"
#include "design/vault_choices.h"
#include "design/vault_field.h"
#include "window/sheets/sync_panel_sheet.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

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
        SyncPanelSheet::Needs services{look.theme, look.defaults, *panelClipboard, pool, scheduler,
                                          [this](VaultCue cue) { cues.push_back(cue); }, engine.run(),
                                          [this](const QString& prompt) {
                                              prompts << prompt;
                                              return choice;
                                          },
                                          [this](const QUrl& url) { links << url; }};
        sheet = new SyncPanelSheet(vault, folderStore, accountStore, services, parent);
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

TEST_F(SyncSheetTest, ConfirmationsAskAndAnswerThePanel) {
    accountStore.data = savedConnection(kKey, QStringLiteral("device-token"), std::nullopt, std::nullopt);
    show(SyncProvider::account);
    click("change-destination");
    QTest::keyClicks(edit("token-field"), "other-token");
    cues.clear();

    // A connection that never synced asks for a fresh merge before anything else happens.
    click("sync-now");
    QMessageBox* fresh = sheet->confirmation();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->objectName(), "confirm-fresh");
    EXPECT_EQ(fresh->text(), "Start a fresh merge?");
    EXPECT_EQ(fresh->informativeText(),
              "This connection has a different or unverified vault. Logins deleted on one device can be restored from "
              "the other.");
    EXPECT_EQ(auth.waitingCount(), 0u);
    QTest::mouseClick(fresh->findChild<QPushButton*>("cancel"), Qt::LeftButton);
    drain();
    EXPECT_EQ(sheet->confirmation(), nullptr);
    EXPECT_FALSE(sheet->panel().confirmFresh());
    EXPECT_EQ(cues, std::vector<VaultCue>{VaultCue::cancel});
    EXPECT_TRUE(engine.calls.empty());

    // Answered yes, the fresh merge runs.
    click("sync-now");
    ASSERT_NE(sheet->confirmation(), nullptr);
    expire();
    QTest::mouseClick(sheet->confirmation()->findChild<QPushButton*>("confirm"), Qt::LeftButton);
    allow();
    ASSERT_EQ(engine.calls.size(), 1u);
    EXPECT_EQ(engine.calls[0]->previousVaultID, std::nullopt);
    engine.succeed(0, vaultB);
    drain();

    // Disconnect asks, in the Linux wording, and erases after the owner check.
    cues.clear();
    click("disconnect");
    QMessageBox* disconnect = sheet->confirmation();
    ASSERT_NE(disconnect, nullptr);
    EXPECT_EQ(disconnect->text(), "Disconnect this computer?");
    EXPECT_EQ(disconnect->informativeText(),
              "This removes the saved connection and recovery key from this computer. Keep a copy of the key to "
              "reconnect.");
    expire();
    QTest::mouseClick(disconnect->findChild<QPushButton*>("confirm"), Qt::LeftButton);
    allow();
    drain();
    EXPECT_FALSE(accountStore.data.has_value());
    EXPECT_EQ(cues, (std::vector<VaultCue>{VaultCue::disconnect, VaultCue::disconnect}));
    EXPECT_EQ(part<QLabel>(sheet, "status")->text(),
              "Disconnected. Your local logins and encrypted copy are still available.");
    EXPECT_FALSE(shown(sheet, "disconnect"));
    EXPECT_TRUE(shown(sheet, "token-field")) << "the same destination, ready to connect again";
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
