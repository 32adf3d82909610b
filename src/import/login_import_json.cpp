#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/crypto.h"
#include "platform/json_reader.h"
#include "platform/text.h"
#include "vault/login.h"

#include <array>

namespace kv::LoginImport {

namespace {

using json::Value;

// The reader has checked the UTF-8; a leading U+FEFF is part of the text and stays.
QString textOf(const Value& value) { return value.text(); }

const Value* member(const Value& object, const char* name) { return object.find(QLatin1StringView(name)); }

bool isText(const Value* value) { return value && value->isText(); }

bool isArrayOfObjects(const Value& value) {
    if (!value.isArray()) return false;
    for (const Value& element : value.elements())
        if (!element.isObject()) return false;
    return true;
}

// For each field of the alias table, the first member of the item (in the decoded object's
// order: by name, in code-point order) whose lower-cased key is one of the field's aliases and
// whose value is a non-empty text. Each key is looked at once.
class ItemAliases {
public:
    explicit ItemAliases(const Value& item) {
        std::size_t open = m_first.size();
        for (const Value::Member& m : item.members()) {
            if (open == 0) break;
            if (!m.value.isText() || m.value.text().isEmpty()) continue;
            const int field = detail::aliasField(m.name);
            if (field < 0 || m_first[static_cast<std::size_t>(field)]) continue;
            // Exports put the item's own record id under "id": it is never a user name.
            if (field == usernameField() && m.name.size() == 2 && (m.name[0].unicode() | 0x20) == 'i' &&
                (m.name[1].unicode() | 0x20) == 'd')
                continue;
            m_first[static_cast<std::size_t>(field)] = &m.value;
            --open;
        }
    }
    // The text for a key of the alias table, or the empty text.
    QString text(QStringView key) const {
        const Value* value = m_first[static_cast<std::size_t>(fieldIndex(key))];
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
    std::array<const Value*, 7> m_first{};
};

std::optional<Row> readItem(const Value& item) {
    const ItemAliases aliases(item);
    const auto aliasText = [&aliases](QStringView key, const Value&) { return aliases.text(key); };
    const Value* loginMember = member(item, "login");
    const Value* login = loginMember && loginMember->isObject() ? loginMember : nullptr;

    QString password;
    QString website;
    QString username;
    QString code;
    if (login) {
        const Value* pass = member(*login, "password");
        password = isText(pass) ? textOf(*pass) : aliasText(u"password", item);
        const Value* uris = member(*login, "uris");
        const Value* firstUri = nullptr;
        if (uris && isArrayOfObjects(*uris) && !uris->elements().empty()) firstUri = member(uris->elements().front(), "uri");
        website = isText(firstUri) ? textOf(*firstUri) : aliasText(u"website", item);
        const Value* user = member(*login, "username");
        username = isText(user) ? textOf(*user) : aliasText(u"username", item);
        const Value* totp = member(*login, "totp");
        code = isText(totp) ? textOf(*totp) : aliasText(u"code", item);
    } else {
        password = aliasText(u"password", item);
        website = aliasText(u"website", item);
        username = aliasText(u"username", item);
        code = aliasText(u"code", item);
    }
    if (username.isEmpty()) username = aliasText(u"email", item);
    const Value* nameMember = member(item, "name");
    const QString name = isText(nameMember) ? textOf(*nameMember) : aliasText(u"name", item);
    const Value* notesMember = member(item, "notes");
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
    // The document overwrites its texts when it goes.
    const std::optional<Value> document = Value::parse(bytes);
    if (!document) return rows;

    const Value* items = nullptr;
    if (document->isObject()) {
        // An encrypted export holds ciphertext where the texts would be.
        const Value* encrypted = member(*document, "encrypted");
        if (encrypted && encrypted->isBoolean() && encrypted->boolean()) return rows;
        const Value* list = member(*document, "items");
        if (list && isArrayOfObjects(*list)) items = list;
    } else if (isArrayOfObjects(*document)) {
        items = &*document;
    }
    if (items) {
        rows.reserve(static_cast<qsizetype>(items->elements().size())); // growing would move every row read so far
        for (const Value& item : items->elements())
            if (auto row = readItem(item)) rows.append(std::move(*row));
    }
    return rows;
}

} // namespace kv::LoginImport
