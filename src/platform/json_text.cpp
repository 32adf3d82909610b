#include "platform/json_text.h"

namespace kv::jsontext {

namespace {

void appendEscaped(Output& out, char32_t c, Slash slash) {
    static const char hex[] = "0123456789abcdef";
    switch (c) {
    case '"': out.append("\\\""); return;
    case '\\': out.append("\\\\"); return;
    case '\b': out.append("\\b"); return;
    case '\f': out.append("\\f"); return;
    case '\n': out.append("\\n"); return;
    case '\r': out.append("\\r"); return;
    case '\t': out.append("\\t"); return;
    case '/':
        if (slash == Slash::escaped) out.append("\\/");
        else out.append('/');
        return;
    default: break;
    }
    if (c < 0x20) {
        out.append("\\u00");
        out.append(hex[c >> 4]);
        out.append(hex[c & 0xF]);
    } else if (c < 0x80) {
        out.append(static_cast<char>(c));
    } else if (c < 0x800) {
        out.append(static_cast<char>(0xC0 | (c >> 6)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.append(static_cast<char>(0xE0 | (c >> 12)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.append(static_cast<char>(0xF0 | (c >> 18)));
        out.append(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.append(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.append(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

void appendString(Output& out, QStringView text, Slash slash) {
    out.append('"');
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t unit = text[i].unicode();
        char32_t c = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            c = QChar::surrogateToUcs4(unit, text[++i].unicode());
        } else if (QChar::isSurrogate(unit)) {
            c = '?'; // as QString::toUtf8 writes it, so that the bytes stay what they were
        }
        appendEscaped(out, c, slash);
    }
    out.append('"');
}

void ObjectWriter::key(const char* name) {
    if (!m_first) m_out.append(',');
    m_first = false;
    // Member names are the formats' own ASCII words: nothing in them needs escaping.
    m_out.append('"');
    m_out.append(name);
    m_out.append("\":");
}

void ObjectWriter::text(const char* name, QStringView value) {
    key(name);
    appendString(m_out, value, m_slash);
}

void ObjectWriter::optionalText(const char* name, const std::optional<QString>& value) {
    if (value) text(name, *value);
}

void ObjectWriter::raw(const char* name, QByteArrayView value) {
    key(name);
    m_out.append(value);
}

} // namespace kv::jsontext
