#pragma once

#include "text/strings.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace kv {

// A user-visible message held by its English key, with at most one integer argument.
struct Notice {
    QString key;
    std::optional<qint32> number;

    Notice() = default;
    Notice(QString k) : key(std::move(k)) {}                    // NOLINT: built from text
    Notice(const char* k) : key(QString::fromUtf8(k)) {}        // NOLINT
    Notice(QString k, std::optional<qint32> n) : key(std::move(k)), number(n) {}

    bool isEmpty() const { return key.isEmpty(); }
    // A notice without a number is never formatted, so a "%" in its key stays as written.
    QString localized(const QLocale& locale, const QString& bundle = Strings::defaultBundle()) const {
        if (!number) return Strings::localized(key, locale, {}, bundle);
        return Strings::localized(key, locale, {FormatArg(qint64{*number})}, bundle);
    }
    bool operator==(const Notice&) const = default;
};

} // namespace kv
