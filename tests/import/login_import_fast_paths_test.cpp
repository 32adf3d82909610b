// The file readers' fast paths against the general way of reading the same files: the streaming
// CSV reader (cells read where they stand, rows made one at a time, from UTF-16 or straight
// from UTF-8) against parse() and the column mapping over its table; the byte entry against
// decoding first; the alias lookup of JSON items against lower-casing every key and comparing
// it with every alias. Generated files in mixed scripts, and thousands of damaged copies.
#include "import/login_import.h"
#include "import/login_import_rules.h"
#include "platform/text.h"
#include "support/generated_logins.h"

#include <QRandomGenerator>
#include <QStringDecoder>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unicode/uchar.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

using kv::LoginImport::Row;
namespace li = kv::LoginImport;
using namespace kv::test;

namespace {

// Exact equality, byte for byte (Row's own equality is canonical).
bool identical(const QList<Row>& a, const QList<Row>& b) {
    if (a.size() != b.size()) return false;
    const auto same = [](const std::optional<QString>& x, const std::optional<QString>& y) {
        return x.has_value() == y.has_value() && (!x || *x == *y);
    };
    for (qsizetype i = 0; i < a.size(); ++i) {
        const Row& x = a[i];
        const Row& y = b[i];
        if (!same(x.name, y.name) || x.website != y.website || x.username != y.username || x.password != y.password ||
            !same(x.notes, y.notes) || !same(x.oneTimeCode, y.oneTimeCode))
            return false;
    }
    return true;
}

// Canonical equality the long way: both texts normalised, always.
bool referenceSameText(const QString& a, const QString& b) {
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

// The general trim, character by character through the white-space test.
QString referenceTrimmed(const QString& s) { return kv::text::trimmed(s, kv::text::isTrimSpace); }

// The column mapping over parse()'s whole table, as the reader first did it.
QList<Row> referenceCsv(const QString& csv) {
    QList<Row> rows;
    const QList<QStringList> table = li::parse(csv, li::separator(csv));
    if (table.isEmpty()) return rows;
    const auto trimHeader = [](const QString& s) {
        const auto blank = [](char16_t c) { return c == u'\t' || u_charType(c) == U_SPACE_SEPARATOR; };
        qsizetype b = 0, e = s.size();
        while (b < e && blank(s[b].unicode())) ++b;
        while (e > b && blank(s[e - 1].unicode())) --e;
        return s.sliced(b, e - b);
    };
    QStringList names;
    bool header = false;
    for (const QString& cell : table.front()) {
        names << trimHeader(cell).toLower();
        header = header || li::detail::isAnyAlias(names.back());
    }
    qsizetype start = 1;
    if (!header && (table.front().size() == 5 || table.front().size() == 7) && !table.front()[3].isEmpty()) {
        names = {"folder", "title", "login", "password", "url", "notes", "shared"};
        start = 0;
    }
    const auto column = [&](QStringView key) -> qsizetype {
        for (const QString& alias : li::aliases(key))
            for (qsizetype at = 0; at < names.size(); ++at)
                if (referenceSameText(alias, names[at])) return at;
        return -1;
    };
    const qsizetype password = column(u"password");
    if (password < 0) return rows;
    const qsizetype username = column(u"username"), email = column(u"email"), name = column(u"name"),
                    website = column(u"website"), notes = column(u"notes"), code = column(u"code");
    for (qsizetype r = start; r < table.size(); ++r) {
        const QStringList& cells = table[r];
        const auto at = [&](qsizetype k) { return k >= 0 && k < cells.size() ? cells[k] : QString(); };
        QString user = referenceTrimmed(at(username));
        if (user.isEmpty()) user = referenceTrimmed(at(email));
        if (auto row = li::detail::finishRow(at(name), at(website), user, at(password), at(notes), at(code)))
            rows.append(*row);
    }
    return rows;
}

// What Qt's decoder reads without error.
bool strictUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes); // decoding happens when the result is taken
    return !decoder.hasError();
}

// The byte entry's meaning: UTF-8 or nothing, then the text reader.
QList<Row> referenceBytes(const QByteArray& bytes) {
    if (!strictUtf8(bytes)) return {};
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return li::rows(decoder.decode(bytes));
}

QString csvCell(QRandomGenerator& random) {
    static const char* const odd[] = {"\"", "\"\"", ",", ";", "\t", "\r", "\n", "\r\n", " ", "https://", "/", "android://x",
                                      "\u00a0", "\u2028", "\uFEFF"};
    QString text = random.bounded(4) ? generatedText(random) : QString();
    for (int n = random.bounded(3); n > 0; --n)
        text.insert(random.bounded(text.size() + 1), QString::fromUtf8(odd[random.bounded(int(std::size(odd)))]));
    if (random.bounded(3) == 0) {
        // Quoted as a writer would, doubling the quotes inside.
        QString quoted = text;
        quoted.replace(u'"', QStringLiteral("\"\""));
        text = u'"' + quoted + u'"';
    }
    return text;
}

QString generatedCsv(QRandomGenerator& random) {
    static const char* const headers[] = {
        "name,url,username,password,note", "Title;URL;Username;Password;Notes;OTP", "url\tusername\tpassword",
        " Title , Website ,user name, E-Mail ,pass,comments,totp", "folder,title,login,password,url,notes,shared",
        "email address,password", "x,y,z"};
    // Some files put dozens of other columns first (a repeated name among them), so that the
    // columns read stand far to the right and rows are wide.
    static const char* const padding[] = {"col", "", "\"q\"", "other", "url", "Password"};
    QString csv;
    if (random.bounded(8) == 0) csv += QChar(0xFEFF);
    const int kind = random.bounded(int(std::size(headers)) + 1);
    const QString sep = kind == 1 ? ";" : kind == 2 ? "\t" : ",";
    const int pad = random.bounded(4) == 0 ? 8 + random.bounded(40) : 0;
    if (kind < int(std::size(headers)) && random.bounded(5)) {
        for (int c = 0; c < pad; ++c) csv += QString::fromUtf8(padding[random.bounded(c % 9 == 8 ? 6 : 4)]) + sep;
        csv += QString::fromUtf8(headers[kind]) + "\n";
    }
    const QString ends[] = {"\n", "\r\n", "\r", "\n\n"};
    for (int r = random.bounded(30); r > 0; --r) {
        const int cells = 1 + random.bounded(8 + pad);
        for (int c = 0; c < cells; ++c) csv += (c ? sep : QString()) + csvCell(random);
        csv += ends[random.bounded(4)];
    }
    if (random.bounded(4) == 0) csv.chop(1);
    return csv;
}

// A JSON text, escaped as writers do (and sometimes more than they must).
QString jsonText(const QString& text, QRandomGenerator& random) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\') out += u'\\' + QString(c);
        else if (u < 0x20 || random.bounded(40) == 0) out += QStringLiteral("\\u%1").arg(u, 4, 16, QChar(u'0'));
        else out += c;
    }
    return out + u'"';
}

QString jsonScalar(QRandomGenerator& random) {
    switch (random.bounded(9)) {
    case 0: return QStringLiteral("\"\"");
    case 1: return QStringLiteral("\"  \"");
    case 2: return QStringLiteral("null");
    case 3: return random.bounded(2) ? QStringLiteral("true") : QStringLiteral("false");
    case 4: return QStringLiteral("-12.5e3");
    case 5: return QStringLiteral("[1,{\"uri\":\"x\"},[]]");
    case 6: return QStringLiteral("{\"password\":\"inner\",\"a\":[{}]}");
    default: return jsonText(generatedText(random, 3) + (random.bounded(4) ? QString() : QStringLiteral("\n \u2028")), random);
    }
}

// An object of members written one by one: names may repeat, as no parsed object can show.
QString jsonObject(const QList<QPair<QString, QString>>& members, QRandomGenerator& random) {
    QString out = QStringLiteral("{");
    for (qsizetype i = 0; i < members.size(); ++i)
        out += (i ? QStringLiteral(",") : QString()) + jsonText(members[i].first, random) + u':' + members[i].second;
    return out + u'}';
}

QString generatedLogin(QRandomGenerator& random) {
    static const char* const names[] = {"password", "username", "totp", "uris", "Password", "uri", "url", "other"};
    QList<QPair<QString, QString>> members;
    for (int m = random.bounded(7); m > 0; --m) {
        const QString name = QString::fromLatin1(names[random.bounded(int(std::size(names)))]);
        QString value = jsonScalar(random);
        if (name == u"uris" && random.bounded(4)) {
            value = QStringLiteral("[");
            for (int e = random.bounded(4); e > 0; --e) {
                QList<QPair<QString, QString>> uri;
                for (int k = random.bounded(3); k > 0; --k)
                    uri.append({random.bounded(3) ? QStringLiteral("uri") : QStringLiteral("match"), jsonScalar(random)});
                value += (value.size() > 1 ? QStringLiteral(",") : QString()) +
                         (random.bounded(8) ? jsonObject(uri, random) : jsonScalar(random));
            }
            value += u']';
        }
        members.append({name, value});
    }
    return jsonObject(members, random);
}

QString generatedItem(QRandomGenerator& random) {
    QStringList keys;
    for (const li::Column& column : li::columns())
        for (const QString& alias : column.aliases) keys << alias << alias.toUpper();
    keys << "ID" << "id" << "login" << "name" << "notes" << "Name" << "other" << "items" << QString::fromUtf8("LIN\u212A");
    QList<QPair<QString, QString>> members;
    for (int m = random.bounded(9); m > 0; --m) {
        const QString key = keys[random.bounded(static_cast<int>(keys.size()))];
        members.append({key, key == u"login" && random.bounded(3) ? generatedLogin(random) : jsonScalar(random)});
    }
    if (random.bounded(3)) members.insert(random.bounded(static_cast<int>(members.size()) + 1), {"password", "\"pw\""});
    if (random.bounded(3)) members.insert(random.bounded(static_cast<int>(members.size()) + 1), {"login", generatedLogin(random)});
    return jsonObject(members, random);
}

// Exports in both shapes, with the members around the list that count (an "encrypted" flag, a
// repeated "items") and, now and then, an element that is not an object.
QString generatedJson(QRandomGenerator& random) {
    QString list = QStringLiteral("[");
    for (int i = random.bounded(6); i > 0; --i)
        list += (list.size() > 1 ? QStringLiteral(",") : QString()) + (random.bounded(30) ? generatedItem(random) : jsonScalar(random));
    list += u']';
    if (random.bounded(3) == 0) return list;
    QList<QPair<QString, QString>> top;
    for (int m = random.bounded(3); m > 0; --m) top.append({QStringLiteral("other"), jsonScalar(random)});
    top.insert(random.bounded(static_cast<int>(top.size()) + 1), {QStringLiteral("items"), list});
    if (random.bounded(4) == 0) top.append({QStringLiteral("items"), random.bounded(2) ? list : jsonScalar(random)});
    if (random.bounded(3) == 0) {
        static const char* const flags[] = {"true", "false", "\"true\"", "1"};
        top.insert(random.bounded(static_cast<int>(top.size()) + 1),
                   {QStringLiteral("encrypted"), QString::fromLatin1(flags[random.bounded(4)])});
    }
    return jsonObject(top, random);
}

// The first non-empty text member of a parsed item, in the object's order, whose name is an
// alias of the field ("id" never stands for the user name).
QString aliasedMember(const nlohmann::json& item, QStringView field) {
    for (auto it = item.begin(); it != item.end(); ++it) {
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) continue;
        const QString lowered = QString::fromStdString(it.key()).toLower();
        if (field == u"username" && lowered == u"id") continue;
        if (li::detail::isAliasOf(field, lowered)) return QString::fromStdString(it->get<std::string>());
    }
    return QString();
}

// The export's reading over a parsed document, member by member: nlohmann's objects keep the last
// value of a repeated name and go through their names in byte order, which is code-point order.
QList<Row> referenceJson(const QByteArray& bytes) {
    using Json = nlohmann::json;
    const Json document = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    QList<Row> rows;
    if (document.is_discarded()) return rows;
    const auto objects = [](const Json& list) {
        return list.is_array() && std::all_of(list.begin(), list.end(), [](const Json& e) { return e.is_object(); });
    };
    const auto text = [](const Json& object, const char* name) -> std::optional<QString> {
        const auto it = object.find(name);
        if (it == object.end() || !it->is_string()) return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    const Json* items = nullptr;
    if (document.is_object()) {
        const auto encrypted = document.find("encrypted");
        if (encrypted != document.end() && encrypted->is_boolean() && encrypted->get<bool>()) return rows;
        const auto list = document.find("items");
        if (list != document.end() && objects(*list)) items = &*list;
    } else if (objects(document)) {
        items = &document;
    }
    if (!items) return rows;
    for (const Json& item : *items) {
        const auto lookup = [&](QStringView field) { return aliasedMember(item, field); };
        const auto loginIt = item.find("login");
        const Json* login = loginIt != item.end() && loginIt->is_object() ? &*loginIt : nullptr;
        const auto fixed = [&](const Json* object, const char* name, QStringView field) {
            const std::optional<QString> own = object ? text(*object, name) : std::nullopt;
            return own ? *own : lookup(field);
        };
        std::optional<QString> firstUri;
        if (login) {
            const auto uris = login->find("uris");
            if (uris != login->end() && objects(*uris) && !uris->empty()) firstUri = text(uris->front(), "uri");
        }
        QString user = fixed(login, "username", u"username");
        if (user.isEmpty()) user = lookup(u"email");
        if (auto row = li::detail::finishRow(fixed(&item, "name", u"name"), firstUri ? *firstUri : lookup(u"website"), user,
                                             fixed(login, "password", u"password"), fixed(&item, "notes", u"notes"),
                                             fixed(login, "totp", u"code")))
            rows.append(*row);
    }
    return rows;
}

} // namespace

TEST(LoginImportFastPaths, CsvReaderEqualsTheTableAndItsMapping) {
    QRandomGenerator random(51);
    QList<QString> files;
    for (int i = 0; i < 300; ++i) files << generatedCsv(random);
    // Damaged copies: a quote, separator or line end put in, taken out or replaced anywhere.
    static const char16_t alphabet[] = {u'"', u',', u';', u'\t', u'\r', u'\n', u' ', u'x', 0xFEFF, 0xE9};
    for (int i = 0; i < 2000; ++i) {
        QString csv = files[random.bounded(300)];
        for (int edits = 1 + random.bounded(3); edits > 0 && !csv.isEmpty(); --edits) {
            const qsizetype at = random.bounded(static_cast<int>(csv.size()));
            const QChar c(alphabet[random.bounded(int(std::size(alphabet)))]);
            switch (random.bounded(3)) {
            case 0: csv[at] = c; break;
            case 1: csv.remove(at, 1); break;
            default: csv.insert(at, c); break;
            }
        }
        files << csv;
    }
    qsizetype rows = 0;
    for (const QString& csv : files) {
        const QList<Row> expected = referenceCsv(csv);
        ASSERT_TRUE(identical(li::rowsFromCsv(csv), expected)) << csv.toStdString();
        // The same file as bytes: straight from UTF-8, with the file's bytes wiped afterwards.
        const QByteArray bytes = csv.toUtf8();
        QByteArray file(bytes.constData(), bytes.size());
        ASSERT_TRUE(identical(li::rowsFromUtf8(std::move(file)), referenceBytes(bytes))) << csv.toStdString();
        rows += expected.size();
    }
    EXPECT_GT(rows, 1000); // the files give rows at all
}

TEST(LoginImportFastPaths, JsonReaderEqualsReadingTheParsedDocument) {
    // The reader keeps only what an item's reading looks at, one item at a time; what it gives
    // must be what reading the whole parsed document gives, on exports of every shape and on
    // damaged copies of them (cut short, a bracket, quote or comma put in or taken out).
    QRandomGenerator random(54);
    QList<QByteArray> files;
    for (int i = 0; i < 400; ++i) files << generatedJson(random).toUtf8();
    static const char alphabet[] = {'"', ',', '[', ']', '{', '}', ':', ' ', '\\', 'x'};
    for (int i = 0; i < 2000; ++i) {
        QByteArray json = files[random.bounded(400)];
        if (random.bounded(3) == 0) {
            json.truncate(random.bounded(static_cast<int>(json.size())));
        } else {
            const qsizetype at = random.bounded(static_cast<int>(json.size()));
            const char c = alphabet[random.bounded(int(std::size(alphabet)))];
            if (random.bounded(2)) json.insert(at, c);
            else json.remove(at, 1);
        }
        files << json;
    }
    qsizetype rows = 0;
    for (const QByteArray& json : files) {
        const QList<Row> expected = referenceJson(json);
        const li::FileRows read = li::detail::rowsFromJsonBytes(json);
        ASSERT_EQ(read.refused, std::nullopt) << json.constData();
        ASSERT_TRUE(identical(read.rows, expected)) << json.constData();
        rows += expected.size();
    }
    EXPECT_GT(rows, 200); // the files give rows at all
}

TEST(LoginImportFastPaths, ByteEntryRefusesExactlyWhatIsNotUtf8) {
    QRandomGenerator random(52);
    const QByteArray pieces[] = {"url,password\n", "example.com,pw\n", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                                 "\xEF\xBB\xBF", "[", "{", " ", "\xC2\x85", "\xE2\x80\xA8", "\x80", "\xC0\xAF", "\xED\xA0\x80",
                                 "\xF4\x90\x80\x80", "\xF8", "\xC3", "\xE2\x82", "\xFF", "\xEF\xBF\xBE", "\x00"};
    for (int i = 0; i < 4000; ++i) {
        QByteArray bytes;
        for (int n = random.bounded(12); n > 0; --n) bytes += pieces[random.bounded(int(std::size(pieces)))];
        if (i % 3 == 0) bytes += "url,password\nexample.com,pw\n";
        ASSERT_EQ(kv::text::isValidUtf8(bytes), strictUtf8(bytes)) << bytes.toHex().toStdString();
        QByteArray file(bytes.constData(), bytes.size());
        ASSERT_TRUE(identical(li::rowsFromUtf8(std::move(file)), referenceBytes(bytes))) << bytes.toHex().toStdString();
    }
}

TEST(LoginImportFastPaths, AliasLookupEqualsLowerCasingEveryKey) {
    // Every alias in several letter cases, and keys that only lower-case to one beyond ASCII:
    // the Kelvin sign, a dotted capital I, a long s, a ligature, fullwidth and decomposed letters.
    QStringList keys;
    for (const li::Column& column : li::columns()) {
        for (const QString& alias : column.aliases) {
            keys << alias << alias.toUpper() << alias.left(1).toUpper() + alias.mid(1) << " " + alias << alias + "s";
            QString kelvin = alias;
            kelvin.replace(u'k', QChar(0x212A));
            QString dotted = alias;
            dotted.replace(u'i', QChar(0x0130));
            QString longS = alias;
            longS.replace(u's', QChar(0x017F));
            keys << kelvin << dotted << longS;
        }
    }
    keys << QString::fromUtf8("ﬁle") << QString::fromUtf8("ＵＲＬ") << QString::fromUtf8("u\u0301rl") << QString::fromUtf8("ID")
         << QString::fromUtf8("Id") << QString(40, u'a') << QString::fromUtf8("PASSWORD\u0307") << "" << "e-mail" << "E-MAIL";
    for (const QString& key : keys) {
        int expected = -1;
        const QString lowered = key.toLower();
        for (qsizetype k = 0; k < li::columns().size() && expected < 0; ++k)
            if (li::detail::isAliasOf(li::columns()[k].key, lowered)) expected = static_cast<int>(k);
        ASSERT_EQ(li::detail::aliasField(key), expected) << key.toStdString();
    }
}

TEST(LoginImportFastPaths, JsonItemsEqualTheFirstQualifyingMemberOfEachField) {
    // Flat items whose members compete for the same fields: the lookup takes, per field, the first
    // member in the document's member order whose lower-cased key is an alias and whose value is
    // a non-empty text; "id" is never a user name.
    QRandomGenerator random(53);
    QStringList keys;
    for (const li::Column& column : li::columns())
        for (const QString& alias : column.aliases) keys << alias << alias.toUpper();
    keys << "ID" << "Id" << "other" << QString::fromUtf8("LIN\u212A") << QString::fromUtf8("ﬁle");
    for (int i = 0; i < 600; ++i) {
        nlohmann::json item = nlohmann::json::object();
        for (int m = 1 + random.bounded(8); m > 0; --m) {
            const std::string key = keys[random.bounded(static_cast<int>(keys.size()))].toStdString();
            switch (random.bounded(5)) {
            case 0: item[key] = ""; break;
            case 1: item[key] = 5; break;
            default: item[key] = generatedText(random, 2).toStdString(); break;
            }
        }
        if (random.bounded(2)) item["password"] = "pw";
        const QString document = QString::fromStdString(nlohmann::json::array({item}).dump());
        // What the item gives, worked out member by member in the parsed object's order.
        const auto lookup = [&](QStringView field) { return aliasedMember(item, field); };
        QString user = lookup(u"username");
        if (user.isEmpty()) user = lookup(u"email");
        // "name" and "notes" holding a text count as they are, even empty.
        const auto own = [&](const char* key, QStringView field) {
            const auto it = item.find(key);
            return it != item.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : lookup(field);
        };
        QList<Row> expected;
        if (auto row = li::detail::finishRow(own("name", u"name"), lookup(u"website"), user, lookup(u"password"),
                                             own("notes", u"notes"), lookup(u"code")))
            expected << *row;
        ASSERT_TRUE(identical(li::rowsFromJson(document), expected)) << document.toStdString();
        ASSERT_TRUE(identical(li::rowsFromUtf8(document.toUtf8()), expected)) << document.toStdString();
    }
}
