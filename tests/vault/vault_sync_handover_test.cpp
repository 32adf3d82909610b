#include "support/pool_hold.h"
#include "support/vault_fixture.h"
#include "vault/vault_record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace kv;
using namespace kv::test;
using namespace std::chrono_literals;

namespace {

const QString kVaultChanged = QStringLiteral("Your vault changed. Sync again to include your latest edits.");
const QString kSharedId = QStringLiteral("Two synced logins have the same id. Nothing was changed.");

// Two stored logins; their titles sort mail.example before Zeta (case-insensitively). Every case
// runs with the hand-over's work in place and on a work pool.
class Handover : public VaultFixture, public ::testing::WithParamInterface<bool> {
protected:
    Handover() : VaultFixture(GetParam()) {}
    void SetUp() override {
        a.name = QStringLiteral("Zeta");
        a.notes = QStringLiteral("note");
        b.oneTimeCode = QStringLiteral("otpauth://b");
        store.data = VaultRecord::encode(VaultRecord::File{1, {a, b}, std::nullopt});
        unlock();
        store.writes = 0;
        auth.reasons.clear();
    }

    QStringList storedIds() const {
        QStringList out;
        for (const QJsonValue& v : QJsonDocument::fromJson(*store.data).object().value("logins").toArray())
            out << v.toObject().value("id").toString();
        return out;
    }

    Login a = storedLogin("AAAAAAAA-0000-4000-8000-000000000001", "bank.example", "alice", "hunter2");
    Login b = storedLogin("BBBBBBBB-0000-4000-8000-000000000002", "mail.example", "bob", "s3cret!");
};

} // namespace

TEST_P(Handover, BeginSyncHandsOutTheRevisionAndEveryLoginInDisplayOrder) {
    clock.advanceBy(120s);
    const Vault::SyncStart start = runTask(vault.beginSync());
    EXPECT_EQ(auth.reasons, QStringList{"sync your saved logins"});
    EXPECT_EQ(start.revision, vault.revision());
    ASSERT_EQ(start.logins.size(), 2);
    EXPECT_EQ(start.logins[0], b); // "mail.example" before "Zeta"
    EXPECT_EQ(start.logins[1], a);
}

TEST_P(Handover, OwnerChecksUseTheirReasonsAndFailWhenLocked) {
    clock.advanceBy(120s);
    runTask(vault.authorizeSync());
    EXPECT_EQ(auth.reasons, QStringList{"manage password sync"});
    // Within the window now: no second prompt.
    runTask(vault.beginSync());
    EXPECT_EQ(auth.reasons.size(), 1);

    clock.advanceBy(120s);
    auth.failure = std::make_exception_ptr(std::runtime_error("cancelled"));
    EXPECT_EQ(errorOf(vault.authorizeSync()), VaultError::authenticationFailed());
    EXPECT_EQ(errorOf(vault.beginSync()), VaultError::authenticationFailed());
    auth.failure = nullptr;

    vault.lock();
    EXPECT_EQ(errorOf(vault.authorizeSync()), VaultError::locked());
    EXPECT_EQ(errorOf(vault.beginSync()), VaultError::locked());
    EXPECT_EQ(errorOfCall([&] { runTask(vault.applySync({a}, vault.revision())); }), VaultError::locked());
    EXPECT_EQ(store.writes, 0);
}

TEST_P(Handover, AppliedListReplacesTheLoginsAsAWhole) {
    const Vault::SyncStart start = runTask(vault.beginSync());
    Login changed = a;
    changed.password = QStringLiteral("new-password");
    changed.website = QStringLiteral("  bank.example  ");
    changed.username = QStringView(u" \uFEFFalice").toString(); // the U+FEFF is text and stays
    Login added = storedLogin("CCCCCCCC-0000-4000-8000-000000000003", "shop.example", "carol", "pw");
    runTask(vault.applySync({added, changed}, start.revision)); // b is missing: removed
    EXPECT_EQ(store.writes, 1);
    EXPECT_NE(vault.revision(), start.revision);
    EXPECT_EQ(storedIds(), (QStringList{"CCCCCCCC-0000-4000-8000-000000000003", "AAAAAAAA-0000-4000-8000-000000000001"}));
    const Login now = runTask(vault.login(a.id));
    EXPECT_EQ(now.password, QStringLiteral("new-password"));
    EXPECT_EQ(now.website, QStringLiteral("bank.example")); // validated on the way in
    EXPECT_EQ(now.username, QStringView(u"\uFEFFalice").toString());
    EXPECT_EQ(now.notes, a.notes);
    EXPECT_EQ(errorOf(vault.login(b.id)), VaultError::notFound());
}

TEST_P(Handover, AStaleRevisionIsRefusedAndWritesNothing) {
    const Vault::SyncStart start = runTask(vault.beginSync());
    runTask(vault.add("shop.example", "carol", "pw")); // an edit since the sync began
    const int writes = store.writes;
    const QByteArray record = *store.data;
    EXPECT_EQ(errorOfCall([&] { runTask(vault.applySync(start.logins, start.revision)); }),
              VaultError::invalid(kVaultChanged));
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(*store.data, record);
    EXPECT_EQ(vault.summaries().size(), 3);

    // A lock and unlock in between renews the revision too.
    const Vault::SyncStart again = runTask(vault.beginSync());
    vault.lock();
    unlock();
    EXPECT_EQ(errorOfCall([&] { runTask(vault.applySync(again.logins, again.revision)); }),
              VaultError::invalid(kVaultChanged));
    EXPECT_EQ(store.writes, writes);
}

TEST_P(Handover, AnEqualListWritesNothingAndKeepsTheRevision) {
    const Vault::SyncStart start = runTask(vault.beginSync());
    // Another order, and a blank note that validation turns into none: still the same logins.
    Login sameB = b;
    sameB.notes = QStringLiteral("  ");
    runTask(vault.applySync({a, sameB}, start.revision));
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(vault.revision(), start.revision);

    // So the same revision is still accepted for a real change.
    Login changed = b;
    changed.username = QStringLiteral("bobby");
    runTask(vault.applySync({a, changed}, start.revision));
    EXPECT_EQ(store.writes, 1);
    EXPECT_EQ(vault.search("bobby").size(), 1);
}

TEST_P(Handover, EqualityIsByBytesNotByCanonicalEquivalence) {
    // Stored precomposed; merged decomposed (python3: both normalise to NFC 'caf\u00e9').
    Login composed = a;
    composed.password = QString::fromUtf8("caf\u00e9");
    Vault::SyncStart start = runTask(vault.beginSync());
    runTask(vault.applySync({composed, b}, start.revision));
    ASSERT_EQ(store.writes, 1);

    Login decomposed = a;
    decomposed.password = QStringLiteral("cafe") + QChar(0x0301);
    start = runTask(vault.beginSync());
    runTask(vault.applySync({decomposed, b}, start.revision));
    EXPECT_EQ(store.writes, 2);
    EXPECT_EQ(runTask(vault.login(a.id)).password.toUtf8(), decomposed.password.toUtf8());

    // An icon of zero bytes differs from no icon.
    Login emptyIcon = b;
    emptyIcon.icon = QByteArray();
    start = runTask(vault.beginSync());
    runTask(vault.applySync({decomposed, emptyIcon}, start.revision));
    EXPECT_EQ(store.writes, 3);
}

TEST_P(Handover, AnInvalidMergedLoginIsRefusedAndWritesNothing) {
    const Vault::SyncStart start = runTask(vault.beginSync());
    Login noPassword = b;
    noPassword.password.clear();
    EXPECT_EQ(errorOfCall([&] {
                  runTask(vault.applySync({a, noPassword}, start.revision));
              }),
              VaultError::invalid("Enter a password."));
    EXPECT_EQ(store.writes, 0);
    EXPECT_EQ(vault.revision(), start.revision);
    EXPECT_EQ(vault.summaries().size(), 2);
}

// Two merged logins sharing an id are a fault of the merged list; the message must not claim
// that the saved vault is unreadable while it is open and fine.
TEST_P(Handover, TwoMergedLoginsWithOneIdAreRefusedWithTheirOwnMessage) {
    const Vault::SyncStart start = runTask(vault.beginSync());
    Login twin = storedLogin("AAAAAAAA-0000-4000-8000-000000000001", "other.example", "eve", "pw");
    const auto error = errorOfCall([&] { runTask(vault.applySync({a, b, twin}, start.revision)); });
    ASSERT_TRUE(error);
    EXPECT_EQ(*error, VaultError::invalid(kSharedId));
    EXPECT_NE(error->notice().key, VaultError::unreadable().notice().key);
    EXPECT_EQ(store.writes, 0);
    EXPECT_TRUE(vault.isUnlocked());
    EXPECT_EQ(vault.revision(), start.revision);
    // The failed hand-over kept nothing: the same revision takes a sound list.
    Login changed = b;
    changed.password = QStringLiteral("changed");
    runTask(vault.applySync({a, changed}, start.revision));
    EXPECT_EQ(store.writes, 1);
}

TEST_P(Handover, AFailedWriteChangesNothing) {
    const Vault::SyncStart start = runTask(vault.beginSync());
    store.writeError = VaultError::storage(KeychainStatus::locked);
    EXPECT_EQ(errorOfCall([&] { runTask(vault.applySync({a}, start.revision)); }),
              VaultError::storage(KeychainStatus::locked));
    EXPECT_EQ(vault.revision(), start.revision);
    EXPECT_EQ(vault.summaries().size(), 2);
    EXPECT_EQ(runTask(vault.login(b.id)), b);
}

// Logins stored before today's checks (untrimmed text, a line break in a user name) that a sync
// hands back unchanged are the vault's own: they neither stop the hand-over nor get rewritten,
// also when a change beside them is written.
TEST_P(Handover, UnchangedStoredLoginsStayAsStored) {
    const Login padded = storedLogin("CCCCCCCC-0000-4000-8000-000000000003", "  padded.example ", "carol", "pw-c");
    const Login broken = storedLogin("DDDDDDDD-0000-4000-8000-000000000004", "lines.example", "dan\nsecond", "pw-d");
    vault.lock();
    store.data = VaultRecord::encode(VaultRecord::File{1, {a, b, padded, broken}, std::nullopt});
    unlock();
    store.writes = 0;

    const Vault::SyncStart start = runTask(vault.beginSync());
    runTask(vault.applySync(start.logins, start.revision));
    EXPECT_EQ(store.writes, 0);

    const Vault::SyncStart next = runTask(vault.beginSync());
    QList<Login> merged = next.logins;
    for (Login& l : merged)
        if (l.id == a.id) l.password = QStringLiteral("changed");
    runTask(vault.applySync(merged, next.revision));
    EXPECT_EQ(store.writes, 1);
    const VaultRecord::File stored = VaultRecord::decode(store.data);
    ASSERT_EQ(stored.logins.size(), 4);
    for (const Login& l : stored.logins) {
        if (l.id == padded.id) {
            EXPECT_EQ(l, padded);
        } else if (l.id == broken.id) {
            EXPECT_EQ(l, broken);
        } else if (l.id == a.id) {
            EXPECT_EQ(l.password, "changed");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(InPlaceAndOnAPool, Handover, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "OnAPool" : "InPlace"; });

namespace {

// The hand-over's work runs on the pool while the main thread goes on: a write or a lock
// meanwhile wins, and the merge it was made from is refused.
class HandoverOnAPool : public Handover {};

} // namespace

TEST_P(HandoverOnAPool, AWriteWhileThePoolPreparesTheMergeWinsAndTheMergeIsRefused) {
    const Vault::SyncStart start = runTask(vault.beginSync());
    Login changed = a;
    changed.password = QStringLiteral("merged-password");
    const int writes = store.writes;
    PoolHold hold(importPool, 2);
    auto applying = vault.applySync({changed, b}, start.revision); // its work waits for the pool
    auto adding = vault.add("shop.example", "carol", "pw");     // so does this write
    hold.release();
    runTask(std::move(adding));
    EXPECT_EQ(errorOf(std::move(applying)), VaultError::invalid(kVaultChanged));
    // Only the edit was written; the vault holds it and not the merge.
    EXPECT_EQ(store.writes, writes + 1);
    EXPECT_EQ(titles(), (QStringList{"mail.example", "shop.example", "Zeta"}));
    EXPECT_EQ(runTask(vault.login(a.id)).password, a.password);
    EXPECT_EQ(storedIds().size(), 3);
}

TEST_P(HandoverOnAPool, ALockWhileThePoolPreparesTheMergeEndsItWithNothingWritten) {
    const Vault::SyncStart start = runTask(vault.beginSync());
    Login changed = a;
    changed.password = QStringLiteral("merged-password");
    PoolHold hold(importPool, 2);
    auto applying = vault.applySync({changed, b}, start.revision);
    vault.lock();
    hold.release();
    EXPECT_EQ(errorOf(std::move(applying)), VaultError::locked());
    EXPECT_EQ(store.writes, 0);
    // Unlocked again, the vault is as it was stored, and the old revision is refused.
    unlock();
    EXPECT_EQ(runTask(vault.login(a.id)).password, a.password);
    EXPECT_EQ(errorOfCall([&] { runTask(vault.applySync({changed, b}, start.revision)); }),
              VaultError::invalid(kVaultChanged));
    EXPECT_EQ(store.writes, 0);
}

TEST_P(HandoverOnAPool, AWriteWhileTheListIsMadeRenewsTheRevisionHandedOut) {
    PoolHold hold(importPool, 2);
    auto beginning = vault.beginSync(); // the list is made on the pool
    auto adding = vault.add("shop.example", "carol", "pw");
    hold.release();
    runTask(std::move(adding));
    const Vault::SyncStart start = runTask(std::move(beginning));
    // The list is the vault as the sync began; the revision with it is no longer the vault's.
    ASSERT_EQ(start.logins.size(), 2);
    EXPECT_NE(start.revision, vault.revision());
    EXPECT_EQ(errorOfCall([&] { runTask(vault.applySync(start.logins, start.revision)); }),
              VaultError::invalid(kVaultChanged));
    EXPECT_EQ(vault.summaries().size(), 3);
}

TEST_P(HandoverOnAPool, ALockWhileTheListIsMadeEndsTheBeginning) {
    PoolHold hold(importPool, 2);
    auto beginning = vault.beginSync();
    vault.lock();
    hold.release();
    EXPECT_EQ(errorOf(std::move(beginning)), VaultError::locked());
}

INSTANTIATE_TEST_SUITE_P(OnAPool, HandoverOnAPool, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return "OnAPool"; });
