// JSON export files, and the choice between the JSON and CSV readers. The reader keeps one item
// at a time and only the members it looks at; what it gives must be what reading the whole
// parsed document gives.
#include "fuzz_support.h"

#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/json_reader.h"

#include <array>

namespace {

namespace li = kv::LoginImport;
using kv::json::Value;

bool objects(const Value* list) {
    if (!list || !list->isArray()) return false;
    for (const Value& e : list->elements())
        if (!e.isObject()) return false;
    return true;
}

const QString* text(const Value* object, const char* name) {
    const Value* v = object ? object->find(QLatin1StringView(name)) : nullptr;
    return v && v->isText() ? &v->text() : nullptr;
}

// The rows of the parsed document, item by item: each field from the item's fixed member when it
// holds a text, else from its first member (in the parsed object's order) whose lower-cased name
// is an alias of the field and whose value is a non-empty text.
QList<li::Row> referenceRows(QByteArrayView bytes) {
    QList<li::Row> rows;
    const std::optional<Value> document = Value::parse(bytes);
    if (!document) return rows;
    const Value* items = nullptr;
    if (document->isObject()) {
        const Value* encrypted = document->find(QLatin1StringView("encrypted"));
        if (encrypted && encrypted->isBoolean() && encrypted->boolean()) return rows;
        if (const Value* list = document->find(QLatin1StringView("items")); objects(list)) items = list;
    } else if (objects(&*document)) {
        items = &*document;
    }
    if (!items) return rows;
    for (const Value& item : items->elements()) {
        const auto alias = [&item](QStringView field) {
            for (const Value::Member& m : item.members()) {
                if (!m.value.isText() || m.value.text().isEmpty()) continue;
                const QString lowered = m.name.toLower();
                if (field == u"username" && lowered == u"id") continue;
                if (li::detail::isAliasOf(field, lowered)) return m.value.text();
            }
            return QString();
        };
        const Value* loginMember = item.find(QLatin1StringView("login"));
        const Value* login = loginMember && loginMember->isObject() ? loginMember : nullptr;
        const auto own = [&](const Value* object, const char* name, QStringView field) {
            const QString* t = text(object, name);
            return t ? *t : alias(field);
        };
        const QString* uri = nullptr;
        if (login) {
            const Value* uris = login->find(QLatin1StringView("uris"));
            if (objects(uris) && !uris->elements().empty()) uri = text(&uris->elements().front(), "uri");
        }
        QString user = own(login, "username", u"username");
        if (user.isEmpty()) user = alias(u"email");
        if (auto row = li::detail::finishRow(own(&item, "name", u"name"), uri ? *uri : alias(u"website"), user,
                                             own(login, "password", u"password"), own(&item, "notes", u"notes"),
                                             own(login, "totp", u"code")))
            rows.append(*row);
    }
    return rows;
}

bool identical(const QList<li::Row>& a, const QList<li::Row>& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const li::Row& x = a[i];
        const li::Row& y = b[i];
        if (x.name != y.name || x.website != y.website || x.username != y.username || x.password != y.password ||
            x.notes != y.notes || x.oneTimeCode != y.oneTimeCode)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QList<li::Row> rows = li::rowsFromJson(text);
    for (auto& row : rows) {
        if (row.password.isEmpty()) kv::fuzz::broken("a row without a password");
        row.wipe();
    }
    QList<li::Row> chosen = li::rows(text);
    for (auto& row : chosen) row.wipe();

    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    li::FileRows read = li::detail::rowsFromJsonBytes(bytes);
    if (read.refused) {
        if (!read.rows.isEmpty()) kv::fuzz::broken("rows from a refused file");
        if (read.refused != li::Refusal::tooDeep) kv::fuzz::broken("a small file refused for its rows");
    } else if (!identical(read.rows, referenceRows(bytes))) {
        kv::fuzz::broken("rows other than the parsed document's");
    }
    return 0;
}
