#include "platform/crypto.h"
#include "platform/json_text.h"
#include "platform/text.h"
#include "sync/sync_json.h"

#include "platform/encoding.h"

#include <nlohmann/json.hpp>

namespace kv::SyncJson {

namespace {

using Json = nlohmann::json;

// Sync text leaves "/" as it is.
class ObjectWriter : public jsontext::ObjectWriter {
public:
    explicit ObjectWriter(QByteArray& out) : jsontext::ObjectWriter(out, jsontext::Slash::asIs) {}
};

void appendRecord(QByteArray& out, const SyncLogin& r) {
    ObjectWriter w(out);
    w.text("id", encoding::uuidText(r.id));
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
    ObjectWriter w(out);
    w.optionalText("email", r.email);
    w.text("host", r.host);
    w.text("id", encoding::uuidText(r.id));
    w.optionalText("name", r.name);
    w.optionalText("notes", r.notes);
    w.optionalText("oneTimeCode", r.oneTimeCode);
    w.text("password", r.password);
    w.text("username", r.username);
    w.close();
    return out;
}

QByteArray encodeSnapshot(const SyncSnapshot& snapshot) {
    QByteArray out;
    out.reserve(64 + snapshot.records.size() * 128);
    ObjectWriter w(out);
    w.raw("format", QByteArray::number(snapshot.format));
    if (snapshot.vaultID) w.text("vaultID", encoding::uuidText(*snapshot.vaultID));
    QByteArray records("[");
    for (qsizetype i = 0; i < snapshot.records.size(); ++i) {
        if (i > 0) records.append(',');
        appendRecord(records, snapshot.records[i]);
    }
    records.append(']');
    w.raw("records", records);
    w.close();
    records.fill('\0');
    return out;
}

SyncSnapshot decodeSnapshot(QByteArrayView json) {
    WipedJson parsed{parse(json)};
    const Json& doc = parsed.doc;
    if (!doc.is_object()) throw DecodingError("expected an object");
    SyncSnapshot snapshot;
    snapshot.format = integerOf(member(doc, "format"));
    if (const Json* id = optionalMember(doc, "vaultID")) snapshot.vaultID = uuidOf(*id);
    const Json& records = member(doc, "records");
    if (!records.is_array()) throw DecodingError("expected a list of records");
    snapshot.records.reserve(static_cast<qsizetype>(records.size()));
    for (const Json& record : records) snapshot.records.append(recordOf(record));
    return snapshot;
}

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
