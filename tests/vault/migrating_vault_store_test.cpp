/*
 * Runs a migrating vault store against an in-memory keyring and checks how vault bytes move from a
 * legacy item to a protected one. A test seeds the two items through the fixture, scripts faults
 * or outside changes by call, item kind and occurrence, runs an operation, then compares the
 * result, the items left and sometimes the call log. The protected item's flag drives the outcome:
 * pending marks a copy whose migration is unfinished, done marks the record that reads serve.
 * Writes also depend on what the same store last read, so the order of reads, outside changes and
 * writes matters in each case. The last tests cover the owner context and the lock file that
 * stores share.
 */
#include "keychain_test_fixture.h"

#include "platform/app_paths.h"
#include "platform/lock_file.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

using namespace kv;
using namespace kv::test;

namespace {

using Call = MemoryKeychain::Call;
// Short names keep the table rows readable; they are also usable inside captureless lambdas
// because they are constants at namespace scope.
constexpr auto L = KeychainItemKind::legacy;
constexpr auto P = KeychainItemKind::protectedItem;

// The three payloads differ only in "from", so comparing bytes is enough to tell which item a
// result came from or whether an outside change survived.
const QByteArray legacyBytes = R"({"logins":[],"version":1,"from":"legacy"})";
const QByteArray protectedBytes = R"({"logins":[],"version":1,"from":"protected"})";
const QByteArray otherBytes = R"({"logins":[],"version":1,"from":"elsewhere"})";

// A protected item as the tests compare it. In generic, an absent value means the item has no flag
// attribute at all, while an empty array means the attribute is there with no bytes; the read
// table has a row for each.
struct Stored {
    QByteArray data;
    std::optional<QByteArray> generic;
};

// The explicit optional selects the first alternative of the outcome, so data and "no item" share
// index 0 and an error has index 1.
ReadOutcome bytes(const QByteArray& data) { return std::optional<QByteArray>(data); }
ReadOutcome nothing() { return std::optional<QByteArray>(); }
ReadOutcome failure(VaultError error) { return error; }

// Comparing the indexes first keeps std::get from throwing on mismatched alternatives. With equal
// indexes of 0, the optional comparison still tells bytes from nothing.
bool same(const ReadOutcome& a, const ReadOutcome& b) {
    if (a.index() != b.index()) return false;
    if (a.index() == 1) return std::get<VaultError>(a) == std::get<VaultError>(b);
    return std::get<0>(a) == std::get<0>(b);
}

// One case of a read: the items beforehand, the interference, and what the call and the keyring
// must show afterwards. The before and after values are written out in full, so a step that
// wrongly changes an item shows up even when the returned bytes are right.
struct ReadRow {
    const char* name;
    std::optional<QByteArray> legacyBefore;
    std::optional<Stored> protectedBefore;
    // Scripts faults and interference on the fixture's keyring before the read.
    std::function<void(KeychainItemFixture&)> script;
    bool validatorRefuses;
    ReadOutcome expected;
    std::optional<QByteArray> legacyAfter;
    std::optional<Stored> protectedAfter;
    // True in the rows where legacy bytes are served because a migration step failed. It is false
    // when the read throws, and also when only clearing the flag fails, since the legacy item is
    // already gone by then.
    bool usingLegacy;
};

// Seeds the keyring directly, without going through a store, so the store under test starts with
// no memory of these items.
void putItems(KeychainItemFixture& f, const std::optional<QByteArray>& legacy, const std::optional<Stored>& stored) {
    if (legacy) f.putLegacy(*legacy);
    if (stored) f.putProtected(stored->data, stored->generic);
}

// The pair of items is as given, an absent value meaning no item.
void expectItems(KeychainItemFixture& f, const std::optional<QByteArray>& legacyAfter,
                 const std::optional<Stored>& protectedAfter) {
    // Presence is checked with a non-fatal expectation and the contents only when both sides
    // exist. A missing item is thus reported without dereferencing a null pointer, and the other
    // item is still checked.
    auto* legacy = f.legacyItem();
    EXPECT_EQ(legacy != nullptr, legacyAfter.has_value());
    if (legacy && legacyAfter) {
        EXPECT_EQ(legacy->data, *legacyAfter);
    }
    auto* stored = f.protectedItem();
    EXPECT_EQ(stored != nullptr, protectedAfter.has_value());
    if (stored && protectedAfter) {
        EXPECT_EQ(stored->data, protectedAfter->data);
        EXPECT_EQ(stored->generic, protectedAfter->generic);
    }
}

// An empty function, which tests as false, so the loop skips it instead of calling it.
const auto none = std::function<void(KeychainItemFixture&)>();

// Captures by value because the returned function runs later, when its row is executed. The tests
// rely on a fault striking once and on occurrences being counted per call and kind: occurrence 2
// of copy on the protected item lets the first state read through and hits the check read.
// Scripting success makes the call report success without doing its work, which is how one row
// gets an insert that leaves no item.
std::function<void(KeychainItemFixture&)> fail(Call call, KeychainItemKind kind, KeychainStatus status, int occurrence = 1) {
    return [=](KeychainItemFixture& f) { f.keychain->failOn(call, kind, status, occurrence); };
}

} // namespace

// The item pair's states and every step of the migration on read, including each failure and
// whether it falls back to the legacy item.
TEST(MigratingVaultStore, ReadStateAndMigrationTable) {
    // The names give the flag first and the bytes second: pendingLegacy is a protected item
    // holding the legacy bytes with the flag still pending, the state between the copy and the
    // finish.
    const Stored pendingLegacy{legacyBytes, pendingFlag};
    const Stored doneLegacy{legacyBytes, doneFlag};
    const Stored pendingOther{otherBytes, pendingFlag};
    const Stored pendingProtected{protectedBytes, pendingFlag};
    const Stored doneProtected{protectedBytes, doneFlag};
    // The same value is thrown by the validator and expected from the read, so the refusing rows
    // check that the error arrives unchanged.
    const VaultError refused = VaultError::invalid("refused by the validator");

    // From a legacy item alone, the calls run: copy protected, copy legacy, validate, add
    // protected as pending, copy protected again, copy legacy again, remove legacy, update the
    // flag. The occurrences in the rows follow from this. The first update is the flag change
    // after an insert, but it is the data rewrite when a pending copy of other bytes exists. Among
    // the scripted statuses, diskFull, ioError, memoryFull and notResponding allow the legacy
    // bytes to be served once they are read; locked, itemNotFound and duplicateItem make the read
    // fail.
    const std::vector<ReadRow> rows = {
        // State table.
        {"legacy only: copied, checked, legacy erased, flag cleared", legacyBytes, std::nullopt, none, false,
         bytes(legacyBytes), std::nullopt, doneLegacy, false},
        {"legacy and its pending copy: resumes without rewriting", legacyBytes, pendingLegacy, none, false,
         bytes(legacyBytes), std::nullopt, doneLegacy, false},
        {"legacy and a pending copy of other bytes: rewrites, then finishes", legacyBytes, pendingOther, none, false,
         bytes(legacyBytes), std::nullopt, doneLegacy, false},
        {"pending without legacy: finishes", std::nullopt, pendingProtected, none, false, bytes(protectedBytes),
         std::nullopt, doneProtected, false},
        {"done with legacy still present: protected served, legacy left alone", legacyBytes, doneProtected, none,
         false, bytes(protectedBytes), legacyBytes, doneProtected, false},
        {"done only", std::nullopt, doneProtected, none, false, bytes(protectedBytes), std::nullopt, doneProtected,
         false},
        {"nothing at all", std::nullopt, std::nullopt, none, false, nothing(), std::nullopt, std::nullopt, false},

        // Step 3: the protected write.
        {"insert fails diskFull: legacy served", legacyBytes, std::nullopt, fail(Call::add, P, KeychainStatus::diskFull), false,
         bytes(legacyBytes), legacyBytes, std::nullopt, true},
        {"insert fails ioError: legacy served", legacyBytes, std::nullopt, fail(Call::add, P, KeychainStatus::ioError), false,
         bytes(legacyBytes), legacyBytes, std::nullopt, true},
        {"insert fails memoryFull: legacy served", legacyBytes, std::nullopt, fail(Call::add, P, KeychainStatus::memoryFull), false,
         bytes(legacyBytes), legacyBytes, std::nullopt, true},
        {"insert fails notResponding: legacy served", legacyBytes, std::nullopt, fail(Call::add, P, KeychainStatus::notResponding), false,
         bytes(legacyBytes), legacyBytes, std::nullopt, true},
        {"insert fails itemNotFound: read fails", legacyBytes, std::nullopt, fail(Call::add, P, KeychainStatus::itemNotFound), false,
         failure(VaultError::storage(KeychainStatus::itemNotFound)), legacyBytes, std::nullopt, false},
        {"insert fails duplicateItem: read fails", legacyBytes, std::nullopt, fail(Call::add, P, KeychainStatus::duplicateItem), false,
         failure(VaultError::storage(KeychainStatus::duplicateItem)), legacyBytes, std::nullopt, false},
        {"insert fails locked: read fails", legacyBytes, std::nullopt, fail(Call::add, P, KeychainStatus::locked), false,
         failure(VaultError::storage(KeychainStatus::locked)), legacyBytes, std::nullopt, false},
        {"rewrite of a pending copy fails ioError: legacy served", legacyBytes, pendingOther, fail(Call::update, P, KeychainStatus::ioError),
         false, bytes(legacyBytes), legacyBytes, pendingOther, true},
        {"rewrite of a pending copy fails itemNotFound: read fails", legacyBytes, pendingOther,
         fail(Call::update, P, KeychainStatus::itemNotFound), false, failure(VaultError::storage(KeychainStatus::itemNotFound)), legacyBytes, pendingOther, false},

        // Step 4: the check read.
        {"check finds nothing: legacy served", legacyBytes, std::nullopt, fail(Call::add, P, KeychainStatus::success), false,
         bytes(legacyBytes), legacyBytes, std::nullopt, true},
        {"check finds a pending copy of other bytes: legacy served", legacyBytes, std::nullopt,
         [](KeychainItemFixture& f) {
             // Occurrence 2 is the check read after the insert, so the protected item exists and
             // can be dereferenced. Only the bytes change and the flag stays pending, which leads
             // to serving the legacy item and not to an error.
             f.keychain->before(Call::copy, P, [&f] { f.protectedItem()->data = otherBytes; }, 2);
         },
         false, bytes(legacyBytes), legacyBytes, pendingOther, true},
        {"check finds a done record: duplicateItem", legacyBytes, std::nullopt,
         [](KeychainItemFixture& f) {
             // Here the bytes still match and only the flag changes. A done record in place of the
             // pending copy just written means another writer took part, so the read reports a
             // conflict and leaves the legacy item alone.
             f.keychain->before(Call::copy, P, [&f] { f.protectedItem()->generic = doneFlag; }, 2);
         },
         false, failure(VaultError::storage(KeychainStatus::duplicateItem)), legacyBytes, doneLegacy, false},
        {"check read fails diskFull: legacy served", legacyBytes, std::nullopt, fail(Call::copy, P, KeychainStatus::diskFull, 2), false,
         bytes(legacyBytes), legacyBytes, pendingLegacy, true},
        {"check read fails locked: read fails", legacyBytes, std::nullopt, fail(Call::copy, P, KeychainStatus::locked, 2), false,
         failure(VaultError::storage(KeychainStatus::locked)), legacyBytes, pendingLegacy, false},

        // Step 5: the second legacy read.
        {"legacy gone before the second read: duplicateItem", legacyBytes, std::nullopt,
         [](KeychainItemFixture& f) {
             // The first legacy copy has already supplied the bytes for the insert. Removing the
             // item before the second one shows that the store looks again before erasing, and
             // that the protected copy stays pending when the legacy item has vanished.
             f.keychain->before(Call::copy, L, [&f] { std::erase_if(f.keychain->items, [](auto& i) { return i.kind == L; }); }, 2);
         },
         false, failure(VaultError::storage(KeychainStatus::duplicateItem)), std::nullopt, pendingLegacy, false},
        {"legacy changed before the second read: duplicateItem", legacyBytes, std::nullopt,
         [](KeychainItemFixture& f) {
             // Erasing the legacy item at this point would lose the newer bytes. The read must
             // fail with both items kept: otherBytes in the legacy item and the older bytes in the
             // pending copy.
             f.keychain->before(Call::copy, L, [&f] { f.legacyItem()->data = otherBytes; }, 2);
         },
         false, failure(VaultError::storage(KeychainStatus::duplicateItem)), otherBytes, pendingLegacy, false},
        {"second legacy read fails ioError: legacy served", legacyBytes, std::nullopt, fail(Call::copy, L, KeychainStatus::ioError, 2), false,
         bytes(legacyBytes), legacyBytes, pendingLegacy, true},

        // Step 6: erasing the legacy item.
        {"legacy erase fails diskFull: legacy served", legacyBytes, std::nullopt, fail(Call::remove, L, KeychainStatus::diskFull), false,
         bytes(legacyBytes), legacyBytes, pendingLegacy, true},
        {"legacy erase fails locked: read fails", legacyBytes, std::nullopt, fail(Call::remove, L, KeychainStatus::locked), false,
         failure(VaultError::storage(KeychainStatus::locked)), legacyBytes, pendingLegacy, false},

        // Finish.
        {"clearing the flag fails diskFull: data served, stays pending", legacyBytes, std::nullopt,
         fail(Call::update, P, KeychainStatus::diskFull), false, bytes(legacyBytes), std::nullopt, pendingLegacy, false},
        {"clearing the flag fails itemNotFound: read fails", legacyBytes, std::nullopt, fail(Call::update, P, KeychainStatus::itemNotFound), false,
         failure(VaultError::storage(KeychainStatus::itemNotFound)), std::nullopt, pendingLegacy, false},
        {"finishing a pending record fails ioError: data served", std::nullopt, pendingProtected,
         fail(Call::update, P, KeychainStatus::ioError), false, bytes(protectedBytes), std::nullopt, pendingProtected, false},

        // Failures before anything is written.
        {"validator refuses: both items untouched", legacyBytes, std::nullopt, none, true, failure(refused), legacyBytes,
         std::nullopt, false},
        {"validator refuses with a pending copy: both untouched", legacyBytes, pendingOther, none, true,
         failure(refused), legacyBytes, pendingOther, false},
        {"protected read fails locked", legacyBytes, std::nullopt, fail(Call::copy, P, KeychainStatus::locked), false,
         failure(VaultError::storage(KeychainStatus::locked)), legacyBytes, std::nullopt, false},
        {"protected read fails diskFull (no fallback before the legacy is read)", legacyBytes, std::nullopt,
         fail(Call::copy, P, KeychainStatus::diskFull), false, failure(VaultError::storage(KeychainStatus::diskFull)), legacyBytes, std::nullopt, false},
        {"legacy read fails ioError", legacyBytes, std::nullopt, fail(Call::copy, L, KeychainStatus::ioError), false,
         failure(VaultError::storage(KeychainStatus::ioError)), legacyBytes, std::nullopt, false},
        {"flag of two bytes: unreadable", legacyBytes, Stored{protectedBytes, QByteArray("\x01\x01", 2)}, none, false,
         failure(VaultError::unreadable()), legacyBytes, Stored{protectedBytes, QByteArray("\x01\x01", 2)}, false},
        {"flag byte 0x02: unreadable", std::nullopt, Stored{protectedBytes, QByteArray("\x02", 1)}, none, false,
         failure(VaultError::unreadable()), std::nullopt, Stored{protectedBytes, QByteArray("\x02", 1)}, false},
        {"flag missing: unreadable", std::nullopt, Stored{protectedBytes, std::nullopt}, none, false,
         failure(VaultError::unreadable()), std::nullopt, Stored{protectedBytes, std::nullopt}, false},
        {"no flag bytes at all: unreadable", std::nullopt, Stored{protectedBytes, QByteArray()}, none, false,
         failure(VaultError::unreadable()), std::nullopt, Stored{protectedBytes, QByteArray()}, false},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row keeps scripted faults, call counts and items from carrying
        // over to the next one.
        KeychainItemFixture f;
        putItems(f, row.legacyBefore, row.protectedBefore);
        // The scripted hooks hold a reference to the fixture, so it has to outlive the read; both
        // belong to the same loop iteration.
        if (row.script) row.script(f);
        int validated = 0;
        auto store = f.store([&](const QByteArray& data) {
            ++validated;
            // This also fails any row in which protected bytes reach the validator, such as a
            // pending record without a legacy item, where the read finishes on protectedBytes
            // without validating them.
            EXPECT_EQ(data, legacyBytes);
            if (row.validatorRefuses) throw refused;
        });
        // Taken after seeding and scripting, so a later difference can only come from the read.
        const std::size_t mutationsBefore = f.mutations();

        // Turns a thrown VaultError into a value, which lets rows that succeed and rows that fail
        // share one comparison.
        const ReadOutcome outcome = outcomeOf([&] { return store->read(); });
        EXPECT_TRUE(same(outcome, row.expected)) << "got " << describe(outcome) << ", expected " << describe(row.expected);

        expectItems(f, row.legacyAfter, row.protectedAfter);
        EXPECT_EQ(store->isUsingLegacyAfterMigrationFailure(), row.usingLegacy);
        if (row.validatorRefuses) {
            // Equal item contents alone would not reveal a write that was undone or that stored
            // the same bytes; the unchanged count does.
            EXPECT_EQ(f.mutations(), mutationsBefore);
        }
        // The validator sees the legacy bytes exactly when there are legacy bytes to move.
        const bool migrates = row.legacyBefore && !(row.protectedBefore && row.protectedBefore->generic == doneFlag) &&
                              std::get_if<VaultError>(&row.expected) == nullptr;
        // Rows that expect an error are left out because the count depends on where the failure
        // strikes: a locked first protected read stops before validation, while a locked insert
        // comes after it.
        if (migrates) {
            // One call is expected even though a full migration copies the legacy item twice: the
            // second copy is compared with the first, not validated again.
            EXPECT_EQ(validated, 1);
        }
    }
}

// The pending copy already equals the legacy bytes, as after a migration that stopped between the
// insert and the legacy erase.
TEST(MigratingVaultStore, ResumingAMatchingPendingCopyWritesOnlyTheFlag) {
    KeychainItemFixture f;
    f.putLegacy(legacyBytes);
    f.putProtected(legacyBytes, pendingFlag);
    auto store = f.store();
    EXPECT_EQ(store->read(), legacyBytes);
    // No rewrite of the copy and no check read: one protected read, one flag update.
    EXPECT_EQ(f.keychain->count(Call::copy, P), 1u);
    // Rewriting the data and changing the flag both go through update, so a needless rewrite would
    // raise this count to 2.
    EXPECT_EQ(f.keychain->count(Call::update, P), 1u);
    EXPECT_EQ(f.keychain->count(Call::add, P), 0u);
}

// Follows one store through fallback, write and recovery. The insert fault strikes once, so the
// first read falls back and the later one can migrate.
TEST(MigratingVaultStore, AfterAFallbackWritesGoToTheLegacyItemAndTheNextReadMigratesAgain) {
    KeychainItemFixture f;
    f.putLegacy(legacyBytes);
    f.keychain->failOn(Call::add, P, KeychainStatus::diskFull);
    auto store = f.store();
    EXPECT_EQ(store->read(), legacyBytes);
    ASSERT_TRUE(store->isUsingLegacyAfterMigrationFailure());

    // In fallback the write has to reach the item that reads are served from. Writing a protected
    // record here would leave two items with different bytes.
    store->write(otherBytes);
    ASSERT_NE(f.legacyItem(), nullptr);
    EXPECT_EQ(f.legacyItem()->data, otherBytes);
    EXPECT_EQ(f.protectedItem(), nullptr);
    EXPECT_TRUE(store->isUsingLegacyAfterMigrationFailure());

    // Falling back does not tie the store to the legacy item: each read tries the migration again,
    // and this one must move the bytes just written, not those of the first read.
    EXPECT_EQ(store->read(), otherBytes);
    EXPECT_EQ(f.legacyItem(), nullptr);
    ASSERT_NE(f.protectedItem(), nullptr);
    EXPECT_EQ(f.protectedItem()->data, otherBytes);
    EXPECT_EQ(f.protectedItem()->generic, doneFlag);
    EXPECT_FALSE(store->isUsingLegacyAfterMigrationFailure());
}

TEST(MigratingVaultStore, AFallbackTellsWhetherTheKeyringDidNotAnswer) {
    // Each step of a migration after which the legacy item goes on serving, failing with each
    // status that allows it: only the keyring's silence is a timeout.
    struct Step {
        const char* name;
        Call call;
        KeychainItemKind kind;
        int occurrence;
    };
    // The occurrence picks the step when a call is repeated. The first copy of either item belongs
    // to the opening reads, so 2 selects the check read or the second legacy read, while the
    // insert and the erase happen once.
    const Step steps[] = {{"copying", Call::add, P, 1},
                          {"checking the copy", Call::copy, P, 2},
                          {"reading the legacy item again", Call::copy, L, 2},
                          {"erasing the legacy item", Call::remove, L, 1}};
    for (const Step& step : steps) {
        // Four steps with four statuses give sixteen cases, and notResponding is the one status
        // that sets the timeout flag.
        for (const KeychainStatus status : {KeychainStatus::notResponding, KeychainStatus::ioError,
                                            KeychainStatus::diskFull, KeychainStatus::memoryFull}) {
            SCOPED_TRACE(std::string(step.name) + ", status " + std::to_string(static_cast<int>(status)));
            const bool silent = status == KeychainStatus::notResponding;
            KeychainItemFixture f;
            f.putLegacy(legacyBytes);
            f.keychain->failOn(step.call, step.kind, status, step.occurrence);
            auto store = f.store();
            EXPECT_EQ(store->read(), legacyBytes);
            EXPECT_TRUE(store->isUsingLegacyAfterMigrationFailure());
            EXPECT_EQ(store->isUsingLegacyAfterTimeout(), silent);

            // A write served by the legacy item keeps the reason; the read that migrates clears it.
            store->write(otherBytes);
            EXPECT_TRUE(store->isUsingLegacyAfterMigrationFailure());
            EXPECT_EQ(store->isUsingLegacyAfterTimeout(), silent);
            // When the failed step came after the insert, a pending copy of legacyBytes is still
            // there while the legacy item now holds otherBytes. The read has to notice the
            // mismatch and rewrite the copy; resuming from it unchanged would bring back the old
            // bytes.
            EXPECT_EQ(store->read(), otherBytes);
            EXPECT_FALSE(store->isUsingLegacyAfterMigrationFailure());
            EXPECT_FALSE(store->isUsingLegacyAfterTimeout());
        }
    }
}

TEST(MigratingVaultStore, AnInterruptedMigrationIsFinishedByTheNextRead) {
    // Every point at which a migration can stop leaves a state the next read completes.
    for (auto [call, kind, occurrence] : {std::tuple{Call::copy, P, 2}, std::tuple{Call::copy, L, 2},
                                          std::tuple{Call::remove, L, 1}, std::tuple{Call::update, P, 1}}) {
        // Combines call and kind into one number, which only labels the case in a failure message.
        SCOPED_TRACE(static_cast<int>(call) * 10 + static_cast<int>(kind));
        KeychainItemFixture f;
        f.putLegacy(legacyBytes);
        f.keychain->failOn(call, kind, KeychainStatus::ioError, occurrence);
        // The store is a temporary and is gone after this line, so nothing remembered in it can
        // help the recovery. The read still returns the data at each stopping point: the first
        // three serve the legacy item, and the failed flag update comes after the data has moved.
        EXPECT_EQ(f.store()->read(), legacyBytes);
        auto fresh = f.store();
        // The first three cases resume from a legacy item with a matching pending copy. The last
        // finds a pending record alone and only has to set the flag to done.
        EXPECT_EQ(fresh->read(), legacyBytes);
        EXPECT_EQ(f.legacyItem(), nullptr);
        ASSERT_NE(f.protectedItem(), nullptr);
        EXPECT_EQ(f.protectedItem()->data, legacyBytes);
        EXPECT_EQ(f.protectedItem()->generic, doneFlag);
        EXPECT_FALSE(fresh->isUsingLegacyAfterMigrationFailure());
    }
}

namespace {

// One case of a write, with the items given as in the read table. An absent expectedError means
// the write must go through.
struct WriteRow {
    const char* name;
    std::optional<QByteArray> legacyBefore;
    std::optional<Stored> protectedBefore;
    // Runs on the store and the keyring before the write (reads, faults, other processes).
    std::function<void(KeychainItemFixture&, MigratingVaultStore&)> prepare;
    std::optional<VaultError> expectedError;
    std::optional<QByteArray> legacyAfter;
    std::optional<Stored> protectedAfter;
    bool usingLegacy;
};

// Gives the store a record of the current items, against which its next write is checked.
void readFirst(KeychainItemFixture&, MigratingVaultStore& store) { (void)store.read(); }

} // namespace

TEST(MigratingVaultStore, WriteTable) {
    const QByteArray newBytes = R"({"logins":[],"version":1,"from":"write"})";
    // A successful write to the protected item leaves it done, whether it was inserted, was done
    // before or was still pending.
    const Stored written{newBytes, doneFlag};
    const Stored doneProtected{protectedBytes, doneFlag};
    // Brings a store into fallback through a single failed insert. The fatal assertions return
    // from this lambda only, so the row goes on to its write even if the setup did not take.
    const auto fallBack = [](KeychainItemFixture& f, MigratingVaultStore& store) {
        f.keychain->failOn(Call::add, P, KeychainStatus::diskFull);
        ASSERT_EQ(store.read(), legacyBytes);
        ASSERT_TRUE(store.isUsingLegacyAfterMigrationFailure());
    };

    // A write replaces only what its store last saw. Where the item differs from that, the row
    // expects duplicateItem and the other party's data left in place. A null prepare means the
    // store has not read yet, so the write itself must read, and migrate if needed, before it
    // replaces anything.
    const std::vector<WriteRow> rows = {
        {"fresh store, no items: reads first, inserts a done record", std::nullopt, std::nullopt, nullptr,
         std::nullopt, std::nullopt, written, false},
        {"fresh store, legacy only: migrates first, then replaces", legacyBytes, std::nullopt, nullptr, std::nullopt,
         std::nullopt, written, false},
        {"after a read of a done record", std::nullopt, doneProtected, readFirst, std::nullopt, std::nullopt, written,
         false},
        {"protected changed by another process since the read: duplicateItem", std::nullopt, doneProtected,
         [](KeychainItemFixture& f, MigratingVaultStore& store) {
             readFirst(f, store);
             // The flag stays done, so the changed bytes alone must be enough to refuse the write.
             f.protectedItem()->data = otherBytes;
         },
         VaultError::storage(KeychainStatus::duplicateItem), std::nullopt, Stored{otherBytes, doneFlag}, false},
        {"protected erased by another process since the read: duplicateItem", std::nullopt, doneProtected,
         [](KeychainItemFixture& f, MigratingVaultStore& store) {
             readFirst(f, store);
             // An item that has disappeared counts as a change too; the write must not create it
             // again.
             f.keychain->items.clear();
         },
         VaultError::storage(KeychainStatus::duplicateItem), std::nullopt, std::nullopt, false},
        {"protected created by another process after an empty read: duplicateItem", std::nullopt, std::nullopt,
         [](KeychainItemFixture& f, MigratingVaultStore& store) {
             // An empty result is remembered as "no item", which is different from not having
             // read. An item that appears afterwards is therefore a conflict, whereas a fresh
             // store would read it first and then replace it.
             readFirst(f, store);
             f.putProtected(otherBytes, doneFlag);
         },
         VaultError::storage(KeychainStatus::duplicateItem), std::nullopt, Stored{otherBytes, doneFlag}, false},
        {"after a fallback: the legacy item is written", legacyBytes, std::nullopt, fallBack, std::nullopt, newBytes,
         std::nullopt, true},
        {"after a fallback, protected read fails ioError: legacy written", legacyBytes, std::nullopt,
         [&](KeychainItemFixture& f, MigratingVaultStore& store) {
             fallBack(f, store);
             // Set after the fallback's read, so it strikes the protected read that the write
             // makes. With ioError the state of the protected item stays unknown, and the write
             // carries on with the legacy item.
             f.keychain->failOn(Call::copy, P, KeychainStatus::ioError);
         },
         std::nullopt, newBytes, std::nullopt, true},
        {"after a fallback, protected read fails ioError and legacy vanished: unreadable", legacyBytes, std::nullopt,
         [&](KeychainItemFixture& f, MigratingVaultStore& store) {
             fallBack(f, store);
             // Emptying the keyring while the protected read also fails leaves the write with no
             // item it can confirm, hence unreadable. Where the protected read answers that
             // nothing is there, the same empty keyring gives duplicateItem.
             f.keychain->items.clear();
             f.keychain->failOn(Call::copy, P, KeychainStatus::ioError);
         },
         VaultError::unreadable(), std::nullopt, std::nullopt, true},
        {"after a fallback, protected read fails locked: passed on", legacyBytes, std::nullopt,
         [&](KeychainItemFixture& f, MigratingVaultStore& store) {
             fallBack(f, store);
             // As during migration, locked is not a status that allows the legacy item to stand
             // in, so the error is passed on and the legacy bytes stay as they were.
             f.keychain->failOn(Call::copy, P, KeychainStatus::locked);
         },
         VaultError::storage(KeychainStatus::locked), legacyBytes, std::nullopt, true},
        {"after a fallback, legacy changed by another process: duplicateItem", legacyBytes, std::nullopt,
         [&](KeychainItemFixture& f, MigratingVaultStore& store) {
             fallBack(f, store);
             // The comparison with the last read applies to the legacy item as well: legacyBytes
             // were read, otherBytes are found, and the write is refused.
             f.legacyItem()->data = otherBytes;
         },
         VaultError::storage(KeychainStatus::duplicateItem), otherBytes, std::nullopt, true},
        {"after a fallback, legacy gone and no protected item: duplicateItem", legacyBytes, std::nullopt,
         [&](KeychainItemFixture& f, MigratingVaultStore& store) {
             fallBack(f, store);
             f.keychain->items.clear();
         },
         VaultError::storage(KeychainStatus::duplicateItem), std::nullopt, std::nullopt, true},
        {"pending left by a failed finish: replaced expecting pending", legacyBytes, std::nullopt,
         [](KeychainItemFixture& f, MigratingVaultStore& store) {
             // The copy was made with add, so the first update is the flag change. The read
             // succeeds with the legacy item erased and the record still pending, and the write
             // must accept that flag as the state it last saw.
             f.keychain->failOn(Call::update, P, KeychainStatus::diskFull);
             ASSERT_EQ(store.read(), legacyBytes);
             ASSERT_EQ(f.protectedItem()->generic, pendingFlag);
         },
         std::nullopt, std::nullopt, written, false},
        {"protected update fails diskFull: passed on, nothing changed", std::nullopt, doneProtected,
         [](KeychainItemFixture& f, MigratingVaultStore& store) {
             readFirst(f, store);
             // Set after the read, so it strikes the write's own update. A diskFull here does not
             // lead to a legacy write: the error reaches the caller and the old record stays.
             f.keychain->failOn(Call::update, P, KeychainStatus::diskFull);
         },
         VaultError::storage(KeychainStatus::diskFull), std::nullopt, doneProtected, false},
    };

    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KeychainItemFixture f;
        putItems(f, row.legacyBefore, row.protectedBefore);
        auto store = f.store();
        if (row.prepare) row.prepare(f, *store);
        // Counted after prepare, so reads made during setup are not credited to the write.
        const auto readsBefore = f.keychain->count(Call::copy, P);

        std::optional<VaultError> error;
        try {
            store->write(newBytes);
        } catch (const VaultError& e) {
            error = e;
        }
        EXPECT_EQ(error.has_value(), row.expectedError.has_value());
        if (error && row.expectedError) {
            EXPECT_TRUE(*error == *row.expectedError) << "status " << error->status();
        }
        if (!row.prepare) {
            // At least two protected copies are needed: one for the read that comes first and one
            // for the write's own look at the item before replacing it. A migration on the way
            // adds its check read, so this is a lower bound.
            EXPECT_GE(f.keychain->count(Call::copy, P), readsBefore + 2) << "a fresh store reads first";
        }

        expectItems(f, row.legacyAfter, row.protectedAfter);
        EXPECT_EQ(store->isUsingLegacyAfterMigrationFailure(), row.usingLegacy);
    }
}

// Two stores stand in for two running copies of the program, each with its own record of the last
// read.
TEST(MigratingVaultStore, TwoStoresOnOneKeyringRefuseTheSecondWrite) {
    KeychainItemFixture f;
    f.putProtected(protectedBytes, doneFlag);
    auto first = f.store();
    auto second = f.store();
    EXPECT_EQ(first->read(), protectedBytes);
    EXPECT_EQ(second->read(), protectedBytes);
    // This makes the second store's record out of date: it still expects protectedBytes while the
    // item now holds "first".
    first->write("first");
    try {
        second->write("second");
        FAIL() << "the second write went through";
    } catch (const VaultError& error) {
        EXPECT_TRUE(error == VaultError::storage(KeychainStatus::duplicateItem));
    }
    EXPECT_EQ(f.protectedItem()->data, "first");
    // Reading again makes the second store current.
    EXPECT_EQ(second->read(), "first");
    second->write("second");
    EXPECT_EQ(f.protectedItem()->data, "second");
}

// Checks which items are erased and in what order. The item that reads would serve goes last, so
// an erase cut short does not leave the other one to be taken for the vault. For example, with a
// done record beside a legacy item, erasing the protected one first and then failing would let the
// next read migrate the old legacy bytes.
TEST(MigratingVaultStore, EraseTable) {
    struct Row {
        const char* name;
        std::optional<QByteArray> legacyBefore;
        std::optional<Stored> protectedBefore;
        std::function<void(MemoryKeychain&)> script;
        std::vector<KeychainItemKind> removals; // in call order
        std::optional<VaultError> expectedError;
        bool legacyLeft;
        bool protectedLeft;
    };
    // An absent legacy item is still asked to be removed, and finding none counts as success,
    // which is why the row with no items expects one removal and no error.
    const std::vector<Row> rows = {
        {"pending with legacy: protected copy goes first", legacyBytes, Stored{legacyBytes, pendingFlag}, nullptr,
         {P, L}, std::nullopt, false, false},
        {"done with legacy: legacy goes first", legacyBytes, Stored{protectedBytes, doneFlag}, nullptr, {L, P},
         std::nullopt, false, false},
        {"pending without legacy: legacy (absent) first", std::nullopt, Stored{protectedBytes, pendingFlag}, nullptr,
         {L, P}, std::nullopt, false, false},
        {"legacy only: no protected erase", legacyBytes, std::nullopt, nullptr, {L}, std::nullopt, false, false},
        {"nothing: succeeds", std::nullopt, std::nullopt, nullptr, {L}, std::nullopt, false, false},
        {"legacy erase fails: later steps do not run", legacyBytes, Stored{protectedBytes, doneFlag},
         [](MemoryKeychain& k) { k.failOn(Call::remove, L, KeychainStatus::locked); }, {L}, VaultError::storage(KeychainStatus::locked), true, true},
        {"protected erase fails first when pending: legacy kept", legacyBytes, Stored{legacyBytes, pendingFlag},
         [](MemoryKeychain& k) { k.failOn(Call::remove, P, KeychainStatus::ioError); }, {P}, VaultError::storage(KeychainStatus::ioError), true, true},
        {"existence check fails: nothing erased", legacyBytes, Stored{legacyBytes, pendingFlag},
         [](MemoryKeychain& k) { k.failOn(Call::contains, L, KeychainStatus::locked); }, {}, VaultError::storage(KeychainStatus::locked), true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        KeychainItemFixture f;
        putItems(f, row.legacyBefore, row.protectedBefore);
        // Installed before the erase, so occurrence 1 is the erase's own first call of that kind.
        if (row.script) row.script(*f.keychain);
        auto store = f.store();
        std::optional<VaultError> error;
        try {
            store->erase();
        } catch (const VaultError& e) {
            error = e;
        }
        EXPECT_EQ(error.has_value(), row.expectedError.has_value());
        if (error && row.expectedError) {
            EXPECT_TRUE(*error == *row.expectedError);
        }
        std::vector<KeychainItemKind> removals;
        for (const auto& call : f.keychain->calls) {
            // The log holds calls that failed as well, so a failing row lists the removal that was
            // tried and shows that no other followed.
            if (call.call == Call::remove) removals.push_back(call.kind);
        }
        EXPECT_EQ(removals, row.removals);
        EXPECT_EQ(f.legacyItem() != nullptr, row.legacyLeft);
        EXPECT_EQ(f.protectedItem() != nullptr, row.protectedLeft);
        // The existence check never loads the legacy secret.
        EXPECT_EQ(f.keychain->count(Call::copy, L), 0u);
    }
}

TEST(MigratingVaultStore, EraseForgetsTheLastReadSoTheNextWriteReadsFirst) {
    KeychainItemFixture f;
    f.putProtected(protectedBytes, doneFlag);
    auto store = f.store();
    EXPECT_EQ(store->read(), protectedBytes);
    // Besides removing the item, this must drop the record taken by the read above, or the store
    // would go on expecting protectedBytes.
    store->erase();
    // Another process creates the item after the erase; had the erase kept the old snapshot,
    // this write would be refused.
    f.putProtected(otherBytes, doneFlag);
    const auto reads = f.keychain->count(Call::copy, P);
    store->write("mine");
    // Exactly two: the read forced by the missing record, then the write's own look before
    // replacing. There is no legacy item here, so no migration adds a third.
    EXPECT_EQ(f.keychain->count(Call::copy, P), reads + 2);
    EXPECT_EQ(f.protectedItem()->data, "mine");
}

// Covers both an absent context and one that was invalidated, since a check for only one of them
// would let the other through.
TEST(MigratingVaultStore, WithoutAValidOwnerContextEveryOperationIsLockedBeforeTheKeyring) {
    for (bool invalidated : {false, true}) {
        SCOPED_TRACE(invalidated ? "invalidated context" : "no context");
        KeychainItemFixture f;
        f.putLegacy(legacyBytes);
        if (invalidated) f.context->invalidate();
        else f.context.reset();
        auto store = f.store();
        const std::vector<std::pair<const char*, std::function<void()>>> operations = {
            {"read", [&] { (void)store->read(); }},
            {"write", [&] { store->write("x"); }},
            {"erase", [&] { store->erase(); }},
        };
        for (const auto& [name, operation] : operations) {
            SCOPED_TRACE(name);
            try {
                operation();
                // Non-fatal, so the remaining operations are still tried after one goes through.
                ADD_FAILURE() << "went through";
            } catch (const VaultError& error) {
                EXPECT_EQ(error.kind(), VaultError::Kind::locked);
            }
        }
        // Seeding does not appear in the log, so an empty one shows that none of the three
        // operations reached the keyring, not even to read.
        EXPECT_TRUE(f.keychain->calls.empty());
        EXPECT_EQ(f.legacyItem()->data, legacyBytes);
    }
}

TEST(MigratingVaultStore, AHeldLockFileFailsEveryOperationAtOnceWithBusy) {
    KeychainItemFixture f;
    f.putLegacy(legacyBytes);
    auto store = f.store();
    // Takes the file directly, outside the turn-taking between stores of one process, so the store
    // meets it as if another copy held it. The variable must live until the loop ends, because its
    // destruction gives the lock up.
    const LockFile held = LockFile::tryLock(AppPaths::keychainMigrationLock());
    ASSERT_TRUE(held.isHeld());
    const std::vector<std::function<void()>> operations = {
        [&] { (void)store->read(); }, [&] { store->write("x"); }, [&] { store->erase(); }};
    for (const auto& operation : operations) {
        try {
            operation();
            ADD_FAILURE() << "went through";
        } catch (const VaultError& error) {
            EXPECT_TRUE(error == VaultError::storage(KeychainStatus::busy));
            // The notice is the busy text, not a keyring failure.
            EXPECT_EQ(error.notice().key, "The vault is busy. Close any other copy of Password and try again.");
        }
    }
    EXPECT_TRUE(f.keychain->calls.empty());
}

TEST(MigratingVaultStore, ALockHeldByAnotherProcessFailsAtOnce) {
    const QString path = AppPaths::keychainMigrationLock();
    // Opening the file for appending creates the file but not its directory, so the directory has
    // to exist before the script starts.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QProcess holder;
    // Holds the lock with Python's own flock until its input closes.
    holder.start("/usr/bin/python3",
                 {"-c", "import fcntl,sys\nf=open(sys.argv[1],'a')\nfcntl.flock(f,fcntl.LOCK_EX)\nprint('held',flush=True)\n"
                        "sys.stdin.read()",
                  path});
    ASSERT_TRUE(holder.waitForStarted());
    // The script prints only after it has the lock, so waiting for that line removes the race
    // between its start and the read below. The explicit flush matters because output to a pipe is
    // otherwise buffered, and the line would not arrive while the script waits.
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    ASSERT_EQ(holder.readLine().trimmed(), "held");

    KeychainItemFixture f;
    f.putProtected(protectedBytes, doneFlag);
    auto store = f.store();
    try {
        (void)store->read();
        ADD_FAILURE() << "read went through";
    } catch (const VaultError& error) {
        EXPECT_TRUE(error == VaultError::storage(KeychainStatus::busy));
    }
    EXPECT_TRUE(f.keychain->calls.empty());

    // Ends the script's blocking read of its input; the process then exits and its lock goes with
    // it.
    holder.closeWriteChannel();
    // The lock may still be held until the process is gone, so reading before this could fail as
    // busy again.
    ASSERT_TRUE(holder.waitForFinished(10000));
    // Uses the store that was refused a moment ago: a busy lock is not remembered, and the next
    // call tries it again.
    EXPECT_EQ(store->read(), protectedBytes);
}

TEST(MigratingVaultStore, TheLockIsReleasedAfterAFailedOperation) {
    KeychainItemFixture f;
    f.putLegacy(legacyBytes);
    // Makes the read throw from inside the locked section, on its first keyring call.
    f.keychain->failOn(Call::copy, P, KeychainStatus::locked);
    auto store = f.store();
    EXPECT_THROW((void)store->read(), VaultError);
    // A lock left behind by the failed read would make this attempt come back not held. The
    // temporary gives the lock up again at the end of the statement.
    EXPECT_TRUE(LockFile::tryLock(AppPaths::keychainMigrationLock()).isHeld());
}

TEST(MigratingVaultStore, WithoutALockFileTheOperationsRunUnlocked) {
    KeychainItemFixture f;
    f.putLegacy(legacyBytes);
    // Built by hand from the two item stores alone, so no lock file is handed over, unlike the
    // stores that the fixture makes.
    MigratingVaultStore store(std::make_shared<KeychainStore>(f.legacyStore()),
                              std::make_shared<ProtectedKeychainStore>(f.protectedStore()));
    // Holding the usual lock file makes the result telling: a store that went for it would fail as
    // busy, while this one completes the whole migration.
    const LockFile held = LockFile::tryLock(AppPaths::keychainMigrationLock());
    ASSERT_TRUE(held.isHeld());
    EXPECT_EQ(store.read(), legacyBytes);
    EXPECT_EQ(f.protectedItem()->generic, doneFlag);
}

// The vault's store works on a pool thread while the sync items' stores work on the main thread:
// one store of this process in mid-operation makes another wait its turn, not fail as if another
// copy of the program held the lock file.
TEST(MigratingVaultStore, StoresOfOneProcessTakeTurnsInsteadOfFailingBusy) {
    KeychainItemFixture vaultItem;
    vaultItem.putProtected(protectedBytes, doneFlag);
    KeychainItemFixture syncItem;
    syncItem.account = QStringLiteral("folder");
    syncItem.putProtected(otherBytes, doneFlag);
    auto vaultStore = vaultItem.store();
    auto syncStore = syncItem.store();

    std::mutex mutex;
    std::condition_variable moved;
    // Shared by the two threads and guarded by the mutex.
    bool inside = false;
    // Holds the vault's read inside the keyring for a moment, long enough for the other store
    // to come for the lock meanwhile.
    vaultItem.keychain->before(Call::copy, P, [&] {
        {
            // The inner scope releases the mutex before the notification, so the woken thread can
            // take it at once.
            std::lock_guard lock(mutex);
            inside = true;
        }
        moved.notify_all();
        std::unique_lock lock(mutex);
        // The predicate never holds, so this lasts the full 300 milliseconds whatever wakes it.
        // The mutex is released meanwhile, which lets the main thread see that the read is inside
        // and start its own.
        moved.wait_for(lock, std::chrono::milliseconds(300), [] { return false; });
    });
    ReadOutcome vaultRead;
    // Errors come back as values through outcomeOf, because an exception leaving a thread function
    // would end the program.
    std::thread worker([&] { vaultRead = outcomeOf([&] { return vaultStore->read(); }); });
    {
        std::unique_lock lock(mutex);
        // Testing the flag covers the case where the notification came before this wait began;
        // without it the main thread could sleep forever.
        moved.wait(lock, [&] { return inside; });
    }
    // Starts while the other read is held in its hook. Going straight to the lock file would give
    // busy here; waiting for the turn gives the stored bytes.
    const ReadOutcome syncRead = outcomeOf([&] { return syncStore->read(); });
    // The worker's result may be looked at only after this, since joining is what orders its write
    // to vaultRead before the comparison.
    worker.join();
    EXPECT_TRUE(same(syncRead, bytes(otherBytes))) << describe(syncRead);
    EXPECT_TRUE(same(vaultRead, bytes(protectedBytes))) << describe(vaultRead);
}
