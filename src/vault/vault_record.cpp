// The vault record's JSON codec: nlohmann reads; our own writer produces the exact bytes
// (compact, sorted keys, absent values left out, UTF-8 as is, "/" escaped).
#include "platform/crypto.h"
#include "platform/encoding.h"
#include "vault/vault.h"

#include <nlohmann/json.hpp>

#include <QSet>

namespace kv {

namespace {

using json = nlohmann::json;

void appendString(QByteArray& out, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    const QByteArray utf8 = text.toUtf8();
    out.append('"');
    for (const char ch : utf8) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '/': out.append("\\/"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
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

// Writes `"key":"value"` after a comma when the object already has a member.
struct ObjectWriter {
    QByteArray& out;
    bool first = true;
    void key(const char* k) {
        if (!first) out.append(',');
        first = false;
        out.append('"').append(k).append("\":");
    }
    void text(const char* k, const QString& value) {
        key(k);
        appendString(out, value);
    }
    void text(const char* k, const std::optional<QString>& value) {
        if (value) text(k, *value);
    }
    void bytes(const char* k, const std::optional<QByteArray>& value) {
        if (!value) return;
        key(k);
        // Base64 holds "/" too, which the writing rules escape like any other.
        appendString(out, QString::fromLatin1(encoding::base64Encode(*value)));
    }
};

[[noreturn]] void unreadable() { throw VaultError::unreadable(); }

const json* member(const json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || it->is_null()) return nullptr;
    return &*it;
}

QString requiredText(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v || !v->is_string()) unreadable();
    return QString::fromStdString(v->get_ref<const std::string&>());
}

std::optional<QString> optionalText(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) unreadable();
    return QString::fromStdString(v->get_ref<const std::string&>());
}

std::optional<QByteArray> optionalBytes(const json& object, const char* key) {
    const json* v = member(object, key);
    if (!v) return std::nullopt;
    if (!v->is_string()) unreadable();
    const std::string& s = v->get_ref<const std::string&>();
    auto bytes = encoding::base64DecodeStrict(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
    if (!bytes) unreadable();
    return bytes;
}

// The parsed document holds every password; overwrite its strings before it is released.
void wipeStrings(json& value) {
    if (value.is_string()) {
        auto& s = value.get_ref<std::string&>();
        std::fill(s.begin(), s.end(), '\0');
    } else if (value.is_structured()) {
        for (auto& child : value) wipeStrings(child);
    }
}

Vault::File decodeDocument(const json& document) {
    if (!document.is_object()) unreadable();
    const json* version = member(document, "version");
    // Only the integer 1: 1.0, "1" and true are other values.
    if (!version || !(version->is_number_integer() || version->is_number_unsigned())) unreadable();
    if (version->get<std::int64_t>() != 1) unreadable();
    const json* logins = member(document, "logins");
    if (!logins || !logins->is_array()) unreadable();

    Vault::File file;
    file.iconKey = optionalBytes(document, "iconKey");
    QSet<QUuid> ids;
    for (const json& item : *logins) {
        if (!item.is_object()) unreadable();
        Login login;
        const auto id = encoding::parseUuid(requiredText(item, "id"));
        if (!id) unreadable();
        login.id = *id;
        login.website = requiredText(item, "website");
        login.username = requiredText(item, "username");
        login.password = requiredText(item, "password");
        login.email = optionalText(item, "email");
        login.name = optionalText(item, "name");
        login.icon = optionalBytes(item, "icon");
        login.notes = optionalText(item, "notes");
        login.oneTimeCode = optionalText(item, "oneTimeCode");
        if (ids.contains(login.id)) unreadable();
        ids.insert(login.id);
        file.logins.append(std::move(login));
    }
    return file;
}

} // namespace

QByteArray Vault::encode(const File& file) {
    QByteArray out;
    out.reserve(256 + file.logins.size() * 192);
    out.append('{');
    ObjectWriter top{out};
    top.bytes("iconKey", file.iconKey);
    top.key("logins");
    out.append('[');
    bool firstLogin = true;
    for (const Login& l : file.logins) {
        if (!firstLogin) out.append(',');
        firstLogin = false;
        out.append('{');
        ObjectWriter w{out};
        w.text("email", l.email);
        w.bytes("icon", l.icon);
        w.text("id", encoding::uuidText(l.id));
        w.text("name", l.name);
        w.text("notes", l.notes);
        w.text("oneTimeCode", l.oneTimeCode);
        w.text("password", l.password);
        w.text("username", l.username);
        w.text("website", l.website);
        out.append('}');
    }
    out.append(']');
    top.key("version");
    out.append(QByteArray::number(file.version));
    out.append('}');
    return out;
}

Vault::File Vault::decode(const std::optional<QByteArray>& bytes) {
    if (!bytes) return File{};
    json document;
    try {
        document = json::parse(bytes->constBegin(), bytes->constEnd());
    } catch (const json::exception&) {
        unreadable();
    }
    try {
        File file = decodeDocument(document);
        wipeStrings(document);
        return file;
    } catch (...) {
        wipeStrings(document);
        throw VaultError::unreadable();
    }
}

} // namespace kv
