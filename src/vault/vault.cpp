#include "vault/vault.h"

#include "platform/cancel_token.h"
#include "platform/crypto.h"
#include "platform/text.h"
#include "platform/work_pool.h"
#include "vault/login_collation.h"
#include "vault/strength_estimator.h"
#include "vault/vault_order.h"
#include "vault/vault_record.h"
#include "vault/vault_validation.h"

#include <QPointer>

#include <qcoro/qcorofuture.h>

#include <cstddef>
#include <cstring>
#include <optional>

namespace kv {

namespace {

// The logins of a record as unlock reads them: a table by id, and their summaries in the order
// read, with whether that is display order in the collation (told pair by pair as they come).
// What it still holds when it goes is wiped.
class UnlockSink : public VaultRecord::LoginSink {
public:
    UnlockSink(const LoginCollation& collation, qsizetype expected) : m_collation(collation) {
        logins.reserve(expected);
        list.reserve(expected);
    }
    ~UnlockSink() override { wipeLogins(logins); }

    bool take(Login& login) override {
        // One look-up: the place is made empty, and a login already there is a repeated id (the
        // null id, which an empty place has too, is looked up on its own).
        if (login.id.isNull() && logins.contains(login.id)) return false;
        Login& place = logins[login.id];
        if (!place.id.isNull()) return false;
        LoginSummary summary = LoginSummary::of(login);
        if (inOrder && !list.isEmpty() && VaultOrder::compare(m_collation, list.constLast(), summary) >= 0)
            inOrder = false;
        list.append(std::move(summary));
        place = std::move(login);
        return true;
    }
    void restart() override {
        wipeLogins(logins);
        list.clear();
        inOrder = true;
    }

    QHash<QUuid, Login> logins;
    QList<LoginSummary> list;
    bool inOrder = true;

private:
    const LoginCollation& m_collation;
};

// Moves the summary at `from` to `to` (QList::move's places). Summaries are relocatable: the rows
// between the two places move as bytes, in one step, not one by one.
void moveWithin(QList<LoginSummary>& list, qsizetype from, qsizetype to) {
    static_assert(QTypeInfo<LoginSummary>::isRelocatable);
    if (from == to) return;
    LoginSummary* rows = list.data();
    alignas(LoginSummary) std::byte held[sizeof(LoginSummary)];
    std::memcpy(held, static_cast<const void*>(rows + from), sizeof held);
    if (from < to) {
        std::memmove(static_cast<void*>(rows + from), static_cast<const void*>(rows + from + 1),
                     static_cast<std::size_t>(to - from) * sizeof(LoginSummary));
    } else {
        std::memmove(static_cast<void*>(rows + to + 1), static_cast<const void*>(rows + to),
                     static_cast<std::size_t>(from - to) * sizeof(LoginSummary));
    }
    std::memcpy(static_cast<void*>(rows + to), held, sizeof held);
}

} // namespace

Vault::Vault(SecretStore& store, OwnerAuthenticator& auth, std::chrono::milliseconds reauthenticateAfter,
             const Clock& now, const DeviceLocale& device, QObject* parent)
    : QObject(parent), m_store(store), m_auth(auth), m_now(now), m_device(device),
      m_reauthenticateAfter(reauthenticateAfter),
      m_revision(QUuid::createUuid()) {}

Vault::Vault(SecretStore& store, OwnerAuthenticator& auth, WorkPool& pool,
             std::chrono::milliseconds reauthenticateAfter, const Clock& now, const DeviceLocale& device,
             QObject* parent)
    : Vault(store, auth, reauthenticateAfter, now, device, parent) {
    m_pool = &pool;
}

Vault::~Vault() {
    // Operations waiting for the store end with VaultError::locked and touch nothing of it.
    m_storeTurn.refuseWaiters();
    wipeLogins(m_logins);
    if (m_iconKey) crypto::wipe(*m_iconKey);
}

QMetaObject::Connection Vault::subscribeIsUnlocked(QObject* context, std::function<void(bool)> callback) {
    callback(m_isUnlocked);
    return connect(this, &Vault::isUnlockedWillChange, context, std::move(callback), Qt::DirectConnection);
}

void Vault::setIsUnlocked(bool value) {
    // Before the field changes: subscribers still see the old value and the old summaries.
    emit isUnlockedWillChange(value);
    m_isUnlocked = value;
    emit isUnlockedChanged(value);
}

void Vault::setSummaries(QList<LoginSummary> value) {
    m_summaries = std::move(value);
    m_searchIndex.reset();
    m_orderedFor.clear();
    emit summariesChanged();
}

QCoro::Task<void> Vault::verify(QString reason) {
    const QPointer<Vault> self(this);
    const quint64 epoch = m_epoch;
    std::optional<VaultError> failure;
    try {
        QCoro::Task<void> checking = m_auth.authenticate(reason);
        co_await std::move(checking);
    } catch (const VaultError& error) {
        failure = error;
    } catch (...) {
        failure = VaultError::authenticationFailed();
    }
    // Gone during the prompt: nothing of this vault may be touched.
    if (!self) throw VaultError::locked();
    if (failure) throw *failure;
    if (m_epoch != epoch) throw VaultError::locked();
    m_verifiedAt = m_now.now();
}

QCoro::Task<void> Vault::requireOwner(QString reason) {
    if (!m_isUnlocked) throw VaultError::locked();
    if (m_verifiedAt) {
        const std::chrono::milliseconds elapsed(m_verifiedAt->msecsTo(m_now.now()));
        // A clock set back gives a negative time and asks again.
        if (elapsed >= std::chrono::milliseconds::zero() && elapsed < m_reauthenticateAfter) co_return;
    }
    const QPointer<Vault> self(this);
    const quint64 epoch = m_epoch;
    co_await verify(std::move(reason));
    if (!self || m_epoch != epoch || !m_isUnlocked) throw VaultError::locked();
}

QCoro::Task<void> Vault::unlock() {
    if (m_isUnlocked) co_return;
    const QPointer<Vault> self(this);
    const quint64 epoch = m_epoch;
    co_await verify(QStringLiteral("unlock your password vault"));
    if (!self || m_epoch != epoch) throw VaultError::locked();

    QCoro::Task<StoreTurn> turning = takeStoreTurn(epoch, WhileLocked::allow);
    const StoreTurn turn = co_await std::move(turning);
    if (!turn) throw VaultError::locked();
    // Unlocked meanwhile by an overlapping unlock, which read the same record.
    if (m_isUnlocked) co_return;
    std::optional<QByteArray> bytes;
    try {
        QCoro::Task<std::optional<QByteArray>> reading = readStore();
        bytes = co_await std::move(reading);
    } catch (const VaultError&) {
        if (self && m_epoch == epoch) wipe();
        throw;
    } catch (...) {
        if (self && m_epoch == epoch) wipe();
        throw VaultError::unreadable();
    }
    // Gone or locked while the keyring answered: the record is dropped unread.
    if (!self || m_epoch != epoch) {
        if (bytes) crypto::wipe(*bytes);
        throw VaultError::locked();
    }

    // The record is written in display order: comparing each login with the one before as it is
    // read confirms that the order holds in this locale too, and only a record that fails it is
    // sorted.
    const LoginCollation& collation = LoginCollation::forLocale(m_device.current());
    // A login's object takes 85 bytes at the least and seldom more than 250: room for a login
    // every 96 bytes spares growing the table and the list, each growth a copy of all read so far.
    // The list gives back what it did not use; the table's spare room is a few bytes a place.
    UnlockSink read(collation, bytes ? std::min<qsizetype>(bytes->size() / 96, 1 << 20) : 0);
    std::optional<QByteArray> iconKey;
    VaultRecord::Encoded kept;
    try {
        try {
            iconKey = VaultRecord::decode(bytes, kept, read);
        } catch (...) {
            if (bytes) crypto::wipe(*bytes);
            throw;
        }
        if (bytes) crypto::wipe(*bytes);
    } catch (const VaultError&) {
        wipe();
        throw;
    } catch (...) {
        wipe();
        throw VaultError::unreadable();
    }

    read.list.squeeze();
    QList<LoginSummary> list = read.inOrder ? std::move(read.list) : VaultOrder::ordered(std::move(read.list), collation);
    wipeLogins(m_logins);
    m_logins = std::exchange(read.logins, {});
    m_iconKey = std::move(iconKey);
    // The record read stands for the list only in the order it was read in.
    if (read.inOrder) {
        m_record = std::move(kept);
    } else {
        m_record.clear();
    }
    setIsUnlocked(true);
    // The owner usually types a query next: the index of the list is made with it, so that the
    // first search is as quick as the ones after it.
    publish(std::move(list), collation);
}

void Vault::wipe() {
    m_auth.invalidate();
    wipeLogins(m_logins);
    if (m_iconKey) crypto::wipe(*m_iconKey);
    m_iconKey.reset();
    m_record.clear();
    m_verifiedAt.reset();
    setIsUnlocked(false);
    setSummaries({});
}

void Vault::lock() {
    m_revision = QUuid::createUuid();
    ++m_epoch;
    wipe();
}

QList<LoginSummary> Vault::summariesOf(const QList<Login>& orderedLogins) {
    QList<LoginSummary> list;
    list.reserve(orderedLogins.size());
    for (const Login& login : orderedLogins) list.append(LoginSummary::of(login));
    return list;
}

void Vault::publish(QList<LoginSummary> list, const LoginCollation& collation) {
    // Made before the list is announced, so that subscribers searching it meet it ready. Should
    // the collation fail, the search meets the same failure itself and reports it there.
    std::unique_ptr<LoginSearchIndex> index;
    try {
        index = std::make_unique<LoginSearchIndex>(collation, list);
    } catch (const std::exception&) {
    }
    m_summaries = std::move(list);
    m_orderedFor = collation.localeName();
    m_searchIndex = std::move(index);
    emit summariesChanged();
}

QList<LoginSummary> Vault::search(const QString& query) const {
    const QString needle = text::trimmed(query);
    if (needle.isEmpty()) return m_summaries;
    const LoginCollation& collation = LoginCollation::forLocale(m_device.current());
    return searchIndex(collation).search(collation, m_summaries, needle);
}

LoginSearchIndex& Vault::searchIndex(const LoginCollation& collation) const {
    if (!m_searchIndex || m_searchIndex->localeName() != collation.localeName() ||
        m_searchIndex->size() != m_summaries.size())
        m_searchIndex = std::make_unique<LoginSearchIndex>(collation, m_summaries);
    return *m_searchIndex;
}

QList<Login> Vault::orderedLogins() const {
    const LoginCollation& collation = LoginCollation::forLocale(m_device.current());
    if (!orderedFor(collation)) return VaultOrder::ordered(m_logins.values(), collation);
    QList<Login> result;
    result.reserve(m_summaries.size());
    for (const LoginSummary& s : m_summaries) result.append(m_logins.value(s.id));
    return result;
}

qsizetype Vault::placeOf(QUuid id, const LoginCollation& collation) const {
    const auto it = m_logins.constFind(id);
    if (it != m_logins.constEnd()) {
        const qsizetype at = VaultOrder::insertionPoint(m_summaries, *it, collation);
        if (at < m_summaries.size() && m_summaries.at(at).id == id) return at;
    }
    for (qsizetype i = 0; i < m_summaries.size(); ++i)
        if (m_summaries.at(i).id == id) return i;
    return -1;
}

QCoro::Task<Login> Vault::login(QUuid id, QString reason) {
    const QPointer<Vault> self(this);
    co_await requireOwner(std::move(reason));
    if (!self) throw VaultError::locked();
    const auto it = m_logins.constFind(id);
    if (it == m_logins.constEnd()) throw VaultError::notFound();
    co_return *it;
}

QCoro::Task<std::optional<int>> Vault::strength(QUuid id, StrengthEstimator& estimator) {
    if (!m_isUnlocked) co_return std::nullopt;
    const auto it = m_logins.constFind(id);
    if (it == m_logins.constEnd()) co_return std::nullopt;
    const QPointer<Vault> self(this);
    const QUuid revision = m_revision;
    QFuture<std::optional<int>> scoring = estimator.score(it->password);
    const std::optional<int> score = co_await scoring;
    // Gone, locked or written meanwhile: the score may belong to a password that is gone.
    if (!self || !m_isUnlocked || m_revision != revision) co_return std::nullopt;
    co_return score;
}

QCoro::Task<Login> Vault::add(QString website, QString username, QString password, std::optional<QString> email,
                              std::optional<QString> name, std::optional<QByteArray> icon,
                              std::optional<QString> notes) {
    if (!m_isUnlocked) throw VaultError::locked();
    Login login;
    login.id = QUuid::createUuid();
    login.website = std::move(website);
    login.username = std::move(username);
    // Not moved: a move swaps, and the parameter would keep the password past its wipe.
    login.password = std::exchange(password, QString());
    login.email = std::move(email);
    login.name = std::move(name);
    login.icon = std::move(icon);
    login.notes = std::move(notes);
    Login stored = VaultValidation::validated(login);
    login.wipe();
    QCoro::Task<void> committing = commitChange(stored, std::nullopt);
    co_await std::move(committing);
    co_return stored;
}

QCoro::Task<void> Vault::update(QUuid id, std::optional<QString> name, QString website, QString username,
                                QString password, std::optional<QString> email, std::optional<QByteArray> icon,
                                NotesEdit notes) {
    const QPointer<Vault> self(this);
    co_await requireOwner(QStringLiteral("change a saved login"));
    if (!self) throw VaultError::locked();
    const auto it = m_logins.constFind(id);
    if (it == m_logins.constEnd()) throw VaultError::notFound();
    Login changed = *it;
    changed.website = std::move(website);
    changed.username = std::move(username);
    // Not moved: a move swaps, and the parameter would keep the old password past its wipe.
    changed.password = std::exchange(password, QString());
    changed.email = std::move(email);
    changed.name = std::move(name);
    changed.icon = std::move(icon);
    if (notes.isGiven()) changed.notes = notes.value();
    Login validated = VaultValidation::validated(changed);
    changed.wipe();
    QCoro::Task<void> committing = commitChange(std::move(validated), id);
    co_await std::move(committing);
}

QCoro::Task<void> Vault::remove(QUuid id) {
    const QPointer<Vault> self(this);
    co_await requireOwner(QStringLiteral("delete a saved login"));
    if (!self) throw VaultError::locked();
    if (!m_logins.contains(id)) throw VaultError::notFound();
    QCoro::Task<void> committing = commitChange(std::nullopt, id);
    co_await std::move(committing);
}

// Tasks and awaiters are made in statements of their own: GCC 12 destroys temporaries of a
// co_await full-expression twice.
QCoro::Task<Vault::StoreTurn> Vault::takeStoreTurn(quint64 epoch, WhileLocked locked) {
    AsyncSemaphore::Acquire acquiring = m_storeTurn.acquire();
    // Not taken: the vault is gone, and nothing of it may be read.
    if (!co_await acquiring) co_return StoreTurn();
    StoreTurn turn(this);
    if (m_epoch != epoch || (locked == WhileLocked::refuse && !m_isUnlocked)) co_return StoreTurn();
    co_return std::move(turn);
}

QCoro::Task<std::optional<QByteArray>> Vault::readStore() {
    if (!m_pool) co_return m_store.read();
    try {
        std::function<std::optional<QByteArray>()> work = [store = &m_store] { return store->read(); };
        QCoro::Task<std::optional<QByteArray>> reading = m_pool->run<std::optional<QByteArray>>(std::move(work));
        co_return co_await std::move(reading);
    } catch (const Cancelled&) {
        // The program is quitting.
        throw VaultError::locked();
    }
}

QCoro::Task<void> Vault::writeRecord(QByteArray bytes) {
    struct Scrub {
        QByteArray& bytes;
        ~Scrub() { crypto::wipe(bytes); }
    } scrub{bytes};
    if (!m_pool) {
        m_store.write(bytes);
        co_return;
    }
    try {
        // The bytes stay in this frame, which outlives the work.
        std::function<bool()> work = [store = &m_store, data = &bytes] {
            store->write(*data);
            return true;
        };
        QCoro::Task<bool> writing = m_pool->run<bool>(std::move(work));
        co_await std::move(writing);
    } catch (const Cancelled&) {
        throw VaultError::locked();
    }
}

QCoro::Task<void> Vault::commitChange(std::optional<Login> put, std::optional<QUuid> drop) {
    struct ScrubPut {
        std::optional<Login>& put;
        ~ScrubPut() {
            if (put) put->wipe();
        }
    } scrubPut{put};
    const QPointer<Vault> self(this);
    const quint64 epoch = m_epoch;
    // Locked, or the login removed by an earlier change, while this one waited for its turn.
    QCoro::Task<StoreTurn> turning = takeStoreTurn(epoch);
    const StoreTurn turn = co_await std::move(turning);
    if (!turn) throw VaultError::locked();
    if (drop && !m_logins.contains(*drop)) throw VaultError::notFound();

    const LoginCollation& collation = LoginCollation::forLocale(m_device.current());
    if (!orderedFor(collation)) {
        // The list is in another locale's order: everything is ordered anew.
        QHash<QUuid, Login> next = m_logins;
        if (drop) next.remove(*drop);
        if (put) next.insert(put->id, std::move(*put));
        QCoro::Task<void> writing = commitAll(std::move(next));
        co_await std::move(writing);
        co_return;
    }
    const qsizetype from = drop ? placeOf(*drop, collation) : -1;
    const qsizetype to = put ? VaultOrder::insertionPoint(m_summaries, *put, collation, from) : -1;

    // The record in the new order: the one kept, with the login's object spliced in or out, or,
    // without one, every login encoded from where it is.
    try {
        if (!m_record.isEmpty() && m_record.count() == m_summaries.size()) {
            m_record.change(from, put ? &*put : nullptr, to);
        } else {
            std::vector<const Login*> record;
            record.reserve(static_cast<std::size_t>(m_summaries.size()) + 1);
            for (qsizetype i = 0; i < m_summaries.size(); ++i) {
                if (i == from) continue;
                if (put && static_cast<qsizetype>(record.size()) == to) record.push_back(&*put);
                record.push_back(&*m_logins.constFind(m_summaries.at(i).id));
            }
            if (put && static_cast<qsizetype>(record.size()) == to) record.push_back(&*put);
            m_record = VaultRecord::Encoded::of(record, m_iconKey);
        }
    } catch (...) {
        m_record.clear();
        throw;
    }
    try {
        QCoro::Task<void> writing = writeRecord(m_record.bytes());
        co_await std::move(writing);
    } catch (...) {
        // Not stored: the record kept no longer stands for the logins, which stay as they were.
        if (self && m_epoch == epoch) m_record.clear();
        throw;
    }
    // Stored; a vault gone or locked meanwhile keeps nothing of it.
    if (!self || m_epoch != epoch) co_return;

    m_revision = QUuid::createUuid();
    // The index follows the change where it stands for this list in this locale; otherwise the
    // next search makes it again.
    if (m_searchIndex && (m_searchIndex->localeName() != collation.localeName() ||
                          m_searchIndex->size() != m_summaries.size()))
        m_searchIndex.reset();
    // A login replaced or removed is the only holder of its texts and gets wiped.
    if (drop) {
        Login old = m_logins.take(*drop);
        old.wipe();
    }
    if (put) {
        const LoginSummary summary = LoginSummary::of(*put);
        const QUuid id = put->id;
        m_logins.emplace(id, std::move(*put));
        if (from >= 0) {
            // Replaced where it stands, or moved past the rows between its places only.
            moveWithin(m_summaries, from, to);
            m_summaries[to] = summary;
            if (m_searchIndex) m_searchIndex->replace(collation, from, to, summary);
        } else {
            m_summaries.insert(to, summary);
            if (m_searchIndex) m_searchIndex->insert(collation, to, summary);
        }
    } else if (from >= 0) {
        m_summaries.removeAt(from);
        if (m_searchIndex) m_searchIndex->remove(from);
    }
    emit summariesChanged();
}

QCoro::Task<void> Vault::commitAll(QHash<QUuid, Login> next) {
    const QPointer<Vault> self(this);
    const quint64 epoch = m_epoch;
    const LoginCollation& collation = LoginCollation::forLocale(m_device.current());
    // Logins whose keys did not change keep their order; only the others are sorted in.
    QList<Login> ordered = orderedFor(collation) ? VaultOrder::orderedAfter(next.values(), m_summaries, collation)
                                                 : VaultOrder::ordered(next.values(), collation);
    struct Scrub {
        QHash<QUuid, Login>& next;
        QList<Login>& ordered;
        ~Scrub() {
            wipeLogins(next);
            for (Login& l : ordered) l.wipe();
        }
    } scrub{next, ordered};
    std::vector<const Login*> record;
    record.reserve(static_cast<std::size_t>(ordered.size()));
    for (const Login& l : std::as_const(ordered)) record.push_back(&l);
    VaultRecord::Encoded encoded = VaultRecord::Encoded::of(record, m_iconKey);
    QCoro::Task<void> writing = writeRecord(encoded.bytes());
    co_await std::move(writing);
    if (!self || m_epoch != epoch) co_return;
    m_revision = QUuid::createUuid();
    m_record = std::move(encoded);
    // Logins that were replaced or removed are the only holders of their texts and get wiped.
    QHash<QUuid, Login> previous = std::exchange(m_logins, std::move(next));
    next.clear();
    wipeLogins(previous);
    // The same order the record was written in.
    publish(summariesOf(ordered), collation);
}

} // namespace kv
