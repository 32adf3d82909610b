#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/login.h"

#include <nlohmann/json.hpp>

#include <QStringDecoder>

#include <array>
#include <memory>
#include <optional>
#include <string>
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

namespace {

// Reads an export as the parser meets it: every item of the list is made into a document of its
// own, read into a row, wiped and let go before the next one starts, so that the whole document
// is never held at once and each item reuses the memory of the one before. What it keeps is what
// the whole parsed document gives (rowsFromJsonDocument): an object's "items" and "encrypted"
// count by their last occurrence, as a parsed object keeps them; a list with anything but objects
// gives nothing; an error anywhere in the text gives nothing.
class ExportReader {
public:
    using Builder = nlohmann::detail::json_sax_dom_parser<Json>;

    ExportReader() = default;
    ExportReader(const ExportReader&) = delete;
    ExportReader& operator=(const ExportReader&) = delete;
    ~ExportReader() {
        dropItem();
        dropRows();
        crypto::wipe(m_key);
    }

    bool null() { return value(Kind::scalar, [](Builder& b) { return b.null(); }); }
    bool boolean(bool v) {
        const bool encryptedMember = !m_builder && m_top == Top::object && m_depth == 1 && m_key == "encrypted";
        const bool ok = value(Kind::scalar, [v](Builder& b) { return b.boolean(v); });
        if (encryptedMember) m_encrypted = v;
        return ok;
    }
    bool number_integer(Json::number_integer_t v) {
        return value(Kind::scalar, [v](Builder& b) { return b.number_integer(v); });
    }
    bool number_unsigned(Json::number_unsigned_t v) {
        return value(Kind::scalar, [v](Builder& b) { return b.number_unsigned(v); });
    }
    bool number_float(Json::number_float_t v, const Json::string_t& text) {
        return value(Kind::scalar, [v, &text](Builder& b) { return b.number_float(v, text); });
    }
    bool string(Json::string_t& v) { return value(Kind::scalar, [&v](Builder& b) { return b.string(v); }); }
    bool binary(Json::binary_t& v) { return value(Kind::scalar, [&v](Builder& b) { return b.binary(v); }); }
    bool start_object(std::size_t n) {
        const bool ok = value(Kind::object, [n](Builder& b) { return b.start_object(n); });
        ++m_depth;
        return ok;
    }
    bool start_array(std::size_t n) {
        const bool ok = value(Kind::array, [n](Builder& b) { return b.start_array(n); });
        ++m_depth;
        return ok;
    }
    bool key(Json::string_t& k) {
        if (m_builder) return m_builder->key(k);
        if (m_top == Top::object && m_depth == 1) {
            crypto::wipe(m_key);
            m_key = k;
        }
        return true;
    }
    bool end_object() {
        --m_depth;
        return m_builder ? close([](Builder& b) { return b.end_object(); }) : true;
    }
    bool end_array() {
        --m_depth;
        if (m_builder) return close([](Builder& b) { return b.end_array(); });
        if (m_listOpen && m_depth + 1 == m_listDepth) m_listOpen = false;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    // The rows, when the whole text was read without error; nothing otherwise.
    QList<Row> take(bool parsed) {
        const bool keep = parsed && m_listGood && (m_top == Top::array || (m_top == Top::object && !m_encrypted));
        if (!keep) dropRows();
        return std::move(m_rows);
    }

private:
    enum class Kind { scalar, object, array };
    enum class Top { none, object, array, other };

    // Every value's first event: the document's shape, the members that count, the list's items.
    template <typename Forward>
    bool value(Kind kind, Forward forward) {
        if (m_builder) {
            if (kind != Kind::scalar) ++m_nesting;
            return forward(*m_builder);
        }
        if (m_depth == 0) {
            m_top = kind == Kind::object ? Top::object : kind == Kind::array ? Top::array : Top::other;
            if (kind == Kind::array) openList(1);
        } else if (m_top == Top::object && m_depth == 1) {
            if (m_key == "encrypted") m_encrypted = false; // a boolean sets it after this
            if (m_key == "items") {
                dropRows();
                m_listOpen = false;
                m_listGood = false;
                if (kind == Kind::array) openList(2);
            }
        } else if (m_listOpen && m_listGood && m_depth == m_listDepth) {
            if (kind != Kind::object) {
                m_listGood = false;
                dropRows();
            } else {
                m_item.emplace();
                m_builder = std::make_unique<Builder>(*m_item, false);
                m_nesting = 1;
                return forward(*m_builder);
            }
        }
        return true;
    }
    template <typename Forward>
    bool close(Forward forward) {
        const bool ok = forward(*m_builder);
        if (--m_nesting == 0) {
            m_builder.reset();
            if (auto row = readItem(*m_item)) m_rows.append(std::move(*row));
            dropItem();
        }
        return ok;
    }
    void openList(std::size_t depth) {
        m_listOpen = true;
        m_listGood = true;
        m_listDepth = depth;
    }
    void dropItem() {
        m_builder.reset();
        if (m_item) kv::crypto::wipeJson(*m_item);
        m_item.reset();
    }
    void dropRows() {
        for (Row& row : m_rows) row.wipe();
        m_rows.clear();
    }

    std::size_t m_depth = 0; // containers open around the next event
    Top m_top = Top::none;
    std::string m_key;       // the last key of the document's own object
    bool m_encrypted = false;
    bool m_listOpen = false;  // the list's elements are being read
    bool m_listGood = false;  // the last list met holds objects only, so far
    std::size_t m_listDepth = 0;
    std::optional<Json> m_item;
    std::unique_ptr<Builder> m_builder;
    std::size_t m_nesting = 0; // containers open in the item
    QList<Row> m_rows;
};

} // namespace

QList<Row> detail::rowsFromJsonBytes(QByteArrayView bytes) {
    ExportReader reader;
    const bool parsed = Json::sax_parse(bytes.begin(), bytes.end(), &reader);
    return reader.take(parsed);
}

QList<Row> detail::rowsFromJsonDocument(QByteArrayView bytes) {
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
