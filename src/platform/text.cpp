#include "platform/text.h"

#include "platform/crypto.h"

#include <QStringDecoder>

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/unorm2.h>
#include <unicode/utext.h>

#include <cstring>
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

QString trimmed(const QString& s) {
    const QStringView kept = trimmed(QStringView(s));
    if (kept.size() == s.size()) return s;
    return kept.toString();
}

QStringView trimmed(QStringView s) {
    // Printable ASCII, the usual ends, is never white space; the set has no surrogate either.
    const auto space = [](QChar c) {
        const char16_t u = c.unicode();
        return (u <= 0x20 || u >= 0x7F) && !QChar::isSurrogate(u) && isTrimSpace(u);
    };
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && space(s[begin])) ++begin;
    while (end > begin && space(s[end - 1])) --end;
    return s.sliced(begin, end - begin);
}

bool byteEqual(QStringView a, QStringView b) {
    // The same units, compared as memory; texts that share their storage are equal at once.
    return a.size() == b.size() && (a.data() == b.data() || a.isEmpty() ||
                                    std::memcmp(a.data(), b.data(), static_cast<std::size_t>(a.size()) * sizeof(QChar)) == 0);
}

bool byteEqual(const std::optional<QString>& a, const std::optional<QString>& b) {
    return byteEqual(a ? QStringView(*a) : QStringView(), b ? QStringView(*b) : QStringView());
}

namespace {
bool isAscii(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// True when the text is certainly in normal form C (ICU's quick check answers yes).
bool isComposed(QStringView s) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    if (U_FAILURE(status)) return false;
    const UNormalizationCheckResult result =
        unorm2_quickCheck(nfc, reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()), &status);
    return U_SUCCESS(status) && result == UNORM_YES;
}
} // namespace

bool canonicallyEqual(QStringView a, QStringView b) {
    if (byteEqual(a, b)) return true;
    // ASCII is its own normal form, and so is any text the quick check finds composed: two
    // different texts in normal form C are different texts. Told without copies.
    if (isAscii(a) && isAscii(b)) return false;
    if (isComposed(a) && isComposed(b)) return false;
    QString left = a.toString().normalized(QString::NormalizationForm_C);
    QString right = b.toString().normalized(QString::NormalizationForm_C);
    const bool same = left == right;
    crypto::wipe(left);
    crypto::wipe(right);
    return same;
}

qsizetype graphemeCount(QStringView s) {
    if (s.isEmpty()) return 0;
    // Making a break iterator loads and copies its rules; each thread keeps one.
    thread_local std::unique_ptr<icu::BreakIterator> it;
    if (!it) {
        UErrorCode status = U_ZERO_ERROR;
        it.reset(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) it.reset();
        if (!it) return s.size();
    }
    UErrorCode status = U_ZERO_ERROR;
    // Reads the string's own characters; the iterator lets go of them below.
    UText* text = utext_openUChars(nullptr, reinterpret_cast<const UChar*>(s.utf16()), s.size(), &status);
    if (U_FAILURE(status)) return s.size();
    it->setText(text, status);
    qsizetype count = 0;
    if (U_SUCCESS(status)) {
        it->first();
        while (it->next() != icu::BreakIterator::DONE) ++count;
    } else {
        count = s.size();
    }
    static const char16_t nothing[1] = {0};
    UErrorCode reset = U_ZERO_ERROR;
    it->setText(utext_openUChars(text, nothing, 0, &reset), reset);
    utext_close(text);
    return count;
}

bool hasMoreGraphemesThan(QStringView s, qsizetype limit) {
    if (s.size() <= limit) return false;
    return graphemeCount(s) > limit;
}

bool containsControl(QStringView s) {
    // Every character of category Cc is in the first plane, and no surrogate unit is one, so
    // the UTF-16 units can be tested one by one.
    for (const QChar c : s) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            if (u < 0x20 || u == 0x7F) return true;
        } else if (u_charType(u) == U_CONTROL_CHAR) {
            return true;
        }
    }
    return false;
}

qsizetype utf8Length(QStringView s) {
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

bool isValidUtf8(QByteArrayView utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* const end = p + utf8.size();
    const auto continuation = [&](const unsigned char* at, unsigned char low, unsigned char high) {
        return at < end && *at >= low && *at <= high;
    };
    while (p < end) {
        // Runs of ASCII, eight bytes at a time.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
        } else if (c >= 0xC2 && c <= 0xDF) {
            if (!continuation(p + 1, 0x80, 0xBF)) return false;
            p += 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = c == 0xED ? 0x9F : 0xBF;
            if (!continuation(p + 1, low, high) || !continuation(p + 2, 0x80, 0xBF)) return false;
            p += 3;
        } else if (c >= 0xF0 && c <= 0xF4) {
            const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
            if (!continuation(p + 1, low, high) || !continuation(p + 2, 0x80, 0xBF) || !continuation(p + 3, 0x80, 0xBF))
                return false;
            p += 4;
        } else {
            return false;
        }
    }
    return true;
}

QString fromUtf8Exact(QByteArrayView utf8, bool* valid) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(utf8);
    if (valid) *valid = !decoder.hasError();
    return text;
}

} // namespace kv::text
