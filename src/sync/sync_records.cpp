#include "sync/sync_records.h"

#include "platform/text.h"
#include "vault/site.h"

#include <vector>

namespace kv {

namespace {

std::optional<QString> hostOf(const QString& website) {
    const auto site = Site::from(website);
    if (!site) return std::nullopt;
    return site->host;
}

// The same texts, an absent one differing from an empty one: a record identical to the one a
// login was sent as turns back into that very login.
bool identical(const SyncLogin& a, const SyncLogin& b) {
    const auto same = [](const std::optional<QString>& x, const std::optional<QString>& y) {
        return x.has_value() == y.has_value() && (!x || text::byteEqual(*x, *y));
    };
    return a.id == b.id && text::byteEqual(a.host, b.host) && text::byteEqual(a.username, b.username) &&
           text::byteEqual(a.password, b.password) && same(a.email, b.email) && same(a.name, b.name) &&
           same(a.notes, b.notes) && same(a.oneTimeCode, b.oneTimeCode);
}

} // namespace

SyncRecords::SyncRecords(const QList<Login>& logins) : m_logins(logins) {
    eligible.reserve(logins.size());
    m_origins.reserve(logins.size());
    for (qsizetype i = 0; i < logins.size(); ++i) {
        const Login& login = logins.at(i);
        Origin origin{i, -1, -1};
        // A login travels only when the merge will take its record: the merge refuses a whole
        // list for one record it cannot take (a format character in a name, say), so such a
        // login stays here instead of stopping every run.
        std::optional<QString> host = hostOf(login.website);
        std::optional<SyncLogin> record;
        if (host) record = SyncLogin{login.id, *host, login.username, login.password, login.email, login.name,
                                     login.notes, login.oneTimeCode};
        if (record && syncable(*record)) {
            origin.record = eligible.size();
            eligible.append(std::move(*record));
        } else {
            if (record) record->wipe();
            if (host) m_localHosts.insert(login.id, *host);
            origin.local = localOnly.size();
            localOnly.append(login);
        }
        m_origins.insert(login.id, origin);
    }
}

const Login* SyncRecords::original(const QUuid& id) const {
    const auto origin = m_origins.constFind(id);
    return origin == m_origins.cend() ? nullptr : &m_logins.at(origin->login);
}

SyncBaseline SyncRecords::applicableBaseline(const SyncBaseline& baseline) const {
    SyncBaseline result = baseline;
    for (const Login& login : localOnly) result.remove(login.id);
    return result;
}

QList<Login> SyncRecords::importing(const QList<SyncLogin>& records) const {
    // The login each record had here, and the local-only logins whose id a record took.
    std::vector<const Origin*> origins(static_cast<std::size_t>(records.size()), nullptr);
    std::vector<char> taken(static_cast<std::size_t>(localOnly.size()), 0);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const auto origin = m_origins.constFind(records.at(i).id);
        if (origin == m_origins.cend()) continue;
        origins[static_cast<std::size_t>(i)] = &*origin;
        if (origin->local >= 0) taken[static_cast<std::size_t>(origin->local)] = 1;
    }

    QList<Login> result;
    result.reserve(localOnly.size() + records.size());
    for (qsizetype i = 0; i < localOnly.size(); ++i) {
        Login kept = localOnly.at(i);
        if (taken[static_cast<std::size_t>(i)]) kept.id = QUuid::createUuid();
        result.append(std::move(kept));
    }
    for (qsizetype i = 0; i < records.size(); ++i) {
        const SyncLogin& record = records.at(i);
        const Origin* origin = origins[static_cast<std::size_t>(i)];
        if (origin && origin->record >= 0 && identical(record, eligible.at(origin->record))) {
            result.append(m_logins.at(origin->login));
            continue;
        }
        Login login = loginOf(record);
        if (origin) {
            const Login& original = m_logins.at(origin->login);
            // The owner's own website text stays while it still names the record's host (as
            // found when the records were made: the same text names the same host).
            const QString* host = nullptr;
            if (origin->record >= 0) {
                host = &eligible.at(origin->record).host;
            } else if (const auto named = m_localHosts.constFind(record.id); named != m_localHosts.cend()) {
                host = &*named;
            }
            if (host && *host == record.host) login.website = original.website;
            login.icon = original.icon;
        }
        result.append(std::move(login));
    }
    return result;
}

void SyncRecords::wipe() {
    for (SyncLogin& record : eligible) record.wipe();
    for (Login& login : localOnly) login.wipe();
    wipeLogins(m_logins);
    eligible.clear();
    localOnly.clear();
    m_origins.clear();
    m_localHosts.clear();
}

} // namespace kv
