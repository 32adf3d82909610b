#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/crypto.h"
#include "platform/json_reader.h"
#include "platform/text.h"
#include "vault/login.h"

#include <QHash>

#include <array>
#include <vector>

namespace kv::LoginImport {

namespace {

using Event = json::Reader::Event;

// Ends a reading early: the text is no JSON document, or the file is refused.
struct Halt {
    std::optional<Refusal> refusal;
};

void wipe(std::optional<QString>& text) {
    if (text) crypto::wipe(*text);
    text.reset();
}

// The name of the member whose key was just read: a view of the document where the name stands
// there plainly (no text is made for a member passed over), else its decoded text.
class Key {
public:
    explicit Key(json::Reader& reader) : m_plain(reader.plainKey()) {
        if (m_plain.isEmpty()) m_text = std::move(reader.text());
    }
    bool operator==(QLatin1StringView name) const { return m_plain.isEmpty() ? m_text == name : m_plain == name; }
    int field() const { return m_plain.isEmpty() ? detail::aliasField(m_text) : detail::aliasPlace(m_plain).field; }
    QString take() { return m_plain.isEmpty() ? std::move(m_text) : QString(m_plain); }

private:
    QLatin1StringView m_plain;
    QString m_text;
};

// Exports put the item's own record id under "id": it is never a user name.
bool isId(QStringView name) {
    return name.size() == 2 && (name[0].unicode() | 0x20) == 'i' && (name[1].unicode() | 0x20) == 'd';
}

// The members of one item that its reading may look at: those named by an alias of the table
// ("login", "name" and "notes" among them), each with its last value when that is a text. An
// object keeps the last value of a repeated name, so one entry per name.
class ItemMembers {
public:
    struct Member {
        QString name;
        int field;
        std::optional<QString> text;
    };

    ItemMembers() = default;
    ItemMembers(const ItemMembers&) = delete;
    ItemMembers& operator=(const ItemMembers&) = delete;
    ~ItemMembers() {
        for (Member& m : m_members) wipe(m.text);
    }

    void set(QString name, int field, std::optional<QString> text) {
        if (Member* m = find(name)) {
            wipe(m->text);
            m->text = std::move(text);
            return;
        }
        m_members.push_back(Member{std::move(name), field, std::move(text)});
        // Items name a handful of members; a name looked for among thousands goes through an index.
        if (m_members.size() == kIndexFrom) {
            for (std::size_t i = 0; i < m_members.size(); ++i) m_index.insert(m_members[i].name, i);
        } else if (m_members.size() > kIndexFrom) {
            m_index.insert(m_members.back().name, m_members.size() - 1);
        }
    }
    const Member* find(const QString& name) const { return const_cast<ItemMembers*>(this)->find(name); }
    const std::vector<Member>& members() const { return m_members; }

private:
    static constexpr std::size_t kIndexFrom = 16;
    Member* find(const QString& name) {
        if (m_members.size() >= kIndexFrom) {
            const auto it = m_index.constFind(name);
            return it == m_index.cend() ? nullptr : &m_members[*it];
        }
        for (Member& m : m_members)
            if (m.name == name) return &m;
        return nullptr;
    }
    std::vector<Member> m_members;
    QHash<QString, std::size_t> m_index;
};

// An item's "login" object: its fixed members, each the last value of its name when a text; the
// website is the "uri" text of the first element of "uris" when that is a non-empty list of objects.
struct LoginObject {
    std::optional<QString> password;
    std::optional<QString> username;
    std::optional<QString> totp;
    std::optional<QString> firstUri;
    LoginObject() = default;
    LoginObject(const LoginObject&) = delete;
    LoginObject& operator=(const LoginObject&) = delete;
    ~LoginObject() {
        for (std::optional<QString>* text : {&password, &username, &totp, &firstUri}) wipe(*text);
    }
};

// Reads an export as the reader meets it, one item at a time: only the members an item's reading
// looks at are kept, everything else is checked and passed over, and each item's members are
// wiped and let go before the next. Memory holds the rows made and one item's members; the
// reader keeps one byte per open container, and refuses more than maxDepth of them.
class ExportReader {
public:
    explicit ExportReader(QByteArrayView bytes) : m_reader(bytes, maxDepth), m_budget(bytes.size()) {}

    FileRows read() {
        FileRows result;
        try {
            result.rows = document();
        } catch (const Halt& halt) {
            result.refused = halt.refusal;
        }
        return result;
    }

private:
    Event next() {
        const Event event = m_reader.next();
        if (event == Event::error) throw Halt{m_reader.tooDeep() ? std::optional(Refusal::tooDeep) : std::nullopt};
        return event;
    }

    // Passes over the value that begins with `first`.
    void skip(Event first) {
        if (first != Event::beginObject && first != Event::beginArray) return;
        for (int open = 1; open > 0;) {
            switch (next()) {
            case Event::beginObject:
            case Event::beginArray: ++open; break;
            case Event::endObject:
            case Event::endArray: --open; break;
            default: break;
            }
        }
    }

    // The value that begins with `first` when it is a text; otherwise nothing, and it is passed over.
    std::optional<QString> textOrSkip(Event first) {
        if (first == Event::text) return std::move(m_reader.text());
        skip(first);
        return std::nullopt;
    }

    QList<Row> document() {
        QList<Row> rows;
        const Event first = next();
        if (first == Event::beginArray) {
            if (!list(rows)) rows.clear();
        } else if (first == Event::beginObject) {
            bool listed = false;
            bool encrypted = false;
            while (next() == Event::key) {
                const Key key(m_reader);
                const Event value = next();
                if (key == QLatin1StringView("items")) {
                    // The last member of a name counts: an earlier list's rows go.
                    rows.clear();
                    listed = value == Event::beginArray && list(rows);
                    if (value != Event::beginArray) skip(value);
                } else if (key == QLatin1StringView("encrypted")) {
                    // An encrypted export holds ciphertext where the texts would be.
                    encrypted = value == Event::boolean && m_reader.boolean();
                    skip(value);
                } else {
                    skip(value);
                }
            }
            if (!listed || encrypted) rows.clear();
        } else {
            skip(first);
        }
        if (next() != Event::end) throw Halt{};
        return rows;
    }

    // After the list's opening: its items' rows, in order. False, with no rows, when an element
    // is not an object (the list is then read to its end, but nothing of it used).
    bool list(QList<Row>& rows) {
        bool objects = true;
        for (Event element = next(); element != Event::endArray; element = next()) {
            if (element != Event::beginObject) objects = false;
            if (!objects) {
                rows.clear();
                skip(element);
                continue;
            }
            if (std::optional<Row> row = item()) {
                if (!m_budget.append(rows, std::move(*row))) throw Halt{Refusal::tooManyRows};
            }
        }
        return objects;
    }

    // After an item's opening: its row, when it makes one.
    std::optional<Row> item() {
        ItemMembers members;
        std::optional<LoginObject> login;
        while (next() == Event::key) {
            Key key(m_reader);
            const Event value = next();
            const int field = key.field();
            bool read = false;
            if (key == QLatin1StringView("login")) {
                login.reset();
                if (value == Event::beginObject) {
                    login.emplace();
                    loginObject(*login);
                    read = true;
                }
            }
            if (field >= 0) {
                std::optional<QString> text;
                if (value == Event::text) text = std::move(m_reader.text());
                members.set(key.take(), field, std::move(text));
            }
            if (!read) skip(value);
        }
        return rowOf(members, login ? &*login : nullptr);
    }

    void loginObject(LoginObject& login) {
        while (next() == Event::key) {
            const Key key(m_reader);
            const Event value = next();
            std::optional<QString>* slot = key == QLatin1StringView("password")   ? &login.password
                                           : key == QLatin1StringView("username") ? &login.username
                                           : key == QLatin1StringView("totp")     ? &login.totp
                                                                                  : nullptr;
            if (slot) {
                wipe(*slot);
                *slot = textOrSkip(value);
            } else if (key == QLatin1StringView("uris")) {
                wipe(login.firstUri);
                login.firstUri = uris(value);
            } else {
                skip(value);
            }
        }
    }

    std::optional<QString> uris(Event first) {
        if (first != Event::beginArray) {
            skip(first);
            return std::nullopt;
        }
        std::optional<QString> uri;
        bool objects = true;
        bool any = false;
        for (Event element = next(); element != Event::endArray; element = next()) {
            if (element != Event::beginObject) objects = false;
            if (element == Event::beginObject && !any) {
                while (next() == Event::key) {
                    const Key key(m_reader);
                    const Event value = next();
                    if (key == QLatin1StringView("uri")) {
                        wipe(uri);
                        uri = textOrSkip(value);
                    } else {
                        skip(value);
                    }
                }
            } else {
                skip(element);
            }
            any = true;
        }
        if (!objects) wipe(uri);
        return uri;
    }

    // The row rules over an item's members: for each field of the alias table, the first member in
    // the order of their names (by code point, as a parsed object orders them) whose value is a
    // non-empty text; the fixed members before it where the item has them.
    static std::optional<Row> rowOf(const ItemMembers& members, const LoginObject* login) {
        if (members.members().empty() && !login) return std::nullopt; // no password
        std::array<const ItemMembers::Member*, 7> first{};
        const int username = fieldIndex(u"username");
        for (const ItemMembers::Member& m : members.members()) {
            if (!m.text || m.text->isEmpty()) continue;
            if (m.field == username && isId(m.name)) continue;
            const ItemMembers::Member*& best = first[static_cast<std::size_t>(m.field)];
            if (!best || json::compareCodePoints(m.name, best->name) < 0) best = &m;
        }
        const auto alias = [&](QStringView key) -> QStringView {
            const ItemMembers::Member* m = first[static_cast<std::size_t>(fieldIndex(key))];
            return m ? QStringView(*m->text) : QStringView();
        };
        const auto own = [&](const std::optional<QString>* text, QStringView key) {
            return text && *text ? QStringView(**text) : alias(key);
        };
        const auto member = [&](const QString& name) -> const std::optional<QString>* {
            const ItemMembers::Member* m = members.find(name);
            return m ? &m->text : nullptr;
        };
        const QStringView password = own(login ? &login->password : nullptr, u"password");
        const QStringView website = own(login ? &login->firstUri : nullptr, u"website");
        QStringView user = own(login ? &login->username : nullptr, u"username");
        const QStringView code = own(login ? &login->totp : nullptr, u"code");
        if (user.isEmpty()) user = alias(u"email");
        const QStringView name = own(member(QStringLiteral("name")), u"name");
        const QStringView notes = own(member(QStringLiteral("notes")), u"notes");
        return detail::finishRow(name, website, user, password, notes, code);
    }

    static int fieldIndex(QStringView key) {
        const QList<Column>& all = columns();
        for (qsizetype k = 0; k < all.size(); ++k)
            if (all.at(k).key == key) return static_cast<int>(k);
        return 0;
    }

    json::Reader m_reader;
    detail::RowBudget m_budget;
};

} // namespace

QList<Row> rowsFromJson(const QString& json) {
    // What the reader choice skips before the first bracket (blanks, line ends, byte-order
    // marks) is skipped here too, so that a mark after a blank does not break the parse.
    qsizetype start = 0;
    while (start < json.size() &&
           (json[start].unicode() == 0xFEFF || kv::text::isTrimSpace(json[start].unicode())))
        ++start;
    QByteArray bytes = QStringView(json).sliced(start).toUtf8();
    QList<Row> rows = detail::rowsFromJsonBytes(bytes).rows;
    kv::crypto::wipe(bytes);
    return rows;
}

FileRows detail::rowsFromJsonBytes(QByteArrayView bytes) { return ExportReader(bytes).read(); }

} // namespace kv::LoginImport
