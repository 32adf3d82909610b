#pragma once

#include <QLocale>
#include <QMutex>
#include <QString>
#include <QStringList>

namespace kv {

// The device's language preferences and region. The program's start-up makes one from the
// environment the desktop session sets (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and hands it to
// what reads them; tests and tools make their own. Any thread.
class DeviceLocale {
public:
    struct Values {
        // Preferred languages in the owner's order, as BCP 47 identifiers ("de-CH", "en").
        QStringList preferredLanguages;
        // The locale (region and formats), e.g. "de_CH"; empty, "C" or "POSIX" for none.
        QString currentLocale;
    };

    explicit DeviceLocale(Values values);
    // What the session's environment says now; LANGUAGE counts only under a named locale, as
    // for gettext.
    static Values fromEnvironment();
    DeviceLocale(const DeviceLocale&) = delete;
    DeviceLocale& operator=(const DeviceLocale&) = delete;

    QStringList preferredLanguages() const;
    // The current locale, e.g. "de_CH"; the C locale when the device names none.
    QLocale current() const;
    // Region code of the current locale ("CH"), empty when it has none.
    QString region() const;

    // The owner changed the device's settings: what is read from now on.
    void set(Values values);

private:
    mutable QMutex m_mutex;
    Values m_values;
};

} // namespace kv
