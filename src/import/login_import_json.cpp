#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/login.h"

#include <nlohmann/json.hpp>

#include <QStringDecoder>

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

// The first member of the item (in the decoded object's order) whose lower-cased key is one of
// the key's aliases and whose value is a non-empty text.
QString aliasText(QStringView key, const Json& item) {
    const bool userName = key == u"username";
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) continue;
        const QString lowered = decoded(it.key()).toLower();
        // Exports put the item's own record id under "id": it is never a user name.
        if (userName && lowered == u"id") continue;
        if (detail::isAliasOf(key, lowered)) return textOf(*it);
    }
    return QString();
}

std::optional<Row> readItem(const Json& item) {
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
    QList<Row> rows;
    // What the reader choice skips before the first bracket (blanks, line ends, byte-order
    // marks) is skipped here too, so that a mark after a blank does not break the parse.
    qsizetype start = 0;
    while (start < json.size() &&
           (json[start].unicode() == 0xFEFF || kv::text::isTrimSpace(json[start].unicode())))
        ++start;
    QByteArray bytes = QStringView(json).sliced(start).toUtf8();
    Json document = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    kv::crypto::wipe(bytes);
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
        for (const Json& item : *items)
            if (auto row = readItem(item)) rows.append(std::move(*row));
    }
    kv::crypto::wipeJson(document);
    return rows;
}

} // namespace kv::LoginImport
