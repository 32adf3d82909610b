#pragma once

#include <QString>

#include <optional>

namespace kv {

// An application installed on this desktop, as its desktop entry describes it.
struct InstalledApplication {
    // The entry's file: what "open" launches.
    QString desktopFile;
    // The entry's Icon value: an icon-theme name or an absolute image file; empty when none.
    QString icon;

    bool operator==(const InstalledApplication&) const = default;
};

// The desktop's installed applications, found by desktop id. Main thread.
class DesktopApplications {
public:
    virtual ~DesktopApplications() = default;

    // The entry of the desktop id (without ".desktop"), or none. Asks afresh at every call, so an
    // application installed or removed meanwhile is noticed.
    virtual std::optional<InstalledApplication> find(const QString& desktopID) const = 0;
    // Starts the application of the entry with no file; whether it started.
    virtual bool open(const InstalledApplication& application) const = 0;
};

// The desktop's own lookup (GIO, over $XDG_DATA_HOME and $XDG_DATA_DIRS, Flatpak exports
// included where the session lists them). An entry that is hidden, or whose program is not
// there, counts as not installed. Opening runs the entry's program directly, never through a
// shell, so nothing in its Exec line is interpreted beyond the desktop-entry quoting rules.
class GioDesktopApplications final : public DesktopApplications {
public:
    std::optional<InstalledApplication> find(const QString& desktopID) const override;
    bool open(const InstalledApplication& application) const override;
};

} // namespace kv
