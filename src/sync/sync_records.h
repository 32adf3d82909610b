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
    QList<SyncLogin> eligible; // in the order of the logins
    QList<Login> localOnly;    // in their order

    SyncRecords() = default;
    explicit SyncRecords(const QList<Login>& logins);

    // The login of this id as it was handed in, or null.
    const Login* original(const QUuid& id) const;

    // The baseline without the entries of local-only logins, so that a login that became
    // local-only does not look deleted here and take its remote record with it.
    SyncBaseline applicableBaseline(const SyncBaseline& baseline) const;

    // The logins to hand back to the vault: the local-only ones (re-identified when a merged
    // record took their id), then one login per merged record. A record that came back as it
    // was sent is its login as handed in, texts shared.
    QList<Login> importing(const QList<SyncLogin>& records) const;

    void wipe();

private:
    // Where a login handed in went.
    struct Origin {
        qsizetype login = -1;  // in m_logins
        qsizetype record = -1; // in eligible, or -1
        qsizetype local = -1;  // in localOnly, or -1
    };
    QList<Login> m_logins; // shares the list handed in
    QHash<QUuid, Origin> m_origins;
    // The host named by the website of each local-only login that names one.
    QHash<QUuid, QString> m_localHosts;
};

} // namespace kv
