#pragma once

#include "sound/vault_cue.h"
#include "platform/work_pool.h"
#include "sync/sync_panel.h"
#include "text/copy.h"

#include <QDialog>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QScrollArea;

namespace kv {

class DeviceLocale;

class BusyIndicator;
class Clipboard;
class GlyphLabel;
class HeaderBand;
class VaultButton;
class Theme;
class ThemedLabel;
class UserDefaults;
class VaultChoices;
class VaultAlert;
class VaultContentButton;
class VaultField;

// What the sync sheet reaches outside itself; the program makes each once and hands it down.
struct SyncPanelSheetNeeds {
    const Theme& theme;
    // "vaultLanguage" is read here.
    UserDefaults& defaults;
    // The device's languages and region: what the "system" language choice follows.
    const DeviceLocale& device;
    // Where the recovery key is copied to, concealed.
    Clipboard& clipboard;
    // Where the sync engine's file and crypto work runs (the process's pool, drained at quit).
    WorkPool& pool;
    // The program's scheduler: the account service's time limits run on it.
    Scheduler& scheduler;
    // Strikes a cue (the sound player's play).
    std::function<void(VaultCue)> play;
    // The sync engine; empty for the program's own.
    SyncPanel::SyncRun sync;
    // The folder chooser; empty for the sheet's own directory dialog.
    SyncPanel::FolderChooser chooseFolder;
    // Opens a web page; empty for the desktop's browser.
    std::function<void(const QUrl&)> openLink;
};

// The sync panel's sheet: the destination chooser, the destination and recovery-key panels,
// the status line and the footer with "Disconnect…" and "Sync now", drawn from the panel's
// state (SyncPanel) and calling its actions. A window-modal dialog over the vault window; it
// loads when shown and clears when it goes (closing it cancels a running sync).
class SyncPanelSheet : public QDialog {
    Q_OBJECT
public:
    using Needs = SyncPanelSheetNeeds;

    // The program's form: the vault and the keyring wrapper's items `folder` and `account`.
    SyncPanelSheet(Vault& vault, VaultKeychain keychain, Needs needs, QWidget* parent = nullptr);
    // Over two given connection stores; they must outlive the sheet.
    SyncPanelSheet(Vault& vault, ErasableSecretStore& folderStore, ErasableSecretStore& accountStore, Needs needs,
                   QWidget* parent = nullptr);
    ~SyncPanelSheet() override;

    SyncPanel& panel() const { return *m_panel; }

    // The widest the sheet may be, from the vault window's content width (none when there is no
    // vault window): at most 560, at least 320.
    static int availableWidth(std::optional<int> vaultContentWidth);
    // The same for the application's vault window as it is now.
    static int availableWidth();

    static constexpr int widest = 560;
    static constexpr int narrowest = 320;
    static constexpr int idealWidth = 480;
    static constexpr int idealHeight = 560;
    static constexpr int lowest = 320;
    static constexpr int highest = 720;

    // The confirmation shown now, if any.
    VaultAlert* confirmation() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void reject() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void render();
    void retranslate();
    void revealStatus();
    void syncConfirmations();
    VaultAlert* makeConfirmation(const char* title, const char* message, const char* action, bool destructive,
                                 std::function<void(bool)> answer);
    void closeConfirmation(QPointer<VaultAlert>& alert);
    void dismiss();
    SyncPanel::FolderChooser ownFolderChooser();

    Needs m_needs;
    Copy m_words;
    std::unique_ptr<SyncPanel> m_panel;
    bool m_dismissing = false;
    bool m_closingConfirmation = false;
    // A new notice is kept in view through the column's relayouts until the owner scrolls.
    bool m_revealStatus = false;

    HeaderBand* m_header = nullptr;
    VaultButton* m_done = nullptr;
    QScrollArea* m_scroll = nullptr;
    VaultChoices* m_chooser = nullptr;
    QWidget* m_group = nullptr;
    ThemedLabel* m_explanation = nullptr;
    QWidget* m_destinationPanel = nullptr;
    VaultButton* m_manageDevices = nullptr;
    ThemedLabel* m_tokenCaption = nullptr;
    VaultField* m_tokenField = nullptr;
    ThemedLabel* m_folderText = nullptr;
    VaultContentButton* m_chooseFolder = nullptr;
    GlyphLabel* m_folderName = nullptr;
    QWidget* m_keyPanel = nullptr;
    ThemedLabel* m_keyHeading = nullptr;
    ThemedLabel* m_keyText = nullptr;
    VaultField* m_keyField = nullptr;
    VaultContentButton* m_createKey = nullptr;
    ThemedLabel* m_savedKey = nullptr;
    QWidget* m_keyControls = nullptr;
    VaultButton* m_toggleKey = nullptr;
    VaultButton* m_copyKey = nullptr;
    QWidget* m_keyRule = nullptr;
    VaultButton* m_changeDestination = nullptr;
    ThemedLabel* m_status = nullptr;
    QWidget* m_footerRule = nullptr;
    QWidget* m_footer = nullptr;
    VaultButton* m_disconnect = nullptr;
    BusyIndicator* m_progress = nullptr;
    VaultContentButton* m_syncNow = nullptr;

    QPointer<VaultAlert> m_freshAlert;
    QPointer<VaultAlert> m_disconnectAlert;
};

} // namespace kv
