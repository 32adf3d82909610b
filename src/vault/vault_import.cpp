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

#include <array>
#include <cstring>
#include <functional>
#include <vector>

namespace kv {

namespace {

// The digest of an import mark, held in place: sets of them make no allocation for each.
struct Mark {
    std::array<unsigned char, crypto::Sha256::size> bytes{};
    bool operator==(const Mark&) const = default;
};
// A digest is evenly spread already: its first bytes are hash enough.
size_t qHash(const Mark& mark, size_t seed = 0) {
    size_t word = 0;
    std::memcpy(&word, mark.bytes.data(), sizeof word);
    return word ^ seed;
}

// The import mark of a validated login: name, website, username and password joined by
// U+0000, which validation keeps out of the first three. Marks compare under canonical
// equivalence, so the set holds the digest of each mark's composed form: the composed copy
// exists only to be hashed and is wiped at once, and no further plain copy of a password is
// kept. (U+0000 never composes, so composing the joined text composes each part alone.)
Mark importMark(const Login& login, crypto::Sha256& hash) {
    const QString name = login.name.value_or(QString());
    QString mark;
    mark.reserve(name.size() + login.website.size() + login.username.size() + login.password.size() + 3);
    mark += name;
    mark += QChar(0);
    mark += login.website;
    mark += QChar(0);
    mark += login.username;
    mark += QChar(0);
    mark += login.password;
    // Text below U+0300, where the combining marks begin, is in composed form already.
    bool composedAlready = true;
    for (const QChar c : std::as_const(mark)) composedAlready = composedAlready && c.unicode() < 0x300;
    QString composed = composedAlready ? QString() : mark.normalized(QString::NormalizationForm_C);
    QByteArray utf8 = (composedAlready ? mark : composed).toUtf8();
    Mark digest;
    hash.digest(utf8, digest.bytes.data());
    crypto::wipe(utf8);
    crypto::wipe(composed);
    crypto::wipe(mark);
    return digest;
}

// A secret text of its own: the vault's logins share no secret with the rows they came from, so
// that the rows can be wiped on the work pool while the vault goes on with its logins.
void ownText(QString& text) {
    if (!text.isDetached()) text = QString(text.constData(), text.size());
}
void ownText(std::optional<QString>& text) {
    if (text) ownText(*text);
}

// The rows that may enter, whatever the vault holds: validated, and only the first row of each
// mark (a later one is skipped either way), in display order. Wiped when dropped.
struct Candidates {
    QList<Login> logins;
    std::vector<Mark> marks; // of each login
    QString orderedFor;            // the locale of their order

    Candidates() = default;
    Candidates(Candidates&&) = default;
    Candidates& operator=(Candidates&&) = default;
    ~Candidates() {
        for (Login& l : logins) l.wipe();
    }
};

// Everything a successful import changes, made off the main thread: the record, the logins, the
// list and its index. Wiped when dropped.
struct Prepared {
    Vault::ImportCounts counts;
    VaultRecord::Encoded record;
    QHash<QUuid, Login> logins;
    QList<LoginSummary> summaries;
    std::unique_ptr<LoginSearchIndex> index;
    QString orderedFor;

    Prepared() = default;
    Prepared(Prepared&&) = default;
    Prepared& operator=(Prepared&&) = default;
    ~Prepared() { wipeLogins(logins); }
};

Candidates candidatesOf(const QList<LoginImport::Row>& rows, const QLocale& locale, const CancelToken& cancel) {
    Candidates found;
    crypto::Sha256 hash;
    QSet<Mark> seen;
    seen.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if ((i & 1023) == 0) cancel.throwIfCancelled();
        const LoginImport::Row& row = rows.at(i);
        Login candidate;
        candidate.id = QUuid::createUuid();
        candidate.website = row.website;
        candidate.username = row.username;
        candidate.password = row.password;
        candidate.name = row.name;
        candidate.notes = row.notes;
        candidate.oneTimeCode = row.oneTimeCode;
        Login login;
        try {
            login = VaultValidation::validated(candidate);
        } catch (const VaultError&) {
            candidate.wipe();
            continue; // not an error: the row is left out and not counted
        }
        candidate.wipe();
        const Mark mark = importMark(login, hash);
        if (seen.contains(mark)) {
            login.wipe();
            continue;
        }
        seen.insert(mark);
        ownText(login.password);
        ownText(login.notes);
        ownText(login.oneTimeCode);
        found.logins.append(std::move(login));
        found.marks.push_back(mark);
    }
    cancel.throwIfCancelled();
    const LoginCollation& collation = LoginCollation::forLocale(locale);
    const std::vector<qsizetype> order = VaultOrder::permutation(found.logins, collation);
    Candidates sorted;
    sorted.orderedFor = collation.localeName();
    sorted.logins.reserve(found.logins.size());
    sorted.marks.reserve(found.marks.size());
    for (const qsizetype i : order) {
        sorted.logins.append(std::move(found.logins[i]));
        sorted.marks.push_back(found.marks[static_cast<std::size_t>(i)]);
    }
    return sorted;
}

// The candidates that repeat no login of the snapshot, merged into its order and written out.
// They move into the prepared logins; the others are wiped with the candidates, here.
Prepared prepare(Candidates& candidates, const VaultSnapshot& snapshot, const CancelToken& cancel) {
    const LoginCollation& collation = LoginCollation::forLocale(snapshot.locale);
    Prepared p;
    p.orderedFor = collation.localeName();

    crypto::Sha256 hash;
    QSet<Mark> held;
    held.reserve(snapshot.logins.size());
    for (const Login& l : snapshot.logins) held.insert(importMark(l, hash));
    std::vector<Login*> added;
    for (qsizetype i = 0; i < candidates.logins.size(); ++i) {
        if (held.contains(candidates.marks[static_cast<std::size_t>(i)])) continue;
        Login& login = candidates.logins[i];
        added.push_back(&login);
        ++p.counts.logins;
        if (login.oneTimeCode) ++p.counts.oneTimeCodes;
    }
    if (added.empty()) return p;
    cancel.throwIfCancelled();

    if (candidates.orderedFor != p.orderedFor) {
        std::stable_sort(added.begin(), added.end(),
                         [&](const Login* a, const Login* b) { return VaultOrder::compare(collation, *a, *b) < 0; });
    }
    // Both sides in display order for this locale, then merged. A list in this order is merged
    // as it stands, its logins read from their summaries and, where the vault's record stands
    // for the list, their objects copied from it; another order is sorted first.
    using Piece = VaultRecord::Encoded::Piece;
    std::vector<Piece> merged;
    merged.reserve(static_cast<std::size_t>(snapshot.logins.size()) + added.size());
    QList<Login> reordered; // holds the vault's logins when its list was in another order
    std::size_t a = 0;
    const auto mergeUpTo = [&](const auto& existing) {
        while (a < added.size() && VaultOrder::compare(collation, *added[a], existing) < 0) merged.push_back({-1, added[a++]});
    };
    const bool inOrder = snapshot.orderedFor == p.orderedFor && snapshot.order.size() == snapshot.logins.size();
    if (inOrder) {
        for (qsizetype i = 0; i < snapshot.order.size(); ++i) {
            mergeUpTo(snapshot.order.at(i));
            merged.push_back({i, nullptr});
        }
    } else {
        reordered = VaultOrder::ordered(snapshot.logins.values(), collation);
        for (const Login& l : std::as_const(reordered)) {
            mergeUpTo(l);
            merged.push_back({-1, &l});
        }
    }
    while (a < added.size()) merged.push_back({-1, added[a++]});
    cancel.throwIfCancelled();

    if (inOrder && !snapshot.record.isEmpty() && snapshot.record.count() == snapshot.order.size()) {
        p.record = snapshot.record.merged(merged);
    } else {
        std::vector<const Login*> logins;
        logins.reserve(merged.size());
        for (const Piece& piece : merged)
            logins.push_back(piece.login ? piece.login : &*snapshot.logins.constFind(snapshot.order.at(piece.kept).id));
        p.record = VaultRecord::Encoded::of(logins, snapshot.iconKey);
    }
    p.summaries.reserve(static_cast<qsizetype>(merged.size()));
    for (const Piece& piece : merged)
        p.summaries.append(piece.login ? LoginSummary::of(*piece.login) : snapshot.order.at(piece.kept));
    for (Login& l : reordered) l.wipe();
    cancel.throwIfCancelled();
    p.index = std::make_unique<LoginSearchIndex>(collation, p.summaries);
    p.logins = snapshot.logins;
    p.logins.reserve(static_cast<qsizetype>(merged.size()));
    for (Login* l : added) {
        const QUuid id = l->id;
        p.logins.emplace(id, std::move(*l));
    }
    return p;
}

} // namespace

QCoro::Task<Vault::ImportCounts> Vault::importCounting(QList<LoginImport::Row> rows) {
    // Rows handed over whole (no other copy of the list) are wiped here: on the pool once the
    // work is done, here on the main thread when the import ends otherwise.
    struct RowsWiper {
        QList<LoginImport::Row>& rows;
        ~RowsWiper() {
            if (rows.isDetached())
                for (LoginImport::Row& row : rows) row.wipe();
            rows.clear();
        }
    } wiper{rows};

    const QPointer<Vault> self(this);
    co_await requireOwner(QStringLiteral("import logins into your vault"));
    if (!self) throw VaultError::locked();
    const quint64 epoch = m_epoch;
    WorkPool* pool = m_pool;
    const CancelToken cancel;

    // Checking, repeating the rows against the vault, ordering and writing out run on the pool,
    // from the rows and a snapshot of the vault that this frame holds (it outlives the work, which
    // keeps no reference of its own). When the vault was written meanwhile, the work is done
    // again against the vault as it is then.
    std::optional<ImportCounts> result;
    while (!result) {
        if (!self || m_epoch != epoch || !m_isUnlocked) throw VaultError::locked();
        const QUuid revision = m_revision;
        VaultSnapshot snapshot{m_logins, m_summaries, m_orderedFor, m_iconKey, m_device.current(), {}};
        snapshot.record = m_record.shared();
        Prepared prepared;
        {
            const QList<LoginImport::Row>* input = &rows;
            const VaultSnapshot* against = &snapshot;
            std::function<Prepared()> job = [input, against, cancel] {
                Candidates candidates = candidatesOf(*input, against->locale, cancel);
                return prepare(candidates, *against, cancel);
            };
            try {
                if (pool) {
                    prepared = co_await pool->run<Prepared>(std::move(job), cancel);
                } else {
                    prepared = job();
                }
            } catch (...) {
                snapshot.release();
                throw;
            }
        }
        snapshot.release();
        // Locked meanwhile: nothing is written. Written meanwhile, or the locale changed: the
        // rows are repeated against the vault as it is now.
        if (!self || m_epoch != epoch || !m_isUnlocked) throw VaultError::locked();
        if (m_revision != revision || m_device.current().name() != prepared.orderedFor) continue;
        if (prepared.counts.logins > 0) {
            QCoro::Task<StoreTurn> turning = takeStoreTurn(epoch);
            const StoreTurn turn = co_await std::move(turning);
            if (!turn) throw VaultError::locked();
            // Written while this waited for the store: done again against the vault as it is now.
            if (m_revision != revision) continue;
            QCoro::Task<void> writing = writeRecord(prepared.record.bytes());
            co_await std::move(writing);
            // Stored; a vault gone or locked meanwhile keeps nothing of it.
            if (!self || m_epoch != epoch) co_return prepared.counts;
            m_revision = QUuid::createUuid();
            m_record = std::move(prepared.record);
            // Logins that were in the vault are held by the new table too; the old one lets go.
            QHash<QUuid, Login> previous = std::exchange(m_logins, std::move(prepared.logins));
            wipeLogins(previous);
            m_summaries = std::move(prepared.summaries);
            m_orderedFor = prepared.orderedFor;
            m_searchIndex = std::move(prepared.index);
            emit summariesChanged();
        }
        result = prepared.counts;
    }
    if (pool && rows.isDetached() && !rows.isEmpty()) {
        QList<LoginImport::Row>* held = &rows;
        std::function<int()> release = [held] {
            for (LoginImport::Row& row : *held) row.wipe();
            // The list's own memory goes here too: given back on the main thread, it would make
            // the allocator gather up there every text freed here.
            *held = QList<LoginImport::Row>();
            return 0;
        };
        try {
            co_await pool->run<int>(std::move(release));
        } catch (const Cancelled&) {
            // Quitting: the wiper above does it here.
        }
    }
    co_return *result;
}

} // namespace kv
