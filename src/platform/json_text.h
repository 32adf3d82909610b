#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>

namespace kv::jsontext {

enum class Slash { asIs, escaped };

// Where the writer puts its bytes: a byte array, or nowhere while it only counts them. A document
// that holds secrets is written twice (see exactly()), so that its array is allocated once at its
// final size and never regrows, which would release a partial copy.
class Output {
public:
    Output() = default;
    explicit Output(QByteArray& bytes) : m_bytes(&bytes) {}
    void append(char c) {
        if (m_bytes) m_bytes->append(c);
        ++m_size;
    }
    void append(QByteArrayView bytes) {
        if (m_bytes) m_bytes->append(bytes);
        m_size += bytes.size();
    }
    // Makes room for `count` more bytes and returns where they go (nothing while counting). Within
    // an exact reservation the array grows in place.
    char* extend(qsizetype count) {
        m_size += count;
        if (!m_bytes) return nullptr;
        const qsizetype at = m_bytes->size();
        m_bytes->resize(at + count);
        return m_bytes->data() + at;
    }
    qsizetype size() const { return m_size; }

private:
    QByteArray* m_bytes = nullptr;
    qsizetype m_size = 0;
};

// Runs write(Output&) once to measure and once into an array reserved at exactly that size.
template <typename Write>
QByteArray exactly(Write&& write) {
    Output measure;
    write(measure);
    QByteArray bytes;
    bytes.reserve(measure.size());
    Output into(bytes);
    std::forward<Write>(write)(into);
    return bytes;
}

// Appends text as a JSON string, encoding UTF-8 straight from the text (no copy; an unpaired
// surrogate becomes "?", as QString::toUtf8 has it): only '"', '\\' and controls below U+0020 are escaped (short escapes
// \b \t \n \f \r, others \u00xx in lower-case hex), and "/" as "\/" where the format asks for it.
void appendString(Output& out, QStringView text, Slash slash);

// Writes one object's members in the order given, with a comma between them: "{" on
// construction, "}" on close().
class ObjectWriter {
public:
    ObjectWriter(Output& out, Slash slash) : m_out(out), m_slash(slash) { m_out.append('{'); }
    // Starts a member whose value the caller appends itself.
    void key(const char* name);
    void text(const char* name, QStringView value);
    // Leaves the member out when there is no value.
    void optionalText(const char* name, const std::optional<QString>& value);
    void raw(const char* name, QByteArrayView value);
    void close() { m_out.append('}'); }

private:
    Output& m_out;
    Slash m_slash;
    bool m_first = true;
};

} // namespace kv::jsontext
