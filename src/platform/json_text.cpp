#include "platform/json_text.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace kv::jsontext {

void appendString(QByteArray& out, const QString& text, Slash slash) {
    static const char hex[] = "0123456789abcdef";
    // Encodes straight from the UTF-16 units, so that no separate UTF-8 copy of a secret is
    // made. Room for the worst case (six bytes per unit, for \u00xx) is made first; the array
    // keeps its capacity when it is cut back to what was written.
    const qsizetype n = text.size();
    const qsizetype start = out.size();
    out.resize(start + 2 + 6 * n);
    char* const begin = out.data();
    char* p = begin + start;
    const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
    // Printable ASCII other than '"', '\\' and an escaped '/' is copied as it is.
    const char16_t slashMark = slash == Slash::escaped ? u'/' : u'"';
    *p++ = '"';
    for (qsizetype i = 0; i < n; ++i) {
#ifdef __SSE2__
        // Eight units at a time while they are all printable ASCII that needs no escape.
        while (n - i >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
            // Signed comparisons: a unit from U+8000 on is negative, so "below space" too.
            __m128i bad = _mm_or_si128(_mm_cmplt_epi16(v, _mm_set1_epi16(0x20)), _mm_cmpgt_epi16(v, _mm_set1_epi16(0x7F)));
            bad = _mm_or_si128(bad, _mm_cmpeq_epi16(v, _mm_set1_epi16('"')));
            bad = _mm_or_si128(bad, _mm_cmpeq_epi16(v, _mm_set1_epi16('\\')));
            bad = _mm_or_si128(bad, _mm_cmpeq_epi16(v, _mm_set1_epi16(static_cast<short>(slashMark))));
            if (_mm_movemask_epi8(bad) != 0) break;
            _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(v, v));
            p += 8;
            i += 8;
        }
        if (i == n) break;
#endif
        char16_t c = units[i];
        while (c >= 0x20 && c < 0x80 && c != u'"' && c != u'\\' && c != slashMark) {
            *p++ = static_cast<char>(c);
            if (++i == n) break;
            c = units[i];
        }
        if (i == n) break;
        if (c >= 0x80) {
            if (c < 0x800) {
                *p++ = static_cast<char>(0xC0 | (c >> 6));
                *p++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (!QChar::isSurrogate(c)) {
                *p++ = static_cast<char>(0xE0 | (c >> 12));
                *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                *p++ = static_cast<char>(0x80 | (c & 0x3F));
            } else if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(units[i + 1])) {
                const char32_t u = QChar::surrogateToUcs4(c, units[++i]);
                *p++ = static_cast<char>(0xF0 | (u >> 18));
                *p++ = static_cast<char>(0x80 | ((u >> 12) & 0x3F));
                *p++ = static_cast<char>(0x80 | ((u >> 6) & 0x3F));
                *p++ = static_cast<char>(0x80 | (u & 0x3F));
            } else {
                *p++ = '?'; // an unpaired surrogate, written as QString::toUtf8 writes it
            }
            continue;
        }
        switch (c) {
        case '"': *p++ = '\\'; *p++ = '"'; break;
        case '\\': *p++ = '\\'; *p++ = '\\'; break;
        case '\b': *p++ = '\\'; *p++ = 'b'; break;
        case '\f': *p++ = '\\'; *p++ = 'f'; break;
        case '\n': *p++ = '\\'; *p++ = 'n'; break;
        case '\r': *p++ = '\\'; *p++ = 'r'; break;
        case '\t': *p++ = '\\'; *p++ = 't'; break;
        case '/':
            if (slash == Slash::escaped) *p++ = '\\';
            *p++ = '/';
            break;
        default:
            if (c < 0x20) {
                *p++ = '\\';
                *p++ = 'u';
                *p++ = '0';
                *p++ = '0';
                *p++ = hex[c >> 4];
                *p++ = hex[c & 0xF];
            } else {
                *p++ = static_cast<char>(c);
            }
        }
    }
    *p++ = '"';
    out.resize(p - begin);
}

void ObjectWriter::key(const char* name) {
    if (!m_first) m_out.append(',');
    m_first = false;
    // Member names are the formats' own ASCII words: nothing in them needs escaping.
    m_out.append('"');
    m_out.append(name);
    m_out.append("\":");
}

void ObjectWriter::text(const char* name, const QString& value) {
    key(name);
    appendString(m_out, value, m_slash);
}

void ObjectWriter::optionalText(const char* name, const std::optional<QString>& value) {
    if (value) text(name, *value);
}

void ObjectWriter::raw(const char* name, const QByteArray& value) {
    key(name);
    m_out.append(value);
}

} // namespace kv::jsontext
