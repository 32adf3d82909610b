#pragma once

#include "platform/crypto.h"
#include "vault/login.h"
#include "vault/vault_record.h"

#include <QHash>
#include <QList>
#include <QLocale>
#include <QString>
#include <QUuid>

#include <optional>

namespace kv {

// The vault as a piece of work on the pool (an import, a sync's hand-over) found it, read by the
// work while the vault goes on; shares the vault's texts and its record's bytes.
struct VaultSnapshot {
    QHash<QUuid, Login> logins;
    QList<LoginSummary> order;
    QString orderedFor;
    std::optional<QByteArray> iconKey;
    QLocale locale;
    VaultRecord::Encoded record; // in the order of `order`, or empty

    // On the main thread, after the work: where the vault let go of these logins meanwhile
    // (a lock), this is their last holder and wipes them.
    void release() {
        if (logins.isDetached()) wipeLogins(logins);
        logins = {};
        if (iconKey) crypto::wipe(*iconKey);
        iconKey.reset();
        order = {};
        record.clear();
    }
};

} // namespace kv
