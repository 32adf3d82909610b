#include "gallery_sheets.h"
#ifdef KV_GALLERY_SHEETS
#include "sheet_gallery.h"
#endif

#include "platform/desktop_settings.h"
#include "design/theme.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    // kv_gallery --sheets [out-dir] renders only the sheets.
    const bool onlySheets = argc > 1 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--sheets");
    if (onlySheets) --argc, ++argv;
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(KV_GALLERY_OUT);
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    kv::DesktopSettings settings(kv::DesktopSettings::Values{});
    kv::Theme theme(settings);
    kv::Theme::setCurrent(&theme);
    int written = 0;
    for (bool dark : {true, false}) {
        if (onlySheets) break;
        settings.setColorScheme(dark ? kv::DesktopSettings::ColorScheme::Dark : kv::DesktopSettings::ColorScheme::Light);
        for (bool increased : {false, true}) {
            settings.setIncreasedContrast(increased);
            for (double scale : {1.0, 2.0}) {
                const kv::DesignEnv env = theme.env(scale);
                for (const auto& component : kv::gallery::components()) {
                    const QImage sheet = kv::gallery::renderSheet(component, env);
                    const QString name = QStringLiteral("%1/%2_%3_%4@%5x.png")
                                             .arg(out, component.name, dark ? "dark" : "light",
                                                  increased ? "increased" : "standard")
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
    if (!onlySheets) std::printf("%d sheets in %s\n", written, qPrintable(out));
#ifdef KV_GALLERY_SHEETS
    settings.setIncreasedContrast(false);
    if (kv::gallery::renderSheets(out, theme, settings) < 0) {
        std::fprintf(stderr, "cannot write the sheets under %s\n", qPrintable(out));
        kv::Theme::setCurrent(nullptr);
        return 1;
    }
#endif
    kv::Theme::setCurrent(nullptr);
    return 0;
}
