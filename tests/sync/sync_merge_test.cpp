/*
 * Drives VaultSync::reconcile directly with small login lists, without a panel or a stored
 * connection. Each call takes a local list, the baseline of the last sync, the stored envelope if
 * there is one, the key and the previous vault id; the checks then read the merged result and
 * whether an upload came with it. Expected baselines and conflict copies are computed through
 * VaultSync's own functions, from the key that reconcile is given. The last two tests feed a
 * result, its baseline and its upload back into the next call, as successive syncs would.
 */
#include "sync_fixture.h"

#include "platform/encoding.h"

#include <gtest/gtest.h>

#include <random>

using namespace kv;
using namespace kv::test;
using Kind = SyncFailure::Kind;

namespace {

const char* kA = "AAAAAAAA-0000-4000-8000-000000000001";
const char* kB = "BBBBBBBB-0000-4000-8000-000000000002";
const QUuid kVault = uuid("11111111-2222-4333-8444-555555555555");

// Derived from the same fixedKey() that the merges get, so fingerprints and copy ids computed here
// can be compared with theirs.
QByteArray baseKey() { return VaultSync::baselineKey(fixedKey()).bytes(); }

// Stands for the state after a sync that ended with exactly these records: a record whose
// fingerprint still matches its entry counts as unchanged.
SyncBaseline baselineOf(const QList<SyncLogin>& records) {
    SyncBaseline b;
    for (const SyncLogin& r : records) b.insert(r.id, VaultSync::fingerprintText(r, baseKey()));
    return b;
}

// The copy, its id included, depends on the record and the key alone, which is why a test can name
// the conflict copy before the merge makes it.
SyncLogin copyOf(const SyncLogin& r) { return VaultSync::conflictCopy(r, baseKey()); }

// A merge returns its records in the order of their id text. A conflict copy has a derived id, so
// its place among the others cannot be written down in the table and the expected list is sorted
// instead.
QList<SyncLogin> sortedById(QList<SyncLogin> records) {
    std::sort(records.begin(), records.end(), [](const SyncLogin& a, const SyncLogin& b) {
        return encoding::uuidText(a.id) < encoding::uuidText(b.id);
    });
    return records;
}

// The upload, opened: it carries the result under the result's vault id at the lowest level.
void expectUploadHolds(const VaultSync::Merge& merge) {
    // Stops this helper before the empty optional is read; the calling test itself goes on.
    ASSERT_TRUE(merge.upload.has_value());
    const SyncSnapshot snapshot = openUpload(*merge.upload);
    EXPECT_EQ(snapshot.vaultID, merge.result.vaultID);
    EXPECT_EQ(snapshot.records, merge.result.records);
    EXPECT_EQ(snapshot.format, VaultSync::formatFor(merge.result.records));
}

} // namespace

TEST(SyncMerge, CaseTable) {
    const SyncLogin a = record(kA, "one");
    const SyncLogin aLocal = record(kA, "local edit");
    const SyncLogin aRemote = record(kA, "remote edit");
    const SyncLogin b = record(kB, "bee", "example.org");
    // The base column lists the records as they were at the last sync and is turned into
    // fingerprints before the call.
    struct Case {
        const char* what;
        QList<SyncLogin> local;
        QList<SyncLogin> base;
        // No value means there is no envelope at all, while an empty list is an envelope whose
        // records are all gone. The first is a first sync, the second a deletion of everything.
        std::optional<QList<SyncLogin>> remote; // stored under kVault
        QList<SyncLogin> expected;
        bool upload;
    };
    // The upload column is true exactly where the expected records differ from the remote ones.
    // "Edited remotely" ends as {aRemote}, which is already stored, so nothing is sent; "edited on
    // both sides" adds a copy to it, so the result must go up.
    const Case cases[] = {
        {"unchanged", {a}, {a}, QList{a}, {a}, false},
        {"edited locally", {aLocal}, {a}, QList{a}, {aLocal}, true},
        {"edited remotely", {a}, {a}, QList{aRemote}, {aRemote}, false},
        {"edited on both sides", {aLocal}, {a}, QList{aRemote}, {aRemote, copyOf(aLocal)}, true},
        {"deleted remotely, unchanged locally", {a}, {a}, QList<SyncLogin>{}, {}, false},
        {"deleted remotely, edited locally", {aLocal}, {a}, QList<SyncLogin>{}, {aLocal}, true},
        {"deleted locally, unchanged remotely", {}, {a}, QList{a}, {}, true},
        {"deleted locally, edited remotely", {}, {a}, QList{aRemote}, {aRemote}, false},
        {"joining without a baseline", {aLocal, b}, {}, QList{a}, {a, copyOf(aLocal), b}, true},
        {"new local record", {a, b}, {a}, QList{a}, {a, b}, true},
        {"new remote record", {a}, {a}, QList{a, b}, {a, b}, false},
        {"same edit on both sides", {aLocal}, {a}, QList{aLocal}, {aLocal}, false},
        {"empty destination", {b, a}, {}, std::nullopt, {a, b}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<QByteArray> remote;
        if (c.remote) remote = envelopeOf(*c.remote, kVault);
        // A previous id without an envelope is refused as missing, so the row with the empty
        // destination has to pass none.
        const std::optional<QUuid> previous = c.remote ? std::optional(kVault) : std::nullopt;
        const VaultSync::Merge merge = VaultSync::reconcile(c.local, baselineOf(c.base), remote, fixedKey(), previous);
        EXPECT_EQ(merge.result.records, sortedById(c.expected));
        // The new baseline describes the merged records, not the local input: after a double edit
        // it has two entries, one for aRemote and one for the copy.
        EXPECT_EQ(merge.result.baseline, baselineOf(c.expected));
        // Without an envelope the vault id is newly made and cannot be predicted.
        if (c.remote) {
            EXPECT_EQ(merge.result.vaultID, kVault);
        }
        EXPECT_EQ(merge.upload.has_value(), c.upload);
        if (c.upload) expectUploadHolds(merge);
    }
}

TEST(SyncMerge, VaultIdentity) {
    const SyncLogin a = record(kA, "one");
    // A first sync into an empty destination makes a new vault id and uploads at level 1.
    const auto first = VaultSync::reconcile({a}, {}, std::nullopt, fixedKey(), std::nullopt);
    EXPECT_FALSE(first.result.vaultID.isNull());
    expectUploadHolds(first);
    // A snapshot without a vault id is rewritten with one even when the records agree.
    const auto adopted = VaultSync::reconcile({a}, {}, envelopeOf({a}, std::nullopt), fixedKey(), std::nullopt);
    EXPECT_FALSE(adopted.result.vaultID.isNull());
    expectUploadHolds(adopted);
    // Joining adopts the stored vault id.
    EXPECT_EQ(VaultSync::reconcile({}, {}, envelopeOf({a}, kVault), fixedKey(), std::nullopt).result.vaultID, kVault);

    const QUuid other = uuid("99999999-2222-4333-8444-555555555555");
    struct Failing {
        const char* what;
        SyncBaseline base;
        std::optional<QByteArray> remote;
        std::optional<QUuid> previous;
        Kind failure;
    };
    // Either trace of an earlier sync, a baseline or a vault id, turns an absent envelope into a
    // failure instead of a first sync. The oversized row is one byte over the limit and could not
    // be opened either, so tooLarge also shows that the size is judged first.
    const Failing failing[] = {
        {"no envelope, baseline", baselineOf({a}), std::nullopt, std::nullopt, Kind::missing},
        {"no envelope, previous id", {}, std::nullopt, kVault, Kind::missing},
        {"other vault", {}, envelopeOf({a}, other), kVault, Kind::differentVault},
        {"vault without id", {}, envelopeOf({a}, std::nullopt), kVault, Kind::differentVault},
        {"wrong key", {}, envelopeOf({a}, kVault, std::nullopt, QByteArray(32, 'k')), std::nullopt, Kind::cannotOpen},
        {"oversized", {}, QByteArray(VaultSync::maxEnvelope + 1, 'x'), std::nullopt, Kind::tooLarge},
    };
    for (const Failing& f : failing)
        EXPECT_EQ(failureOf([&] { VaultSync::reconcile({a}, f.base, f.remote, fixedKey(), f.previous); }), f.failure) << f.what;
}

TEST(SyncMerge, RemoteRecordsAreCheckedBeforeAnythingIsUploaded) {
    const SyncLogin a = record(kA, "one");
    SyncLogin notes = a;
    notes.notes = "n";
    SyncLogin upperHost = record(kB, "x", "Example.COM");
    SyncLogin tabUser = record(kB, "x", "example.org", "a\tb");
    struct Case {
        const char* what;
        QList<SyncLogin> remote;
        std::optional<qint64> format;
    };
    // One bad record is enough to refuse the whole snapshot, even next to a valid one.
    const Case cases[] = {
        {"notes at level 3", {notes}, 3},
        {"level 0", {a}, 0},
        {"duplicate ids", {a, a}, std::nullopt},
        {"host Site would change", {a, upperHost}, std::nullopt},
        {"username the vault refuses", {a, tabUser}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf([&] {
                      VaultSync::reconcile({a}, {}, envelopeOf(c.remote, kVault, c.format), fixedKey(), std::nullopt);
                  }),
                  Kind::invalidSnapshot)
            << c.what;
    }
    // The same notes that are refused at level 3 pass at level 4, so it is the level that decides.
    EXPECT_NO_THROW(VaultSync::reconcile({a}, {}, envelopeOf({notes}, kVault, 4), fixedKey(), std::nullopt));
    // A level higher than the records need is accepted.
    EXPECT_NO_THROW(VaultSync::reconcile({a}, {}, envelopeOf({a}, kVault, 4), fixedKey(), std::nullopt));
    // A plaintext that is not a snapshot is the decoder's error, not a sync failure.
    EXPECT_THROW(VaultSync::reconcile({a}, {}, VaultSync::seal("not json", fixedKey()), fixedKey(), std::nullopt),
                 SyncJson::DecodingError);
    // The local list passes the same rule.
    EXPECT_EQ(failureOf([&] { VaultSync::reconcile({a, a}, {}, std::nullopt, fixedKey(), std::nullopt); }),
              Kind::invalidSnapshot);
}

TEST(SyncMerge, ATakenCopyIdKeepsTheRecordAlreadyThere) {
    const SyncLogin a = record(kA, "one");
    const SyncLogin aLocal = record(kA, "local edit");
    const SyncLogin aRemote = record(kA, "remote edit");
    // Another device made the same copy earlier and then edited it.
    SyncLogin editedCopy = copyOf(aLocal);
    // Changing the password after copying keeps the id, so this record sits under the very id the
    // merge will compute for aLocal's copy.
    editedCopy.password = "copy edited elsewhere";
    const auto merge = VaultSync::reconcile({aLocal}, baselineOf({a}), envelopeOf({aRemote, editedCopy}, kVault),
                                            fixedKey(), kVault);
    // Both sides changed the record, so the remote edit keeps its id and the local edit would
    // become a copy. That id is taken, and the record found there stays as it is.
    EXPECT_EQ(merge.result.records, sortedById({aRemote, editedCopy}));
    EXPECT_FALSE(merge.upload.has_value());
    // An equal copy already there is simply kept.
    const auto same = VaultSync::reconcile({aLocal}, baselineOf({a}), envelopeOf({aRemote, copyOf(aLocal)}, kVault),
                                           fixedKey(), kVault);
    EXPECT_EQ(same.result.records, sortedById({aRemote, copyOf(aLocal)}));
    EXPECT_FALSE(same.upload.has_value());
}

TEST(SyncMerge, AMergedConflictMergedAgainIsAFixedPoint) {
    const SyncLogin a = record(kA, "one");
    const auto first = VaultSync::reconcile({record(kA, "local edit")}, baselineOf({a}),
                                            envelopeOf({record(kA, "remote edit")}, kVault), fixedKey(), kVault);
    ASSERT_TRUE(first.upload.has_value());
    ASSERT_EQ(first.result.records.size(), 2);
    // This is the same device's next sync with nothing changed in between: its own result as the
    // local list, its own upload as the destination.
    const auto second = VaultSync::reconcile(first.result.records, first.result.baseline, first.upload, fixedKey(),
                                             first.result.vaultID);
    EXPECT_FALSE(second.upload.has_value());
    EXPECT_EQ(second.result, first.result);
}

// Two devices edit, add and delete at random and sync through one in-memory destination. Every
// record a device changed since its last sync must come out of that device's next sync (the
// edit wins over a deletion; a double edit keeps a copy), and at the end both converge.
TEST(SyncMerge, TwoDeviceSimulationLosesNoEdit) {
    // What a device keeps between syncs. The three values come from one merge and are replaced
    // together; a baseline from another merge would misjudge what changed.
    struct Device {
        QList<SyncLogin> local;
        SyncBaseline baseline;
        std::optional<QUuid> vaultID;
    };
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        // The seed fixes the sequence of choices. The record ids are random in every run, so the
        // record that an index hits can differ.
        std::mt19937 random(seed);
        std::optional<QByteArray> destination;
        Device devices[2];
        // Shared by both devices, so each new password (p1, p2, ...) stands for one single edit.
        int token = 0;
        const auto sync = [&](Device& d) {
            // Collected before the merge, since the baseline is replaced afterwards. An id that
            // the baseline lacks yields a default value, so new records count as changed too.
            QList<SyncLogin> changed;
            for (const SyncLogin& r : d.local)
                if (d.baseline.value(r.id) != VaultSync::fingerprintText(r, baseKey())) changed.append(r);
            const auto merge = VaultSync::reconcile(d.local, d.baseline, destination, fixedKey(), d.vaultID);
            for (const SyncLogin& r : changed) {
                // Looked up by password and not by id, because the losing side of a double edit
                // lives on under its copy's id.
                const bool kept = std::any_of(merge.result.records.begin(), merge.result.records.end(),
                                              [&](const SyncLogin& m) { return m.password == r.password; });
                EXPECT_TRUE(kept) << r.password.toStdString();
            }
            d.local = merge.result.records;
            d.baseline = merge.result.baseline;
            d.vaultID = merge.result.vaultID;
            if (merge.upload) destination = merge.upload;
        };
        for (int step = 0; step < 120; ++step) {
            Device& d = devices[random() % 2];
            // Of five equally likely outcomes one adds, two edit, one deletes and one syncs, so
            // 120 steps hold about 24 syncs.
            switch (random() % 5) {
            case 0:
                d.local.append(record(qPrintable(encoding::uuidText(QUuid::createUuid())),
                                      QStringLiteral("p%1").arg(++token),
                                      QStringLiteral("site%1.example").arg(random() % 7)));
                break;
            case 1:
            case 2:
                // The check for an empty list also keeps the remainder from dividing by zero.
                if (!d.local.isEmpty()) d.local[random() % d.local.size()].password = QStringLiteral("p%1").arg(++token);
                break;
            case 3:
                if (!d.local.isEmpty()) d.local.removeAt(random() % d.local.size());
                break;
            default:
                sync(d);
            }
        }
        // The first sync uploads what device 0 has, the second merges device 1 into it, and the
        // third brings device 1's changes back to device 0.
        sync(devices[0]);
        sync(devices[1]);
        sync(devices[0]);
        EXPECT_EQ(devices[0].local, devices[1].local);
        for (Device& d : devices) {
            // The result is not applied: the call just asks whether a settled device would still
            // upload something.
            const auto again = VaultSync::reconcile(d.local, d.baseline, destination, fixedKey(), d.vaultID);
            EXPECT_FALSE(again.upload.has_value());
        }
    }
}
