#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <variant>

namespace kv {

// One printf-style argument: integers for %d/%lld, doubles for %f, text for %@.
using FormatArg = std::variant<qint64, double, QString>;

namespace MacStrings {

// Root under which one folder per language code holds the compiled tables.
QString defaultBundle();

// The lookup: resolved language, then English, then the key; formatted with the arguments in
// the given locale when there are any.
QString localized(const QString& key, const QLocale& locale, const QList<FormatArg>& arguments,
                  const QString& bundle = defaultBundle());

// The locale of the language chosen now ("vaultLanguage", resolved against the device).
QLocale currentLocale();

QString text(const QString& key, const QList<FormatArg>& arguments = {});

} // namespace MacStrings
} // namespace kv
