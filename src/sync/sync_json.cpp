#include "sync/sync_json.h"

#include "platform/crypto.h"
#include "platform/encoding.h"
#include "platform/json_reader.h"
#include "platform/json_text.h"

#include <limits>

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

const Value& member(const Value& object, const char* key) {
    const Value* value = object.find(QLatin1StringView(key));
    if (!value) throw DecodingError(std::string("missing key ") + key);
    return *value;
}

const Value* optionalMember(const Value& object, const char* key) {
    const Value* value = object.find(QLatin1StringView(key));
    if (!value || value->isNull()) return nullptr;
    return value;
}

QString textOf(const Value& value) {
    if (!value.isText()) throw DecodingError("expected text");
    return value.text();
}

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
        r.wipe();
        throw;
    }
    return r;
}

} // namespace

QByteArray encode(const SyncLogin& record) {
    return jsontext::exactly([&](jsontext::Output& out) { appendRecord(out, record); });
}

SyncLogin decodeLogin(QByteArrayView json) { return recordOf(parse(json)); }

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
        for (qsizetype i = 0; i < snapshot.records.size(); ++i) {
            if (i > 0) out.append(',');
            appendRecord(out, snapshot.records[i]);
        }
        out.append(']');
        w.close();
    });
}

SyncSnapshot decodeSnapshot(QByteArrayView json) {
    const Value doc = parse(json);
    if (!doc.isObject()) throw DecodingError("expected an object");
    SyncSnapshot snapshot;
    snapshot.format = integerOf(member(doc, "format"));
    if (const Value* id = optionalMember(doc, "vaultID")) snapshot.vaultID = uuidOf(*id);
    const Value& records = member(doc, "records");
    if (!records.isArray()) throw DecodingError("expected a list of records");
    snapshot.records.reserve(static_cast<qsizetype>(records.elements().size()));
    try {
        for (const Value& record : records.elements()) snapshot.records.append(recordOf(record));
    } catch (...) {
        // The records read before the one that failed are dropped: overwrite them first.
        for (SyncLogin& r : snapshot.records) r.wipe();
        throw;
    }
    return snapshot;
}

Remote decodeRemote(QByteArrayView json) {
    const Value doc = parse(json);
    if (!doc.isObject()) throw DecodingError("expected an object");
    Remote remote;
    remote.revision = integerOf(member(doc, "revision"));
    remote.envelope = optionalText(doc, "envelope");
    return remote;
}

QByteArray encodeUpdate(qint64 baseRevision, QByteArrayView envelopeBase64) {
    QByteArray out;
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

qint64 decodeRevision(QByteArrayView json) {
    const Value doc = parse(json);
    if (!doc.isObject()) throw DecodingError("expected an object");
    return integerOf(member(doc, "revision"));
}

} // namespace kv::SyncJson
