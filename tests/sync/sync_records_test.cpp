/*
 * Checks how a vault's logins are split into records that may sync and logins that stay on this
 * computer, how merged records become logins again, and how the outcome is worded. Logins go into
 * SyncRecords; its eligible records go through VaultSync::reconcile and come back through
 * importing() on the same split, which needs the original logins to restore what a record does not
 * carry. The upload, baseline and vault ID of one run feed the next, so a second run over
 * unchanged logins must have nothing to send.
 */
#include "sync/sync_notice.h"
#include "sync/sync_records.h"
#include "sync_fixture.h"

#include "platform/user_defaults.h"
#include "support/run_task.h"
#include "vault/vault.h"
#include "vault/vault_record.h"
#include "vault/vault_validation.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

using namespace kv;
using namespace kv::test;

namespace {

const char* kIdA = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
const char* kIdB = "0E984725-C51C-4BF4-9960-E1C80E27ABA0";
const char* kIdC = "3D2A1F5E-7B6C-4E8D-9A0B-1C2D3E4F5A6B";
// One UTF-16 unit, so kE.repeated(256) is 512 bytes while its QString size is 256. A limit that
// counted QString units would let the 513-byte cases through.
const QString kE = QString::fromUtf8("\u00e9"); // 2 UTF-8 bytes

Login login(const char* id, QString website, QString username = QStringLiteral("alice")) {
    Login l;
    l.id = uuid(id);
    l.website = std::move(website);
    l.username = std::move(username);
    l.password = QStringLiteral("pw-1");
    return l;
}

} // namespace

TEST(SyncRecords, EligibilityFollowsHostAccountAndByteLimits) {
    struct Case {
        const char* what;
        std::function<void(Login&)> change;
        bool eligible;
    };
    // Username, name, notes and code are tried on both sides of their limit: 256 × 2 = 512 bytes
    // passes and one more ASCII letter makes 513, which fails; for notes it is 5000 × 2 = 10000
    // against 10001. The code is ASCII, so 2048 characters are 2048 bytes.
    const Case cases[] = {
        {"plain https site", [](Login&) {}, true},
        {"app name as website", [](Login& l) { l.website = "Mail"; }, false},
        {"http site", [](Login& l) { l.website = "http://example.com"; }, false},
        {"no username, no email", [](Login& l) { l.username.clear(); }, false},
        {"no username, empty email", [](Login& l) { l.username.clear(); l.email = ""; }, false},
        {"no username, email", [](Login& l) { l.username.clear(); l.email = "a@example.com"; }, true},
        {"username 512 bytes", [](Login& l) { l.username = kE.repeated(256); }, true},
        {"username 513 bytes", [](Login& l) { l.username = kE.repeated(256) + "a"; }, false},
        {"email 513 bytes", [](Login& l) { l.email = kE.repeated(256) + "a"; }, false},
        {"name 512 bytes", [](Login& l) { l.name = kE.repeated(256); }, true},
        {"name 513 bytes", [](Login& l) { l.name = kE.repeated(256) + "a"; }, false},
        {"notes 10000 bytes", [](Login& l) { l.notes = kE.repeated(5000); }, true},
        {"notes 10001 bytes", [](Login& l) { l.notes = kE.repeated(5000) + "a"; }, false},
        {"code 2048 bytes", [](Login& l) { l.oneTimeCode = QString(2048, u'a'); }, true},
        {"code 2049 bytes", [](Login& l) { l.oneTimeCode = QString(2049, u'a'); }, false},
        // Format characters (category Cf) that the vault takes but a record may not carry in a
        // name or email: such a login stays local rather than failing the whole list.
        {"zero-width joiner in name", [](Login& l) { l.name = QString::fromUtf8("a\u200db"); }, false},
        {"family emoji in name", [](Login& l) { l.name = QString::fromUtf8("\U0001F468\u200D\U0001F469\u200D\U0001F467"); }, false},
        {"left-to-right mark in name", [](Login& l) { l.name = QString::fromUtf8("\u200eBank"); }, false},
        {"soft hyphen in email", [](Login& l) { l.email = QString::fromUtf8("ann\u00ad@example.com"); }, false},
        {"format character in notes", [](Login& l) { l.notes = QString::fromUtf8("a\u200db"); }, true},
        {"empty password", [](Login& l) { l.password.clear(); }, false},
    };
    for (const Case& c : cases) {
        // The capital letter, path and query are there to be dropped: the record's host must be
        // example.com, while original() must still return the website text as entered.
        Login l = login(kIdA, QStringLiteral("https://Example.com/login?x=1"));
        c.change(l);
        const SyncRecords split({l});
        ASSERT_EQ(split.eligible.size() + split.localOnly.size(), 1) << c.what;
        EXPECT_EQ(split.eligible.size() == 1, c.eligible) << c.what;
        ASSERT_NE(split.original(l.id), nullptr) << c.what;
        EXPECT_EQ(*split.original(l.id), l) << c.what;
        if (c.eligible) {
            ASSERT_EQ(split.eligible.size(), 1) << c.what;
            const SyncLogin& r = split.eligible.front();
            EXPECT_EQ(r.host, "example.com") << c.what;
            // Comparing the whole record catches fields swapped in the conversion. The icon is not
            // part of a record, so importing() has to take it from the original login.
            EXPECT_EQ(r, (SyncLogin{l.id, "example.com", l.username, l.password, l.email, l.name, l.notes, l.oneTimeCode}))
                << c.what;
        } else {
            ASSERT_EQ(split.localOnly.size(), 1) << c.what;
            EXPECT_EQ(split.localOnly.front(), l) << c.what;
        }
    }
}

TEST(SyncRecords, KeepsOrderAndDropsLocalOnlyBaselineEntries) {
    // The input is sorted neither by host (b before a) nor by id (6F before 3D), so a sort inside
    // the split would show up.
    const SyncRecords split({login(kIdA, "b.example.com"), login(kIdB, "Notes app"), login(kIdC, "a.example.com")});
    ASSERT_EQ(split.eligible.size(), 2);
    EXPECT_EQ(split.eligible[0].id, uuid(kIdA));
    EXPECT_EQ(split.eligible[1].id, uuid(kIdC));
    ASSERT_EQ(split.localOnly.size(), 1);
    EXPECT_EQ(split.localOnly[0].id, uuid(kIdB));

    // kIdB has a baseline entry but its login was kept out of the eligible list, so the entry must
    // go too. That keeps the baseline given to a merge in step with the records given to it.
    const SyncBaseline baseline{{uuid(kIdA), "a"}, {uuid(kIdB), "b"}, {uuid(kIdC), "c"}};
    EXPECT_EQ(split.applicableBaseline(baseline), (SyncBaseline{{uuid(kIdA), "a"}, {uuid(kIdC), "c"}}));
}

TEST(SyncRecords, ImportingKeepsWebsiteTextAndIconAndReidentifiesCollidingLocalLogins) {
    // One original for each way back: kept returns with the same host, moved with another host,
    // and local is in no record but finds its id taken.
    Login kept = login(kIdA, "https://example.com/sign-in");
    kept.icon = QByteArray("icon-a");
    Login moved = login(kIdB, "https://example.com/");
    Login local = login(kIdC, "Notes app");
    local.icon = QByteArray("icon-c");
    const SyncRecords split({kept, moved, local});

    SyncLogin sameHost = split.eligible[0];
    sameHost.password = "pw-2";
    SyncLogin otherHost = split.eligible[1];
    otherHost.host = "example.org"; // changed on another device
    // A record from elsewhere that carries the local-only login's id. Unless the local one gets a
    // new id, the imported list would hold two logins with the same id.
    SyncLogin takesLocalId = record(kIdC, "pw-3", "example.net");
    SyncLogin fresh = record("11111111-2222-4333-8444-555555555555", "pw-4", "example.com");
    fresh.email = "a@example.com";

    const QList<Login> result = split.importing({sameHost, otherHost, takesLocalId, fresh});
    ASSERT_EQ(result.size(), 5);
    // The local-only login comes first, under a new id, everything else unchanged.
    Login relabelled = result[0];
    EXPECT_NE(relabelled.id, uuid(kIdC));
    EXPECT_FALSE(relabelled.id.isNull());
    // The new id is checked above; putting the old one back lets a single comparison cover the
    // remaining fields, the icon included.
    relabelled.id = local.id;
    EXPECT_EQ(relabelled, local);

    // The host still matches the original's website, so that text keeps its scheme and path. Where
    // the host changed, as in result[2], the old text no longer fits and the bare host replaces
    // it.
    EXPECT_EQ(result[1].website, "https://example.com/sign-in");
    EXPECT_EQ(result[1].password, "pw-2");
    EXPECT_EQ(result[1].icon, QByteArray("icon-a"));
    EXPECT_EQ(result[2].website, "example.org");
    EXPECT_EQ(result[3].id, uuid(kIdC));
    EXPECT_EQ(result[3].website, "example.net");
    EXPECT_EQ(result[3].icon, QByteArray("icon-c")); // the icon of the login that had this id
    EXPECT_EQ(result[4].website, "example.com");
    EXPECT_EQ(result[4].email, "a@example.com");
    EXPECT_FALSE(result[4].icon);

    // A local-only login whose id does not come back keeps it.
    EXPECT_EQ(split.importing({}).front(), local);
}

// Split, merge, import and split again: the second run finds nothing to upload and the vault
// gets back exactly its logins.
TEST(SyncRecords, SplitMergeImportSplitIsAFixedPoint) {
    Login a = login(kIdA, "https://example.com/sign-in");
    a.icon = QByteArray("icon-a");
    a.notes = "n";
    Login b = login(kIdB, "Notes app");
    Login c = login(kIdC, "shop.example.org", "");
    c.email = "c@example.org";
    const QList<Login> vault{a, b, c};

    const SyncRecords first(vault);
    // A first sync: no remote copy, an empty baseline and no vault ID, so there must be something
    // to upload.
    const auto run1 = VaultSync::reconcile(first.eligible, first.applicableBaseline({}), std::nullopt, fixedKey(),
                                           std::nullopt);
    ASSERT_TRUE(run1.upload);
    QList<Login> imported = first.importing(run1.result.records);
    // importing() puts the local-only login first, so b leads the imported list although it is
    // second in the vault. Sorting copies of both lists by id makes the comparison about content
    // alone.
    auto byId = [](QList<Login> logins) {
        std::sort(logins.begin(), logins.end(), [](const Login& x, const Login& y) { return x.id < y.id; });
        return logins;
    };
    EXPECT_EQ(byId(imported), byId(vault));

    const SyncRecords second(imported);
    // Takes up the state the first run left: its baseline, its upload as the remote copy, and its
    // vault ID. Passing the starting values again would make this another first sync.
    const auto run2 = VaultSync::reconcile(second.eligible, second.applicableBaseline(run1.result.baseline),
                                           run1.upload, fixedKey(), run1.result.vaultID);
    EXPECT_FALSE(run2.upload);
    EXPECT_EQ(run2.result, run1.result);
    EXPECT_EQ(byId(second.importing(run2.result.records)), byId(vault));
}

// A name with a zero-width joiner (as in family and profession emoji) is a valid login, but its
// record may not travel: it stays on this computer and the other logins still sync.
TEST(SyncRecords, ALoginWhoseRecordTheMergeWouldRefuseStaysLocalAndTheRestSync) {
    Login family = login(kIdA, "https://example.com/");
    family.name = QString::fromUtf8("Family \U0001F468\u200D\U0001F469\u200D\U0001F467");
    // The vault's own rules accept this name, so the login stays local because of the stricter
    // rule for records and not because it is invalid.
    ASSERT_NO_THROW(VaultValidation::validated(family));
    const Login plain = login(kIdB, "https://example.org/");
    const QList<Login> vault{family, plain};

    const SyncRecords split(vault);
    ASSERT_EQ(split.localOnly.size(), 1);
    EXPECT_EQ(split.localOnly.front(), family);
    std::optional<VaultSync::Merge> merge;
    ASSERT_NO_THROW(merge = VaultSync::reconcile(split.eligible, split.applicableBaseline({}), std::nullopt,
                                                 fixedKey(), std::nullopt));
    ASSERT_EQ(merge->result.records.size(), 1);
    EXPECT_EQ(merge->result.records.front().id, plain.id);
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("settings.json"), Clock::system());
    const DeviceLocale english({{}, QStringLiteral("en_US")});
    const Copy copy(defaults, english);
    EXPECT_EQ(SyncNotice::synced(merge->result.records.size(), split.localOnly.size()).text(copy),
              QStringLiteral("Synced 1 login. Kept 1 on this computer only (app name or no account details)."));
    // Needs no sorting: family is local-only and so comes first, which is its place in the vault
    // as well.
    EXPECT_EQ(split.importing(merge->result.records), vault);
}

namespace {

// Keeps the vault's bytes in memory and counts calls of write(). A test can seed data directly
// without that counting as a write.
class CountingStore : public SecretStore {
public:
    std::optional<QByteArray> read() override { return data; }
    void write(const QByteArray& bytes) override {
        ++writes;
        data = bytes;
    }
    std::optional<QByteArray> data;
    int writes = 0;
};

class PresentOwner : public OwnerAuthenticator {
public:
    QCoro::Task<void> authenticate(QString) override { co_return; }
    void invalidate() override {}
};

} // namespace

// The same cycle through the vault's hand-over: two runs against one folder copy; the second
// finds nothing to upload and hands back a list the vault does not even write.
TEST(SyncRecords, VaultHandOverRoundTripWritesNothingTheSecondTime) {
    Login a = login(kIdA, "https://example.com/sign-in");
    a.icon = QByteArray("icon-a");
    Login b = login(kIdB, "Notes app");
    Login c = login(kIdC, "shop.example.org", "");
    c.email = "c@example.org";
    CountingStore store;
    store.data = VaultRecord::encode(VaultRecord::File{1, {a, b, c}, std::nullopt});
    PresentOwner owner;
    const DeviceLocale device{DeviceLocale::fromEnvironment()};
    Vault vault(store, owner, VaultLimits::reauthenticateAfter, Clock::system(), device);
    test::runTask(vault.unlock());
    const QList<LoginSummary> before = vault.summaries();

    // What carries over between syncs, the folder copy included. All of it starts empty and is
    // updated in the loop, so run 0 is a first sync and run 1 continues from it.
    SyncBaseline baseline;
    std::optional<QByteArray> remote;
    std::optional<QUuid> vaultID;
    QList<int> uploads;
    for (int run = 0; run < 2; ++run) {
        // The revision belongs to the logins handed out here and goes back with the merged list in
        // applySync(), so both must come from the same beginSync().
        const Vault::SyncStart start = test::runTask(vault.beginSync());
        const SyncRecords split(start.logins);
        const auto merge = VaultSync::reconcile(split.eligible, split.applicableBaseline(baseline), remote, fixedKey(), vaultID);
        uploads.append(merge.upload ? 1 : 0);
        // With no upload the folder copy stays as it is; assigning unconditionally would erase it
        // when there is nothing to send.
        if (merge.upload) remote = merge.upload;
        baseline = merge.result.baseline;
        vaultID = merge.result.vaultID;
        // Read just before applySync(), so earlier writes do not count. Even run 0, which uploads,
        // must leave the store alone: the upload goes to remote, and the vault's own logins have
        // not changed.
        const int writesBefore = store.writes;
        runTask(vault.applySync(split.importing(merge.result.records), start.revision));
        EXPECT_EQ(store.writes, writesBefore) << "run " << run << ": the merged list equals the vault";
    }
    EXPECT_EQ(uploads, (QList<int>{1, 0}));
    EXPECT_EQ(vault.summaries(), before);
}

TEST(SyncNotice, TextsCountsAndPluralForms) {
    struct Case {
        SyncNotice notice;
        const char* text; // the English table's wording, filled in by hand
    };
    // Zero and 12 take the plural, 1 the singular, and the second sentence appears when the
    // local-only count is above zero. 5000000000 does not fit in 32 bits, so narrowing the count
    // on its way to the text would fail here.
    const Case cases[] = {
        {SyncNotice::synced(0, 0), "Synced 0 logins."},
        {SyncNotice::synced(1, 0), "Synced 1 login."},
        {SyncNotice::synced(1, 2), "Synced 1 login. Kept 2 on this computer only (app name or no account details)."},
        {SyncNotice::synced(12, 0), "Synced 12 logins."},
        {SyncNotice::synced(12, 1), "Synced 12 logins. Kept 1 on this computer only (app name or no account details)."},
        {SyncNotice::synced(5000000000, 3),
         "Synced 5000000000 logins. Kept 3 on this computer only (app name or no account details)."},
        {SyncNotice::disconnected(), "Disconnected. Your local logins and encrypted copy are still available."},
        {SyncNotice::keyCopied(), "Recovery key copied for 45 seconds."},
        {SyncNotice::folderUnavailable(),
         "This folder is unavailable. Reconnect it in your file manager or choose Change folder."},
        {SyncNotice::unfinished(), "Sync couldn’t finish. Check your connection or folder and try again."},
        {SyncNotice::vault(VaultError::locked()), "The vault is locked."},
    };
    QTemporaryDir dir;
    UserDefaults defaults(dir.filePath("settings.json"), Clock::system());
    const DeviceLocale english({{}, QStringLiteral("en_US")});
    const Copy copy(defaults, english);
    for (const Case& c : cases) EXPECT_EQ(c.notice.text(copy), QString::fromUtf8(c.text)) << c.text;

    const SyncFailure failure(SyncFailure::Kind::credential);
    EXPECT_EQ(SyncNotice::sync(failure).text(copy), copy(failure.description()));
    // none() gives no text at all, which is not the same as an empty string.
    EXPECT_FALSE(SyncNotice::none().text(copy));
}
