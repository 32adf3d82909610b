#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

namespace kv {
class DeviceLocale;
}

namespace kv::PasswordLanguage {

// Settings key under which the owner's choice is stored as text.
inline const QString preferenceKey = QStringLiteral("vaultLanguage");
// The choice "follow the device's preferred languages"; also the default.
inline const QString system = QStringLiteral("system");

// The 45 interface languages, in the language picker's order.
const QStringList& codes();

// Turns a choice ("system" or a code) and the device's languages into one of codes().
QString resolve(const QString& choice, const QStringList& preferred);

// The language's name written in that language; the code itself when the locale data has none.
QString nativeName(const QString& code);

// The name of the language `code` written in the language `in`; the code itself when the
// locale data has no name for it.
QString displayName(const QString& code, const QString& in);

// True when the language is written right to left.
bool isRTL(const QString& code);

// Two regional-indicator symbols for the language's region, or the globe when it has none. A
// language the device prefers first, named without a region, takes the device's region.
QString flag(const QString& code, const DeviceLocale& device);

// The welcome tour's lookup: the "Welcome" table of exactly this code, else the key. No English
// step and no formatting.
QString welcomeCopy(const QString& key, const QString& code, const QString& root = {});

// The Qt locale of a code ("pt-BR" -> pt_BR, "zh-Hant" -> Chinese in Traditional script).
QLocale locale(const QString& code);

} // namespace kv::PasswordLanguage
