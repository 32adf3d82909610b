#include "platform/device_locale.h"

#include <QMutex>

namespace kv {

namespace {

QMutex overrideMutex;
std::optional<DeviceLocale::Override> overrideValue;

// "de_CH.UTF-8@euro" -> "de-CH"; "C" and "POSIX" carry no language.
QString languageFromPosix(QString value) {
    value = value.section('.', 0, 0).section('@', 0, 0);
    if (value.isEmpty() || value == "C" || value == "POSIX") return {};
    return value.replace('_', '-');
}

QString posixLocaleName() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString v = qEnvironmentVariable(name);
        if (!v.isEmpty()) return v;
    }
    return {};
}

} // namespace

void DeviceLocale::setOverride(std::optional<Override> value) {
    QMutexLocker lock(&overrideMutex);
    overrideValue = std::move(value);
}

QStringList DeviceLocale::preferredLanguages() {
    {
        QMutexLocker lock(&overrideMutex);
        if (overrideValue) return overrideValue->preferredLanguages;
    }
    QStringList result;
    // LANGUAGE is a colon-separated priority list, honoured by gettext unless the locale is C.
    const QString main = languageFromPosix(posixLocaleName());
    const QString list = qEnvironmentVariable("LANGUAGE");
    if (!main.isEmpty() && !list.isEmpty()) {
        for (const QString& item : list.split(':', Qt::SkipEmptyParts)) {
            const QString lang = languageFromPosix(item);
            if (!lang.isEmpty() && !result.contains(lang)) result.append(lang);
        }
    }
    if (!main.isEmpty() && !result.contains(main)) result.append(main);
    return result;
}

QLocale DeviceLocale::current() {
    {
        QMutexLocker lock(&overrideMutex);
        if (overrideValue) return QLocale(overrideValue->currentLocale);
    }
    const QString name = posixLocaleName().section('.', 0, 0).section('@', 0, 0);
    if (name.isEmpty() || name == "C" || name == "POSIX") return QLocale::c();
    return QLocale(name);
}

QString DeviceLocale::region() {
    QString localeName;
    {
        QMutexLocker lock(&overrideMutex);
        if (overrideValue) localeName = overrideValue->currentLocale;
    }
    if (localeName.isNull()) localeName = posixLocaleName().section('.', 0, 0).section('@', 0, 0);
    localeName.replace('-', '_');
    const QStringList parts = localeName.split('_');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString& p = parts[i];
        if (p.size() == 2 && p.at(0).isLetter() && p.at(1).isLetter()) return p.toUpper();
        if (p.size() == 3 && p.at(0).isDigit()) return p;
    }
    return {};
}

} // namespace kv
