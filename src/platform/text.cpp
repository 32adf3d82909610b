#include "platform/text.h"

#include "platform/crypto.h"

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

QString trimmed(const QString& s, bool (*strip)(char32_t c)) {
    // A surrogate unit is never stripped: the sets used here are within the first plane.
    const auto stripped = [strip](QChar c) { return !c.isSurrogate() && strip(c.unicode()); };
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && stripped(s[begin])) ++begin;
    while (end > begin && stripped(s[end - 1])) --end;
    if (begin == 0 && end == s.size()) return s;
    return s.sliced(begin, end - begin);
}

QString trimmed(const QString& s) { return trimmed(s, isTrimSpace); }

bool byteEqual(QStringView a, QStringView b) { return a.size() == b.size() && a.compare(b, Qt::CaseSensitive) == 0; }

bool byteEqual(const std::optional<QString>& a, const std::optional<QString>& b) {
    return byteEqual(a ? QStringView(*a) : QStringView(), b ? QStringView(*b) : QStringView());
}

namespace {
bool isAscii(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}
} // namespace

bool canonicallyEqual(QStringView a, QStringView b) {
    if (byteEqual(a, b)) return true;
    // ASCII is its own normal form.
    if (isAscii(a) && isAscii(b)) return false;
    QString left = a.toString().normalized(QString::NormalizationForm_C);
    QString right = b.toString().normalized(QString::NormalizationForm_C);
    const bool same = left == right;
    crypto::wipe(left);
    crypto::wipe(right);
    return same;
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
