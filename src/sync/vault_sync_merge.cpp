#include "sync/vault_sync.h"

#include "platform/encoding.h"
#include "sync/sync_json.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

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
    // The records held here (the remote ones and the conflict copies) share their texts with the
    // result; each holder lets go through wipe(), so that the last one overwrites them (a remote
    // record that the merge replaces, say), on success and on failure alike. The indexes below
    // only point into these lists and the local one.
    QList<SyncLogin> remoteRecords;
    std::deque<SyncLogin> copies; // stays in place as it grows
    const AtExit wipeRecords{[&] {
        wipeAll(remoteRecords);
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
    Fingerprints prints(baseKey.bytes());
    const QHash<QUuid, const SyncLogin*> localIndex = indexInPlace(local);
    // A remote record identical to the local one of its id is equal to it: known here, it is not
    // compared again below.
    std::vector<char> identicalToLocal;
    const QHash<QUuid, const SyncLogin*> remoteIndex = indexInPlace(remoteRecords, &localIndex, &identicalToLocal);
    const auto equal = [&](const SyncLogin& l, const SyncLogin& r) {
        return identicalToLocal[static_cast<std::size_t>(&r - remoteRecords.constData())] || l == r;
    };

    // 4. Every id of either side. A record's fingerprint, once made for a comparison, travels
    // with it into the result, so that no record is fingerprinted twice.
    struct Merged {
        const SyncLogin* record; // in one of the indexes or among the copies
        QString print;           // empty until made
    };
    // The baseline is a map ordered by id, and comparing QUuids is slow: lookups go through a
    // hash of it, made in one walk.
    QHash<QUuid, const QString*> baselineIndex;
    baselineIndex.reserve(baseline.size());
    for (auto it = baseline.cbegin(); it != baseline.cend(); ++it) baselineIndex.insert(it.key(), &it.value());
    QHash<QUuid, Merged> result;
    result.reserve(localIndex.size() + remoteIndex.size());
    const auto visit = [&](const QUuid& id, const SyncLogin* l, const SyncLogin* r) {
        if (l && r && equal(*l, *r)) {
            result.insert(id, Merged{l, {}});
            return;
        }
        if (const QString* b = baselineIndex.value(id, nullptr)) {
            if (l && prints.textOf(*l) == *b) {
                if (r) result.insert(id, Merged{r, {}}); // remote edit, or remote deletion when absent
                return;
            }
            if (r) {
                QString remotePrint = prints.textOf(*r);
                if (remotePrint == *b) {
                    if (l) result.insert(id, Merged{l, {}});
                    return;
                }
                if (l) {
                    result.insert(id, Merged{r, std::move(remotePrint)});
                    copies.push_back(prints.conflictCopy(*l));
                    return;
                }
            }
        }
        if (l && r) {
            result.insert(id, Merged{r, {}});
            copies.push_back(prints.conflictCopy(*l));
        } else {
            result.insert(id, Merged{l ? l : r, {}});
        }
    };
    for (auto it = localIndex.cbegin(); it != localIndex.cend(); ++it) {
        const auto r = remoteIndex.constFind(it.key());
        visit(it.key(), *it, r != remoteIndex.cend() ? *r : nullptr);
    }
    for (auto it = remoteIndex.cbegin(); it != remoteIndex.cend(); ++it)
        if (!localIndex.contains(it.key())) visit(it.key(), nullptr, *it);

    // 5. A copy whose id is already held by a different record keeps that record: it can only be
    // a later edit of the same copy made on another device, and refusing here would stop every
    // future run with the same failure.
    for (const SyncLogin& copy : copies) {
        if (!result.contains(copy.id)) result.insert(copy.id, Merged{&copy, {}});
    }

    // 6-9. Sorted by id text, compared through the ids' bytes.
    std::vector<Merged*> sorted;
    sorted.reserve(static_cast<std::size_t>(result.size()));
    for (Merged& merged : result) sorted.push_back(&merged);
    std::sort(sorted.begin(), sorted.end(),
              [](const Merged* a, const Merged* b) { return encoding::uuidTextLess(a->record->id, b->record->id); });
    SyncResult outcome;
    outcome.records.reserve(result.size());
    for (Merged* merged : sorted) {
        if (merged->print.isEmpty()) merged->print = prints.textOf(*merged->record);
        outcome.records.append(*merged->record);
        // Ids of the usual variant sort the same way in the map, so the end is the right place
        // almost always; the hint only saves the search.
        outcome.baseline.insert(outcome.baseline.cend(), merged->record->id, merged->print);
    }
    outcome.vaultID = remoteVaultID ? *remoteVaultID : QUuid::createUuid();

    // 10. Upload unless the destination already holds exactly this state under a vault id.
    const auto sameAsRemote = [&] {
        if (result.size() != remoteIndex.size()) return false;
        for (auto it = result.cbegin(); it != result.cend(); ++it) {
            const auto r = remoteIndex.constFind(it.key());
            if (r == remoteIndex.cend()) return false;
            const SyncLogin* kept = it->record;
            const bool keptLocal = kept == localIndex.value(it.key(), nullptr);
            if (kept != *r && !(keptLocal ? equal(*kept, **r) : *kept == **r)) return false;
        }
        return true;
    };
    Merge merge;
    if (!(remoteVaultID && sameAsRemote())) {
        SyncSnapshot snapshot{formatFor(outcome.records), outcome.vaultID, outcome.records};
        QByteArray plain = SyncJson::encodeSnapshot(snapshot);
        WipeOnExit wipePlain{plain};
        merge.upload = seal(plain, key, nonces);
    }
    merge.result = std::move(outcome);
    return merge;
}

} // namespace kv
