#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace kv {

// The device's language preferences and region, read from the environment the desktop
// session sets (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). Tests inject their own.
class DeviceLocale {
public:
    // Preferred languages in the owner's order, as BCP 47 identifiers ("de-CH", "en").
    static QStringList preferredLanguages();
    // The current locale (region and formats), e.g. "de_CH".
    static QLocale current();
    // Region code of the current locale ("CH"), empty when it has none.
    static QString region();

    struct Override {
        QStringList preferredLanguages;
        QString currentLocale; // e.g. "en_US"; region is taken from it
    };
    static void setOverride(std::optional<Override> value);
};

} // namespace kv
