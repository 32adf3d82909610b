#pragma once

#include "text/format.h"

#include <QList>
#include <QLocale>
#include <QString>

namespace kv {

namespace Strings {

// Stored as a translation, it counts as no translation at all.
inline const QString missingMarker = QStringLiteral("__missing_password_translation__");

// Root holding one compiled table file per language code ("<root>/<code>.qm").
QString defaultBundle();

// The lookup: the locale's language resolved to one of the interface languages (else the first
// of the device's preferred languages that is one), then English, then the key itself;
// formatted with the arguments in the given locale when there are any. A translation that does
// not fit its arguments falls back to English, then to the key.
QString localized(const QString& key, const QLocale& locale, const QList<FormatArg>& arguments,
                  const QString& bundle = defaultBundle(), const QStringList& devicePreferred = {});

// The identifier the lookup resolves for a locale, e.g. "zh-Hant-TW", "de-CH"; empty for C.
QString identifier(const QLocale& locale);

} // namespace Strings
} // namespace kv
