/*
 * Keeps a fixed table of the applications logins can be imported from and matches it against the
 * desktop. The table is built from literals through one helper and then only read. One lookup
 * resolves a source's desktop ids to an installed application, while the ordering takes its
 * installed test as a callback and so needs no desktop access itself.
 */
#include "import/import_source.h"

namespace kv {

namespace {

// A null name or shortName leaves the optional absent rather than holding an empty string;
// ordered() tells the catch-all source by that absence.
ImportSource source(const char* id, const char* name, QStringList desktopIDs, const char* path,
                    const char* shortName = nullptr) {
    ImportSource s;
    s.id = QString::fromUtf8(id);
    if (name) s.name = QString::fromUtf8(name);
    s.desktopIDs = std::move(desktopIDs);
    s.path = QString::fromUtf8(path);
    if (shortName) s.shortName = QString::fromUtf8(shortName);
    return s;
}

} // namespace

const QList<ImportSource>& ImportSource::all() {
    // Safari, Apple Passwords and Arc have no Linux build: never installed here, but listed for
    // files exported on another computer.
    static const QList<ImportSource> table{
        source("chrome", "Google Chrome", {"google-chrome", "com.google.Chrome"},
               "⋮ › Passwords and autofill › Google Password Manager › Settings › Export passwords", "Chrome"),
        source("safari", "Safari", {}, "File › Export Browsing Data to File… › Passwords"),
        source("passwords", "Apple Passwords", {}, "File › Export All Passwords to File…", "Passwords"),
        source("1password", "1Password", {"1password"}, "File › Export › CSV"),
        source("firefox", "Firefox", {"firefox", "firefox-esr", "org.mozilla.firefox"},
               "☰ › Passwords › ⋯ › Export Passwords…"),
        source("edge", "Microsoft Edge", {"microsoft-edge", "com.microsoft.Edge"},
               "⋯ › Settings › Passwords › ⋯ › Export passwords", "Edge"),
        source("brave", "Brave", {"brave-browser", "com.brave.Browser"},
               "☰ › Passwords and autofill › Password Manager › Settings › Export passwords"),
        source("arc", "Arc", {}, "Arc › Settings › Passwords › Export passwords"),
        source("opera", "Opera", {"opera", "com.opera.Opera"}, "Settings › Passwords › ⋮ › Export passwords"),
        source("vivaldi", "Vivaldi", {"vivaldi-stable", "com.vivaldi.Vivaldi"},
               "Settings › Privacy › Passwords › Export passwords"),
        source("bitwarden", "Bitwarden", {"bitwarden", "com.bitwarden.desktop"}, "File › Export vault › .csv"),
        source("other", nullptr, {}, ""),
    };
    return table;
}

std::optional<InstalledApplication> ImportSource::application(const DesktopApplications& applications) const {
    // With only "firefox-esr" known, Firefox misses on its first id, returns the second and never
    // tries the Flatpak one. An empty list falls through to nullopt.
    for (const QString& desktopID : desktopIDs) {
        if (auto found = applications.find(desktopID)) return found;
    }
    return std::nullopt;
}

// With only Firefox and Bitwarden installed, the result is firefox, bitwarden, chrome, safari and
// so on to vivaldi, then other.
QList<ImportSource> ImportSource::ordered(const std::function<bool(const ImportSource&)>& installed) {
    QList<ImportSource> result;
    for (const ImportSource& s : all()) {
        if (s.name && installed(s)) result.append(s);
    }
    // The callback must answer as it did in the first pass: a source turning installed in between
    // would be left out, and one turning uninstalled would be listed twice.
    for (const ImportSource& s : all()) {
        if (s.name && !installed(s)) result.append(s);
    }
    for (const ImportSource& s : all()) {
        if (!s.name) result.append(s);
    }
    return result;
}

} // namespace kv
