/*
 * Writes and reads the JSON of sync records, snapshots and the account service's bodies. Writing
 * goes through a small object writer that appends members in the order of the calls, so the call
 * order is part of the format. Small bodies and single records are parsed into a document and
 * picked apart by helpers that throw on a missing key or wrong type. Snapshots are instead read
 * event by event, with records collected in the stream object and handed over only once the whole
 * text has proved valid. Both readers of a record must accept the same input, so a change to one
 * belongs in the other too.
 */
#include "sync/sync_json.h"

#include "platform/crypto.h"
#include "platform/encoding.h"
#include "platform/json_reader.h"
#include "platform/json_text.h"

#include <limits>
#include <utility>

namespace kv::SyncJson {

namespace {

using json::Value;

// Sync text leaves "/" as it is.
class ObjectWriter : public jsontext::ObjectWriter {
public:
    explicit ObjectWriter(jsontext::Output& out) : jsontext::ObjectWriter(out, jsontext::Slash::asIs) {}
};

// The id member, written straight into the document: the UUID text needs no escaping.
void appendId(ObjectWriter& w, jsontext::Output& out, const QUuid& id) {
    w.key("id");
    // 38 is the 36 characters of the UUID text plus two quotes, which land at offsets 0 and 37. If
    // extend gives no place to write, the value is not written.
    char* p = out.extend(38);
    if (!p) return;
    p[0] = '"';
    encoding::writeUuidText(id, p + 1);
    p[37] = '"';
}

void appendRecord(jsontext::Output& out, const SyncLogin& r) {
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

// The parsed document overwrites its texts when it goes, however decoding ends.
Value parse(QByteArrayView bytes) {
    std::optional<Value> doc = Value::parse(bytes);
    if (!doc) throw DecodingError("not JSON");
    return std::move(*doc);
}

// A member whose value is null counts as present here, so a null host fails later as "expected
// text", not as a missing key.
const Value& member(const Value& object, const char* key) {
    const Value* value = object.find(QLatin1StringView(key));
    if (!value) throw DecodingError(std::string("missing key ") + key);
    return *value;
}

// Missing and null both come back as nullptr, so callers can't tell them apart.
const Value* optionalMember(const Value& object, const char* key) {
    const Value* value = object.find(QLatin1StringView(key));
    if (!value || value->isNull()) return nullptr;
    return value;
}

QString textOf(const Value& value) {
    if (!value.isText()) throw DecodingError("expected text");
    return value.text();
}

// The first message is for numbers that are not held as an integer, such as 9223372036854775808,
// one past the 64-bit maximum. The second is for values of another type.
qint64 integerOf(const Value& value) {
    if (value.isInteger()) return value.integer();
    if (value.isNumber()) throw DecodingError("expected an integer that fits 64 bits");
    throw DecodingError("expected an integer");
}

QUuid uuidOf(const Value& value) {
    const std::optional<QUuid> id = encoding::parseUuid(textOf(value));
    if (!id) throw DecodingError("expected a UUID");
    return *id;
}

std::optional<QString> optionalText(const Value& object, const char* key) {
    const Value* value = optionalMember(object, key);
    if (!value) return std::nullopt;
    return textOf(*value);
}

SyncLogin recordOf(const Value& object) {
    if (!object.isObject()) throw DecodingError("expected an object");
    SyncLogin r;
    try {
        r.id = uuidOf(member(object, "id"));
        r.host = textOf(member(object, "host"));
        r.username = textOf(member(object, "username"));
        r.password = textOf(member(object, "password"));
        r.email = optionalText(object, "email");
        r.name = optionalText(object, "name");
        r.notes = optionalText(object, "notes");
        r.oneTimeCode = optionalText(object, "oneTimeCode");
    } catch (...) {
        // SyncLogin has no destructor that wipes. Without this, a password already read would stay
        // in memory when a later member, such as a numeric email, throws.
        r.wipe();
        throw;
    }
    return r;
}

// Reads a snapshot from the reader's events as they come, without building the document first:
// every text is decoded once, into the string that keeps it. It gives what reading the parsed
// document gives: where a member name repeats, the last value counts; any fault in the text,
// however deep, refuses the whole snapshot.
class SnapshotStream {
public:
    explicit SnapshotStream(QByteArrayView bytes) : m_reader(bytes) {}
    // Covers the case where an exception leaves read() with records already collected. After a
    // successful read the list is empty and nothing is wiped.
    ~SnapshotStream() {
        for (SyncLogin& r : m_records) r.wipe();
    }

    SyncSnapshot read() {
        Event e = next();
        if (e != Event::beginObject) {
            // The rest of the value is read before throwing, so broken text is reported as "not
            // JSON" even when the root also has the wrong type.
            skip(e);
            expectEnd();
            throw DecodingError("expected an object");
        }
        enum class State { missing, good, bad }; // missing also for a null vault id
        State format = State::missing;
        qint64 formatValue = 0;
        State vaultID = State::missing;
        QUuid vaultIDValue;
        State records = State::missing;
        // Wrong types are only noted in the loop and judged after the end of the text. That lets a
        // later member of the same name replace a bad value, and a good one too: format 1 followed
        // by format "x" ends as bad.
        while ((e = next()) == Event::key) {
            const Name name = memberName();
            e = next();
            switch (name) {
            case Name::format:
                format = e == Event::integer ? State::good : State::bad;
                if (format == State::good) formatValue = m_reader.integer();
                else skip(e);
                break;
            case Name::vaultID: {
                const Kind kind = kindOf(e);
                const std::optional<QUuid> id = kind == Kind::text ? encoding::parseUuid(m_reader.text()) : std::nullopt;
                // A later null returns the state to missing. The value parsed earlier stays in
                // vaultIDValue but is ignored, because only the good state copies it out.
                vaultID = kind == Kind::null ? State::missing : id ? State::good : State::bad;
                if (id) vaultIDValue = *id;
                break;
            }
            case Name::records:
                // A repeated records member replaces the earlier list instead of adding to it, so
                // the old records are wiped first.
                wipeRecords();
                records = recordList(e) ? State::good : State::bad;
                break;
            default: skip(e);
            }
        }
        expectEnd();
        if (format != State::good) throw DecodingError("expected an integer format");
        if (vaultID == State::bad) throw DecodingError("expected a UUID");
        if (records != State::good) throw DecodingError("expected a list of records");
        SyncSnapshot snapshot;
        snapshot.format = formatValue;
        if (vaultID == State::good) snapshot.vaultID = vaultIDValue;
        // The records now belong to the caller, and so does wiping them. The clear leaves the
        // destructor's loop nothing to touch.
        snapshot.records = std::move(m_records);
        m_records.clear();
        return snapshot;
    }

private:
    using Event = json::Reader::Event;
    // The order matters: the names from id onwards must stay last, together and in the order of
    // the field array in recordObject(), which computes its index from them.
    enum class Name { other, format, vaultID, records, id, host, username, password, email, name, notes, oneTimeCode };
    enum class Kind { text, null, other };

    Event next() {
        const Event e = m_reader.next();
        if (e == Event::error) throw DecodingError("not JSON");
        return e;
    }

    void expectEnd() {
        if (next() != Event::end) throw DecodingError("not JSON");
    }

    // Reads over the rest of a value whose first event was e.
    void skip(Event e) {
        // A scalar is complete in its first event. For a list or object the loop counts open
        // brackets: in [1,{"a":2}] depth goes 1, 2, 1, 0. It uses no recursion, so deep nesting
        // costs no stack here.
        if (e != Event::beginObject && e != Event::beginArray) return;
        for (std::size_t depth = 1; depth > 0;) {
            e = next();
            if (e == Event::beginObject || e == Event::beginArray) ++depth;
            else if (e == Event::endObject || e == Event::endArray) --depth;
        }
    }

    // What a value that should be a text is; any other value is read over.
    Kind kindOf(Event e) {
        if (e == Event::text) return Kind::text;
        if (e == Event::null) return Kind::null;
        skip(e);
        return Kind::other;
    }

    // The current member's name.
    Name memberName() {
        // An empty plain key falls back to the reader's decoded text, so both forms of a name go
        // through the same table.
        const QLatin1StringView plain = m_reader.plainKey();
        return plain.isEmpty() ? nameOf(QStringView(m_reader.text())) : nameOf(plain);
    }

    template <typename Text>
    static Name nameOf(Text text) {
        static const std::pair<QLatin1StringView, Name> names[] = {
            {QLatin1StringView("format"), Name::format},     {QLatin1StringView("vaultID"), Name::vaultID},
            {QLatin1StringView("records"), Name::records},   {QLatin1StringView("id"), Name::id},
            {QLatin1StringView("host"), Name::host},         {QLatin1StringView("username"), Name::username},
            {QLatin1StringView("password"), Name::password}, {QLatin1StringView("email"), Name::email},
            {QLatin1StringView("name"), Name::name},         {QLatin1StringView("notes"), Name::notes},
            {QLatin1StringView("oneTimeCode"), Name::oneTimeCode},
        };
        // Names must match whole and in case: "Host" is not host and its value is read over like
        // that of an unknown member.
        for (const auto& [word, name] : names)
            if (text.size() == word.size() && text == word) return name;
        return Name::other;
    }

    void wipeRecords() {
        for (SyncLogin& r : m_records) r.wipe();
        m_records.clear();
    }

    // The records list; false (once read over) when it is not a list of valid records.
    bool recordList(Event e) {
        if (e != Event::beginArray) {
            skip(e);
            return false;
        }
        bool good = true;
        // After a bad entry the loop keeps going, because a syntax fault further on must still
        // surface. Records that follow are parsed and wiped, not kept. An empty list is good and
        // gives no records.
        while ((e = next()) != Event::endArray) {
            if (e != Event::beginObject) {
                skip(e);
                good = false;
                continue;
            }
            std::optional<SyncLogin> record = recordObject();
            if (record && good) {
                m_records.append(std::move(*record));
            } else {
                if (record) record->wipe();
                good = false;
            }
        }
        if (!good) wipeRecords();
        return good;
    }

    // One record object, its opening read; absent (once read over) when it is not a valid record.
    std::optional<SyncLogin> recordObject() {
        struct Field {
            Kind kind = Kind::null; // null also when missing
            bool present = false;
            QString text;
        };
        // Texts are held here until the record is known to be valid. The destructor wipes those
        // not handed over, whether the record is refused or the reader throws halfway.
        struct Fields {
            Field at[8]; // id, host, username, password, email, name, notes, oneTimeCode
            ~Fields() {
                for (Field& f : at) crypto::wipe(f.text);
            }
        } fields;
        Event e;
        while ((e = next()) == Event::key) {
            const Name name = memberName();
            e = next();
            // Snapshot-level names have no meaning inside a record, so they are read over like
            // unknown ones.
            if (name < Name::id) {
                skip(e);
                continue;
            }
            // For password this is 7 - 4 = 3, and for oneTimeCode 11 - 4 = 7, the last slot.
            Field& f = fields.at[static_cast<int>(name) - static_cast<int>(Name::id)];
            // The slot may hold the text of an earlier member of the same name, which would
            // otherwise be dropped without being wiped. The kind is replaced too, so a text
            // password followed by a numeric one refuses the record.
            crypto::wipe(f.text);
            f.kind = kindOf(e);
            f.present = true;
            if (f.kind == Kind::text) f.text = std::move(m_reader.text());
        }
        // As the document is read: the four required members must be texts; the optional ones
        // may be missing or null, or else must be texts.
        bool good = true;
        for (int i = 0; i < 4; ++i) good = good && fields.at[i].present && fields.at[i].kind == Kind::text;
        // Null notes give an absent text, "" gives a present empty one, and 5 refuses the record.
        for (int i = 4; i < 8; ++i) good = good && fields.at[i].kind != Kind::other;
        const std::optional<QUuid> id = good ? encoding::parseUuid(fields.at[0].text) : std::nullopt;
        if (!id) return std::nullopt;
        const auto optional = [](Field& f) -> std::optional<QString> {
            if (f.kind != Kind::text) return std::nullopt;
            // Moves the text out and leaves an empty string, so the destructor of fields does not
            // wipe what the record now holds.
            return std::exchange(f.text, QString());
        };
        SyncLogin r;
        r.id = *id;
        r.host = std::exchange(fields.at[1].text, QString());
        r.username = std::exchange(fields.at[2].text, QString());
        r.password = std::exchange(fields.at[3].text, QString());
        r.email = optional(fields.at[4]);
        r.name = optional(fields.at[5]);
        r.notes = optional(fields.at[6]);
        r.oneTimeCode = optional(fields.at[7]);
        return r;
    }

    json::Reader m_reader;
    QList<SyncLogin> m_records;
};

} // namespace

QByteArray encode(const SyncLogin& record) {
    return jsontext::exactly([&](jsontext::Output& out) { appendRecord(out, record); });
}

// The parsed document is a temporary that lives until the whole expression ends, so it is still
// there while recordOf reads from it.
SyncLogin decodeLogin(QByteArrayView json) { return recordOf(parse(json)); }

// The sorted order is kept by hand: a new field must be inserted at its alphabetical place, not at
// the end as in appendRecord.
void appendCanonical(jsontext::Output& out, const SyncLogin& r) {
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

QByteArray canonical(const SyncLogin& r) {
    return jsontext::exactly([&](jsontext::Output& out) { appendCanonical(out, r); });
}

QByteArray encodeSnapshot(const SyncSnapshot& snapshot) {
    const QByteArray format = QByteArray::number(snapshot.format);
    const std::optional<QString> vaultID =
        snapshot.vaultID ? std::optional<QString>(encoding::uuidText(*snapshot.vaultID)) : std::nullopt;
    return jsontext::exactly([&](jsontext::Output& out) {
        ObjectWriter w(out);
        w.raw("format", format);
        w.optionalText("vaultID", vaultID);
        w.key("records");
        out.append('[');
        // The list is written straight to the output, past the object writer, so brackets and
        // commas are placed by hand. Each record opens and closes its own writer on the same
        // output; no records give [].
        for (qsizetype i = 0; i < snapshot.records.size(); ++i) {
            if (i > 0) out.append(',');
            appendRecord(out, snapshot.records[i]);
        }
        out.append(']');
        w.close();
    });
}

SyncSnapshot decodeSnapshot(QByteArrayView json) { return SnapshotStream(json).read(); }

Remote decodeRemote(QByteArrayView json) {
    const Value doc = parse(json);
    if (!doc.isObject()) throw DecodingError("expected an object");
    Remote remote;
    remote.revision = integerOf(member(doc, "revision"));
    // Only the revision is required. {"revision":3} gives revision 3 and no envelope, and so does
    // an envelope of null.
    remote.envelope = optionalText(doc, "envelope");
    return remote;
}

QByteArray encodeUpdate(qint64 baseRevision, QByteArrayView envelopeBase64) {
    QByteArray out;
    // The fixed parts of the body take 31 bytes, so 48 leaves room for a revision of up to 17
    // characters.
    out.reserve(envelopeBase64.size() + 48);
    jsontext::Output into(out);
    ObjectWriter w(into);
    w.raw("baseRevision", QByteArray::number(baseRevision));
    w.key("envelope");
    into.append('"');
    into.append(envelopeBase64); // base64 needs no escapes
    into.append('"');
    w.close();
    return out;
}

// Other members of the reply are ignored, but the whole text must still parse.
qint64 decodeRevision(QByteArrayView json) {
    const Value doc = parse(json);
    if (!doc.isObject()) throw DecodingError("expected an object");
    return integerOf(member(doc, "revision"));
}

} // namespace kv::SyncJson
