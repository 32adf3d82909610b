#include "platform/crypto.h"
#include "platform/json_text.h"
#include "platform/text.h"
#include "sync/sync_json.h"

#include "platform/encoding.h"

#include <nlohmann/json.hpp>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale.h>
#include <string>
#include <vector>

namespace kv::SyncJson {

namespace {

using Json = nlohmann::json;

// Sync text leaves "/" as it is.
class ObjectWriter : public jsontext::ObjectWriter {
public:
    explicit ObjectWriter(QByteArray& out) : jsontext::ObjectWriter(out, jsontext::Slash::asIs) {}
};

// The id member, written straight into the document: the UUID text needs no escaping.
void appendId(ObjectWriter& w, QByteArray& out, const QUuid& id) {
    w.key("id");
    out.append('"');
    encoding::appendUuidText(out, id);
    out.append('"');
}

void appendRecord(QByteArray& out, const SyncLogin& r) {
    ObjectWriter w(out);
    appendId(w, out, r.id);
    w.text("host", r.host);
    w.text("username", r.username);
    w.text("password", r.password);
    w.optionalText("email", r.email);
    w.optionalText("name", r.name);
    w.optionalText("notes", r.notes);
    w.optionalText("oneTimeCode", r.oneTimeCode);
    w.close();
}

Json parse(QByteArrayView bytes) {
    Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded()) throw DecodingError("not JSON");
    return doc;
}

const Json& member(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) throw DecodingError(std::string("missing key ") + key);
    return *it;
}

const Json* optionalMember(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

QString textOf(const Json& value) {
    if (!value.is_string()) throw DecodingError("expected text");
    const std::string& utf8 = value.get_ref<const std::string&>();
    return kv::text::fromUtf8Exact(QByteArrayView(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

qint64 integerOf(const Json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) return value.get<qint64>();
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) throw DecodingError("integer too large");
        return static_cast<qint64>(v);
    }
    throw DecodingError("expected an integer");
}

QUuid uuidOf(const Json& value) {
    const std::optional<QUuid> id = encoding::parseUuid(textOf(value));
    if (!id) throw DecodingError("expected a UUID");
    return *id;
}

std::optional<QString> optionalText(const Json& object, const char* key) {
    const Json* value = optionalMember(object, key);
    if (!value) return std::nullopt;
    return textOf(*value);
}

SyncLogin recordOf(const Json& object) {
    if (!object.is_object()) throw DecodingError("expected an object");
    SyncLogin r;
    r.id = uuidOf(member(object, "id"));
    r.host = textOf(member(object, "host"));
    r.username = textOf(member(object, "username"));
    r.password = textOf(member(object, "password"));
    r.email = optionalText(object, "email");
    r.name = optionalText(object, "name");
    r.notes = optionalText(object, "notes");
    r.oneTimeCode = optionalText(object, "oneTimeCode");
    return r;
}

// Parsed documents hold secrets in their strings; every one is wiped before release.
struct WipedJson {
    Json doc;
    ~WipedJson() { crypto::wipeJson(doc); }
};

// Reads a snapshot straight from its bytes, without building a document first: every text is
// decoded once, into the string that keeps it. It accepts exactly the documents that
// nlohmann::json accepts (RFC 8259; a leading UTF-8 byte-order mark; a NUL byte where a token
// would start ends the input; a number too large for a double is refused) and reads them as
// the document would be read: where a member name repeats, the last value counts. Nesting is
// followed without recursion.
class SnapshotReader {
public:
    explicit SnapshotReader(QByteArrayView bytes)
        : m_p(reinterpret_cast<const unsigned char*>(bytes.data())), m_end(m_p + bytes.size()) {}

    SyncSnapshot read() {
        if (m_end - m_p >= 1 && m_p[0] == 0xEF) {
            if (m_end - m_p < 3 || m_p[1] != 0xBB || m_p[2] != 0xBF) notJson();
            m_p += 3;
        }
        if (peek() != '{') {
            skipValue();
            finish();
            throw DecodingError("expected an object");
        }
        // The members that count; each keeps the last value given for its name.
        enum class State { missing, good, bad };
        State format = State::missing;
        qint64 formatValue = 0;
        State vaultID = State::missing; // missing also for null
        QUuid vaultIDValue;
        State records = State::missing;
        std::vector<SyncLogin> recordList;

        ++m_p;
        if (peek() == '}') {
            ++m_p;
        } else {
            for (;;) {
                const Name name = key();
                if (name == Name::format) {
                    const unsigned char c = peek();
                    if (c == '-' || (c >= '0' && c <= '9')) {
                        format = number(formatValue) ? State::good : State::bad;
                    } else {
                        skipValue();
                        format = State::bad;
                    }
                } else if (name == Name::vaultID) {
                    QString text;
                    const Kind kind = textOrNull(text);
                    const std::optional<QUuid> id = kind == Kind::text ? encoding::parseUuid(text) : std::nullopt;
                    vaultID = kind == Kind::null ? State::missing : id ? State::good : State::bad;
                    if (id) vaultIDValue = *id;
                } else if (name == Name::records) {
                    wipeAll(recordList);
                    records = recordsValue(recordList) ? State::good : State::bad;
                } else {
                    skipValue();
                }
                if (!separator('}')) break;
            }
        }
        finish();
        if (format != State::good) throw DecodingError("format");
        if (vaultID == State::bad) throw DecodingError("expected a UUID");
        if (records != State::good) {
            wipeAll(recordList);
            throw DecodingError("records");
        }
        SyncSnapshot snapshot;
        snapshot.format = formatValue;
        if (vaultID == State::good) snapshot.vaultID = vaultIDValue;
        snapshot.records.reserve(static_cast<qsizetype>(recordList.size()));
        for (SyncLogin& r : recordList) snapshot.records.append(std::move(r));
        return snapshot;
    }

private:
    enum class Name { other, format, vaultID, records, id, host, username, password, email, name, notes, oneTimeCode };
    enum class Kind { text, null, other };

    [[noreturn]] static void notJson() { throw DecodingError("not JSON"); }

    static void wipeAll(std::vector<SyncLogin>& records) {
        for (SyncLogin& r : records) r.wipe();
        records.clear();
    }

    static bool isSpace(unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // The next byte after white space; 0 at the end of the input (a NUL byte ends it too).
    unsigned char peek() {
        while (m_p < m_end && isSpace(*m_p)) ++m_p;
        return m_p < m_end ? *m_p : 0;
    }

    void expect(unsigned char c) {
        if (peek() != c) notJson();
        ++m_p;
    }

    // After a member or an element: true at a comma, false at the closing bracket.
    bool separator(unsigned char close) {
        const unsigned char c = peek();
        ++m_p;
        if (c == ',') return true;
        if (c == close) return false;
        notJson();
    }

    void finish() {
        if (peek() != 0) notJson();
    }

    void literal(const char* word, std::size_t length) {
        if (static_cast<std::size_t>(m_end - m_p) < length || std::memcmp(m_p, word, length) != 0) notJson();
        m_p += length;
    }

    // A number; true when it is an integer that fits 64 signed bits (its value in `value`).
    bool number(qint64& value) {
        peek();
        const unsigned char* start = m_p;
        const bool negative = m_p < m_end && *m_p == '-';
        if (negative) ++m_p;
        if (m_p >= m_end || *m_p < '0' || *m_p > '9') notJson();
        if (*m_p == '0') {
            ++m_p;
        } else {
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9') ++m_p;
        }
        bool integral = true;
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            if (m_p >= m_end || *m_p < '0' || *m_p > '9') notJson();
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9') ++m_p;
            integral = false;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-')) ++m_p;
            if (m_p >= m_end || *m_p < '0' || *m_p > '9') notJson();
            while (m_p < m_end && *m_p >= '0' && *m_p <= '9') ++m_p;
            integral = false;
        }
        if (integral) {
            // What nlohmann::json keeps as an integer: a signed value when negative, else an
            // unsigned one; larger integers become doubles.
            quint64 magnitude = 0;
            bool fits = true;
            for (const unsigned char* d = negative ? start + 1 : start; d < m_p && fits; ++d)
                fits = !__builtin_mul_overflow(magnitude, 10u, &magnitude) &&
                       !__builtin_add_overflow(magnitude, quint64(*d - '0'), &magnitude);
            if (fits && negative && magnitude <= quint64(std::numeric_limits<qint64>::max()) + 1) {
                value = magnitude == quint64(std::numeric_limits<qint64>::max()) + 1
                            ? std::numeric_limits<qint64>::min()
                            : -static_cast<qint64>(magnitude);
                return true;
            }
            if (fits && !negative) {
                value = static_cast<qint64>(magnitude);
                return magnitude <= quint64(std::numeric_limits<qint64>::max());
            }
        }
        // A double, which must be finite.
        static const locale_t c = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
        const std::string token(reinterpret_cast<const char*>(start), static_cast<std::size_t>(m_p - start));
        if (!std::isfinite(strtod_l(token.c_str(), nullptr, c))) notJson();
        return false;
    }

    static int hexValue(unsigned char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    char32_t hex4() {
        if (m_end - m_p < 4) notJson();
        char32_t unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int h = hexValue(m_p[i]);
            if (h < 0) notJson();
            unit = (unit << 4) | static_cast<char32_t>(h);
        }
        m_p += 4;
        return unit;
    }

    // A string at the current position, decoded into `out` when given and checked either way.
    void string(QString* out) {
        ++m_p; // the opening quote
        const unsigned char* start = m_p;
        while (m_p < m_end && *m_p >= 0x20 && *m_p < 0x80 && *m_p != '"' && *m_p != '\\') ++m_p;
        if (m_p < m_end && *m_p == '"') {
            // Plain ASCII, the usual case.
            if (out) *out = QString::fromLatin1(reinterpret_cast<const char*>(start), m_p - start);
            ++m_p;
            return;
        }
        // Never longer in UTF-16 units than in bytes; sized once and cut back in place.
        const unsigned char* close = m_p;
        while (close < m_end && *close != '"') close += *close == '\\' ? 2 : 1;
        if (close >= m_end) notJson();
        QString text;
        char16_t* w = nullptr;
        if (out) {
            text.resize(close - start);
            w = reinterpret_cast<char16_t*>(text.data());
            for (const unsigned char* a = start; a < m_p; ++a) *w++ = *a;
        }
        const auto put = [&](char32_t c) {
            if (!out) return;
            if (c >= 0x10000) {
                *w++ = QChar::highSurrogate(c);
                *w++ = QChar::lowSurrogate(c);
            } else {
                *w++ = static_cast<char16_t>(c);
            }
        };
        const auto continuation = [&](const unsigned char* at, unsigned char low, unsigned char high) {
            return at < close && *at >= low && *at <= high;
        };
        try {
            while (m_p < close) {
                const unsigned char c = *m_p;
                if (c == '\\') {
                    const unsigned char e = m_p + 1 < close ? m_p[1] : 0;
                    m_p += 2;
                    switch (e) {
                    case '"': put(U'"'); break;
                    case '\\': put(U'\\'); break;
                    case '/': put(U'/'); break;
                    case 'b': put(U'\b'); break;
                    case 'f': put(U'\f'); break;
                    case 'n': put(U'\n'); break;
                    case 'r': put(U'\r'); break;
                    case 't': put(U'\t'); break;
                    case 'u': {
                        const char32_t unit = hex4();
                        if (unit >= 0xD800 && unit <= 0xDBFF) {
                            if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u') notJson();
                            m_p += 2;
                            const char32_t low = hex4();
                            if (low < 0xDC00 || low > 0xDFFF) notJson();
                            put(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
                            notJson();
                        } else {
                            put(unit);
                        }
                        break;
                    }
                    default: notJson();
                    }
                } else if (c < 0x20) {
                    notJson();
                } else if (c < 0x80) {
                    put(c);
                    ++m_p;
                } else if (c >= 0xC2 && c <= 0xDF) {
                    if (!continuation(m_p + 1, 0x80, 0xBF)) notJson();
                    put((char32_t(c & 0x1F) << 6) | (m_p[1] & 0x3F));
                    m_p += 2;
                } else if (c >= 0xE0 && c <= 0xEF) {
                    const unsigned char low = c == 0xE0 ? 0xA0 : 0x80;
                    const unsigned char high = c == 0xED ? 0x9F : 0xBF;
                    if (!continuation(m_p + 1, low, high) || !continuation(m_p + 2, 0x80, 0xBF)) notJson();
                    put((char32_t(c & 0x0F) << 12) | (char32_t(m_p[1] & 0x3F) << 6) | (m_p[2] & 0x3F));
                    m_p += 3;
                } else if (c >= 0xF0 && c <= 0xF4) {
                    const unsigned char low = c == 0xF0 ? 0x90 : 0x80;
                    const unsigned char high = c == 0xF4 ? 0x8F : 0xBF;
                    if (!continuation(m_p + 1, low, high) || !continuation(m_p + 2, 0x80, 0xBF) ||
                        !continuation(m_p + 3, 0x80, 0xBF))
                        notJson();
                    put((char32_t(c & 0x07) << 18) | (char32_t(m_p[1] & 0x3F) << 12) |
                        (char32_t(m_p[2] & 0x3F) << 6) | (m_p[3] & 0x3F));
                    m_p += 4;
                } else {
                    notJson();
                }
            }
            // An escape that ran into the closing quote ("\") leaves the position past it.
            if (m_p != close) notJson();
        } catch (...) {
            if (out) crypto::wipe(text);
            throw;
        }
        ++m_p;
        if (out) {
            text.resize(w - reinterpret_cast<char16_t*>(text.data())); // shrinks in place
            *out = std::move(text);
        }
    }

    Name key() {
        if (peek() != '"') notJson();
        const unsigned char* start = m_p + 1;
        const unsigned char* q = start;
        while (q < m_end && *q >= 0x20 && *q < 0x80 && *q != '"' && *q != '\\') ++q;
        Name name = Name::other;
        if (q < m_end && *q == '"') {
            name = nameOf(QLatin1StringView(reinterpret_cast<const char*>(start), q - start));
            m_p = q + 1;
        } else {
            QString text; // a name written with escapes or beyond ASCII
            string(&text);
            if (text.size() <= 11) name = nameOf(text);
        }
        expect(':');
        return name;
    }

    template <typename Text>
    static Name nameOf(const Text& text) {
        static const std::pair<QLatin1StringView, Name> names[] = {
            {QLatin1StringView("format"), Name::format},     {QLatin1StringView("vaultID"), Name::vaultID},
            {QLatin1StringView("records"), Name::records},   {QLatin1StringView("id"), Name::id},
            {QLatin1StringView("host"), Name::host},         {QLatin1StringView("username"), Name::username},
            {QLatin1StringView("password"), Name::password}, {QLatin1StringView("email"), Name::email},
            {QLatin1StringView("name"), Name::name},         {QLatin1StringView("notes"), Name::notes},
            {QLatin1StringView("oneTimeCode"), Name::oneTimeCode},
        };
        for (const auto& [word, name] : names)
            if (text == word) return name;
        return Name::other;
    }

    // A value that should be a text: decoded when it is one; null and any other value are read
    // over and reported.
    Kind textOrNull(QString& out) {
        const unsigned char c = peek();
        if (c == '"') {
            string(&out);
            return Kind::text;
        }
        if (c == 'n') {
            literal("null", 4);
            return Kind::null;
        }
        skipValue();
        return Kind::other;
    }

    // Reads over one value of any kind, checking it; containers without recursion.
    void skipValue() {
        std::vector<unsigned char> open; // '}' or ']' per open container
        for (;;) {
            const unsigned char c = peek();
            switch (c) {
            case '{':
                ++m_p;
                if (peek() == '}') {
                    ++m_p;
                    break;
                }
                open.push_back('}');
                key();
                continue;
            case '[':
                ++m_p;
                if (peek() == ']') {
                    ++m_p;
                    break;
                }
                open.push_back(']');
                continue;
            case '"': string(nullptr); break;
            case 't': literal("true", 4); break;
            case 'f': literal("false", 5); break;
            case 'n': literal("null", 4); break;
            default: {
                qint64 ignored = 0;
                number(ignored);
            }
            }
            // A value ended: close what it ends, or go on to the next member or element.
            for (;;) {
                if (open.empty()) return;
                if (!separator(open.back())) {
                    open.pop_back();
                    continue;
                }
                if (open.back() == '}') key();
                break;
            }
        }
    }

    // The records list; false (after reading it all) when it is not a list of record objects.
    bool recordsValue(std::vector<SyncLogin>& list) {
        if (peek() != '[') {
            skipValue();
            return false;
        }
        ++m_p;
        if (peek() == ']') {
            ++m_p;
            return true;
        }
        bool good = true;
        do {
            if (peek() != '{') {
                skipValue();
                good = false;
                continue;
            }
            std::optional<SyncLogin> record = recordValue();
            if (record && good) list.push_back(std::move(*record));
            else if (record) record->wipe();
            good = good && record.has_value();
        } while (separator(']'));
        return good;
    }

    // One record object; absent (after reading it all) when it is not a valid record.
    std::optional<SyncLogin> recordValue() {
        struct Field {
            Kind kind = Kind::null; // null also when missing
            bool present = false;
            QString text;
        };
        Field fields[8]; // id, host, username, password, email, name, notes, oneTimeCode
        const auto wipeFields = [&] {
            for (Field& f : fields) crypto::wipe(f.text);
        };
        ++m_p;
        try {
            if (peek() == '}') {
                ++m_p;
            } else {
                do {
                    const Name name = key();
                    if (name < Name::id) {
                        skipValue();
                        continue;
                    }
                    Field& f = fields[static_cast<int>(name) - static_cast<int>(Name::id)];
                    crypto::wipe(f.text);
                    f.kind = textOrNull(f.text);
                    f.present = true;
                } while (separator('}'));
            }
        } catch (...) {
            wipeFields();
            throw;
        }
        // The rules of the document reader: the four required members must be texts; the
        // optional ones may be missing or null, or else must be texts.
        bool good = true;
        for (int i = 0; i < 4; ++i) good = good && fields[i].present && fields[i].kind == Kind::text;
        for (int i = 4; i < 8; ++i) good = good && fields[i].kind != Kind::other;
        const std::optional<QUuid> id = good ? encoding::parseUuid(fields[0].text) : std::nullopt;
        if (!id) {
            wipeFields();
            return std::nullopt;
        }
        const auto optional = [](Field& f) -> std::optional<QString> {
            if (f.kind != Kind::text) return std::nullopt;
            return std::move(f.text);
        };
        SyncLogin r;
        r.id = *id;
        r.host = std::move(fields[1].text);
        r.username = std::move(fields[2].text);
        r.password = std::move(fields[3].text);
        r.email = optional(fields[4]);
        r.name = optional(fields[5]);
        r.notes = optional(fields[6]);
        r.oneTimeCode = optional(fields[7]);
        return r;
    }

    const unsigned char* m_p;
    const unsigned char* const m_end;
};

} // namespace

QByteArray encode(const SyncLogin& record) {
    QByteArray out;
    appendRecord(out, record);
    return out;
}

SyncLogin decodeLogin(QByteArrayView json) {
    WipedJson parsed{parse(json)};
    return recordOf(parsed.doc);
}

QByteArray canonical(const SyncLogin& r) {
    QByteArray out;
    appendCanonical(out, r);
    return out;
}

void appendCanonical(QByteArray& out, const SyncLogin& r) {
    ObjectWriter w(out);
    w.optionalText("email", r.email);
    w.text("host", r.host);
    appendId(w, out, r.id);
    w.optionalText("name", r.name);
    w.optionalText("notes", r.notes);
    w.optionalText("oneTimeCode", r.oneTimeCode);
    w.text("password", r.password);
    w.text("username", r.username);
    w.close();
}

QByteArray encodeSnapshot(const SyncSnapshot& snapshot) {
    // Room for the usual document, from the texts' lengths, so that the array rarely regrows
    // (each regrowth lets go of a copy of what was written so far).
    qsizetype room = 128;
    for (const SyncLogin& r : snapshot.records) {
        room += 140 + 3 * (r.host.size() + r.username.size() + r.password.size());
        for (const auto* optional : {&r.email, &r.name, &r.notes, &r.oneTimeCode})
            if (*optional) room += 16 + 3 * (*optional)->size();
    }
    QByteArray out;
    out.reserve(room);
    ObjectWriter w(out);
    w.raw("format", QByteArray::number(snapshot.format));
    if (snapshot.vaultID) w.text("vaultID", encoding::uuidText(*snapshot.vaultID));
    w.key("records");
    out.append('[');
    for (qsizetype i = 0; i < snapshot.records.size(); ++i) {
        if (i > 0) out.append(',');
        appendRecord(out, snapshot.records[i]);
    }
    out.append(']');
    w.close();
    return out;
}

SyncSnapshot decodeSnapshot(QByteArrayView json) { return SnapshotReader(json).read(); }

Remote decodeRemote(QByteArrayView json) {
    const Json doc = parse(json);
    if (!doc.is_object()) throw DecodingError("expected an object");
    Remote remote;
    remote.revision = integerOf(member(doc, "revision"));
    remote.envelope = optionalText(doc, "envelope");
    return remote;
}

QByteArray encodeUpdate(qint64 baseRevision, QByteArrayView envelopeBase64) {
    QByteArray out;
    out.reserve(envelopeBase64.size() + 48);
    ObjectWriter w(out);
    w.raw("baseRevision", QByteArray::number(baseRevision));
    w.raw("envelope", '"' + envelopeBase64.toByteArray() + '"'); // base64 needs no escapes
    w.close();
    return out;
}

qint64 decodeRevision(QByteArrayView json) {
    const Json doc = parse(json);
    if (!doc.is_object()) throw DecodingError("expected an object");
    return integerOf(member(doc, "revision"));
}

} // namespace kv::SyncJson
