#pragma once

#include "shell/quit_gate.h"
#include "shell/status_menu_action.h"
#include "vault/breach_check.h"
#include "vault/vault_window.h"
#include "window/model/import_commands.h"
#include "window/model/vault_model.h"
#include "window/vault_stage.h"
#include "window/model/vault_view_needs.h"
#include "window/welcome/password_welcome_gate.h"

#include <QMainWindow>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

class QMenuBar;
class QWidget;

namespace kv {

class DeviceLocale;

class Announcer;
class AutoLock;
class Clipboard;
class DesktopApplications;
class FeedbackDoorSounds;
class ImportLogos;
class Copy;
class Preferences;
class VaultKeychain;
class SessionEvents;
class StatusMenuController;
class StrengthEstimator;
class Theme;
class TrayHost;
class UserDefaults;
class Vault;
class VaultFeedback;
class WorkPool;

// The process-wide objects the program makes once and hands to the delegate.
struct AppDelegateNeeds {
    UserDefaults& defaults;
    // The device's languages and region: what the "system" language choice follows.
    const DeviceLocale& device;
    Clipboard& clipboard;
    VaultFeedback& feedback;
    Theme& theme;
    Preferences& preferences;
    const Copy& copy;
    WorkPool& pool;
    Clock& clock;
    Scheduler& scheduler;
    SessionEvents* session = nullptr;
    Announcer* announcer = nullptr;
    // Website icons of the window's logins; none: lettered tiles only.
    const LoginIconNeeds* icons = nullptr;
    // The icon caches the window's stage empties, attaches and erases.
    StageIconCaches iconCaches;
    // Gives the icon disk cache its key after an unlock; empty: icons stay in memory only.
    VaultModelNeeds::IconCacheAttachment attachIconCache;
    BreachCheck::Transport breachTransport;
    // Where the compiled string tables are; empty for the program's own.
    QString strings;
};

class AppDelegate;

// What differs between the real program and a test.
struct AppParts {
    // The keyring wrapper, given the function that answers the current vault window.
    std::function<std::unique_ptr<VaultKeychain>(VaultWindowFunction window)> makeKeychain;
    // The vault window's content; none gives the window's root (welcome tour, door, vault).
    std::function<QWidget*(AppDelegate& app)> makeContent;
    // The tray icon, or none when the desktop has no tray.
    TrayHost* tray = nullptr;
    // Shows the tray icon; false when there is no tray. Default: the tray host's show().
    std::function<bool()> showTray;
    // The export file the owner picks; none when cancelled. Default: a file dialog.
    std::function<std::optional<QString>(QWidget* parent)> chooseFile;
    // Opens an address in the browser and answers through done(ok). Default: xdg-open.
    std::function<void(const QUrl& url, std::function<void(bool ok)> done)> openUrl;
    // Ends the event loop. Default: QCoreApplication::quit.
    std::function<void()> quitApplication;
    // Whether the window counts as the key window; default: the active window.
    std::function<bool(QWidget* window)> isKeyWindow;
};

// The one object that owns everything long-lived: the keyring wrapper, the vault, the window
// model and window, the idle timer, the tray panel. Turns launch, window close, minimising,
// activation and quit into vault and sound actions, and answers the main menu, the panel's
// commands and the import sheet's file import. Main thread only.
class AppDelegate : public QObject, public ImportCommands {
    Q_OBJECT
public:
    AppDelegate(AppDelegateNeeds needs, AppParts parts, QObject* parent = nullptr);
    ~AppDelegate() override;

    // The launch sequence: defaults, appearance, tray and panel, language, idle timer, window.
    void launch();

    // Built on first use, kept for the whole run.
    VaultKeychain& keychain();
    Vault& vault();
    VaultModel& model();
    QMainWindow* vaultWindow() const { return m_window; }
    StatusMenuController* statusMenu() const { return m_statusMenu.get(); }
    AutoLock* autoLock() const { return m_autoLock.get(); }
    bool hasTray() const;

    // Shows the vault window, building it the first time.
    void openVault();
    // The panel's commands, once the panel has closed.
    void perform(StatusMenuAction action);
    // The relay origin from the settings, normalised; the hosted relay when unset or invalid.
    QString relay() const;
    void openInbox();

    // Retitles the window, rebuilds its menu bar and relabels the tray icon in the chosen language.
    void refreshLanguage();
    QMenuBar* menuBar() const;
    // Unlocked, the window is the key window and no sheet covers it.
    bool vaultIsReady() const;

    // Menu actions; each does nothing when its guard fails.
    void findLogins();
    void addLogin();
    void lockVault();
    void showSettings();
    void importLogins() override;

    // The import sheet's file import: false when the vault is locked or the owner cancelled;
    // true when a file was chosen, whose rows go into the vault once read off the main thread.
    bool chooseImportFile() override;
    std::optional<BrowserImport::Browser> readableBrowser(const QString& sourceID) override;
    QCoro::Task<BrowserImportOutcome> importDirectly(BrowserImport::Browser browser) override;
    // Reads and imports a chosen file (the part of chooseImportFile after the dialog).
    void importFile(const QString& path);

    // Every way out: locks, then quits once a playing cue is over (at most 2 s).
    void requestQuit();
    QuitGate& quitGate() { return m_quit; }

    // The window's close button, Ctrl+W: locks; hides with a tray, quits without one.
    void windowClosing();
    void windowMinimized(bool minimized);

signals:
    // A file import finished (whatever its result); for tests and the end-to-end harness.
    void fileImportFinished();

private:
    void buildWindow();
    QWidget* makeRoot();
    void updateAudio(std::optional<bool> windowVisible);
    QString text(const char* key, const QList<FormatArg>& arguments = {}) const;
    void buildMenu();
    void showInboxFailure();

    AppDelegateNeeds m_needs;
    AppParts m_parts;
    // Each part below reads the ones above it, so it is declared after them and goes first.
    std::unique_ptr<VaultKeychain> m_keychain;
    std::unique_ptr<Vault> m_vault;
    std::unique_ptr<VaultModel> m_model;
    std::unique_ptr<AutoLock> m_autoLock;
    std::unique_ptr<StatusMenuController> m_statusMenu;
    // The window and its content read all of these; the destructor takes it down first.
    QPointer<QMainWindow> m_window;
    QuitGate m_quit;
    std::unique_ptr<FeedbackDoorSounds> m_doorSounds;
    std::unique_ptr<StrengthEstimator> m_estimator;
    std::unique_ptr<DesktopApplications> m_applications;
    std::unique_ptr<ImportLogos> m_logos;
    std::unique_ptr<VaultViewNeeds> m_viewServices;
    WelcomeVisit m_visit;
    int m_importRun = 0;
    bool m_trayShown = false;
};

} // namespace kv
