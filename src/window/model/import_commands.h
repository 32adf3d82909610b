#pragma once

#include "import/browser_import.h"
#include "import/import_source.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace kv {

// What the application shell does for the vault window: opening the import guide from the
// window's import buttons, and the guide's file and browser imports. The shell implements it;
// the window holds it as an optional pointer (absent: the buttons do nothing) and hands it to the
// guide (ImportGuide::Actions::forCommands). Main thread; none of them throws.
class ImportCommands {
public:
    virtual ~ImportCommands() = default;

    // The window's import buttons (the list's and the empty vault's): the shell opens the
    // import guide.
    virtual void importLogins() = 0;
    // Runs the modal file chooser and the whole file import. True when a file was chosen (the
    // vault window reports what it held), false when the owner cancelled or the vault is locked.
    virtual bool chooseImportFile() = 0;
    // The browser of that source id whose saved logins can be read here, or none. Reads the file
    // system only; asks for no secret.
    virtual std::optional<BrowserImport::Browser> readableBrowser(const QString& sourceID) = 0;
    // The whole direct import, storing included.
    virtual QCoro::Task<BrowserImportOutcome> importDirectly(BrowserImport::Browser browser) = 0;
};

} // namespace kv
