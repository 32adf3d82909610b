#pragma once

#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// A strict JSON reader (RFC 8259) for documents that hold secrets: the vault record, sync
// snapshots and connections, import files. A general-purpose parser keeps raw and decoded copies
// of every text in buffers of its own that it releases without overwriting; this one decodes each
// text once, straight into a QString sized before it is filled, keeps no other copy, and
// overwrites what it still holds when done. It accepts exactly the documents nlohmann::json
// accepts (a leading UTF-8 byte-order mark, a NUL byte ending the input), at any depth unless the
// caller bounds it: neither reading nor a parsed document's destruction recurses.
namespace kv::json {

// Reads a document as a stream of events.
class Reader {
public:
    enum class Event { beginObject, endObject, beginArray, endArray, key, text, integer, number, boolean, null, end, error };

    // maxDepth bounds how many containers may be open at once; 0 leaves it unbounded.
    explicit Reader(QByteArrayView document, std::size_t maxDepth = 0);
    ~Reader();
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    // The next event; after end or error, the same again.
    Event next();

    // After key or text: the decoded text. Move it out to keep it; what stays is overwritten at
    // the next event.
    QString& text() {
        if (!m_plainKey.isNull()) {
            m_text = QString(m_plainKey);
            m_plainKey = QLatin1StringView();
        }
        return m_text;
    }
    // After key: the name as it stands in the document when it is printable ASCII without
    // escapes (no text is made for it); otherwise empty, and text() has it.
    QLatin1StringView plainKey() const { return m_plainKey; }
    // After integer: a number without fraction or exponent that fits 64 signed bits. Other
    // numbers (fractions, exponents, larger integers) are the event number, without a value.
    qint64 integer() const { return m_integer; }
    bool boolean() const { return m_boolean; }
    // After error: whether it was a container opened beyond maxDepth (the text before it was valid).
    bool tooDeep() const { return m_tooDeep; }
    // Where the reading stands in the document: just past the last event's bytes (for
    // beginObject, the "{"; for endObject, the "}").
    qsizetype offset() const { return m_pos; }

private:
    enum class Want { value, valueOrClose, key, keyOrClose, separatorOrClose, end };

    Event fail();
    Event value();
    Event closeContainer();
    void afterValue();
    void skipSpace();
    bool readString(bool key);
    bool readNumber(bool& integral);
    bool literal(const char* word);

    const unsigned char* m_data;
    qsizetype m_size;
    qsizetype m_pos = 0;
    std::vector<char> m_stack; // 'o' or 'a' per open container
    std::size_t m_maxDepth = 0;
    bool m_tooDeep = false;
    Want m_want = Want::value;
    bool m_finished = false;
    bool m_failed = false;
    QString m_text;
    QLatin1StringView m_plainKey;
    qint64 m_integer = 0;
    bool m_boolean = false;
};

// A parsed document. Texts and member names are overwritten when the value is destroyed; a
// caller that keeps a text shares it, and the last holder overwrites it.
class Value {
public:
    enum class Type { null, boolean, integer, number, text, array, object };
    struct Member;

    Value() = default;
    ~Value();
    Value(Value&&) noexcept = default;
    Value& operator=(Value&&) noexcept = default;
    Value(const Value&) = delete;
    Value& operator=(const Value&) = delete;

    // The document, or nothing when it is not exactly one valid JSON value.
    static std::optional<Value> parse(QByteArrayView document);

    Type type() const { return m_type; }
    bool isNull() const { return m_type == Type::null; }
    bool isBoolean() const { return m_type == Type::boolean; }
    bool isInteger() const { return m_type == Type::integer; }
    bool isNumber() const { return m_type == Type::integer || m_type == Type::number; }
    bool isText() const { return m_type == Type::text; }
    bool isArray() const { return m_type == Type::array; }
    bool isObject() const { return m_type == Type::object; }

    bool boolean() const { return m_boolean; }
    qint64 integer() const { return m_integer; }
    const QString& text() const { return m_text; }
    const std::vector<Value>& elements() const { return m_elements; }
    // An object's members in code-point order of their names, one per name: where a name is
    // repeated, the last value counts.
    const std::vector<Member>& members() const { return m_members; }
    // The member of that name, or nothing (also when this is not an object).
    const Value* find(QStringView name) const;
    const Value* find(QLatin1StringView name) const;

private:
    friend class Builder;
    Type m_type = Type::null;
    bool m_boolean = false;
    qint64 m_integer = 0;
    QString m_text;
    std::vector<Value> m_elements;
    std::vector<Member> m_members;
};

struct Value::Member {
    QString name;
    Value value;
    Member(QString n, Value v) : name(std::move(n)), value(std::move(v)) {}
    ~Member();
    Member(Member&&) noexcept = default;
    Member& operator=(Member&&) noexcept = default;
};

// Compares two texts by code point (the order of their UTF-8 bytes).
int compareCodePoints(QStringView a, QStringView b);
int compareCodePoints(QStringView a, QLatin1StringView b);

} // namespace kv::json
