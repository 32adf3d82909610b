#include "platform/encoding.h"
#include "vault/login_collation.h"
#include "vault/vault.h"

#include <algorithm>
#include <vector>

namespace kv {

QList<Login> Vault::ordered(QList<Login> logins) {
    const LoginCollation& collation = LoginCollation::current();
    // Sort keys once per login instead of collating on every comparison.
    struct Entry {
        QByteArray title;
        QByteArray second;
        QString id;
        qsizetype index;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(logins.size()));
    for (qsizetype i = 0; i < logins.size(); ++i) {
        const Login& l = logins.at(i);
        const QString second = !l.username.isEmpty() ? l.username : l.email.value_or(QString());
        entries.push_back({collation.sortKey(l.title()), collation.sortKey(second), encoding::uuidText(l.id), i});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (const int c = a.title.compare(b.title); c != 0) return c < 0;
        if (const int c = a.second.compare(b.second); c != 0) return c < 0;
        return a.id < b.id;
    });
    QList<Login> result;
    result.reserve(logins.size());
    for (const Entry& e : entries) result.append(std::move(logins[e.index]));
    return result;
}

} // namespace kv
