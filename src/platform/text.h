#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace kv::text {

// True for the white-space-and-newline set: categories Zs, Zl, Zp, U+0009, U+000A..U+000D
// and U+0085. Unlike QString::trimmed this keeps U+FEFF and other format characters.
bool isTrimSpace(char32_t c);

// Removes leading and trailing characters of the set above. The one trim of the program: every
// member of the set is a single UTF-16 unit, so no other copy of the text is made.
QString trimmed(const QString& s);
// The same walk for another set of single-unit characters.
QString trimmed(const QString& s, bool (*strip)(char32_t c));

// Same text, byte for byte: equal UTF-16 units, which is equal UTF-8 bytes. What stored records
// compare with ("café" composed and decomposed differ).
bool byteEqual(QStringView a, QStringView b);
inline bool byteEqual(const QString& a, const QString& b) { return byteEqual(QStringView(a), QStringView(b)); }
// The same, with an absent text counting as the empty one.
bool byteEqual(const std::optional<QString>& a, const std::optional<QString>& b);
// Same text under Unicode canonical equivalence (NFC of both): what people typed, where a
// composed and a decomposed "é" are one letter. Copies made to compare are wiped.
bool canonicallyEqual(QStringView a, QStringView b);

// Number of user-perceived characters (extended grapheme clusters).
qsizetype graphemeCount(const QString& s);

// True when s holds any scalar of general category Cc.
bool containsControl(const QString& s);

// Length of s encoded as UTF-8 (unpaired surrogates count as U+FFFD, 3 bytes).
qsizetype utf8Length(const QString& s);

// Splits on every line break: CR LF (one break), CR, LF, U+000B, U+000C, U+0085, U+2028,
// U+2029. With omitEmpty false every piece is kept, so "a\n" gives "a" and "".
QStringList splitLines(const QString& s, bool omitEmpty);

// Decodes UTF-8 exactly: a leading U+FEFF is text and stays (Qt's own conversions drop it);
// invalid bytes become U+FFFD, and `valid`, when given, tells whether there were any.
QString fromUtf8Exact(QByteArrayView utf8, bool* valid = nullptr);

} // namespace kv::text
