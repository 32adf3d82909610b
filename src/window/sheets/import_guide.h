#pragma once

#include "import/browser_import.h"
#include "import/desktop_applications.h"
#include "import/import_source.h"
#include "sound/vault_cue.h"
#include "text/copy.h"

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QVBoxLayout;
class QScrollArea;

namespace kv {

class DeviceLocale;

class BusyIndicator;
class ImportCommands;
class ImportLogos;
class HeaderBand;
class VaultButton;
class Theme;
class UserDefaults;

// The sheet through which the owner brings logins from another application into the unlocked
// vault: the import sources with what is installed, and for the chosen one either a direct
// import from the browser's own store or the steps of a file export. It reads no file and never
// touches the vault: it calls the four actions its presenter gives it. A window-modal dialog over
// the vault window; its state starts afresh each time it is shown.
class ImportGuide : public QDialog {
    Q_OBJECT
public:
    struct Actions {
        // Dismisses the sheet (the vault window's showingImportGuide goes false).
        std::function<void()> close;
        // Runs the file chooser and the file import; true when a file was chosen.
        std::function<bool()> chooseFile;
        // The browser the shell can read for an installed source, or none.
        std::function<std::optional<BrowserImport::Browser>(const ImportSource&)> readable;
        // The whole direct import; never throws.
        std::function<QCoro::Task<BrowserImportOutcome>(BrowserImport::Browser)> importDirectly;

        // The vault window's wiring: the shell's commands, or, without them, the answers of a
        // shell that is not there (no file chosen, nothing readable, unreadable).
        static Actions forCommands(ImportCommands* commands, std::function<void()> close);
    };

    // What the guide reaches outside itself; the program makes each once and hands it down.
    struct Needs {
        DesktopApplications& applications;
        ImportLogos& logos;
        const Theme& theme;
        // "vaultLanguage" is read here.
        UserDefaults& defaults;
        // The device's languages and region: what the "system" language choice follows.
        const DeviceLocale& device;
        // Strikes a cue (the sound player's play).
        std::function<void(VaultCue)> play;
    };

    ImportGuide(Actions actions, Needs needs, QWidget* parent = nullptr);
    ~ImportGuide() override;

    static constexpr int sheetWidth = 640;
    static constexpr int sheetHeight = 500;
    static constexpr int listWidth = 216;

    // The state, as the sheet shows it.
    const QList<ImportSource>& sources() const { return m_sources; }
    const std::optional<ImportSource>& selected() const { return m_selected; }
    const std::optional<BrowserImport::Browser>& browser() const { return m_browser; }
    bool direct() const { return m_direct; }
    bool working() const { return m_working; }
    const QString& trouble() const { return m_trouble; }

    // The operations behind the controls.
    // Shows a source's guidance; ignored while a direct import runs.
    void choose(const ImportSource& source);
    // The way picker: direct import (only while a browser is readable) or a file.
    void pickWay(bool direct);
    // The main button: "Import from …" on the direct way, else "Choose File…".
    void activateMain();
    // Cancel: the cancel cue, then close. A running import goes on; its late answer does nothing here.
    void cancel();

    // The main button's title now.
    QString mainTitle() const;

signals:
    // After any state change, once the sheet shows it.
    void changed();

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void startAfresh();
    void render();
    void renderSources();
    void renderDetail();
    QWidget* sourceRow(const ImportSource& source, bool selected);
    QWidget* directText(const QString& name);
    QWidget* exportSteps(const ImportSource& source);
    bool installed(const ImportSource& source) const;
    QString displayName(const std::optional<ImportSource>& source) const;
    void run(BrowserImport::Browser browser, QString name);
    QCoro::Task<void> runImport(BrowserImport::Browser browser, QString name, quint64 presentation);
    // Hides a built part and deletes it once control is back in the event loop (the part may be
    // the sender of the signal being handled).
    static void retire(QWidget* part);

    Actions m_actions;
    Needs m_needs;
    Copy m_words;

    QList<ImportSource> m_sources;
    std::optional<ImportSource> m_selected;
    std::optional<BrowserImport::Browser> m_browser;
    bool m_direct = false;
    bool m_working = false;
    QString m_trouble;
    // One per showing: an answer that arrives for an earlier showing is dropped.
    quint64 m_presentation = 0;

    HeaderBand* m_header = nullptr;
    QScrollArea* m_listScroll = nullptr;
    QWidget* m_list = nullptr;
    QVBoxLayout* m_listColumn = nullptr;
    QWidget* m_rows = nullptr;
    QVBoxLayout* m_detailColumn = nullptr;
    QWidget* m_heading = nullptr;
    QWidget* m_detail = nullptr;
    BusyIndicator* m_busy = nullptr;
    VaultButton* m_cancel = nullptr;
    VaultButton* m_main = nullptr;
};

} // namespace kv
