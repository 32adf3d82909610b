/*
 * Picks or checks the snapshot format number for a list of logins, and builds lookup tables from
 * record id to record. The format follows from which optional fields occur anywhere in the list,
 * so one record can raise it for the whole list. The tables point into the caller's list, except
 * that index copies the records out of the table indexInPlace made. A repeated id throws
 * invalidSnapshot, and so does a record that indexInPlace finds not syncable.
 */
#include "sync/vault_sync.h"

#include "platform/text.h"

namespace kv {

namespace {
bool any(const QList<SyncLogin>& records, auto predicate) {
    return std::any_of(records.begin(), records.end(), predicate);
}
bool hasNotesOrCode(const SyncLogin& r) { return r.notes.has_value() || r.oneTimeCode.has_value(); }
bool hasName(const SyncLogin& r) { return r.name.has_value(); }
bool hasEmail(const SyncLogin& r) { return r.email.has_value(); }
} // namespace

// Tests the most demanding fields first, so the result is the lowest number acceptsFormat takes
// for the same records; an empty list gives 1.
qint64 VaultSync::formatFor(const QList<SyncLogin>& records) {
    if (any(records, hasNotesOrCode)) return 4;
    if (any(records, hasName)) return 3;
    if (any(records, hasEmail)) return 2;
    return 1;
}

// A higher format may carry plainer records, but notes or a one-time code require exactly 4. With
// emails and no names, notes or codes, 2, 3 and 4 pass and 1 fails.
bool VaultSync::acceptsFormat(qint64 format, const QList<SyncLogin>& records) {
    if (any(records, hasNotesOrCode)) return format == 4;
    if (format == 3 || format == 4) return true;
    if (format == 2) return !any(records, hasName);
    if (format == 1) return !any(records, hasName) && !any(records, hasEmail);
    return false;
}

QHash<QUuid, SyncLogin> VaultSync::index(const QList<SyncLogin>& records) {
    const QHash<QUuid, const SyncLogin*> checked = indexInPlace(records);
    QHash<QUuid, SyncLogin> result;
    result.reserve(checked.size());
    for (auto it = checked.cbegin(); it != checked.cend(); ++it) result.insert(it.key(), **it);
    return result;
}

// Doesn't run syncable, unlike indexInPlace. The pointers hold only while the list lives
// unmodified.
QHash<QUuid, const SyncLogin*> VaultSync::indexIds(const QList<SyncLogin>& records) {
    QHash<QUuid, const SyncLogin*> result;
    result.reserve(records.size());
    for (const SyncLogin& record : records) {
        const qsizetype before = result.size();
        result.insert(record.id, &record);
        // insert replaces the value of an existing key, so an unchanged size means a duplicate id.
        if (result.size() == before) throw SyncFailure(SyncFailure::Kind::invalidSnapshot);
    }
    return result;
}

QHash<QUuid, const SyncLogin*> VaultSync::indexInPlace(const QList<SyncLogin>& records,
                                                       const QHash<QUuid, const SyncLogin*>* checked,
                                                       std::vector<char>* identical,
                                                       std::vector<const SyncLogin*>* counterparts) {
    // The rule reads nothing but the record's texts, so a record identical to one that passed
    // passes. Identical, not equal: an absent text equals an empty one, which the rule refuses.
    const auto same = [](const std::optional<QString>& a, const std::optional<QString>& b) {
        return a.has_value() == b.has_value() && (!a || text::byteEqual(*a, *b));
    };
    const auto sameTexts = [&](const SyncLogin& record, const SyncLogin& o) {
        return text::byteEqual(record.host, o.host) && text::byteEqual(record.username, o.username) &&
               text::byteEqual(record.password, o.password) && same(record.email, o.email) &&
               same(record.name, o.name) && same(record.notes, o.notes) && same(record.oneTimeCode, o.oneTimeCode);
    };
    QHash<QUuid, const SyncLogin*> result;
    result.reserve(records.size());
    // Both outputs run parallel to records by position; a throw further down leaves them partly
    // filled.
    if (identical) identical->assign(static_cast<std::size_t>(records.size()), 0);
    if (counterparts) counterparts->assign(static_cast<std::size_t>(records.size()), nullptr);
    for (qsizetype i = 0; i < records.size(); ++i) {
        const SyncLogin& record = records[i];
        const SyncLogin* other = nullptr;
        if (checked) {
            const auto it = checked->constFind(record.id);
            if (it != checked->cend()) other = *it;
        }
        const bool known = other && sameTexts(record, *other);
        if (identical) (*identical)[static_cast<std::size_t>(i)] = known;
        // The counterpart is recorded by id even when its texts differ; only identical texts spare
        // the record the syncable check.
        if (counterparts) (*counterparts)[static_cast<std::size_t>(i)] = other;
        if (!known && !syncable(record)) throw SyncFailure(SyncFailure::Kind::invalidSnapshot);
        const qsizetype before = result.size();
        result.insert(record.id, &record);
        if (result.size() == before) throw SyncFailure(SyncFailure::Kind::invalidSnapshot);
    }
    return result;
}

} // namespace kv
