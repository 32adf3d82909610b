#pragma once

#include "sync/sync_json.h"
#include "sync/vault_sync.h"

#include <QRandomGenerator>

// 10,000 sync records as a synced vault holds them, and a run against a destination where each
// side changed a few of them since the last sync.
namespace kv::bench {

inline QList<SyncLogin> sampleRecords(int count = 10000) {
    QRandomGenerator random(7);
    QList<SyncLogin> records;
    records.reserve(count);
    for (int i = 0; i < count; ++i) {
        SyncLogin r;
        r.id = QUuid::createUuid();
        r.host = QStringLiteral("www.site%1.example").arg(random.bounded(100000));
        r.username = QStringLiteral("user.%1").arg(i);
        r.password = QStringLiteral("pw-%1-%2-Zq8!").arg(random.generate()).arg(i);
        if (i % 3 == 0) r.email = QStringLiteral("user%1@mail.example").arg(i);
        if (i % 5 == 0) r.name = QStringLiteral("Konto Nummer %1 Bänk").arg(i);
        if (i % 7 == 0) r.notes = QStringLiteral("Some notes about this login, number %1.\nSecond line.").arg(i);
        if (i % 11 == 0) r.oneTimeCode = QStringLiteral("otpauth://totp/Example:user%1?secret=JBSWY3DPEHPK3PXP").arg(i);
        records.append(r);
    }
    return records;
}

inline QByteArray benchKey() { return QByteArray(32, '\x42'); }

// The inputs of one merge: the local list, the baseline of the last sync and the envelope now at
// the destination. Since that sync 1% of the records changed here, 1% changed there, 0.5% were
// deleted there and 0.2% changed on both sides.
struct MergeInputs {
    QList<SyncLogin> local;
    SyncBaseline baseline;
    QByteArray remote;
    QUuid vaultID = QUuid::createUuid();

    MergeInputs() {
        const QByteArray key = benchKey();
        const QList<SyncLogin> synced = sampleRecords();
        const crypto::SecureBytes baseKey = VaultSync::baselineKey(key);
        for (const SyncLogin& r : synced) baseline.insert(r.id, VaultSync::fingerprintText(r, baseKey.bytes()));
        QList<SyncLogin> there;
        for (qsizetype i = 0; i < synced.size(); ++i) {
            SyncLogin here = synced[i];
            SyncLogin away = synced[i];
            if (i % 100 == 1 || i % 500 == 7) here.password += QStringLiteral("-here");
            if (i % 100 == 2 || i % 500 == 7) away.password += QStringLiteral("-there");
            local.append(here);
            if (i % 200 != 3) there.append(away);
        }
        SyncSnapshot snapshot{VaultSync::formatFor(there), vaultID, there};
        remote = VaultSync::seal(SyncJson::encodeSnapshot(snapshot), key);
    }
};

} // namespace kv::bench
