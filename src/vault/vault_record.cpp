// The vault record's JSON codec: nlohmann reads; our own writer produces the exact bytes
// (compact, sorted keys, absent values left out, UTF-8 as is, "/" escaped).
#include "vault/vault_record.h"

#include "platform/crypto.h"
#include "platform/encoding.h"
#include "platform/json_text.h"
#include "platform/text.h"
#include "vault/vault_error.h"

#include <nlohmann/json.hpp>

#include <QSet>

namespace kv::VaultRecord {

namespace {

using json = nlohmann::json;

// Base64 holds "/" too, which the writing rules escape like any other.
std::optional<QString> base64Text(const std::optional<QByteArray>& value) {
    if (!value) return std::nullopt;
    return QString::fromLatin1(encoding::base64Encode(*value));
}

[[noreturn]] void unreadable() { throw VaultError::unreadable(); }

// Reads the record straight from the parser's events, without building a document: the
// record is read on every unlock and holds every password, so nothing is kept that need not
// be. Any failure stops the parser and makes the record unreadable. An optional key with the
// value null counts as absent; keys the format does not know are skipped whole.
class RecordReader : public nlohmann::json_sax<json> {
public:
    File file;

    bool finish() {
        return m_finished && m_version == 1 && m_hasLogins;
    }

    bool null() override {
        if (m_skip) return true;
        switch (m_level) {
        case Level::top:
            if (m_topKey == TopKey::version) m_version.reset();
            else if (m_topKey == TopKey::logins) m_hasLogins = false;
            else if (m_topKey == TopKey::iconKey) file.iconKey.reset();
            return true;
        case Level::login:
            if (m_loginField) m_loginField->reset();
            return true;
        default: return false;
        }
    }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t value) override {
        if (!m_skip && m_level == Level::top && m_topKey == TopKey::version) {
            m_version = value;
            return true;
        }
        return scalar();
    }
    bool number_unsigned(number_unsigned_t value) override {
        if (!m_skip && m_level == Level::top && m_topKey == TopKey::version) {
            m_version = value <= 1 ? static_cast<std::int64_t>(value) : 2;
            return true;
        }
        return scalar();
    }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return false; }

    bool string(string_t& value) override {
        const bool ok = takeString(value);
        std::fill(value.begin(), value.end(), '\0');
        return ok;
    }

    bool key(string_t& name) override {
        if (m_skip) return true;
        if (m_level == Level::top) {
            m_topKey = name == "version" ? TopKey::version
                       : name == "logins" ? TopKey::logins
                       : name == "iconKey" ? TopKey::iconKey
                                           : TopKey::other;
        } else if (m_level == Level::login) {
            m_loginField = field(name);
            m_loginKnown = m_loginField != nullptr;
        }
        return true;
    }

    bool start_object(std::size_t) override {
        if (m_skip) return ++m_skip, true;
        switch (m_level) {
        case Level::start: m_level = Level::top; return true;
        case Level::top:
            if (m_topKey != TopKey::other) return false;
            m_skip = 1;
            return true;
        case Level::logins:
            m_level = Level::login;
            m_current = {};
            m_loginField = nullptr;
            return true;
        case Level::login:
            if (m_loginKnown) return false;
            m_skip = 1;
            return true;
        case Level::done: return false;
        }
        return false;
    }
    bool end_object() override {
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
    bool start_array(std::size_t) override {
        if (m_skip) return ++m_skip, true;
        if (m_level == Level::top && m_topKey == TopKey::logins) {
            // A repeated key replaces the earlier value, as in any JSON reader.
            file.logins.clear();
            m_ids.clear();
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
    bool end_array() override {
        if (m_skip) return --m_skip, true;
        if (m_level != Level::logins) return false;
        m_level = Level::top;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    enum class Level { start, top, logins, login, done };
    enum class TopKey { version, logins, iconKey, other };
    struct Pending {
        std::optional<QString> id, website, username, password, email, name, icon, notes, oneTimeCode;
    };

    // A scalar is fine only where it is ignored.
    bool scalar() const {
        if (m_skip) return true;
        if (m_level == Level::top) return m_topKey == TopKey::other;
        if (m_level == Level::login) return !m_loginKnown;
        return false;
    }

    std::optional<QString>* field(const std::string& name) {
        if (name == "id") return &m_current.id;
        if (name == "website") return &m_current.website;
        if (name == "username") return &m_current.username;
        if (name == "password") return &m_current.password;
        if (name == "email") return &m_current.email;
        if (name == "name") return &m_current.name;
        if (name == "icon") return &m_current.icon;
        if (name == "notes") return &m_current.notes;
        if (name == "oneTimeCode") return &m_current.oneTimeCode;
        return nullptr;
    }

    bool takeString(const std::string& value) {
        if (m_skip) return true;
        if (m_level == Level::top) {
            if (m_topKey == TopKey::other) return true;
            if (m_topKey != TopKey::iconKey) return false;
            file.iconKey = encoding::base64DecodeStrict(QByteArrayView(value.data(), static_cast<qsizetype>(value.size())));
            return file.iconKey.has_value();
        }
        if (m_level != Level::login) return false;
        if (!m_loginKnown) return true;
        if (m_loginField) {
            if (*m_loginField) crypto::wipe(**m_loginField);
            *m_loginField = kv::text::fromUtf8Exact(QByteArrayView(value.data(), static_cast<qsizetype>(value.size())));
        }
        return true;
    }

    bool finishLogin() {
        Pending p = std::move(m_current);
        m_current = {};
        m_loginField = nullptr;
        if (!p.id || !p.website || !p.username || !p.password) return false;
        const auto id = encoding::parseUuid(*p.id);
        if (!id || m_ids.contains(*id)) return false;
        Login login;
        login.id = *id;
        login.website = std::move(*p.website);
        login.username = std::move(*p.username);
        login.password = std::move(*p.password);
        login.email = std::move(p.email);
        login.name = std::move(p.name);
        if (p.icon) {
            login.icon = encoding::base64DecodeStrict(p.icon->toLatin1());
            if (!login.icon) {
                login.wipe();
                return false;
            }
        }
        login.notes = std::move(p.notes);
        login.oneTimeCode = std::move(p.oneTimeCode);
        m_ids.insert(login.id);
        file.logins.append(std::move(login));
        return true;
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
};

} // namespace

QByteArray encode(const File& file) {
    QByteArray out;
    out.reserve(256 + file.logins.size() * 192);
    jsontext::ObjectWriter top(out, jsontext::Slash::escaped);
    top.optionalText("iconKey", base64Text(file.iconKey));
    top.key("logins");
    out.append('[');
    bool firstLogin = true;
    for (const Login& l : file.logins) {
        if (!firstLogin) out.append(',');
        firstLogin = false;
        jsontext::ObjectWriter w(out, jsontext::Slash::escaped);
        w.optionalText("email", l.email);
        w.optionalText("icon", base64Text(l.icon));
        w.text("id", encoding::uuidText(l.id));
        w.optionalText("name", l.name);
        w.optionalText("notes", l.notes);
        w.optionalText("oneTimeCode", l.oneTimeCode);
        w.text("password", l.password);
        w.text("username", l.username);
        w.text("website", l.website);
        w.close();
    }
    out.append(']');
    top.raw("version", QByteArray::number(file.version));
    top.close();
    return out;
}

File decode(const std::optional<QByteArray>& bytes) {
    if (!bytes) return File{};
    RecordReader reader;
    bool parsed = false;
    try {
        parsed = json::sax_parse(bytes->constBegin(), bytes->constEnd(), &reader);
    } catch (const json::exception&) {
        parsed = false;
    }
    if (!parsed || !reader.finish()) {
        for (Login& l : reader.file.logins) l.wipe();
        unreadable();
    }
    return std::move(reader.file);
}

void validateStoredFile(const QByteArray& bytes) {
    File file = decode(bytes);
    for (Login& l : file.logins) l.wipe();
    if (file.iconKey) crypto::wipe(*file.iconKey);
}

} // namespace kv::VaultRecord
