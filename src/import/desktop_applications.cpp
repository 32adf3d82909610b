#include "import/desktop_applications.h"

// GLib names a struct member "signals", which Qt defines as a keyword.
#pragma push_macro("signals")
#undef signals
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#pragma pop_macro("signals")

#include <QDir>

#include <memory>

namespace kv {

namespace {

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using AppInfo = std::unique_ptr<GDesktopAppInfo, Unref>;

struct GFree {
    void operator()(gpointer memory) const { g_free(memory); }
};
using GText = std::unique_ptr<char, GFree>;

} // namespace

std::optional<InstalledApplication> GioDesktopApplications::find(const QString& desktopID) const {
    if (desktopID.isEmpty()) return std::nullopt;
    const QByteArray id = (desktopID + QStringLiteral(".desktop")).toUtf8();
    // Only a bare id: a path or a "/" would leave the applications folders.
    if (id.contains('/') || id.contains('\0')) return std::nullopt;
    const AppInfo info(g_desktop_app_info_new(id.constData()));
    if (!info) return std::nullopt;
    const char* file = g_desktop_app_info_get_filename(info.get());
    if (!file) return std::nullopt;
    InstalledApplication application;
    application.desktopFile = QString::fromUtf8(file);
    const GText icon(g_desktop_app_info_get_string(info.get(), "Icon"));
    if (icon) application.icon = QString::fromUtf8(icon.get());
    return application;
}

bool GioDesktopApplications::open(const InstalledApplication& application) const {
    if (!QDir::isAbsolutePath(application.desktopFile)) return false;
    const AppInfo info(g_desktop_app_info_new_from_filename(QFile::encodeName(application.desktopFile).constData()));
    if (!info) return false;
    GError* error = nullptr;
    // Spawns the entry's argv as GIO splits it; no shell is involved.
    const gboolean launched = g_app_info_launch(G_APP_INFO(info.get()), nullptr, nullptr, &error);
    if (error) g_error_free(error);
    return launched;
}

} // namespace kv
