/*
 * Derives the user's languages, locale and region from the POSIX environment variables.
 * fromEnvironment() builds the values in the form that the constructor and set() take. The getters
 * copy what they need under m_mutex and work on the copy, so set() may run on another thread
 * meanwhile.
 */
#include "platform/device_locale.h"

#include <utility>

namespace kv {

namespace {

// "de_CH.UTF-8@euro" -> "de_CH"; "C" and "POSIX" carry no locale.
QString withoutCodeset(const QString& value) {
    const QString name = value.section('.', 0, 0).section('@', 0, 0);
    return name == "C" || name == "POSIX" ? QString() : name;
}

// "de_CH.UTF-8@euro" -> "de-CH".
QString languageFromPosix(const QString& value) { return withoutCodeset(value).replace('_', '-'); }

QString posixLocaleName() {
    // The first variable that is not empty wins; one that is set but empty counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString v = qEnvironmentVariable(name);
        if (!v.isEmpty()) return v;
    }
    return {};
}

} // namespace

DeviceLocale::DeviceLocale(Values values) : m_values(std::move(values)) {}

DeviceLocale::Values DeviceLocale::fromEnvironment() {
    Values values;
    // LANGUAGE is a colon-separated priority list, honoured by gettext unless the locale is C.
    const QString main = languageFromPosix(posixLocaleName());
    const QString list = qEnvironmentVariable("LANGUAGE");
    if (!main.isEmpty() && !list.isEmpty()) {
        // LANGUAGE "de_CH:fr:de_CH" with LANG "en_US.UTF-8" gives de-CH, fr, en-US: duplicates are
        // dropped and the main language comes last unless already listed.
        for (const QString& item : list.split(':', Qt::SkipEmptyParts)) {
            const QString lang = languageFromPosix(item);
            if (!lang.isEmpty() && !values.preferredLanguages.contains(lang)) values.preferredLanguages.append(lang);
        }
    }
    if (!main.isEmpty() && !values.preferredLanguages.contains(main)) values.preferredLanguages.append(main);
    values.currentLocale = withoutCodeset(posixLocaleName());
    return values;
}

QStringList DeviceLocale::preferredLanguages() const {
    QMutexLocker lock(&m_mutex);
    return m_values.preferredLanguages;
}

QLocale DeviceLocale::current() const {
    QString name;
    {
        QMutexLocker lock(&m_mutex);
        name = m_values.currentLocale;
    }
    // Tested again because the constructor and set() store names as given.
    if (name.isEmpty() || name == "C" || name == "POSIX") return QLocale::c();
    return QLocale(name);
}

QString DeviceLocale::region() const {
    QString localeName;
    {
        QMutexLocker lock(&m_mutex);
        localeName = m_values.currentLocale;
    }
    localeName.replace('-', '_');
    const QStringList parts = localeName.split('_');
    // Starts at 1 to skip the language, which may have two letters too. "zh_Hant_TW" passes over
    // Hant and gives TW; "es_419" gives the numeric area 419.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& p = parts[i];
        if (p.size() == 2 && p.at(0).isLetter() && p.at(1).isLetter()) return p.toUpper();
        if (p.size() == 3 && p.at(0).isDigit()) return p;
    }
    return {};
}

void DeviceLocale::set(Values values) {
    QMutexLocker lock(&m_mutex);
    m_values = std::move(values);
}

} // namespace kv
