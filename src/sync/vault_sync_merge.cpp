#include "sync/vault_sync.h"

#include "platform/encoding.h"
#include "sync/sync_json.h"

#include <QSet>

#include <algorithm>
#include <functional>

namespace kv {

namespace {
struct WipeOnExit {
    QByteArray& bytes;
    ~WipeOnExit() { crypto::wipe(bytes); }
};

// Runs when the merge ends, however it ends.
struct AtExit {
    std::function<void()> run;
    ~AtExit() { run(); }
};

template <typename Records>
void wipeAll(Records& records) {
    for (SyncLogin& record : records) record.wipe();
    records.clear();
}
} // namespace

VaultSync::Merge VaultSync::reconcile(const QList<SyncLogin>& local, const SyncBaseline& baseline,
                                      const std::optional<QByteArray>& remote, QByteArrayView key,
                                      const std::optional<QUuid>& previousVaultID, const ByteSource& nonces) {
    // Every record held here shares its texts with the local list, the remote snapshot or the
    // result; each holder lets go through wipe(), so that the last one overwrites them (a remote
    // record that the merge replaces, say), on success and on failure alike.
    QList<SyncLogin> remoteRecords;
    QHash<QUuid, SyncLogin> localIndex;
    QHash<QUuid, SyncLogin> remoteIndex;
    QHash<QUuid, SyncLogin> result;
    QList<SyncLogin> copies;
    const AtExit wipeRecords{[&] {
        wipeAll(remoteRecords);
        wipeAll(localIndex);
        wipeAll(remoteIndex);
        wipeAll(result);
        wipeAll(copies);
    }};

    // 1. The remote side.
    std::optional<QUuid> remoteVaultID;
    if (remote) {
        QByteArray plain = open(*remote, key);
        WipeOnExit wipePlain{plain};
        SyncSnapshot snapshot = SyncJson::decodeSnapshot(plain);
        remoteRecords = std::move(snapshot.records);
        if (!acceptsFormat(snapshot.format, remoteRecords)) throw SyncFailure(SyncFailure::Kind::invalidSnapshot);
        if (previousVaultID && snapshot.vaultID != previousVaultID) throw SyncFailure(SyncFailure::Kind::differentVault);
        remoteVaultID = snapshot.vaultID;
    } else if (!baseline.isEmpty() || previousVaultID) {
        throw SyncFailure(SyncFailure::Kind::missing);
    }

    // 2-3.
    const crypto::SecureBytes baseKey = baselineKey(key);
    localIndex = index(local);
    remoteIndex = index(remoteRecords);

    // 4. Every id of either side.
    QSet<QUuid> ids;
    for (auto it = localIndex.keyBegin(); it != localIndex.keyEnd(); ++it) ids.insert(*it);
    for (auto it = remoteIndex.keyBegin(); it != remoteIndex.keyEnd(); ++it) ids.insert(*it);

    for (const QUuid& id : ids) {
        const auto l = localIndex.constFind(id);
        const auto r = remoteIndex.constFind(id);
        const bool hasL = l != localIndex.constEnd();
        const bool hasR = r != remoteIndex.constEnd();
        if (hasL && hasR && *l == *r) {
            result.insert(id, *l);
            continue;
        }
        const auto b = baseline.constFind(id);
        if (b != baseline.constEnd()) {
            if (hasL && fingerprintText(*l, baseKey.bytes()) == *b) {
                if (hasR) result.insert(id, *r); // remote edit, or remote deletion when absent
                continue;
            }
            if (hasR && fingerprintText(*r, baseKey.bytes()) == *b) {
                if (hasL) result.insert(id, *l);
                continue;
            }
        }
        if (hasL && hasR) {
            result.insert(id, *r);
            copies.append(conflictCopy(*l, baseKey.bytes()));
        } else {
            result.insert(id, hasL ? *l : *r);
        }
    }

    // 5. A copy whose id is already held by a different record keeps that record: it can only be
    // a later edit of the same copy made on another device, and refusing here would stop every
    // future run with the same failure.
    for (const SyncLogin& copy : copies) {
        if (!result.contains(copy.id)) result.insert(copy.id, copy);
    }

    // 6-9.
    SyncResult outcome;
    outcome.records = result.values();
    std::sort(outcome.records.begin(), outcome.records.end(), [](const SyncLogin& a, const SyncLogin& b) {
        return encoding::uuidText(a.id) < encoding::uuidText(b.id);
    });
    for (const SyncLogin& record : outcome.records)
        outcome.baseline.insert(record.id, fingerprintText(record, baseKey.bytes()));
    outcome.vaultID = remoteVaultID ? *remoteVaultID : QUuid::createUuid();

    // 10. Upload unless the destination already holds exactly this state under a vault id.
    Merge merge;
    if (!(remoteVaultID && result == remoteIndex)) {
        SyncSnapshot snapshot{formatFor(outcome.records), outcome.vaultID, outcome.records};
        QByteArray plain = SyncJson::encodeSnapshot(snapshot);
        WipeOnExit wipePlain{plain};
        merge.upload = seal(plain, key, nonces);
    }
    merge.result = std::move(outcome);
    return merge;
}

} // namespace kv
