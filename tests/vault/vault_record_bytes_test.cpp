// Every record the vault writes, also one it makes by changing the bytes of the record before,
// is byte for byte what an independent encoder makes of the logins: nlohmann::json, keys sorted,
// compact, UTF-8 as is, with "/" escaped as the format asks.
#include "support/generated_logins.h"
#include "support/vault_fixture.h"
#include "vault/vault_record.h"

#include <QRandomGenerator>

#include <nlohmann/json.hpp>

using namespace kv;
using namespace kv::test;
using Row = kv::LoginImport::Row;

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

std::string base64(const QByteArray& bytes) { return bytes.toBase64().toStdString(); }

// The record nlohmann::json writes for these logins in this order.
QByteArray reference(const QList<Login>& logins, const std::optional<QByteArray>& iconKey) {
    nlohmann::json doc = nlohmann::json::object();
    if (iconKey) doc["iconKey"] = base64(*iconKey);
    nlohmann::json list = nlohmann::json::array();
    for (const Login& l : logins) {
        nlohmann::json o = nlohmann::json::object();
        o["id"] = utf8(l.id.toString(QUuid::WithoutBraces).toUpper());
        o["website"] = utf8(l.website);
        o["username"] = utf8(l.username);
        o["password"] = utf8(l.password);
        if (l.email) o["email"] = utf8(*l.email);
        if (l.name) o["name"] = utf8(*l.name);
        if (l.icon) o["icon"] = base64(*l.icon);
        if (l.notes) o["notes"] = utf8(*l.notes);
        if (l.oneTimeCode) o["oneTimeCode"] = utf8(*l.oneTimeCode);
        list.push_back(std::move(o));
    }
    doc["logins"] = std::move(list);
    doc["version"] = 1;
    return QByteArray::fromStdString(doc.dump()).replace("/", "\\/");
}

// Texts with what the writer escapes ('"', '\\', '/', controls) among generated ones beyond ASCII.
QString secretText(QRandomGenerator& random) {
    static const char* const specials[] = {"\"", "\\", "/", "\n", "\t", "\x01", "\x1f", "\x7f", "\\/", "\"\""};
    QString text = generatedText(random, 2);
    for (int i = random.bounded(3); i > 0; --i)
        text.insert(random.bounded(text.size() + 1), QString::fromLatin1(specials[random.bounded(int(std::size(specials)))]));
    return QStringLiteral("<") + text + QStringLiteral(">"); // nothing at either end to trim
}
QString plainText(QRandomGenerator& random) { return generatedText(random, 2); }
std::optional<QString> sometimes(QRandomGenerator& random, QString text) {
    if (random.bounded(3) == 0) return std::nullopt;
    return text;
}
std::optional<QByteArray> icon(QRandomGenerator& random) {
    if (random.bounded(4) != 0) return std::nullopt;
    QByteArray bytes;
    for (int i = random.bounded(40); i >= 0; --i) bytes.append(static_cast<char>(random.bounded(256)));
    return bytes;
}

Login generated(QRandomGenerator& random) {
    Login l;
    l.id = QUuid::createUuid();
    l.website = plainText(random);
    l.username = random.bounded(4) == 0 ? QString() : plainText(random);
    l.password = secretText(random);
    l.email = sometimes(random, plainText(random));
    l.name = sometimes(random, plainText(random));
    l.icon = icon(random);
    l.notes = sometimes(random, secretText(random));
    if (random.bounded(5) == 0) l.oneTimeCode = QStringLiteral("JBSWY3DPEHPK3PXP");
    return l;
}

// The vault with its bulk work in place, or on a work pool (its store writing there too).
class RecordBytes : public VaultFixture, public ::testing::WithParamInterface<bool> {
protected:
    RecordBytes() : VaultFixture(GetParam()) {}

    // The record stored now is the reference's for the logins the test expects, in the vault's
    // order (which other tests hold against a full sort).
    void expectStored(const char* what) {
        QList<Login> ordered;
        for (const LoginSummary& s : vault.summaries()) ordered << expected.value(s.id);
        ASSERT_EQ(vault.summaries().size(), expected.size()) << what;
        ASSERT_TRUE(store.data) << what;
        ASSERT_EQ(*store.data, reference(ordered, iconKey)) << what;
    }

    QHash<QUuid, Login> expected;
    std::optional<QByteArray> iconKey;
};

} // namespace

// Adds, edits in place and to a new place, removals (first, last, every one), an import, a sync,
// the icon key, a failed write, a lock and unlock, a change of locale: each written record is the
// reference's, whether made whole or from the one before.
TEST_P(RecordBytes, EveryWriteIsTheIndependentEncodersRecord) {
    QRandomGenerator random(23);
    QList<Login> initial;
    for (int i = 0; i < 40; ++i) initial << generated(random);
    store.data = VaultRecord::encode(VaultRecord::File{1, initial, std::nullopt});
    for (const Login& l : initial) expected.insert(l.id, l);
    unlock();
    // The stored record was in no order: nothing is written until a change.
    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        const QList<LoginSummary> list = vault.summaries();
        const int what = list.isEmpty() ? 0 : random.bounded(12);
        if (step == 150) {
            iconKey = runTask(vault.iconCacheKey());
            ASSERT_TRUE(iconKey);
            expectStored("icon key");
        } else if (step == 200 || step == 330) {
            device.set({{}, QString::fromLatin1(step == 200 ? "sv_SE" : "en_US")});
        } else if (step == 260) {
            vault.lock();
            unlock();
        } else if (what <= 2) {
            const Login l = generated(random);
            const Login added = runTask(vault.add(l.website, l.username, l.password, l.email, l.name, l.icon, l.notes));
            expected.insert(added.id, added);
            expectStored("add");
        } else if (what <= 6) {
            // The password and notes only (the place stays), or the title too (a new place).
            const QUuid id = list.at(random.bounded(list.size())).id;
            Login l = expected.value(id);
            const Login other = generated(random);
            l.password = other.password;
            l.notes = other.notes;
            if (what >= 5) {
                l.website = other.website;
                l.name = other.name;
            }
            runTask(vault.update(id, l.name, l.website, l.username, l.password, l.email, l.icon,
                                 l.notes ? Vault::NotesEdit::text(*l.notes) : Vault::NotesEdit::absent()));
            expected.insert(id, l);
            expectStored("update");
        } else if (what <= 9) {
            const qsizetype at = what == 7 ? 0 : what == 8 ? list.size() - 1 : random.bounded(list.size());
            runTask(vault.remove(list.at(at).id));
            expected.remove(list.at(at).id);
            expectStored("remove");
        } else if (what == 10) {
            QList<Row> rows;
            for (int i = random.bounded(1, 6); i > 0; --i) {
                const Login l = generated(random);
                rows << Row(l.name, l.website, l.username, l.password, l.notes, l.oneTimeCode);
            }
            runTask(vault.importCounting(rows));
            for (const LoginSummary& s : vault.summaries())
                if (!expected.contains(s.id)) expected.insert(s.id, runTask(vault.login(s.id)));
            expectStored("import");
        } else if (step % 3 == 0) {
            // A sync: one login changed, one dropped, one new.
            Vault::SyncStart start = runTask(vault.beginSync());
            QList<Login> merged = start.logins;
            merged[random.bounded(merged.size())].password = secretText(random);
            merged.removeAt(random.bounded(merged.size()));
            merged << generated(random);
            runTask(vault.applySync(merged, start.revision));
            expected.clear();
            for (const Login& l : merged) expected.insert(l.id, l);
            expectStored("sync");
        } else {
            // A write that fails changes nothing; the next one is whole again.
            const QByteArray before = *store.data;
            store.writeError = VaultError::storage(KeychainStatus::notAvailable);
            EXPECT_TRUE(errorOf(vault.add(QStringLiteral("lost.example"), QStringLiteral("u"), QStringLiteral("p"))));
            store.writeError.reset();
            ASSERT_EQ(*store.data, before);
        }
    }
    // Every login removed, one by one, down to the empty record.
    while (!vault.summaries().isEmpty()) {
        const QUuid id = vault.summaries().at(vault.summaries().size() / 2).id;
        runTask(vault.remove(id));
        expected.remove(id);
        expectStored("emptying");
    }
    runTask(vault.add(QStringLiteral("again.example"), QStringLiteral("u"), QStringLiteral("p/\"")));
    expected.insert(vault.summaries().at(0).id, runTask(vault.login(vault.summaries().at(0).id)));
    expectStored("after emptying");
}

INSTANTIATE_TEST_SUITE_P(InPlaceAndOnAPool, RecordBytes, ::testing::Bool());

// Records that read well but are not the writer's own bytes: the first change after unlock writes
// the writer's record, and nothing of the stored form survives in it.
TEST_F(VaultFixture, OnlyTheWritersOwnBytesAreChangedInPlace) {
    const QByteArray a = R"({"id":"AAAAAAAA-0000-4000-8000-000000000001","password":"p\/1","username":"alice","website":"bank.example"})";
    const QByteArray b = R"({"id":"BBBBBBBB-0000-4000-8000-000000000002","password":"p2","username":"bob","website":"mail.example"})";
    const auto record = [](const QByteArray& logins, const QByteArray& before = "") {
        return "{" + before + R"("logins":[)" + logins + R"(],"version":1})";
    };
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"the writer's own bytes", record(a + "," + b)},
        {"a lower-case id", record(QByteArray(a).replace("AAAAAAAA", "aaaaaaaa") + "," + b)},
        {"keys in another order",
         record(R"({"website":"bank.example","id":"AAAAAAAA-0000-4000-8000-000000000001","username":"alice","password":"p\/1"})" +
                QByteArray(",") + b)},
        {"space between the logins", record(a + " ,\n" + b)},
        {"space inside a login", record(QByteArray(a).replace(",\"username\"", ", \"username\"") + "," + b)},
        {"a byte-order mark", "\xEF\xBB\xBF" + record(a + "," + b)},
        {"a slash not escaped", record(QByteArray(a).replace("p\\/1", "p/1") + "," + b)},
        {"a letter escaped", record(QByteArray(a).replace("alice", "\\u0061lice") + "," + b)},
        {"an unknown key in a login", record(QByteArray(a).replace("{", R"({"colour":"red",)") + "," + b)},
        {"an unknown key before the logins", record(a + "," + b, R"("extra":[1],)")},
        {"an optional value null", record(QByteArray(a).replace("{", R"({"notes":null,)") + "," + b)},
        {"an icon key null", record(a + "," + b, R"("iconKey":null,)")},
        {"a NUL byte after the record", record(a + "," + b) + QByteArray(1, '\0')},
        {"the logins named twice", R"({"logins":[)" + b + R"(],"logins":[)" + a + "," + b + R"(],"version":1})"},
        {"out of display order", record(b + "," + a)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vault.lock();
        store.data = c.bytes;
        unlock();
        ASSERT_EQ(vault.summaries().size(), 2);
        QHash<QUuid, Login> logins;
        for (const LoginSummary& s : vault.summaries()) logins.insert(s.id, runTask(vault.login(s.id)));
        const auto expectStored = [&] {
            QList<Login> ordered;
            for (const LoginSummary& s : vault.summaries()) ordered << logins.value(s.id);
            ASSERT_EQ(*store.data, reference(ordered, std::nullopt));
        };
        // The other login changed in place, a new login before both, the other one removed: the
        // login stored in another form stays throughout.
        const QUuid other = QUuid::fromString(QStringLiteral("BBBBBBBB-0000-4000-8000-000000000002"));
        Login changed = logins.value(other);
        changed.password = QStringLiteral("changed/");
        runTask(vault.update(other, changed.name, changed.website, changed.username, changed.password, changed.email,
                             changed.icon));
        logins.insert(other, changed);
        expectStored();
        const Login added = runTask(vault.add(QStringLiteral("aaa.example"), QStringLiteral("carol"), QStringLiteral("p3")));
        logins.insert(added.id, added);
        expectStored();
        runTask(vault.remove(other));
        logins.remove(other);
        expectStored();
    }
}

// Unlock hands the logins over as it reads them, and refuses a repeated id where the record's
// reading refuses it: within one list of logins, not across a list named again.
TEST_F(VaultFixture, UnlockRefusesRepeatedIdsAsTheRecordsReadingDoes) {
    const QByteArray a = R"({"id":"AAAAAAAA-0000-4000-8000-000000000001","password":"p","username":"u","website":"w"})";
    const QByteArray b = R"({"id":"BBBBBBBB-0000-4000-8000-000000000002","password":"p","username":"u","website":"x"})";
    const auto twice = [](const QByteArray& first, const QByteArray& second) {
        return R"({"logins":[)" + first + R"(],"logins":[)" + second + R"(],"version":1})";
    };
    struct Case {
        const char* what;
        QByteArray bytes;
        bool readable;
    };
    const Case cases[] = {
        {"the same ids in a list named again", twice(a + "," + b, b + "," + a), true},
        {"an id repeated in the later list", twice(a, a + "," + a), false},
        {"an id repeated in the earlier list", twice(a + "," + a, b), false},
        {"an id repeated after another", R"({"logins":[)" + a + "," + b + "," + a + R"(],"version":1})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(!errorOfCall([&] { VaultRecord::decode(c.bytes); }), c.readable);
        store.data = c.bytes;
        EXPECT_EQ(errorOf(vault.unlock()), c.readable ? std::nullopt : std::optional<VaultError>(VaultError::unreadable()));
        if (c.readable) {
            EXPECT_EQ(titles(), (QStringList{"w", "x"}));
        }
        vault.lock();
    }
}

namespace {

Login numbered(int i, const QString& password) {
    Login l;
    l.id = QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(i, 12, 10, QLatin1Char('0')));
    l.website = QStringLiteral("site%1.example").arg(i);
    l.username = QStringLiteral("user/%1").arg(i);
    l.password = password;
    return l;
}

QByteArray encoded(const QList<Login>& logins, const std::optional<QByteArray>& key) {
    return VaultRecord::encode(VaultRecord::File{1, logins, key});
}

} // namespace

// Every kind of change on short lists, against the whole encoding of the list it leaves (the
// writer itself, which the tests above hold against the reference): the first, a middle and the
// last place, the only login, an empty list, a login put in that is longer, shorter or as long,
// with and without an icon key; on bytes that another holder shares (which keeps them as they
// were) and on bytes of their own, changed where they are.
TEST(VaultRecordEncoded, EveryChangeEqualsTheWholeEncodingOfItsList) {
    for (const std::optional<QByteArray>& key : {std::optional<QByteArray>(), std::optional<QByteArray>(QByteArray(32, '\xfb'))}) {
        for (int n = 0; n <= 4; ++n) {
            QList<Login> list;
            for (int i = 0; i < n; ++i) list << numbered(i, QStringLiteral("pw-%1").arg(i));
            std::vector<const Login*> pointers;
            for (const Login& l : list) pointers.push_back(&l);
            for (const char* password : {"a longer \"password\" than before", "p", "pw-9"}) {
                const Login put = numbered(9, QString::fromLatin1(password));
                // (from, to): from -1 adds; to -1 removes; both replace (to is a place in the list
                // without `from`).
                for (int from = -1; from < n; ++from) {
                    for (int to = -1; to <= n - (from >= 0 ? 1 : 0); ++to) {
                        if (from < 0 && to < 0) continue;
                        for (const bool shared : {true, false}) {
                            SCOPED_TRACE(testing::Message() << "n " << n << " from " << from << " to " << to << " key "
                                                            << bool(key) << " put " << password << " shared " << shared);
                            VaultRecord::Encoded e = VaultRecord::Encoded::of(pointers, key);
                            ASSERT_EQ(e.bytes(), encoded(list, key));
                            const char* const data = e.bytes().constData();
                            std::optional<QByteArray> before;
                            if (shared) before = e.bytes();
                            e.change(from, to >= 0 ? &put : nullptr, to);
                            QList<Login> after = list;
                            if (from >= 0) after.removeAt(from);
                            if (to >= 0) after.insert(to, put);
                            EXPECT_EQ(e.bytes(), encoded(after, key));
                            EXPECT_EQ(e.count(), after.size());
                            if (before) {
                                EXPECT_EQ(*before, encoded(list, key));
                            } else if (e.bytes().size() <= QByteArrayView(encoded(list, key)).size()) {
                                EXPECT_EQ(e.bytes().constData(), data) << "changed where they are";
                            }
                            // And a second change, on what the first left.
                            if (!after.isEmpty()) {
                                e.change(0, nullptr, -1);
                                after.removeAt(0);
                                EXPECT_EQ(e.bytes(), encoded(after, key));
                            }
                        }
                    }
                }
            }
        }
    }
}

// Bytes that shrink in place leave no text of the old record where it stood, past their new end.
TEST(VaultRecordEncoded, ShortenedBytesLeaveNothingBehind) {
    const QString secret = QStringLiteral("correct horse battery staple");
    QList<Login> list = {numbered(1, QStringLiteral("a")), numbered(2, secret)};
    const std::vector<const Login*> pointers = {&list[0], &list[1]};
    VaultRecord::Encoded e = VaultRecord::Encoded::of(pointers, std::nullopt);
    const char* const data = e.bytes().constData();
    // Where the record stood: the room after it never held any of it.
    const QByteArrayView stood(data, e.bytes().size());
    ASSERT_TRUE(stood.contains(secret.toUtf8()));
    const Login shorter = numbered(2, QStringLiteral("b"));
    e.change(1, &shorter, 1);
    ASSERT_EQ(e.bytes().constData(), data) << "changed in place";
    EXPECT_FALSE(stood.contains(secret.toUtf8()));
    EXPECT_TRUE(e.bytes().contains("\"b\""));
    ASSERT_TRUE(stood.contains("user\\/2"));
    e.change(1, nullptr, -1);
    ASSERT_EQ(e.bytes().constData(), data);
    EXPECT_FALSE(stood.contains("user\\/2"));
    EXPECT_EQ(e.bytes(), encoded({list[0]}, std::nullopt));
}

namespace {

// Takes the logins as they are read.
class ListSink : public VaultRecord::LoginSink {
public:
    ~ListSink() override {
        for (Login& l : logins) l.wipe();
    }
    bool take(Login& login) override {
        for (const Login& l : logins)
            if (l.id == login.id) return false;
        logins << std::move(login);
        return true;
    }
    void restart() override { logins.clear(); }
    QList<Login> logins;
};

// One small change of the bytes that keeps them readable JSON most of the time.
QByteArray mutated(QByteArray bytes, QRandomGenerator& random) {
    const auto somewhere = [&](const QByteArray& what) {
        QList<qsizetype> at;
        for (qsizetype i = bytes.indexOf(what); i >= 0; i = bytes.indexOf(what, i + 1)) at << i;
        return at.isEmpty() ? qsizetype(-1) : at.at(random.bounded(at.size()));
    };
    const auto replace = [&](const QByteArray& what, const QByteArray& with) {
        const qsizetype at = somewhere(what);
        if (at >= 0) bytes.replace(at, what.size(), with);
    };
    switch (random.bounded(12)) {
    case 0: replace("\\/", "/"); break;
    case 1: replace("\\n", "\\u000a"); break;
    case 2: replace("\\u0001", "\\u0001"); break; // the same bytes
    case 3: replace("\\u001f", "\\u001F"); break;
    case 4: replace(",", ", "); break;
    case 5: replace(":", " :"); break;
    case 6: replace("a", "\\u0061"); break;
    case 7: replace("A-", "a-"); break; // an id in lower case
    case 8: replace("{\"id\"", "{\"colour\":1,\"id\""); break;
    case 9: replace("\"password\"", "\"notes\":null,\"password\""); break;
    case 10: replace("\\\"", "\\u0022"); break;
    default: replace("\\\\", "\\u005c"); break;
    }
    return bytes;
}

} // namespace

// The record read is kept exactly when the writer, writing the logins read, gives its very bytes:
// records that differ from the writer's in one small way (escapes, space, case, extra members)
// are not, and unchanged ones are.
TEST(VaultRecordEncoded, KeptExactlyWhenTheWriterWritesTheSameBytes) {
    QRandomGenerator random(77);
    int kept = 0;
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        QList<Login> logins;
        for (int i = random.bounded(1, 6); i > 0; --i) logins << generated(random);
        const std::optional<QByteArray> key =
            random.bounded(2) ? std::optional<QByteArray>(QByteArray(32, '\x3f')) : std::nullopt;
        const QByteArray written = encoded(logins, key);
        const QByteArray bytes = round % 4 == 0 ? written : mutated(written, random);
        SCOPED_TRACE(bytes.toStdString());
        ListSink sink;
        VaultRecord::Encoded record;
        std::optional<QByteArray> iconKey;
        try {
            iconKey = VaultRecord::decode(bytes, record, sink);
        } catch (const VaultError&) {
            continue;
        }
        const bool same = encoded(sink.logins, iconKey) == bytes;
        ASSERT_EQ(!record.isEmpty(), same);
        if (same) {
            ASSERT_EQ(record.bytes(), bytes);
            ASSERT_EQ(record.count(), sink.logins.size());
        }
        (same ? kept : refused) += 1;
    }
    // Both kinds were met.
    EXPECT_GT(kept, 100);
    EXPECT_GT(refused, 100);
}
