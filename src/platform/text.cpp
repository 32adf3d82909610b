#include "platform/text.h"

#include <QStringDecoder>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <memory>

namespace kv::text {

bool isTrimSpace(char32_t c) {
    if (c == 0x09 || (c >= 0x0A && c <= 0x0D) || c == 0x85) return true;
    const auto category = u_charType(static_cast<UChar32>(c));
    return category == U_SPACE_SEPARATOR || category == U_LINE_SEPARATOR ||
           category == U_PARAGRAPH_SEPARATOR;
}

// Every member of the set is a single UTF-16 unit, so slicing on UTF-16 indices never splits a
// pair. (Rebuilding from UCS-4 instead would drop a U+FEFF left at the front as if it were a BOM.)
QString trimmed(const QString& s) {
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isTrimSpace(s[begin].unicode())) ++begin;
    while (end > begin && isTrimSpace(s[end - 1].unicode())) --end;
    if (begin == 0 && end == s.size()) return s;
    return s.sliced(begin, end - begin);
}

qsizetype graphemeCount(const QString& s) {
    if (s.isEmpty()) return 0;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> it(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !it) return s.size();
    const icu::UnicodeString u(reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()));
    it->setText(u);
    qsizetype count = 0;
    it->first();
    while (it->next() != icu::BreakIterator::DONE) ++count;
    return count;
}

bool containsControl(const QString& s) {
    for (const char32_t c : s.toUcs4()) {
        if (u_charType(static_cast<UChar32>(c)) == U_CONTROL_CHAR) return true;
    }
    return false;
}

qsizetype utf8Length(const QString& s) {
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const char16_t c = s.at(i).unicode();
        if (c < 0x80) {
            n += 1;
        } else if (c < 0x800) {
            n += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < s.size() && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
            n += 4;
            ++i;
        } else {
            n += 3;
        }
    }
    return n;
}

QStringList splitLines(const QString& s, bool omitEmpty) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s.at(i).unicode();
        if (c == u'\r' || c == u'\n' || c == 0x0B || c == 0x0C || c == 0x85 || c == 0x2028 || c == 0x2029) {
            if (!omitEmpty || i > start) lines.append(s.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && s.at(i + 1) == u'\n') ++i;
            start = i + 1;
        }
    }
    if (!omitEmpty || start < n) lines.append(s.mid(start));
    return lines;
}

QString fromUtf8Exact(QByteArrayView utf8, bool* valid) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(utf8);
    if (valid) *valid = !decoder.hasError();
    return text;
}

} // namespace kv::text
