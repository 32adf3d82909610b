#include "platform/cancel_token.h"
#include "platform/crypto.h"
#include "platform/device_locale.h"
#include "platform/work_pool.h"
#include "vault/login.h"
#include "vault/login_collation.h"
#include "vault/login_search_index.h"
#include "vault/vault.h"
#include "vault/vault_order.h"
#include "vault/vault_record.h"
#include "vault/vault_snapshot.h"
#include "vault/vault_validation.h"

#include <QPointer>
#include <QSet>

#include <deque>
#include <functional>
#include <memory>

namespace kv {

namespace {

const QString kVaultChanged = QStringLiteral("Your vault changed. Sync again to include your latest edits.");

// Everything a hand-over changes, made off the main thread: the checked logins and, when they
// differ from the vault's, the record, the list and its index. Wiped when dropped.
struct HandoverPrepared {
    bool unchanged = false;
    VaultRecord::Encoded record;
    QHash<QUuid, Login> logins;
    QList<LoginSummary> summaries;
    std::unique_ptr<LoginSearchIndex> index;
    QString orderedFor;

    HandoverPrepared() = default;
    HandoverPrepared(HandoverPrepared&&) = default;
    HandoverPrepared& operator=(HandoverPrepared&&) = default;
    ~HandoverPrepared() { wipeLogins(logins); }
};

// Every login in display order, from a snapshot of the vault.
QList<Login> orderedFrom(const VaultSnapshot& snapshot) {
    const LoginCollation& collation = LoginCollation::forLocale(snapshot.locale);
    if (snapshot.orderedFor != collation.localeName() || snapshot.order.size() != snapshot.logins.size())
        return VaultOrder::ordered(snapshot.logins.values(), collation);
    QList<Login> result;
    result.reserve(snapshot.order.size());
    for (const LoginSummary& s : snapshot.order) result.append(snapshot.logins.value(s.id));
    return result;
}

// The merged list checked and compared with the snapshot; when it differs, ordered (the logins
// whose keys did not change keep their places), written out and indexed. A login equal to the
// vault's own of its id is the vault's, checked when it came in: it is not checked again, and
// where the vault's record stands for its list, its object is copied from there.
HandoverPrepared prepare(const QList<Login>& merged, const VaultSnapshot& snapshot, const CancelToken& cancel) {
    const auto n = static_cast<std::size_t>(merged.size());
    const LoginCollation& collation = LoginCollation::forLocale(snapshot.locale);
    const bool inOrder =
        snapshot.orderedFor == collation.localeName() && snapshot.order.size() == snapshot.logins.size();
    const auto duplicate = [] {
        // The stored vault is fine and stays open: the fault is in the merged list.
        return VaultError::invalid(QStringLiteral("Two synced logins have the same id. Nothing was changed."));
    };
    // Where each vault login stands in the list, by id; only needed while the list is in order.
    QHash<QUuid, qsizetype> at;
    if (inOrder) {
        at.reserve(snapshot.order.size());
        for (qsizetype i = 0; i < snapshot.order.size(); ++i) at.insert(snapshot.order.at(i).id, i);
    }

    // Each merged login checked: the vault's own (`held`), or a checked copy among `fresh`.
    std::deque<Login> fresh; // stays in place as it grows
    struct Scrub {
        std::deque<Login>& logins;
        ~Scrub() {
            for (Login& l : logins) l.wipe();
        }
    } scrub{fresh};
    std::vector<const Login*> checked(n, nullptr);
    std::vector<char> held(n, 0);
    std::vector<qsizetype> places(n, -1); // in snapshot.order, when in order
    std::vector<char> present(inOrder ? static_cast<std::size_t>(snapshot.order.size()) : 0, 0);
    QSet<QUuid> added; // ids new to the vault, when in order
    qsizetype same = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if ((i & 1023) == 0) cancel.throwIfCancelled();
        const Login& login = merged.at(static_cast<qsizetype>(i));
        const auto kept = snapshot.logins.constFind(login.id);
        if (kept != snapshot.logins.cend() && *kept == login) {
            checked[i] = &*kept;
        } else {
            fresh.push_back(VaultValidation::validated(login));
            checked[i] = &fresh.back();
            // Equal once checked: the vault's own stays, as its record has it.
            if (kept != snapshot.logins.cend() && *kept == fresh.back()) checked[i] = &*kept;
        }
        if (kept != snapshot.logins.cend() && checked[i] == &*kept) {
            held[i] = 1;
            ++same;
        }
        if (!inOrder) continue;
        const qsizetype place = at.value(login.id, -1);
        places[i] = place;
        if (place >= 0) {
            if (std::exchange(present[static_cast<std::size_t>(place)], 1)) throw duplicate();
        } else {
            const qsizetype before = added.size();
            added.insert(login.id);
            if (added.size() == before) throw duplicate();
        }
    }

    // The vault's table, changed where the list differs, or made again when out of order.
    HandoverPrepared p;
    QHash<QUuid, Login> next;
    if (inOrder) {
        // Ids do not repeat: every login equal to the vault's, and as many, is the vault unchanged.
        if (same == merged.size() && same == snapshot.logins.size()) {
            p.unchanged = true;
            return p;
        }
        next = snapshot.logins;
        for (qsizetype j = 0; j < snapshot.order.size(); ++j)
            if (!present[static_cast<std::size_t>(j)]) next.remove(snapshot.order.at(j).id);
        for (std::size_t i = 0; i < n; ++i)
            if (!held[i]) next.insert(checked[i]->id, *checked[i]);
    } else {
        next.reserve(merged.size());
        for (const Login* login : checked) next.insert(login->id, *login);
        if (next.size() != merged.size()) {
            wipeLogins(next);
            throw duplicate();
        }
        if (same == merged.size() && same == snapshot.logins.size()) {
            wipeLogins(next);
            p.unchanged = true;
            return p;
        }
    }
    struct ScrubTable {
        QHash<QUuid, Login>& logins;
        // Shared with the vault until changed: only a table of its own is walked and wiped.
        ~ScrubTable() {
            if (logins.isDetached()) wipeLogins(logins);
            logins = {};
        }
    } scrubTable{next};
    cancel.throwIfCancelled();
    const std::vector<qsizetype> order = inOrder ? VaultOrder::permutationAfter(checked, places, snapshot.order, collation)
                                                 : VaultOrder::permutation(checked, collation);
    cancel.throwIfCancelled();

    // Kept by the vault afterwards, so that the next change splices into it.
    using Piece = VaultRecord::Encoded::Piece;
    const bool splices = inOrder && !snapshot.record.isEmpty() && snapshot.record.count() == snapshot.order.size();
    std::vector<Piece> pieces;
    pieces.reserve(order.size());
    p.summaries.reserve(merged.size());
    for (const qsizetype i : order) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (held[k] && places[k] >= 0) {
            pieces.push_back(splices ? Piece{places[k], nullptr} : Piece{-1, checked[k]});
            p.summaries.append(snapshot.order.at(places[k]));
        } else {
            pieces.push_back(Piece{-1, checked[k]});
            p.summaries.append(LoginSummary::of(*checked[k]));
        }
    }
    if (splices) {
        p.record = snapshot.record.merged(pieces);
    } else {
        std::vector<const Login*> logins;
        logins.reserve(pieces.size());
        for (const Piece& piece : pieces) logins.push_back(piece.login);
        p.record = VaultRecord::Encoded::of(logins, snapshot.iconKey);
    }
    cancel.throwIfCancelled();
    // Should the collation fail, the search meets the same failure itself and reports it there.
    try {
        p.index = std::make_unique<LoginSearchIndex>(collation, p.summaries);
    } catch (const std::exception&) {
    }
    p.orderedFor = collation.localeName();
    p.logins = std::exchange(next, {});
    return p;
}

} // namespace

QCoro::Task<void> Vault::authorizeSync() { co_await requireOwner(QStringLiteral("manage password sync")); }

QCoro::Task<Vault::SyncStart> Vault::beginSync() {
    const QPointer<Vault> self(this);
    co_await requireOwner(QStringLiteral("sync your saved logins"));
    if (!self) throw VaultError::locked();
    if (!m_pool) co_return SyncStart{m_revision, orderedLogins()};
    // The list is made on the pool from the vault as it is now; a write or a lock meanwhile
    // renews the revision handed out with it, and the hand-over then refuses the merge.
    const quint64 epoch = m_epoch;
    SyncStart start{m_revision, {}};
    VaultSnapshot snapshot{m_logins, m_summaries, m_orderedFor, std::nullopt, m_device.current(), {}};
    const VaultSnapshot* from = &snapshot;
    std::function<QList<Login>()> work = [from] { return orderedFrom(*from); };
    try {
        start.logins = co_await m_pool->run<QList<Login>>(std::move(work));
    } catch (const Cancelled&) {
        snapshot.release();
        throw VaultError::locked(); // the program is quitting
    }
    snapshot.release();
    if (!self || m_epoch != epoch) {
        for (Login& l : start.logins) l.wipe();
        throw VaultError::locked();
    }
    co_return start;
}

QCoro::Task<void> Vault::applySync(QList<Login> merged, QUuid expected) {
    if (!m_isUnlocked) throw VaultError::locked();
    if (m_revision != expected) throw VaultError::invalid(kVaultChanged);
    const QPointer<Vault> self(this);
    const quint64 epoch = m_epoch;

    // Checking, comparing, ordering, writing out and indexing run on the pool, from the merged
    // list and a snapshot of the vault that this frame holds (it outlives the work, which keeps
    // no reference of its own). A lock or a write meanwhile wins: the result is dropped.
    HandoverPrepared prepared;
    std::exception_ptr failure;
    {
        VaultSnapshot snapshot{m_logins, m_summaries, m_orderedFor, m_iconKey, m_device.current(), {}};
        snapshot.record = m_record.shared();
        const QList<Login>* input = &merged;
        const VaultSnapshot* against = &snapshot;
        const CancelToken cancel;
        std::function<HandoverPrepared()> job = [input, against, cancel] { return prepare(*input, *against, cancel); };
        try {
            if (m_pool) {
                prepared = co_await m_pool->run<HandoverPrepared>(std::move(job), cancel);
            } else {
                prepared = job();
            }
        } catch (...) {
            failure = std::current_exception();
        }
        snapshot.release();
    }
    if (!self || m_epoch != epoch || !m_isUnlocked) throw VaultError::locked();
    if (m_revision != expected) throw VaultError::invalid(kVaultChanged);
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const Cancelled&) {
            throw VaultError::locked(); // the program is quitting
        }
    }
    if (prepared.unchanged) co_return;

    QCoro::Task<StoreTurn> turning = takeStoreTurn(epoch);
    const StoreTurn turn = co_await std::move(turning);
    if (!turn) throw VaultError::locked();
    // Checked with the turn held: a change written meanwhile is not overwritten.
    if (m_revision != expected) throw VaultError::invalid(kVaultChanged);
    QCoro::Task<void> writing = writeRecord(prepared.record.bytes());
    co_await std::move(writing);
    // Stored; a vault gone or locked meanwhile keeps nothing of it.
    if (!self || m_epoch != epoch) co_return;
    m_revision = QUuid::createUuid();
    m_record = std::move(prepared.record);
    // Logins that were replaced or removed are the only holders of their texts and get wiped.
    QHash<QUuid, Login> previous = std::exchange(m_logins, std::move(prepared.logins));
    prepared.logins.clear();
    wipeLogins(previous);
    m_summaries = std::move(prepared.summaries);
    m_orderedFor = prepared.orderedFor;
    m_searchIndex = std::move(prepared.index);
    emit summariesChanged();
}

QCoro::Task<std::optional<QByteArray>> Vault::iconCacheKey() {
    if (!m_isUnlocked) co_return std::nullopt;
    // Copies: co_return of a non-const lvalue moves from it (QCoro's return_value).
    if (m_iconKey) co_return std::optional<QByteArray>(m_iconKey);
    const QPointer<Vault> self(this);
    const quint64 epoch = m_epoch;
    QCoro::Task<StoreTurn> turning = takeStoreTurn(epoch);
    const StoreTurn turn = co_await std::move(turning);
    if (!turn) co_return std::nullopt;
    // Made by an overlapping call while this one waited.
    if (m_iconKey) co_return std::optional<QByteArray>(m_iconKey);
    try {
        m_iconKey = crypto::randomBytes(VaultLimits::iconKey);
    } catch (...) {
        co_return std::nullopt;
    }
    try {
        QCoro::Task<void> writing = commitAll(m_logins);
        co_await std::move(writing);
    } catch (...) {
        if (self && m_epoch == epoch && m_iconKey) {
            crypto::wipe(*m_iconKey);
            m_iconKey.reset();
        }
        co_return std::nullopt;
    }
    if (!self || m_epoch != epoch) co_return std::nullopt;
    co_return std::optional<QByteArray>(m_iconKey);
}

} // namespace kv
