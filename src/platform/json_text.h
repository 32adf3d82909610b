#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace kv::jsontext {

enum class Slash { asIs, escaped };

// Appends text as a JSON string: UTF-8 as is; only '"', '\\' and controls below U+0020 are
// escaped (short escapes \b \t \n \f \r, others \u00xx in lower-case hex), and "/" as "\/"
// where the format asks for it.
void appendString(QByteArray& out, const QString& text, Slash slash);

// Writes one object's members in the order given, with a comma between them: "{" on
// construction, "}" on close().
class ObjectWriter {
public:
    ObjectWriter(QByteArray& out, Slash slash) : m_out(out), m_slash(slash) { m_out.append('{'); }
    // Starts a member whose value the caller appends itself.
    void key(const char* name);
    void text(const char* name, const QString& value);
    // Leaves the member out when there is no value.
    void optionalText(const char* name, const std::optional<QString>& value);
    void raw(const char* name, const QByteArray& value);
    void close() { m_out.append('}'); }

private:
    QByteArray& m_out;
    Slash m_slash;
    bool m_first = true;
};

} // namespace kv::jsontext
