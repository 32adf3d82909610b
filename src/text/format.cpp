/*
 * Fills printf-style patterns from a typed argument list in one pass from left to right. Plain
 * characters are copied; each placeholder is read as position, precision, length and conversion,
 * then checked against the argument it names before anything is written for it. Any mismatch gives
 * up the whole result, so callers never get half-filled text. Integers go through QLocale, while
 * reals go through fixed, which swaps in the locale's digits itself.
 */
#include "text/format.h"

#include <charconv>

namespace kv::Format {

namespace {

// Guards against absurd precisions ("%.999999f") in outside text.
constexpr int kMaxPrecision = 64;
// A larger position is not read as one: "%100$@" falls through to the sequential branch, where "1"
// is no conversion, and the pattern is refused.
constexpr int kMaxPosition = 99;

enum class Kind { signedInteger, unsignedInteger, real, text };

struct Placeholder {
    int argument = 0; // zero-based
    Kind kind = Kind::text;
    int precision = 6;
};

// Reads decimal digits at i; answers -1 when there are none or the value is too large.
int readNumber(const QString& s, qsizetype& i, int limit) {
    // Checking the limit after each digit keeps value far from overflow. On a value that is too
    // large i has already moved, so a caller that may fall back must pass a copy.
    const qsizetype start = i;
    int value = 0;
    while (i < s.size() && s.at(i) >= u'0' && s.at(i) <= u'9') {
        value = value * 10 + (s.at(i).unicode() - u'0');
        if (value > limit) return -1;
        ++i;
    }
    return i == start ? -1 : value;
}

// Fixed notation rounded exactly as printf does (ties of the exact binary value go to even),
// independent of the process's C locale, then written with the locale's digits and signs.
QString fixed(double value, int precision, const QLocale& locale) {
    char buffer[400]; // DBL_MAX has 309 integer digits; precision is capped at kMaxPrecision
    // The longest output is a sign, 309 digits, a point and 64 decimals, 375 characters in all.
    // to_chars writes no terminating zero, so the loop below stops at end.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    if (error != std::errc()) return {};
    // Works in UTF-32 because a locale's digits may lie outside the 16-bit range. With zero at
    // U+0660, "7" becomes U+0667.
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    QString out;
    for (const char* p = buffer; p != end; ++p) {
        if (*p >= '0' && *p <= '9') {
            const char32_t digit = zero + char32_t(*p - '0');
            out += QString::fromUcs4(&digit, 1);
        } else if (*p == '.') {
            out += locale.decimalPoint();
        } else if (*p == '-') {
            out += locale.negativeSign();
        } else {
            out += QLatin1Char(*p); // "inf", "nan"
        }
    }
    return out;
}

} // namespace

std::optional<QString> apply(const QString& pattern, const QList<FormatArg>& arguments, const QLocale& locale) {
    QLocale numbers = locale;
    numbers.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);

    QString out;
    out.reserve(pattern.size());
    int sequential = 0;
    bool usedPositional = false;
    bool usedSequential = false;

    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c != u'%') {
            out.append(c);
            ++i;
            continue;
        }
        ++i;
        if (i >= pattern.size()) return std::nullopt;
        if (pattern.at(i) == u'%') {
            out.append(u'%');
            ++i;
            continue;
        }

        Placeholder spec;
        // Positional index "N$".
        {
            // Looks ahead with j, because digits count as a position only when "$" follows;
            // otherwise i stays put and the next sequential argument is taken.
            qsizetype j = i;
            const int n = readNumber(pattern, j, kMaxPosition);
            if (n >= 0 && j < pattern.size() && pattern.at(j) == u'$') {
                if (n == 0) return std::nullopt;
                spec.argument = n - 1;
                usedPositional = true;
                i = j + 1;
            } else {
                spec.argument = sequential++;
                usedSequential = true;
            }
        }
        // Tested at each placeholder, so "%1$@ %@" is refused at its second one.
        if (usedPositional && usedSequential) return std::nullopt;

        bool hasPrecision = false;
        if (i < pattern.size() && pattern.at(i) == u'.') {
            ++i;
            // A point needs digits after it: "%.f" is refused here, although printf reads it as
            // precision 0.
            const int p = readNumber(pattern, i, kMaxPrecision);
            if (p < 0) return std::nullopt;
            spec.precision = p;
            hasPrecision = true;
        }

        int longs = 0;
        // Stops after two; a third "l" is then taken as the conversion and refused. The length has
        // no other effect, as integers arrive as qint64.
        while (i < pattern.size() && pattern.at(i) == u'l' && longs < 2) {
            ++longs;
            ++i;
        }
        if (i >= pattern.size()) return std::nullopt;
        const QChar conversion = pattern.at(i++);
        if (conversion == u'd' || conversion == u'i') spec.kind = Kind::signedInteger;
        else if (conversion == u'u') spec.kind = Kind::unsignedInteger;
        else if (conversion == u'f' && longs == 0) spec.kind = Kind::real;
        else if (conversion == u'@' && longs == 0) spec.kind = Kind::text;
        else return std::nullopt;
        if (hasPrecision && spec.kind != Kind::real) return std::nullopt;

        if (spec.argument >= arguments.size()) return std::nullopt;
        const FormatArg& argument = arguments.at(spec.argument);
        switch (spec.kind) {
        case Kind::signedInteger: {
            const auto* v = std::get_if<qint64>(&argument);
            if (!v) return std::nullopt;
            out += numbers.toString(qlonglong{*v});
            break;
        }
        case Kind::unsignedInteger: {
            const auto* v = std::get_if<qint64>(&argument);
            // A negative value would wrap to a huge number in the unsigned conversion, so it is
            // refused.
            if (!v || *v < 0) return std::nullopt;
            out += numbers.toString(qulonglong(*v));
            break;
        }
        case Kind::real: {
            const auto* v = std::get_if<double>(&argument);
            if (!v) return std::nullopt;
            out += fixed(*v, spec.precision, numbers);
            break;
        }
        case Kind::text: {
            const auto* v = std::get_if<QString>(&argument);
            if (!v) return std::nullopt;
            // Inserted text isn't scanned again, so a "%" inside it stays as written.
            out += *v;
            break;
        }
        }
    }
    return out;
}

} // namespace kv::Format
