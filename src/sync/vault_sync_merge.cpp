#include "sync/vault_sync.h"

#include "sync/sync_json.h"

#include <QtEndian>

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
                                      const std::optional<QUuid>& previousVaultID, const ByteSource& nonces,
                                      LocalRecords localRecords) {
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
    const QHash<QUuid, const SyncLogin*> localIndex =
        localRecords == LocalRecords::checked ? indexIds(local) : indexInPlace(local);
    // A remote record identical to the local one of its id is equal to it: known here, it is not
    // compared again below.
    std::vector<char> identicalToLocal;
    // The local record of each remote one's id, found by that check, and the other way round.
    std::vector<const SyncLogin*> localOf;
    const QHash<QUuid, const SyncLogin*> remoteIndex =
        indexInPlace(remoteRecords, &localIndex, &identicalToLocal, &localOf);
    std::vector<const SyncLogin*> remoteOf(static_cast<std::size_t>(local.size()), nullptr);
    for (std::size_t i = 0; i < localOf.size(); ++i)
        if (localOf[i]) remoteOf[static_cast<std::size_t>(localOf[i] - local.constData())] = remoteRecords.constData() + i;
    const auto equal = [&](const SyncLogin& l, const SyncLogin& r) {
        return identicalToLocal[static_cast<std::size_t>(&r - remoteRecords.constData())] || l == r;
    };

    // 4. Every id of either side. A record's fingerprint, once made for a comparison, travels
    // with it into the result, so that no record is fingerprinted twice.
    struct Merged {
        const SyncLogin* record; // in one of the indexes or among the copies
        QString print;           // empty until made
    };
    // Only records that differ between the sides need their baseline entry, and they are
    // usually few: the map is searched for them, and turned into a hash (comparing QUuids is
    // slow) only once they are many.
    QHash<QUuid, const QString*> baselineIndex;
    qsizetype searchesLeft = baseline.size() / 16;
    const auto baselineOf = [&](const QUuid& id) -> const QString* {
        if (searchesLeft > 0) {
            --searchesLeft;
            const auto it = baseline.constFind(id);
            return it == baseline.cend() ? nullptr : &*it;
        }
        if (baselineIndex.isEmpty() && !baseline.isEmpty()) {
            baselineIndex.reserve(baseline.size());
            for (auto it = baseline.cbegin(); it != baseline.cend(); ++it) baselineIndex.insert(it.key(), &it.value());
        }
        return baselineIndex.value(id, nullptr);
    };
    std::vector<Merged> kept; // in the order kept
    kept.reserve(static_cast<std::size_t>(local.size() + remoteRecords.size()));
    QHash<QUuid, std::size_t> result; // id -> its place in kept
    result.reserve(localIndex.size() + remoteIndex.size());
    // Every id is kept once, its fingerprint made as it is kept: the records are visited in the
    // order of their lists, the order their texts were made in, which memory serves faster than
    // the order of their ids.
    const auto keep = [&](const QUuid& id, const SyncLogin* record, QString print = {}) {
        if (print.isEmpty()) print = prints.textOf(*record);
        result.insert(id, kept.size());
        kept.push_back(Merged{record, std::move(print)});
    };
    const auto visit = [&](const QUuid& id, const SyncLogin* l, const SyncLogin* r) {
        if (l && r && equal(*l, *r)) {
            keep(id, l);
            return;
        }
        if (const QString* b = baselineOf(id)) {
            QString localPrint;
            if (l) {
                localPrint = prints.textOf(*l);
                if (localPrint == *b) {
                    if (r) keep(id, r); // remote edit, or remote deletion when absent
                    return;
                }
            }
            if (r) {
                QString remotePrint = prints.textOf(*r);
                if (remotePrint == *b) {
                    if (l) keep(id, l, std::move(localPrint));
                    return;
                }
                if (l) {
                    keep(id, r, std::move(remotePrint));
                    copies.push_back(prints.conflictCopy(*l));
                    return;
                }
            }
        }
        if (l && r) {
            keep(id, r);
            copies.push_back(prints.conflictCopy(*l));
        } else {
            keep(id, l ? l : r);
        }
    };
    // The indexes hold exactly the records of their lists: a repeated id was refused above.
    for (qsizetype i = 0; i < local.size(); ++i)
        visit(local.at(i).id, local.constData() + i, remoteOf[static_cast<std::size_t>(i)]);
    for (qsizetype i = 0; i < remoteRecords.size(); ++i) {
        const SyncLogin* r = remoteRecords.constData() + i;
        if (!localOf[static_cast<std::size_t>(i)]) visit(r->id, nullptr, r);
    }

    // 5. A copy whose id is already held by a different record keeps that record: it can only be
    // a later edit of the same copy made on another device, and refusing here would stop every
    // future run with the same failure.
    for (const SyncLogin& copy : copies) {
        if (!result.contains(copy.id)) keep(copy.id, &copy);
    }

    // 6-9. Sorted by id text, which is the order of the ids' bytes: compared as two numbers
    // taken out beforehand, so that sorting does not reach into the records. The records are
    // then copied into their places in the order they were kept, as their texts lie in memory.
    struct Sorted {
        quint64 high;
        quint64 low;
        std::size_t merged; // in kept
    };
    std::vector<Sorted> sorted;
    sorted.reserve(kept.size());
    for (std::size_t i = 0; i < kept.size(); ++i) {
        const QUuid& id = kept[i].record->id;
        sorted.push_back(Sorted{quint64(id.data1) << 32 | quint64(id.data2) << 16 | id.data3,
                                qFromBigEndian<quint64>(id.data4), i});
    }
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    });
    std::vector<std::size_t> places(kept.size());
    for (std::size_t i = 0; i < sorted.size(); ++i) places[sorted[i].merged] = i;
    SyncResult outcome;
    outcome.records.resize(static_cast<qsizetype>(kept.size()));
    SyncLogin* const out = outcome.records.data();
    for (std::size_t i = 0; i < kept.size(); ++i) out[places[i]] = *kept[i].record;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Ids of the usual variant sort the same way in the map, so the end is the right place
        // almost always; the hint only saves the search.
        outcome.baseline.insert(outcome.baseline.cend(), out[i].id, std::move(kept[sorted[i].merged].print));
    }
    outcome.vaultID = remoteVaultID ? *remoteVaultID : QUuid::createUuid();

    // 10. Upload unless the destination already holds exactly this state under a vault id.
    const auto sameAsRemote = [&] {
        if (result.size() != remoteIndex.size()) return false;
        for (auto it = result.cbegin(); it != result.cend(); ++it) {
            const auto r = remoteIndex.constFind(it.key());
            if (r == remoteIndex.cend()) return false;
            const SyncLogin* record = kept[*it].record;
            const bool keptLocal = record == localIndex.value(it.key(), nullptr);
            if (record != *r && !(keptLocal ? equal(*record, **r) : *record == **r)) return false;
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
