#include "platform/crypto.h"
#include "vault/login.h"
#include "vault/vault.h"
#include "vault/vault_validation.h"

#include <QPointer>
#include <QSet>

namespace kv {

namespace {

// The import mark of a validated login: name, website, username and password joined by
// U+0000, which validation keeps out of the first three. Marks compare under canonical
// equivalence, so the set holds the digest of each mark's composed form: the composed copy
// exists only to be hashed and is wiped at once, and no further plain copy of a password is
// kept. (U+0000 never composes, so composing the joined text composes each part alone.)
QByteArray importMark(const Login& login) {
    QString mark = login.name.value_or(QString());
    mark += QChar(0);
    mark += login.website;
    mark += QChar(0);
    mark += login.username;
    mark += QChar(0);
    mark += login.password;
    QString composed = mark.normalized(QString::NormalizationForm_C);
    QByteArray utf8 = composed.toUtf8();
    const QByteArray digest = crypto::sha256(utf8);
    crypto::wipe(utf8);
    crypto::wipe(composed);
    crypto::wipe(mark);
    return digest;
}

} // namespace

QCoro::Task<Vault::ImportCounts> Vault::importCounting(QList<LoginImport::Row> rows) {
    const QPointer<Vault> self(this);
    co_await requireOwner(QStringLiteral("import logins into your vault"));
    if (!self) throw VaultError::locked();

    QSet<QByteArray> marks;
    marks.reserve(m_logins.size() + rows.size());
    for (const Login& login : std::as_const(m_logins)) marks.insert(importMark(login));

    QHash<QUuid, Login> next = m_logins;
    ImportCounts counts;
    for (const LoginImport::Row& row : std::as_const(rows)) {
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
        const QByteArray mark = importMark(login);
        if (marks.contains(mark)) {
            login.wipe();
            continue;
        }
        marks.insert(mark);
        ++counts.logins;
        if (login.oneTimeCode) ++counts.oneTimeCodes;
        next.insert(login.id, std::move(login));
    }

    if (counts.logins == 0) co_return ImportCounts{};
    commit(std::move(next));
    co_return counts;
}

} // namespace kv
