#pragma once

#include "text/mac_strings.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace kv {

// A user-visible message held by its English key, with at most one integer argument.
struct MacNotice {
    QString key;
    std::optional<qint32> number;

    MacNotice() = default;
    MacNotice(QString k) : key(std::move(k)) {}                    // NOLINT: built from text
    MacNotice(const char* k) : key(QString::fromUtf8(k)) {}        // NOLINT
    MacNotice(QString k, std::optional<qint32> n) : key(std::move(k)), number(n) {}

    bool isEmpty() const { return key.isEmpty(); }
    // A notice without a number is never formatted, so a "%" in its key stays as written.
    QString localized(const QLocale& locale, const QString& bundle = MacStrings::defaultBundle()) const {
        if (!number) return MacStrings::localized(key, locale, {}, bundle);
        return MacStrings::localized(key, locale, {FormatArg(qint64{*number})}, bundle);
    }
    bool operator==(const MacNotice&) const = default;
};

} // namespace kv
