#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/login.h"

#include <nlohmann/json.hpp>

#include <QStringDecoder>

#include <array>
#include <vector>

namespace kv::LoginImport {

namespace {

using Json = nlohmann::json;

// The parser has checked the UTF-8; a leading U+FEFF is part of the text and stays.
QString decoded(const std::string& s) {
    return kv::text::fromUtf8Exact(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

QString textOf(const Json& value) { return decoded(value.get_ref<const std::string&>()); }

const Json* member(const Json& object, const char* name) {
    const auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
}

bool isText(const Json* value) { return value && value->is_string(); }

bool isArrayOfObjects(const Json& value) {
    if (!value.is_array()) return false;
    for (const Json& element : value)
        if (!element.is_object()) return false;
    return true;
}

// For each field of the alias table, the first member of the item (in the decoded object's
// order) whose lower-cased key is one of the field's aliases and whose value is a non-empty
// text. Each key is looked at once.
class ItemAliases {
public:
    explicit ItemAliases(const Json& item) {
        std::size_t open = m_first.size();
        for (auto it = item.begin(); it != item.end() && open > 0; ++it) {
            if (!it->is_string() || it->get_ref<const std::string&>().empty()) continue;
            const std::string& key = it.key();
            const int field = detail::aliasField(QByteArrayView(key.data(), static_cast<qsizetype>(key.size())));
            if (field < 0 || m_first[static_cast<std::size_t>(field)]) continue;
            // Exports put the item's own record id under "id": it is never a user name.
            if (field == usernameField() && key.size() == 2 && (key[0] | 0x20) == 'i' && (key[1] | 0x20) == 'd') continue;
            m_first[static_cast<std::size_t>(field)] = &*it;
            --open;
        }
    }
    // The text for a key of the alias table, or the empty text.
    QString text(QStringView key) const {
        const Json* value = m_first[static_cast<std::size_t>(fieldIndex(key))];
        return value ? textOf(*value) : QString();
    }

private:
    static int fieldIndex(QStringView key) {
        const QList<Column>& all = columns();
        for (qsizetype k = 0; k < all.size(); ++k)
            if (all.at(k).key == key) return static_cast<int>(k);
        return 0;
    }
    static int usernameField() {
        static const int field = fieldIndex(u"username");
        return field;
    }
    std::array<const Json*, 7> m_first{};
};

std::optional<Row> readItem(const Json& item) {
    const ItemAliases aliases(item);
    const auto aliasText = [&aliases](QStringView key, const Json&) { return aliases.text(key); };
    const Json* loginMember = member(item, "login");
    const Json* login = loginMember && loginMember->is_object() ? loginMember : nullptr;

    QString password;
    QString website;
    QString username;
    QString code;
    if (login) {
        const Json* pass = member(*login, "password");
        password = isText(pass) ? textOf(*pass) : aliasText(u"password", item);
        const Json* uris = member(*login, "uris");
        const Json* firstUri = nullptr;
        if (uris && isArrayOfObjects(*uris) && !uris->empty()) firstUri = member(uris->front(), "uri");
        website = isText(firstUri) ? textOf(*firstUri) : aliasText(u"website", item);
        const Json* user = member(*login, "username");
        username = isText(user) ? textOf(*user) : aliasText(u"username", item);
        const Json* totp = member(*login, "totp");
        code = isText(totp) ? textOf(*totp) : aliasText(u"code", item);
    } else {
        password = aliasText(u"password", item);
        website = aliasText(u"website", item);
        username = aliasText(u"username", item);
        code = aliasText(u"code", item);
    }
    if (username.isEmpty()) username = aliasText(u"email", item);
    const Json* nameMember = member(item, "name");
    const QString name = isText(nameMember) ? textOf(*nameMember) : aliasText(u"name", item);
    const Json* notesMember = member(item, "notes");
    const QString notes = isText(notesMember) ? textOf(*notesMember) : aliasText(u"notes", item);

    auto row = detail::finishRow(name, website, username, password, notes, code);
    crypto::wipe(password);
    return row;
}

} // namespace

QList<Row> rowsFromJson(const QString& json) {
    // What the reader choice skips before the first bracket (blanks, line ends, byte-order
    // marks) is skipped here too, so that a mark after a blank does not break the parse.
    qsizetype start = 0;
    while (start < json.size() &&
           (json[start].unicode() == 0xFEFF || kv::text::isTrimSpace(json[start].unicode())))
        ++start;
    QByteArray bytes = QStringView(json).sliced(start).toUtf8();
    QList<Row> rows = detail::rowsFromJsonBytes(bytes);
    kv::crypto::wipe(bytes);
    return rows;
}

QList<Row> detail::rowsFromJsonBytes(QByteArrayView bytes) {
    QList<Row> rows;
    Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (document.is_discarded()) return rows;

    const Json* items = nullptr;
    if (document.is_object()) {
        // An encrypted export holds ciphertext where the texts would be.
        const Json* encrypted = member(document, "encrypted");
        if (encrypted && encrypted->is_boolean() && encrypted->get<bool>()) {
            kv::crypto::wipeJson(document);
            return rows;
        }
        const Json* list = member(document, "items");
        if (list && isArrayOfObjects(*list)) items = list;
    } else if (isArrayOfObjects(document)) {
        items = &document;
    }
    if (items) {
        rows.reserve(static_cast<qsizetype>(items->size())); // growing would move every row read so far
        for (const Json& item : *items)
            if (auto row = readItem(item)) rows.append(std::move(*row));
    }
    kv::crypto::wipeJson(document);
    return rows;
}

} // namespace kv::LoginImport
