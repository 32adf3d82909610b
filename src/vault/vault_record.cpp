// The vault record's JSON codec: our own strict reader and writer, which keep no copy of a
// password that they release unwiped; the writer produces the exact bytes (compact, sorted keys,
// absent values left out, UTF-8 as is, "/" escaped).
#include "vault/vault_record.h"

#include "platform/crypto.h"
#include "platform/encoding.h"
#include "platform/json_reader.h"
#include "platform/json_text.h"
#include "vault/login.h"
#include "vault/vault_error.h"

#include <QSet>

#include <openssl/crypto.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstring>
#include <numeric>
#include <vector>

namespace kv::VaultRecord {

namespace {

// Base64 holds "/" too, which the writing rules escape like any other.
std::optional<QString> base64Text(const std::optional<QByteArray>& value) {
    if (!value) return std::nullopt;
    return QString::fromLatin1(encoding::base64Encode(*value));
}

[[noreturn]] void unreadable() { throw VaultError::unreadable(); }

// One login's object, keys sorted, absent values left out; `icon` is its icon's base64 text.
void writeLogin(jsontext::Output& out, const Login& l, const std::optional<QString>& icon) {
    jsontext::ObjectWriter w(out, jsontext::Slash::escaped);
    w.optionalText("email", l.email);
    w.optionalText("icon", icon);
    // The UUID text needs no escaping: written straight into the document.
    w.key("id");
    if (char* p = out.extend(38)) {
        p[0] = '"';
        encoding::writeUuidText(l.id, p + 1);
        p[37] = '"';
    }
    w.optionalText("name", l.name);
    w.optionalText("notes", l.notes);
    w.optionalText("oneTimeCode", l.oneTimeCode);
    w.text("password", l.password);
    w.text("username", l.username);
    w.text("website", l.website);
    w.close();
}

// Room for a login's object at once: a byte per character of text and the names around it, with
// some to spare; `icon` is its icon's base64 text.
qsizetype roughSize(const Login& l, const std::optional<QString>& icon) {
    const auto units = [](const std::optional<QString>& text) { return text ? text->size() : 0; };
    return 160 + l.website.size() + l.username.size() + l.password.size() + units(l.email) + units(l.name) +
           units(l.notes) + units(l.oneTimeCode) + units(icon);
}

// The whole record; with `lengths`, also the length of each login's object, and with `head`,
// the bytes before the first one.
QByteArray encodeLogins(std::span<const Login* const> logins, const std::optional<QByteArray>& iconKeyBytes, int version,
                        std::vector<qsizetype>* lengths = nullptr, qsizetype* head = nullptr) {
    const std::optional<QString> iconKey = base64Text(iconKeyBytes);
    // Pictures are no secret; encoded once.
    QList<std::optional<QString>> icons;
    icons.reserve(static_cast<qsizetype>(logins.size()));
    // Room for the usual record at once: a byte per character of text and the names around it,
    // with some to spare for escapes; a record beyond ASCII grows, and the old room is wiped.
    qsizetype room = 64 + (iconKey ? iconKey->size() : 0);
    for (const Login* l : logins) {
        icons.append(base64Text(l->icon));
        room += roughSize(*l, icons.back());
    }
    room += room / 8;
    if (lengths) {
        lengths->clear();
        lengths->reserve(logins.size());
    }
    return jsontext::growing(room, [&](jsontext::Output& out) {
        jsontext::ObjectWriter top(out, jsontext::Slash::escaped);
        top.optionalText("iconKey", iconKey);
        top.key("logins");
        out.append('[');
        if (head) *head = out.size();
        for (std::size_t i = 0; i < logins.size(); ++i) {
            if (i > 0) out.append(',');
            const qsizetype start = out.size();
            writeLogin(out, *logins[i], icons[static_cast<qsizetype>(i)]);
            if (lengths) lengths->push_back(out.size() - start);
        }
        out.append(']');
        top.raw("version", QByteArray::number(version));
        top.close();
    });
}


// Whether a login's object, as read, is byte for byte what writeLogin() makes of the login read
// from it: its members exactly the login's, in the writer's order, without space; the id and the
// icon in the writer's form; and every text escaped as the writer escapes (so that reading it
// and writing it again gives it back).
class WrittenAsIs {
public:
    explicit WrittenAsIs(QByteArrayView object) : m_p(object.data()), m_end(object.data() + object.size()) {}

    bool check(const Login& l) {
        if (!take('{')) return false;
        if (l.email && !(member("email") && text())) return false;
        // Base64 holds "/", which the writer escapes.
        if (l.icon && !(member("icon") && quoted(encoding::base64Encode(*l.icon).replace("/", "\\/")))) return false;
        char id[36];
        encoding::writeUuidText(l.id, id);
        if (!(member("id") && quoted(QByteArrayView(id, 36)))) return false;
        if (l.name && !(member("name") && text())) return false;
        if (l.notes && !(member("notes") && text())) return false;
        if (l.oneTimeCode && !(member("oneTimeCode") && text())) return false;
        return member("password") && text() && member("username") && text() && member("website") && text() &&
               take('}') && m_p == m_end;
    }

private:
    bool take(char c) {
        if (m_p == m_end || *m_p != c) return false;
        ++m_p;
        return true;
    }
    bool takeAll(QByteArrayView bytes) {
        if (m_end - m_p < bytes.size() || std::memcmp(m_p, bytes.data(), static_cast<std::size_t>(bytes.size())) != 0)
            return false;
        m_p += bytes.size();
        return true;
    }
    template <std::size_t N>
    bool member(const char (&name)[N]) {
        if (!m_first && !take(',')) return false;
        m_first = false;
        return take('"') && takeAll(QByteArrayView(name, N - 1)) && take('"') && take(':');
    }
    bool quoted(QByteArrayView value) { return take('"') && takeAll(value) && take('"'); }
    // A text the reader accepted: only its escapes can differ from the writer's. The writer
    // escapes '"', '\\' and '/' with a backslash, controls with their short escapes where they
    // have one and otherwise as \u00xx in lower case, and nothing else.
    bool text() {
        if (!take('"')) return false;
        while (m_p != m_end) {
#ifdef __SSE2__
            // Sixteen bytes at a time up to the next '"', '\\' or '/'.
            while (m_end - m_p >= 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_p));
                const __m128i special = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('"')),
                                                                  _mm_cmpeq_epi8(v, _mm_set1_epi8('\\'))),
                                                     _mm_cmpeq_epi8(v, _mm_set1_epi8('/')));
                const int mask = _mm_movemask_epi8(special);
                if (mask != 0) {
                    m_p += __builtin_ctz(static_cast<unsigned>(mask));
                    break;
                }
                m_p += 16;
            }
            if (m_p == m_end) return false;
#endif
            const char c = *m_p++;
            if (c == '"') return true;
            if (c == '/') return false;
            if (c != '\\') continue;
            if (m_p == m_end) return false;
            const char e = *m_p++;
            if (e == '"' || e == '\\' || e == '/' || e == 'b' || e == 'f' || e == 'n' || e == 'r' || e == 't') continue;
            if (e != 'u' || m_end - m_p < 4 || m_p[0] != '0' || m_p[1] != '0' || (m_p[2] != '0' && m_p[2] != '1'))
                return false;
            const char d = m_p[3];
            const int low = d >= '0' && d <= '9' ? d - '0' : d >= 'a' && d <= 'f' ? d - 'a' + 10 : -1;
            if (low < 0) return false;
            const int unit = (m_p[2] - '0') * 16 + low;
            // These have short escapes.
            if (unit == '\b' || unit == '\f' || unit == '\n' || unit == '\r' || unit == '\t') return false;
            m_p += 4;
        }
        return false;
    }

    const char* m_p;
    const char* m_end;
    bool m_first = true;
};


// Reads the record straight from the reader's events, without building a document: the record
// is read on every unlock and holds every password, so nothing is kept that need not be. Any
// failure stops the reading and makes the record unreadable. An optional key with the value null
// counts as absent; keys the format does not know are skipped whole.
//
// When asked to compare, it also tells whether each login's object is exactly what the writer
// makes of the login read (compared while both are at hand), and where the objects stand.
class RecordReader {
public:
    File file;

    // With a sink, the logins go there as they are read, and the sink refuses repeated ids.
    explicit RecordReader(bool compare = false, LoginSink* sink = nullptr) : m_sink(sink), m_compare(compare) {}
    ~RecordReader() { m_current.wipe(); }

    // Whether every login's object read so far is the writer's, and where each starts and how long
    // it is.
    bool written() const { return m_compare && m_written; }
    const std::vector<qsizetype>& starts() const { return m_starts; }
    std::vector<qsizetype>& lengths() { return m_lengths; }

    bool read(QByteArrayView bytes) {
        json::Reader reader(bytes);
        m_reader = &reader;
        m_document = bytes;
        // Most records: one login for every 200 bytes or more.
        if (!m_sink) m_ids.reserve(bytes.size() / 200);
        for (;;) {
            bool ok = false;
            switch (reader.next()) {
            case json::Reader::Event::beginObject: ok = startObject(); break;
            case json::Reader::Event::endObject: ok = endObject(); break;
            case json::Reader::Event::beginArray: ok = startArray(); break;
            case json::Reader::Event::endArray: ok = endArray(); break;
            case json::Reader::Event::key: {
                // A plain name is read where it stands: no text is made for it.
                const QLatin1StringView plain = reader.plainKey();
                ok = plain.isEmpty() ? key(QStringView(reader.text())) : key(plain);
                break;
            }
            case json::Reader::Event::text: ok = string(reader.text()); break;
            case json::Reader::Event::integer: ok = integer(reader.integer()); break;
            case json::Reader::Event::number:
            case json::Reader::Event::boolean: ok = scalar(); break;
            case json::Reader::Event::null: ok = null(); break;
            case json::Reader::Event::end: return finish();
            case json::Reader::Event::error: return false;
            }
            if (!ok) return false;
        }
    }

private:
    enum class Level { start, top, logins, login, done };
    enum class TopKey { version, logins, iconKey, other };
    struct Pending {
        std::optional<QString> id, website, username, password, email, name, icon, notes, oneTimeCode;
        void wipe() {
            for (std::optional<QString>* field : {&id, &website, &username, &password, &email, &name, &icon, &notes, &oneTimeCode})
                if (*field) crypto::wipe(**field);
        }
    };

    bool finish() const { return m_finished && m_version == 1 && m_hasLogins; }

    bool null() {
        if (m_skip) return true;
        switch (m_level) {
        case Level::top:
            if (m_topKey == TopKey::version) m_version.reset();
            else if (m_topKey == TopKey::logins) m_hasLogins = false;
            else if (m_topKey == TopKey::iconKey) file.iconKey.reset();
            return true;
        case Level::login:
            if (m_loginField) {
                if (*m_loginField) crypto::wipe(**m_loginField);
                m_loginField->reset();
            }
            return true;
        default: return false;
        }
    }
    bool integer(qint64 value) {
        if (!m_skip && m_level == Level::top && m_topKey == TopKey::version) {
            m_version = value;
            return true;
        }
        return scalar();
    }

    bool string(QString& value) {
        if (m_skip) return true;
        if (m_level == Level::top) {
            if (m_topKey == TopKey::other) return true;
            if (m_topKey != TopKey::iconKey) return false;
            file.iconKey = encoding::base64DecodeStrict(value.toLatin1());
            return file.iconKey.has_value();
        }
        if (m_level != Level::login) return false;
        if (!m_loginKnown) return true;
        if (m_loginField) {
            if (*m_loginField) crypto::wipe(**m_loginField);
            *m_loginField = std::move(value);
        }
        return true;
    }

    template <typename Text>
    static bool is(Text name, QLatin1StringView word) {
        return name.size() == word.size() && name == word;
    }

    template <typename Text>
    bool key(Text name) {
        if (m_skip) return true;
        if (m_level == Level::top) {
            m_topKey = is(name, QLatin1StringView("version"))   ? TopKey::version
                       : is(name, QLatin1StringView("logins"))  ? TopKey::logins
                       : is(name, QLatin1StringView("iconKey")) ? TopKey::iconKey
                                                                : TopKey::other;
        } else if (m_level == Level::login) {
            m_loginField = field(name);
            m_loginKnown = m_loginField != nullptr;
        }
        return true;
    }

    bool startObject() {
        if (m_skip) return ++m_skip, true;
        switch (m_level) {
        case Level::start: m_level = Level::top; return true;
        case Level::top:
            if (m_topKey != TopKey::other) return false;
            m_skip = 1;
            return true;
        case Level::logins:
            m_level = Level::login;
            m_current.wipe();
            m_current = {};
            m_loginField = nullptr;
            m_objectStart = m_reader->offset() - 1;
            return true;
        case Level::login:
            if (m_loginKnown) return false;
            m_skip = 1;
            return true;
        case Level::done: return false;
        }
        return false;
    }
    bool endObject() {
        if (m_skip) return --m_skip, true;
        if (m_level == Level::top) {
            m_level = Level::done;
            m_finished = true;
            return true;
        }
        if (m_level == Level::login) {
            m_level = Level::logins;
            return finishLogin();
        }
        return false;
    }
    bool startArray() {
        if (m_skip) return ++m_skip, true;
        if (m_level == Level::top && m_topKey == TopKey::logins) {
            // A repeated key replaces the earlier value, as in any JSON reader.
            for (Login& l : file.logins) l.wipe();
            file.logins.clear();
            m_ids.clear();
            if (m_sink) m_sink->restart();
            m_starts.clear();
            m_lengths.clear();
            m_hasLogins = true;
            m_level = Level::logins;
            return true;
        }
        if ((m_level == Level::top && m_topKey == TopKey::other) || (m_level == Level::login && !m_loginKnown)) {
            m_skip = 1;
            return true;
        }
        return false;
    }
    bool endArray() {
        if (m_skip) return --m_skip, true;
        if (m_level != Level::logins) return false;
        m_level = Level::top;
        return true;
    }

    // A scalar is fine only where it is ignored.
    bool scalar() const {
        if (m_skip) return true;
        if (m_level == Level::top) return m_topKey == TopKey::other;
        if (m_level == Level::login) return !m_loginKnown;
        return false;
    }

    template <typename Text>
    std::optional<QString>* field(Text name) {
        static const std::pair<QLatin1StringView, std::optional<QString> Pending::*> fields[] = {
            {QLatin1StringView("id"), &Pending::id},           {QLatin1StringView("website"), &Pending::website},
            {QLatin1StringView("username"), &Pending::username}, {QLatin1StringView("password"), &Pending::password},
            {QLatin1StringView("email"), &Pending::email},     {QLatin1StringView("name"), &Pending::name},
            {QLatin1StringView("icon"), &Pending::icon},       {QLatin1StringView("notes"), &Pending::notes},
            {QLatin1StringView("oneTimeCode"), &Pending::oneTimeCode},
        };
        for (const auto& [word, member] : fields)
            if (is(name, word)) return &(m_current.*member);
        return nullptr;
    }

    bool finishLogin() {
        Pending p = std::move(m_current);
        m_current = {};
        m_loginField = nullptr;
        const auto refuse = [&p] {
            p.wipe();
            return false;
        };
        if (!p.id || !p.website || !p.username || !p.password) return refuse();
        const auto id = encoding::parseUuid(*p.id);
        if (!id || (!m_sink && m_ids.contains(*id))) return refuse();
        std::optional<QByteArray> icon;
        if (p.icon) {
            icon = encoding::base64DecodeStrict(p.icon->toLatin1());
            if (!icon) return refuse();
        }
        Login login;
        login.id = *id;
        login.website = std::move(*p.website);
        login.username = std::move(*p.username);
        login.password = std::move(*p.password);
        login.email = std::move(p.email);
        login.name = std::move(p.name);
        login.icon = std::move(icon);
        login.notes = std::move(p.notes);
        login.oneTimeCode = std::move(p.oneTimeCode);
        if (m_compare && m_written) compareWritten(login);
        if (m_sink) {
            if (m_sink->take(login)) return true;
            login.wipe();
            return false;
        }
        m_ids.insert(login.id);
        file.logins.append(std::move(login));
        return true;
    }

    // Whether the login's object is the writer's, told from the bytes read.
    void compareWritten(const Login& login) {
        const qsizetype length = m_reader->offset() - m_objectStart;
        m_written = WrittenAsIs(m_document.sliced(m_objectStart, length)).check(login);
        m_starts.push_back(m_objectStart);
        m_lengths.push_back(length);
    }

    Level m_level = Level::start;
    TopKey m_topKey = TopKey::other;
    int m_skip = 0;
    bool m_finished = false;
    bool m_hasLogins = false;
    std::optional<std::int64_t> m_version;
    Pending m_current;
    std::optional<QString>* m_loginField = nullptr;
    bool m_loginKnown = false;
    QSet<QUuid> m_ids;
    LoginSink* m_sink;
    json::Reader* m_reader = nullptr;
    QByteArrayView m_document;
    qsizetype m_objectStart = 0;
    const bool m_compare;
    bool m_written = true;
    std::vector<qsizetype> m_starts;
    std::vector<qsizetype> m_lengths;
};

} // namespace


QByteArray encode(const File& file) {
    std::vector<const Login*> logins;
    logins.reserve(static_cast<std::size_t>(file.logins.size()));
    for (const Login& l : file.logins) logins.push_back(&l);
    return encodeLogins(logins, file.iconKey, file.version);
}

QByteArray encode(std::span<const Login* const> logins, const std::optional<QByteArray>& iconKey) {
    return encodeLogins(logins, iconKey, 1);
}

File decode(const std::optional<QByteArray>& bytes) {
    if (!bytes) return File{};
    RecordReader reader;
    if (!reader.read(*bytes)) {
        for (Login& l : reader.file.logins) l.wipe();
        unreadable();
    }
    return std::move(reader.file);
}

std::optional<QByteArray> decode(const std::optional<QByteArray>& bytes, Encoded& kept, LoginSink& sink) {
    kept.clear();
    if (!bytes) return std::nullopt;
    RecordReader reader(true, &sink);
    if (!reader.read(*bytes)) {
        if (reader.file.iconKey) crypto::wipe(*reader.file.iconKey);
        unreadable();
    }
    if (!reader.written()) return std::move(reader.file.iconKey);
    // The bytes around the logins and between them must be the writer's too.
    qsizetype head = 0;
    QByteArray frame = encodeLogins({}, reader.file.iconKey, 1, nullptr, &head);
    const QByteArrayView document(*bytes);
    const std::vector<qsizetype>& starts = reader.starts();
    const std::vector<qsizetype>& lengths = reader.lengths();
    bool same = false;
    if (starts.empty()) {
        same = document == QByteArrayView(frame);
    } else {
        const qsizetype end = starts.back() + lengths.back();
        same = starts.front() == head && document.first(head) == QByteArrayView(frame).first(head) &&
               document.sliced(end) == QByteArrayView(frame).sliced(head);
        for (std::size_t i = 1; same && i < starts.size(); ++i)
            same = starts[i] == starts[i - 1] + lengths[i - 1] + 1 && document[starts[i] - 1] == ',';
    }
    crypto::wipe(frame);
    if (same) {
        kept.m_bytes = *bytes;
        kept.m_lengths = std::move(reader.lengths());
        kept.m_head = head;
    }
    return std::move(reader.file.iconKey);
}

Encoded& Encoded::operator=(Encoded&& other) noexcept {
    if (this != &other) {
        clear();
        m_bytes = std::exchange(other.m_bytes, QByteArray());
        m_lengths = std::exchange(other.m_lengths, {});
        m_head = std::exchange(other.m_head, 0);
    }
    return *this;
}

Encoded Encoded::of(std::span<const Login* const> logins, const std::optional<QByteArray>& iconKey) {
    Encoded e;
    e.m_bytes = encodeLogins(logins, iconKey, 1, &e.m_lengths, &e.m_head);
    return e;
}

Encoded Encoded::shared() const {
    Encoded e;
    e.m_bytes = m_bytes;
    e.m_lengths = m_lengths;
    e.m_head = m_head;
    return e;
}

Encoded Encoded::merged(std::span<const Piece> pieces) const {
    std::vector<qsizetype> offsets;
    offsets.reserve(m_lengths.size());
    qsizetype at = m_head;
    for (const qsizetype length : m_lengths) {
        offsets.push_back(at);
        at += length + 1;
    }
    const qsizetype tail = m_lengths.empty() ? m_head : offsets.back() + m_lengths.back();
    qsizetype room = m_bytes.size();
    for (const Piece& p : pieces)
        if (p.login) room += roughSize(*p.login, base64Text(p.login->icon));
    Encoded e;
    e.m_lengths.reserve(pieces.size());
    e.m_bytes = jsontext::growing(room + room / 8, [&](jsontext::Output& out) {
        out.append(QByteArrayView(m_bytes).first(m_head));
        e.m_head = out.size();
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (i > 0) out.append(',');
            const qsizetype start = out.size();
            const Piece& p = pieces[i];
            if (p.login) {
                writeLogin(out, *p.login, base64Text(p.login->icon));
            } else {
                const std::size_t k = static_cast<std::size_t>(p.kept);
                out.append(QByteArrayView(m_bytes.constData() + offsets[k], m_lengths[k]));
            }
            e.m_lengths.push_back(out.size() - start);
        }
        out.append(QByteArrayView(m_bytes).sliced(tail));
    });
    return e;
}

void Encoded::clear() {
    // The room past the end holds nothing: every change that shortens the bytes wipes what it
    // leaves there.
    crypto::wipe(m_bytes);
    m_lengths.clear();
    m_head = 0;
}

qsizetype Encoded::offsetOf(qsizetype index) const {
    return m_head + index + std::accumulate(m_lengths.begin(), m_lengths.begin() + index, qsizetype(0));
}

void Encoded::change(qsizetype from, const Login* put, qsizetype to) {
    QByteArray object;
    struct Scrub {
        QByteArray& bytes;
        ~Scrub() { crypto::wipe(bytes); }
    } scrub{object};
    if (put) object = jsontext::exactly([&](jsontext::Output& out) { writeLogin(out, *put, base64Text(put->icon)); });
    if (from >= 0 && put && from == to) {
        splice(offsetOf(from), m_lengths[static_cast<std::size_t>(from)], object);
        m_lengths[static_cast<std::size_t>(from)] = object.size();
        return;
    }
    if (from >= 0 && put) {
        move(from, object, to);
        return;
    }
    static constexpr char comma[] = ",";
    if (from >= 0) {
        // The object goes with the comma after it, or for the last one the comma before it.
        const qsizetype at = offsetOf(from);
        const qsizetype length = m_lengths[static_cast<std::size_t>(from)];
        if (count() == 1) {
            splice(at, length, {});
        } else if (from < count() - 1) {
            splice(at, length + 1, {});
        } else {
            splice(at - 1, length + 1, {});
        }
        m_lengths.erase(m_lengths.begin() + from);
    }
    if (put) {
        const qsizetype n = count();
        if (n == 0) {
            splice(m_head, 0, object);
        } else if (to < n) {
            splice(offsetOf(to), 0, object, QByteArrayView(comma, 1));
        } else {
            splice(offsetOf(n - 1) + m_lengths.back(), 0, QByteArrayView(comma, 1), object);
        }
        m_lengths.insert(m_lengths.begin() + to, object.size());
    }
}

void Encoded::move(qsizetype from, QByteArrayView object, qsizetype to) {
    // Only the objects between the two places move, as one block, and the bytes after them by the
    // difference in length. Moving earlier: "O_to,...,O_from-1,O_from" becomes "P,O_to,...,O_from-1";
    // later: "O_from,O_from+1,...,O_to" becomes "O_from+1,...,O_to,P" (places in the old list).
    const bool earlier = to < from;
    const qsizetype length = m_lengths[static_cast<std::size_t>(from)];
    const qsizetype delta = object.size() - length;
    const qsizetype at = offsetOf(earlier ? to : from);
    const qsizetype fromAt = earlier ? offsetOf(from) : at;
    const qsizetype middle = earlier ? at : at + length + 1;
    const qsizetype end = earlier ? fromAt + length : offsetOf(to) + m_lengths[static_cast<std::size_t>(to)];
    const qsizetype middleLength = earlier ? fromAt - 1 - at : end - middle;
    const qsizetype oldSize = m_bytes.size();
    const qsizetype newSize = oldSize + delta;
    const qsizetype after = oldSize - end;
    // Where the block and the object go.
    const qsizetype blockTo = earlier ? at + object.size() + 1 : at;
    const qsizetype objectTo = earlier ? at : at + middleLength + 1;
    const qsizetype commaAt = earlier ? at + object.size() : at + middleLength;
    if (m_bytes.isDetached() && m_bytes.data_ptr().freeSpaceAtEnd() >= delta) {
        if (newSize > oldSize) m_bytes.resize(newSize);
        char* data = m_bytes.data();
        const auto moveAfter = [&] {
            if (after > 0 && delta != 0)
                std::memmove(data + end + delta, data + end, static_cast<std::size_t>(after));
        };
        // The bytes after go first unless they would land on the block's old place.
        const bool afterFirst = earlier || delta > 0;
        if (afterFirst) moveAfter();
        if (middleLength > 0) std::memmove(data + blockTo, data + middle, static_cast<std::size_t>(middleLength));
        if (!afterFirst) moveAfter();
        std::memcpy(data + objectTo, object.data(), static_cast<std::size_t>(object.size()));
        data[commaAt] = ',';
        if (newSize < oldSize) {
            OPENSSL_cleanse(data + newSize, static_cast<std::size_t>(oldSize - newSize));
            m_bytes.resize(newSize);
        }
    } else {
        QByteArray fresh;
        fresh.reserve(newSize + newSize / 8 + 4096);
        fresh.resize(newSize);
        char* data = fresh.data();
        const char* old = m_bytes.constData();
        std::memcpy(data, old, static_cast<std::size_t>(at));
        if (middleLength > 0) std::memcpy(data + blockTo, old + middle, static_cast<std::size_t>(middleLength));
        std::memcpy(data + objectTo, object.data(), static_cast<std::size_t>(object.size()));
        data[commaAt] = ',';
        if (after > 0) std::memcpy(data + end + delta, old + end, static_cast<std::size_t>(after));
        crypto::wipe(m_bytes);
        m_bytes = std::move(fresh);
    }
    const auto lengths = m_lengths.begin();
    if (earlier) {
        std::rotate(lengths + to, lengths + from, lengths + from + 1);
    } else {
        std::rotate(lengths + from, lengths + from + 1, lengths + to + 1);
    }
    m_lengths[static_cast<std::size_t>(to)] = object.size();
}

void Encoded::splice(qsizetype at, qsizetype remove, QByteArrayView first, QByteArrayView second) {
    const qsizetype oldSize = m_bytes.size();
    const qsizetype inserted = first.size() + second.size();
    const qsizetype newSize = oldSize - remove + inserted;
    const qsizetype after = oldSize - at - remove;
    const auto put = [&](char* place) {
        if (!first.isEmpty()) std::memcpy(place, first.data(), static_cast<std::size_t>(first.size()));
        if (!second.isEmpty()) std::memcpy(place + first.size(), second.data(), static_cast<std::size_t>(second.size()));
    };
    if (m_bytes.isDetached() && m_bytes.data_ptr().freeSpaceAtEnd() >= newSize - oldSize) {
        // In place: the bytes after the change move, and what the end leaves behind is wiped.
        if (newSize > oldSize) m_bytes.resize(newSize);
        char* data = m_bytes.data();
        if (after > 0) std::memmove(data + at + inserted, data + at + remove, static_cast<std::size_t>(after));
        put(data + at);
        if (newSize < oldSize) {
            OPENSSL_cleanse(data + newSize, static_cast<std::size_t>(oldSize - newSize));
            m_bytes.resize(newSize);
        }
        return;
    }
    // Shared with a holder that keeps the old bytes, or out of room: new bytes, with room for the
    // changes to come; the old ones are wiped unless another holder still has them.
    QByteArray fresh;
    fresh.reserve(newSize + newSize / 8 + 4096);
    fresh.resize(newSize);
    char* data = fresh.data();
    if (at > 0) std::memcpy(data, m_bytes.constData(), static_cast<std::size_t>(at));
    put(data + at);
    if (after > 0) std::memcpy(data + at + inserted, m_bytes.constData() + at + remove, static_cast<std::size_t>(after));
    crypto::wipe(m_bytes);
    m_bytes = std::move(fresh);
}

void validateStoredFile(const QByteArray& bytes) {
    File file = decode(bytes);
    for (Login& l : file.logins) l.wipe();
    if (file.iconKey) crypto::wipe(*file.iconKey);
}

} // namespace kv::VaultRecord
