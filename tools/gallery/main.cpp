#include "gallery_sheets.h"
#include "icon_sheets.h"
#include "status_panel_sheets.h"
#ifdef KV_GALLERY_SHEETS
#include "sheet_gallery.h"
#endif
#ifdef KV_GALLERY_SHEETS
#include "welcome_sheets.h"
#endif

#include "platform/desktop_settings.h"
#include "design/motion.h"
#include "design/theme.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

// Every component in dark and light, standard and increased contrast, at 1x and 2x, left to
// right and right to left: <out>/<component>_<scheme>_<contrast>[_rtl]@<scale>x.png.
int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // kv_gallery --sheets [out-dir] renders only the sheets.
    const bool onlySheets = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--sheets");
    if (onlySheets) --argc, ++argv;
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KV_GALLERY_OUT);
    // Optional: only the components whose names contain this text.
    const QString only = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    kv::DesktopSettings settings(kv::DesktopSettings::Values{});
    kv::MotionTime motion(kv::gallery::instant(), kv::gallery::instant());
    kv::Theme theme(settings, motion);
    // What the program's start-up sets for the whole process: the application's theme (the stock
    // widgets' palette). Every view is handed the theme itself, and with it the time it moves on:
    // a time that passes only when a sheet lets its animations land.
    kv::Theme::setApplicationTheme(&theme);
    int written = 0;
    for (bool dark : {true, false}) {
        if (onlySheets) break;
        settings.setColorScheme(dark ? kv::DesktopSettings::ColorScheme::Dark : kv::DesktopSettings::ColorScheme::Light);
        for (bool increased : {false, true}) {
            settings.setIncreasedContrast(increased);
            for (double scale : {1.0, 2.0}) {
                for (bool rtl : {false, true}) {
                    const kv::gallery::Look look{theme.env(scale), rtl};
                    for (const auto& component : kv::gallery::components(theme)) {
                        if (!only.isEmpty() && !component.name.contains(only)) continue;
                        const QImage sheet = kv::gallery::renderSheet(component, look);
                        const QString name = QStringLiteral("%1/%2_%3_%4%5@%6x.png")
                                                 .arg(out, component.name, dark ? "dark" : "light",
                                                      increased ? "increased" : "standard", rtl ? "_rtl" : "")
                                                 .arg(int(scale));
                        if (!sheet.save(name)) {
                            std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                            return 1;
                        }
                        ++written;
                    }
                }
            }
        }
    }
    // Icon tiles do not change with contrast: one sheet per scheme and scale.
    for (bool dark : {true, false}) {
        settings.setColorScheme(dark ? kv::DesktopSettings::ColorScheme::Dark : kv::DesktopSettings::ColorScheme::Light);
        settings.setIncreasedContrast(false);
        for (double scale : {1.0, 2.0}) {
            const kv::DesignEnv env = theme.env(scale);
            for (const auto& sheet : kv::gallery::iconSheets()) {
                const QString name = QStringLiteral("%1/%2_%3@%4x.png").arg(out, sheet.name, dark ? "dark" : "light").arg(int(scale));
                if (!sheet.render(env).save(name)) {
                    std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
                    return 1;
                }
                ++written;
            }
        }
    }
    const int panels = kv::gallery::writeStatusPanelSheets(out, settings);
    if (panels < 0) return 1;
    written += panels;
#ifdef KV_GALLERY_SHEETS
    const int welcome = kv::gallery::writeWelcomeSheets(out, settings);
    if (welcome < 0) return 1;
    written += welcome;
#endif
    if (!onlySheets) std::printf("%d sheets in %s\n", written, qPrintable(out));
#ifdef KV_GALLERY_SHEETS
    settings.setIncreasedContrast(false);
    if (kv::gallery::renderSheets(out, theme, settings) < 0) {
        std::fprintf(stderr, "cannot write the sheets under %s\n", qPrintable(out));
        kv::Theme::setApplicationTheme(nullptr);
        return 1;
    }
#endif
    kv::Theme::setApplicationTheme(nullptr);
    return 0;
}
