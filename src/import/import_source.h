#pragma once

#include "import/desktop_applications.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kv {

// One application the import guide offers logins from: eight browsers, three password managers
// and the catch-all "other" source. A plain value.
struct ImportSource {
    // Identity; also the key into the browser table and the logo table.
    QString id;
    // The application's display name; absent only for the catch-all source.
    std::optional<QString> name;
    // Desktop ids of the application's Linux builds (distribution packages first, then Flatpak),
    // tried in order; empty for a source with no Linux build and for the catch-all source.
    QStringList desktopIDs;
    // The menu path to the application's password export, steps joined by " › "; empty for
    // the catch-all source.
    QString path;
    // A shorter label for the source list; absent when the list shows the full name.
    std::optional<QString> shortName;

    bool operator==(const ImportSource&) const = default;

    // The twelve sources, built once on first use.
    static const QList<ImportSource>& all();

    // The installed application, asked afresh at every call: the first desktop id that the
    // desktop knows.
    std::optional<InstalledApplication> application(const DesktopApplications& applications) const;

    // Every source in display order: named sources for which installed holds, then the other
    // named sources, then the unnamed ones, each group in table order. installed is asked once
    // per pass for each named source and never for an unnamed one.
    static QList<ImportSource> ordered(const std::function<bool(const ImportSource&)>& installed);
};

// The result of one direct browser import.
enum class BrowserImportOutcome {
    // Rows were read from the browser and handed to the vault for storing.
    imported,
    // No usable saved login, or the vault was locked by the time the reading finished.
    empty,
    // Reading the browser's secret was cancelled or refused; no login was read.
    refused,
    // Any other failure.
    unreadable,
};

} // namespace kv
