#pragma once

#include "sync/sync_login.h"
#include "sync/vault_sync.h"
#include "vault/login.h"

#include <QHash>
#include <QList>
#include <QUuid>

namespace kv {

// The vault's logins split for one run: those that travel as sync records and those that stay
// on this computer.
struct SyncRecords {
    QList<SyncLogin> eligible;     // in the order of the logins
    QList<Login> localOnly;        // in their order
    QHash<QUuid, Login> originals; // every login by id
    QHash<QUuid, QString> hosts;   // the host of each login's website that names one

    SyncRecords() = default;
    explicit SyncRecords(const QList<Login>& logins);

    // The baseline without the entries of local-only logins, so that a login that became
    // local-only does not look deleted here and take its remote record with it.
    SyncBaseline applicableBaseline(const SyncBaseline& baseline) const;

    // The logins to hand back to the vault: the local-only ones (re-identified when a merged
    // record took their id), then one login per merged record.
    QList<Login> importing(const QList<SyncLogin>& records) const;

    void wipe();
};

} // namespace kv
