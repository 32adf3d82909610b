#include "vault/vault.h"

#include "platform/crypto.h"
#include "platform/text.h"
#include "vault/login_collation.h"
#include "vault/strength_estimator.h"
#include "vault/vault_order.h"
#include "vault/vault_record.h"
#include "vault/vault_validation.h"

#include <QPointer>

#include <qcoro/qcorofuture.h>

#include <optional>

namespace kv {

Vault::Vault(SecretStore& store, OwnerAuthenticator& auth, std::chrono::milliseconds reauthenticateAfter,
             const Clock& now, QObject* parent)
    : QObject(parent), m_store(store), m_auth(auth), m_now(now), m_reauthenticateAfter(reauthenticateAfter),
      m_revision(QUuid::createUuid()) {}

Vault::~Vault() {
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
}

void Vault::setSummaries(QList<LoginSummary> value) {
    m_summaries = std::move(value);
    m_searchMasks.clear();
    m_searchMasksCollation = nullptr;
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

    VaultRecord::File file;
    try {
        std::optional<QByteArray> bytes = m_store.read();
        try {
            file = VaultRecord::decode(bytes);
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

    wipeLogins(m_logins);
    for (Login& login : file.logins) m_logins.insert(login.id, std::move(login));
    m_iconKey = std::move(file.iconKey);
    setIsUnlocked(true);
    publish();
}

void Vault::wipe() {
    m_auth.invalidate();
    wipeLogins(m_logins);
    if (m_iconKey) crypto::wipe(*m_iconKey);
    m_iconKey.reset();
    m_verifiedAt.reset();
    setIsUnlocked(false);
    setSummaries({});
}

void Vault::lock() {
    m_revision = QUuid::createUuid();
    ++m_epoch;
    wipe();
}

void Vault::publish() { publishOrdered(VaultOrder::ordered(m_logins.values())); }

void Vault::publishOrdered(const QList<Login>& orderedLogins) {
    QList<LoginSummary> list;
    list.reserve(orderedLogins.size());
    for (const Login& login : orderedLogins) list.append(LoginSummary::of(login));
    setSummaries(std::move(list));
}

QList<LoginSummary> Vault::search(const QString& query) const {
    const QString needle = text::trimmed(query);
    if (needle.isEmpty()) return m_summaries;
    const LoginCollation& collation = LoginCollation::current();
    if (m_searchMasksCollation != &collation || m_searchMasks.size() != static_cast<std::size_t>(m_summaries.size())) {
        m_searchMasks.clear();
        m_searchMasks.reserve(static_cast<std::size_t>(m_summaries.size()));
        for (const LoginSummary& s : m_summaries) {
            m_searchMasks.push_back({collation.primaryMask(s.website), collation.primaryMask(s.username),
                                     collation.primaryMask(s.email.value_or(QString())),
                                     collation.primaryMask(s.name.value_or(QString()))});
        }
        m_searchMasksCollation = &collation;
    }
    const LoginCollation::Matcher matcher(collation, needle);
    QList<LoginSummary> found;
    for (qsizetype i = 0; i < m_summaries.size(); ++i) {
        const LoginSummary& s = m_summaries.at(i);
        const SearchMasks& m = m_searchMasks[static_cast<std::size_t>(i)];
        if (matcher.foundIn(s.website, m.website) || matcher.foundIn(s.username, m.username) ||
            (s.email && matcher.foundIn(*s.email, m.email)) || (s.name && matcher.foundIn(*s.name, m.name)))
            found.append(s);
    }
    return found;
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

Login Vault::add(const QString& website, const QString& username, const QString& password,
                 const std::optional<QString>& email, const std::optional<QString>& name,
                 const std::optional<QByteArray>& icon, const std::optional<QString>& notes) {
    if (!m_isUnlocked) throw VaultError::locked();
    Login login;
    login.id = QUuid::createUuid();
    login.website = website;
    login.username = username;
    login.password = password;
    login.email = email;
    login.name = name;
    login.icon = icon;
    login.notes = notes;
    const Login stored = VaultValidation::validated(login);
    QHash<QUuid, Login> next = m_logins;
    next.insert(stored.id, stored);
    commit(std::move(next));
    return stored;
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
    changed.password = std::move(password);
    changed.email = std::move(email);
    changed.name = std::move(name);
    changed.icon = std::move(icon);
    if (notes.isGiven()) changed.notes = notes.value();
    const Login stored = VaultValidation::validated(changed);
    QHash<QUuid, Login> next = m_logins;
    next.insert(id, stored);
    commit(std::move(next));
}

QCoro::Task<void> Vault::remove(QUuid id) {
    const QPointer<Vault> self(this);
    co_await requireOwner(QStringLiteral("delete a saved login"));
    if (!self) throw VaultError::locked();
    if (!m_logins.contains(id)) throw VaultError::notFound();
    QHash<QUuid, Login> next = m_logins;
    next.remove(id);
    commit(std::move(next));
}

void Vault::commit(QHash<QUuid, Login> next) {
    QList<Login> orderedLogins = VaultOrder::ordered(next.values());
    QByteArray bytes = VaultRecord::encode(VaultRecord::File{1, orderedLogins, m_iconKey});
    try {
        m_store.write(bytes);
    } catch (...) {
        crypto::wipe(bytes);
        wipeLogins(next);
        throw;
    }
    crypto::wipe(bytes);
    m_revision = QUuid::createUuid();
    // Logins that were replaced or removed are the only holders of their texts and get wiped.
    QHash<QUuid, Login> previous = std::exchange(m_logins, std::move(next));
    wipeLogins(previous);
    // The same order the record was written in.
    publishOrdered(orderedLogins);
}

} // namespace kv
