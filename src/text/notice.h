#pragma once

#include "text/strings.h"

#include <QLocale>
#include <QString>

#include <optional>

namespace kv {

// A user-visible message held by its English key, with at most one argument: an integer (%d)
// or a text such as a file name (%@).
struct Notice {
    QString key;
    std::optional<qint32> number;
    std::optional<QString> text;

    Notice() = default;
    Notice(QString k) : key(std::move(k)) {}                    // NOLINT: built from text
    Notice(const char* k) : key(QString::fromUtf8(k)) {}        // NOLINT
    Notice(QString k, std::optional<qint32> n) : key(std::move(k)), number(n) {}
    static Notice withText(QString k, QString argument) {
        Notice notice(std::move(k));
        notice.text = std::move(argument);
        return notice;
    }

    bool isEmpty() const { return key.isEmpty(); }
    // A notice without an argument is never formatted, so a "%" in its key stays as written.
    QString localized(const QLocale& locale, const QString& bundle = Strings::defaultBundle()) const {
        if (number) return Strings::localized(key, locale, {FormatArg(qint64{*number})}, bundle);
        if (text) return Strings::localized(key, locale, {FormatArg(*text)}, bundle);
        return Strings::localized(key, locale, {}, bundle);
    }
    bool operator==(const Notice&) const = default;
};

} // namespace kv
