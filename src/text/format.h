#pragma once

#include <QList>
#include <QLocale>
#include <QString>

#include <optional>
#include <variant>

namespace kv {

// One printf-style argument: integers for %d/%i/%u (any length), doubles for %f, text for %@.
using FormatArg = std::variant<qint64, double, QString>;

namespace Format {

// Fills a printf-style pattern: %d %i %u (optionally l/ll), %@, %f and %.Nf, %%, and the
// positional forms such as %1$@ and %2$lld. Numbers use the locale's digits and signs but no
// digit grouping. Answers nothing when the pattern does not fit the arguments (unknown
// conversion, a placeholder without its argument or with an argument of another kind, mixed
// positional and sequential placeholders), so that outside text can never read past them.
// Arguments the pattern does not use are ignored, as printf does.
std::optional<QString> apply(const QString& pattern, const QList<FormatArg>& arguments, const QLocale& locale);

} // namespace Format
} // namespace kv
