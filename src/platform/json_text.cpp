#include "platform/json_text.h"

namespace kv::jsontext {

void appendString(QByteArray& out, const QString& text, Slash slash) {
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.append('"');
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '/':
            if (slash == Slash::escaped) out.append("\\/");
            else out.append(ch);
            break;
        default:
            if (c < 0x20) {
                out.append("\\u00");
                out.append(hex[c >> 4]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(ch);
            }
        }
    }
    out.append('"');
}

void ObjectWriter::key(const char* name) {
    if (!m_first) m_out.append(',');
    m_first = false;
    appendString(m_out, QString::fromLatin1(name), m_slash);
    m_out.append(':');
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
