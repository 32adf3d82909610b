// Secrets must be overwritten before their memory goes back to the allocator: a freed block keeps
// its bytes until reused, and a crash dump, a swap page or a later bug can show them. Each case
// runs one operation on logins whose passwords carry a marker while every released heap block is
// scanned for it (see freed_blocks.cpp), then checks that none held it.
#include "freed_blocks.h"

#include "import/login_import.h"
#include "platform/crypto.h"
#include "platform/work_pool.h"
#include "support/pool_hold.h"
#include "support/run_task.h"
#include "sync/http_transport.h"
#include "sync/sync_connection.h"
#include "sync/sync_json.h"
#include "sync/vault_sync.h"
#include "vault/login.h"
#include "vault/vault.h"
#include "vault/vault_error.h"
#include "vault/vault_record.h"

#include <QTemporaryDir>
#ifdef KV_WIPING_SHELL
#include "shell/import_file.h"
#endif

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace kv;

namespace {

constexpr char kMarker[] = "q7Zx-freed-marker";
constexpr int kLogins = 20;

// Every other password is long and holds quotes and a backslash, which the formats escape.
QString secret(int i) {
    const QString marker = QString::fromLatin1(kMarker);
    if (i % 2 == 0) return marker + u'-' + QString::number(i);
    return marker + QStringLiteral("-\"quoted\" \\ ") + QString(48, u'x') + u'-' + QString::number(i);
}

QString csvCell(QString text) { return u'"' + text.replace(u'"', QStringLiteral("\"\"")) + u'"'; }
QString jsonText(QString text) {
    return u'"' + text.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"';
}

QUuid idOf(int i) { return QUuid::fromString(QStringLiteral("00000000-0000-4000-8000-%1").arg(i + 1, 12, 10, QChar(u'0'))); }

// A varied vault: some logins carry an email, a name, notes, a code or an icon, as real ones do.
QList<Login> logins() {
    QList<Login> result;
    for (int i = 0; i < kLogins; ++i) {
        Login l;
        l.id = idOf(i);
        l.website = QStringLiteral("https://site%1.example.com/sign-in").arg(i);
        l.username = QStringLiteral("user%1").arg(i);
        l.password = secret(i);
        if (i % 3 == 0) l.email = QStringLiteral("user%1@example.com").arg(i);
        if (i % 4 == 0) l.name = QString::fromUtf8("Caf\u00e9 %1").arg(i);
        if (i % 5 == 0) l.notes = QStringLiteral("line one\nline two \"quoted\" / slash");
        if (i % 7 == 0) l.oneTimeCode = QStringLiteral("JBSWY3DPEHPK3PXP");
        if (i % 6 == 0) l.icon = QByteArray(300, char(i));
        result.append(l);
    }
    return result;
}

QList<SyncLogin> records() {
    QList<SyncLogin> result;
    for (const Login& l : logins())
        result.append(SyncLogin{l.id, QStringLiteral("site%1.example.com").arg(result.size()), l.username, l.password,
                                l.email, l.name, l.notes, l.oneTimeCode});
    return result;
}

void wipeAll(QList<Login>& list) {
    for (Login& l : list) l.wipe();
    list.clear();
}
void wipeAll(QList<SyncLogin>& list) {
    for (SyncLogin& r : list) r.wipe();
    list.clear();
}
void wipeAll(QList<LoginImport::Row>& list) {
    for (LoginImport::Row& r : list) r.wipe();
    list.clear();
}

// Runs the operation while freed blocks are watched; the operation wipes what it got back, as
// every caller must.
int freedHoldingMarker(const std::function<void()>& operation) {
    kv::test::freed::start(kMarker);
    operation();
    return kv::test::freed::stop();
}

// Answers the account service's two requests from memory, checking the device token.
class MemoryAccount : public HttpTransport {
public:
    explicit MemoryAccount(QByteArray token) : m_authorization("Bearer " + token) {}
    ~MemoryAccount() override {
        crypto::wipe(m_authorization);
    }

    QCoro::Task<HttpsResponse> send(HttpsRequest request, CancelToken) override {
        bool authorized = false;
        for (auto& [name, value] : request.headers) {
            if (name == "Authorization") authorized = value == m_authorization;
            crypto::wipe(value);
        }
        HttpsResponse response;
        if (!authorized) {
            response.status = 401;
        } else if (request.method == "GET") {
            response.status = 200;
            response.body = m_stored.isEmpty() ? QByteArray(R"({"revision":0})")
                                               : R"({"revision":1,"envelope":")" + m_stored + R"("})";
        } else {
            // {"baseRevision":N,"envelope":"<base64>"}: ciphertext only, nothing to wipe.
            const QByteArray start = "\"envelope\":\"";
            const qsizetype at = request.body.indexOf(start) + start.size();
            m_stored = request.body.mid(at, request.body.indexOf('"', at) - at);
            response.status = 200;
            response.body = R"({"revision":1})";
            ++puts;
        }
        crypto::wipe(request.body);
        co_return response;
    }

    int puts = 0;

private:
    QByteArray m_authorization;
    QByteArray m_stored;
};

} // namespace

TEST(FreedSecrets, VaultRecordEncodeAndDecode) {
    VaultRecord::File file;
    file.logins = logins();
    file.iconKey = QByteArray(32, 'k');
    QByteArray record;
    const auto encode = [&] { record = VaultRecord::encode(file); };
    EXPECT_EQ(freedHoldingMarker(encode), 0);
    ASSERT_TRUE(record.contains(kMarker));

    QList<Login> read;
    const auto decode = [&] {
        VaultRecord::File back = VaultRecord::decode(record);
        read = back.logins;
        wipeAll(back.logins);
    };
    EXPECT_EQ(freedHoldingMarker(decode), 0);
    EXPECT_EQ(read, file.logins);
    wipeAll(read);

    // Texts beyond ASCII take more bytes than the writer's first room holds: it grows, and the
    // room it leaves is wiped.
    VaultRecord::File wide;
    for (const Login& l : file.logins) {
        Login w = l;
        QString password; // built in one allocation: a partial copy would be freed unwiped
        password.reserve(l.password.size() + 300);
        password += l.password;
        password += QString(300, QChar(0x5BC6));
        w.password = password;
        crypto::wipe(password);
        wide.logins.append(w);
    }
    QByteArray wideRecord;
    const auto encodeWide = [&] { wideRecord = VaultRecord::encode(wide); };
    EXPECT_EQ(freedHoldingMarker(encodeWide), 0);
    EXPECT_EQ(VaultRecord::decode(wideRecord).logins, wide.logins);
    crypto::wipe(wideRecord);
    wipeAll(wide.logins);

    // Records that fail part-way, after passwords were read: a repeated id, a login without a
    // user name, a bad id, and a document cut short inside a password.
    const QByteArray firstLogin = record.mid(record.indexOf("{\"", 1), record.indexOf("},{") + 2 - record.indexOf("{\"", 1));
    const struct {
        const char* what;
        QByteArray bytes;
    } broken[] = {
        {"repeated id", QByteArray(record).replace("[", "[" + firstLogin)},
        {"no user name", QByteArray(record).replace("\"username\":\"user19\",", "")},
        {"bad id", QByteArray(record).replace("00000000-0000-4000-8000-000000000020", "not-a-uuid")},
        {"cut short", record.left(record.lastIndexOf(kMarker) + 8)},
    };
    for (const auto& b : broken) {
        bool refused = false;
        const auto decodeBroken = [&] {
            try {
                VaultRecord::decode(b.bytes);
            } catch (const VaultError&) {
                refused = true;
            }
        };
        EXPECT_EQ(freedHoldingMarker(decodeBroken), 0) << b.what;
        EXPECT_TRUE(refused) << b.what;
    }
    crypto::wipe(record);
    wipeAll(file.logins);
}

namespace {

// The vault record's store in memory; a record replaced is wiped, as the keyring's own copy is
// none of the program's.
class WipingStore : public SecretStore {
public:
    std::optional<QByteArray> read() override { return data; }
    void write(const QByteArray& bytes) override {
        if (data) crypto::wipe(*data);
        data = bytes;
    }
    ~WipingStore() override {
        if (data) crypto::wipe(*data);
    }
    std::optional<QByteArray> data;
};

class AgreeingOwner : public OwnerAuthenticator {
public:
    QCoro::Task<void> authenticate(QString) override { co_return; }
    void invalidate() override {}
};

// A secret made in one allocation: one made by concatenation frees partial copies of itself,
// which a later test could meet again in a recycled block.
QString secretInPlace(int i) {
    QString s;
    s.reserve(64);
    s.append(QLatin1StringView(kMarker));
    s.append(u'-');
    s.append(QString::number(i));
    return s;
}

} // namespace

// Every change of an open vault, an import whose work runs on the pool, a sync hand-over and the
// lock that ends it all: the logins replaced, the copies handed to the pool and the records
// written are wiped before their memory goes.
TEST(FreedSecrets, VaultChangesImportSyncAndLock) {
    WorkPool pool{2};
    WipingStore store;
    {
        VaultRecord::File file;
        for (int i = 0; i < kLogins; ++i) {
            Login l;
            l.id = idOf(i);
            l.website = QStringLiteral("https://site%1.example.com/sign-in").arg(i);
            l.username = QStringLiteral("user%1").arg(i);
            l.password = secretInPlace(i);
            if (i % 5 == 0) l.notes = secretInPlace(100 + i);
            if (i % 7 == 0) l.oneTimeCode = QStringLiteral("JBSWY3DPEHPK3PXP");
            file.logins.append(l);
        }
        store.data = VaultRecord::encode(file);
        wipeAll(file.logins);
    }
    AgreeingOwner owner;
    const DeviceLocale device{DeviceLocale::fromEnvironment()};
    Vault vault(store, owner, pool, VaultLimits::reauthenticateAfter, Clock::system(), device);
    kv::test::runTask(vault.unlock());
    ASSERT_EQ(vault.summaries().size(), kLogins);

    QStringList secrets;
    for (int i = 0; i < 4 * kLogins; ++i) secrets << secretInPlace(200 + i);
    QList<LoginImport::Row> importRows;
    for (int i = 0; i < kLogins; ++i)
        importRows.append(LoginImport::Row(std::nullopt, QStringLiteral("https://import%1.example").arg(i),
                                           QStringLiteral("user%1").arg(i), secrets[10 + i], secrets[40 + i]));
    // The same rows again: the repeated ones are checked and dropped on the pool.
    importRows += importRows;
    QList<LoginImport::Row> lateRows = {
        LoginImport::Row(std::nullopt, QStringLiteral("late.example"), QStringLiteral("u"), secrets[70])};
    // Rows with secrets of their own, to be handed over whole: the vault is their last holder.
    const auto ownRows = [](int first, int count) {
        QList<LoginImport::Row> rows;
        for (int i = 0; i < count; ++i)
            rows.append(LoginImport::Row(std::nullopt, QStringLiteral("https://own%1.example").arg(first + i),
                                         QStringLiteral("u"), secretInPlace(first + i), secretInPlace(first + 1000 + i)));
        return rows;
    };
    QList<LoginImport::Row> handedOver = ownRows(800, kLogins);
    QList<LoginImport::Row> handedOverLocked = ownRows(900, kLogins);

    const struct {
        const char* what;
        std::function<void()> run;
    } steps[] = {
        {"add",
         [&] { kv::test::runTask(vault.add(QStringLiteral("added.example"), QStringLiteral("new"), secrets[0])); }},
        {"update",
         [&] {
             kv::test::runTask(vault.update(idOf(0), std::nullopt, QStringLiteral("site0.example"), QStringLiteral("u"),
                                            secrets[1], std::nullopt, std::nullopt, Vault::NotesEdit::text(secrets[2])));
         }},
        {"remove", [&] { kv::test::runTask(vault.remove(idOf(1))); }},
        {"import",
         [&] {
             const Vault::ImportCounts counts = kv::test::runTask(vault.importCounting(importRows));
             EXPECT_EQ(counts.logins, kLogins);
         }},
        {"import locked meanwhile",
         [&] {
             kv::test::PoolHold hold(pool, 2);
             auto importing = vault.importCounting(lateRows);
             vault.lock();
             hold.release();
             try {
                 kv::test::runTask(std::move(importing));
             } catch (const VaultError&) {
             }
             kv::test::runTask(vault.unlock());
         }},
        {"import handed over whole",
         [&] {
             const Vault::ImportCounts counts = kv::test::runTask(vault.importCounting(std::move(handedOver)));
             EXPECT_EQ(counts.logins, kLogins);
         }},
        {"import handed over whole, locked meanwhile",
         [&] {
             kv::test::PoolHold hold(pool, 2);
             auto importing = vault.importCounting(std::move(handedOverLocked));
             vault.lock();
             hold.release();
             try {
                 kv::test::runTask(std::move(importing));
             } catch (const VaultError&) {
             }
             kv::test::runTask(vault.unlock());
         }},
        {"sync",
         [&] {
             Vault::SyncStart start = kv::test::runTask(vault.beginSync());
             start.logins.front().password = secrets[3];
             start.logins.removeLast();
             kv::test::runTask(vault.applySync(start.logins, start.revision));
             wipeAll(start.logins);
         }},
        {"lock", [&] { vault.lock(); }},
    };
    for (const auto& step : steps) EXPECT_EQ(freedHoldingMarker(step.run), 0) << step.what;
    pool.drain();
    wipeAll(importRows);
    wipeAll(lateRows);
    for (QString& s : secrets) crypto::wipe(s);
}

TEST(FreedSecrets, SnapshotEncodeAndDecode) {
    SyncSnapshot snapshot{4, QUuid::createUuid(), records()};
    QByteArray plain;
    const auto encode = [&] { plain = SyncJson::encodeSnapshot(snapshot); };
    EXPECT_EQ(freedHoldingMarker(encode), 0);
    ASSERT_TRUE(plain.contains(kMarker));

    QList<SyncLogin> read;
    const auto decode = [&] {
        SyncSnapshot back = SyncJson::decodeSnapshot(plain);
        read = back.records;
        wipeAll(back.records);
    };
    EXPECT_EQ(freedHoldingMarker(decode), 0);
    EXPECT_EQ(read, snapshot.records);
    wipeAll(read);

    // The last record lacks its host: the records read before it are dropped.
    QByteArray broken = plain;
    broken.replace("\"host\":\"site19.example.com\",", "");
    bool refused = false;
    const auto decodeBroken = [&] {
        try {
            SyncJson::decodeSnapshot(broken);
        } catch (const SyncJson::DecodingError&) {
            refused = true;
        }
    };
    EXPECT_EQ(freedHoldingMarker(decodeBroken), 0);
    EXPECT_TRUE(refused);

    // A record on its own, and its fingerprint form.
    SyncLogin single;
    const auto oneRecord = [&] {
        QByteArray one = SyncJson::encode(snapshot.records.front());
        SyncLogin back = SyncJson::decodeLogin(one);
        QByteArray canonical = SyncJson::canonical(back);
        single = back;
        back.wipe();
        crypto::wipe(one);
        crypto::wipe(canonical);
    };
    EXPECT_EQ(freedHoldingMarker(oneRecord), 0);
    EXPECT_EQ(single, snapshot.records.front());
    single.wipe();
    crypto::wipe(plain);
    crypto::wipe(broken);
    wipeAll(snapshot.records);
}

TEST(FreedSecrets, CsvAndJsonImport) {
    QString csv = QStringLiteral("name,url,username,password,note\n");
    QString json = QStringLiteral("[");
    for (int i = 0; i < kLogins; ++i) {
        // Quoted cells and escaped quotes, as exports write them.
        csv += QStringLiteral("Site %1,https://site%1.example.com,user%1,%2,\"a \"\"note\"\"\"\n").arg(i).arg(csvCell(secret(i)));
        json += QStringLiteral(R"(%1{"name":"Site %2","login":{"uris":[{"uri":"https://site%2.example.com"}],)"
                               R"("username":"user%2","password":%3},"notes":"n\u00e9 \"%2\""})")
                    .arg(i ? "," : "")
                    .arg(i)
                    .arg(jsonText(secret(i)));
    }
    json += u']';
    QString brokenJson = json.left(json.lastIndexOf(QString::fromLatin1(kMarker)) + 6);
    // Refused once the rows are read: a container nested too deeply after the last item.
    QString deepJson = json;
    deepJson.insert(deepJson.size() - 1, u',' + QString(600, u'[') + QString(600, u']'));
    // No header line: the first row is read as data in the fixed seven-column layout.
    QString headless;
    for (int i = 0; i < kLogins; ++i)
        headless += QStringLiteral("Work,Site %1,user%1,%2,https://site%1.example.com,a note,0\n").arg(i).arg(csvCell(secret(i)));

    const struct {
        const char* what;
        const QString& text;
        qsizetype rows;
    } files[] = {{"csv", csv, kLogins},
                 {"json", json, kLogins},
                 {"json cut short", brokenJson, 0},
                 {"json refused", deepJson, 0},
                 {"csv without a header", headless, kLogins}};
    for (const auto& f : files) {
        QList<LoginImport::Row> rows;
        const auto import = [&] {
            QList<LoginImport::Row> read = LoginImport::rows(f.text);
            rows = read;
            wipeAll(read);
        };
        EXPECT_EQ(freedHoldingMarker(import), 0) << f.what;
        EXPECT_EQ(rows.size(), f.rows) << f.what;
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.back().password, secret(kLogins - 1)) << f.what;
        }
        wipeAll(rows);
    }
    for (QString* text : {&csv, &json, &brokenJson, &deepJson, &headless}) crypto::wipe(*text);
}

#ifdef KV_WIPING_SHELL
// The program's file import: the file's bytes and their text go, wiped, once the rows are read.
TEST(FreedSecrets, ImportFileRead) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    {
        QString csv = QStringLiteral("name,url,username,password\n");
        for (int i = 0; i < kLogins; ++i)
            csv += QStringLiteral("Site %1,https://site%1.example.com,user%1,%2\n").arg(i).arg(csvCell(secret(i)));
        QByteArray bytes = csv.toUtf8();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
        crypto::wipe(bytes);
        crypto::wipe(csv);
    }
    QList<LoginImport::Row> rows;
    const auto import = [&] {
        ImportFile::Outcome outcome = ImportFile::read(path);
        rows = outcome.rows;
        wipeAll(outcome.rows);
    };
    EXPECT_EQ(freedHoldingMarker(import), 0);
    ASSERT_EQ(rows.size(), kLogins);
    EXPECT_EQ(rows.back().password, secret(kLogins - 1));
    wipeAll(rows);
}
#endif

TEST(FreedSecrets, ConnectionRoundTrip) {
    SyncConnection connection;
    connection.recoveryKey = QString::fromLatin1(kMarker) + QStringLiteral("-key");
    connection.token = QString::fromLatin1(kMarker) + QStringLiteral("-token");
    connection.baseline = {{idOf(1), QStringLiteral("fingerprint")}};
    connection.vaultID = idOf(2);
    std::optional<SyncConnection> read;
    const auto roundTrip = [&] {
        QByteArray stored = connection.encoded();
        SyncConnection back = SyncConnection::decode(stored);
        read = back;
        back.wipe();
        crypto::wipe(stored);
    };
    EXPECT_EQ(freedHoldingMarker(roundTrip), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, connection);
    read->wipe();
    connection.wipe();
}

TEST(FreedSecrets, ConnectionThatFailsAfterItsSecrets) {
    // The key and token are read before the baseline turns out not to be a list.
    QByteArray stored = QByteArray(R"({"recoveryKey":")") + kMarker + R"(-key","token":")" + kMarker +
                        R"(-token","baseline":{"a":"b"}})";
    bool refused = false;
    const auto decode = [&] {
        try {
            SyncConnection::decode(stored);
        } catch (const SyncJson::DecodingError&) {
            refused = true;
        }
    };
    EXPECT_EQ(freedHoldingMarker(decode), 0);
    EXPECT_TRUE(refused);
    crypto::wipe(stored);
}

TEST(FreedSecrets, FolderSyncRuns) {
    WorkPool pool{1};
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString key = VaultSync::newRecoveryKey();
    QList<SyncLogin> local = records();

    SyncResult first;
    const auto firstRun = [&] {
        first = kv::test::runTask(VaultSync::sync(pool, local, {}, key, SyncDestination::folder(folder.path()), std::nullopt));
    };
    EXPECT_EQ(freedHoldingMarker(firstRun), 0);
    ASSERT_EQ(first.records.size(), kLogins);

    // The second run reads the file back and merges an edit over the remote copy it replaces.
    local[3].password = secret(100);
    SyncResult second;
    const auto secondRun = [&] {
        second = kv::test::runTask(
            VaultSync::sync(pool, local, first.baseline, key, SyncDestination::folder(folder.path()), first.vaultID));
    };
    EXPECT_EQ(freedHoldingMarker(secondRun), 0);
    ASSERT_EQ(second.records.size(), kLogins);
    EXPECT_EQ(second.records[3].password, secret(100));
    wipeAll(first.records);
    wipeAll(second.records);
    wipeAll(local);
}

TEST(FreedSecrets, AccountSyncRun) {
    // Here the device token carries the marker as well, so that its header is watched too.
    const QString token = QString::fromLatin1(kMarker) + QStringLiteral("-device-token");
    MemoryAccount account(token.toLatin1());
    WorkPool pool{1};
    const QString key = VaultSync::newRecoveryKey();
    QList<SyncLogin> local = records();
    SyncResult result;
    const auto run = [&] {
        result = kv::test::runTask(VaultSync::sync(pool, local, {}, key, SyncDestination::account(token), std::nullopt,
                                                   SyncAccountService{QUrl("https://sync.example.com"), &account}));
    };
    EXPECT_EQ(freedHoldingMarker(run), 0);
    EXPECT_EQ(account.puts, 1);
    EXPECT_EQ(result.records.size(), kLogins);
    wipeAll(result.records);
    wipeAll(local);
}
