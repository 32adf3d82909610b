#include "sync/sync_records.h"

#include "vault/site.h"

#include <QSet>

namespace kv {

namespace {

std::optional<QString> hostOf(const QString& website) {
    const auto site = Site::from(website);
    if (!site) return std::nullopt;
    return site->host;
}

} // namespace

SyncRecords::SyncRecords(const QList<Login>& logins) {
    eligible.reserve(logins.size());
    originals.reserve(logins.size());
    hosts.reserve(logins.size());
    for (const Login& login : logins) {
        // A login travels only when the merge will take its record: the merge refuses a whole
        // list for one record it cannot take (a format character in a name, say), so such a
        // login stays here instead of stopping every run.
        std::optional<SyncLogin> record;
        if (const auto host = hostOf(login.website)) {
            hosts.insert(login.id, *host);
            record = SyncLogin{login.id, *host, login.username, login.password, login.email, login.name,
                               login.notes, login.oneTimeCode};
        }
        if (record && syncable(*record)) {
            eligible.append(std::move(*record));
        } else {
            if (record) record->wipe();
            localOnly.append(login);
        }
        originals.insert(login.id, login);
    }
}

SyncBaseline SyncRecords::applicableBaseline(const SyncBaseline& baseline) const {
    SyncBaseline result = baseline;
    for (const Login& login : localOnly) result.remove(login.id);
    return result;
}

QList<Login> SyncRecords::importing(const QList<SyncLogin>& records) const {
    QSet<QUuid> ids;
    for (const SyncLogin& record : records) ids.insert(record.id);

    QList<Login> result;
    result.reserve(localOnly.size() + records.size());
    for (const Login& login : localOnly) {
        Login kept = login;
        if (ids.contains(login.id)) kept.id = QUuid::createUuid();
        result.append(std::move(kept));
    }
    for (const SyncLogin& record : records) {
        Login login = loginOf(record);
        const auto original = originals.constFind(record.id);
        // The owner's own website text stays while it still names the record's host (as found
        // when the records were made: the same text names the same host).
        const auto host = hosts.constFind(record.id);
        if (original != originals.cend() && host != hosts.cend() && *host == record.host) login.website = original->website;
        if (original != originals.cend()) login.icon = original->icon;
        result.append(std::move(login));
    }
    return result;
}

void SyncRecords::wipe() {
    for (SyncLogin& record : eligible) record.wipe();
    for (Login& login : localOnly) login.wipe();
    for (Login& login : originals) login.wipe();
    eligible.clear();
    localOnly.clear();
    originals.clear();
    hosts.clear();
}

} // namespace kv
