#include "vault/vault_order.h"

#include "platform/encoding.h"
#include "vault/login_collation.h"

#include <algorithm>
#include <vector>

namespace kv::VaultOrder {

namespace {

QString secondKey(const Login& l) { return !l.username.isEmpty() ? l.username : l.email.value_or(QString()); }

} // namespace

QList<Login> ordered(QList<Login> logins) {
    const LoginCollation& collation = LoginCollation::current();
    // Title sort keys are made once per login; the rarer ties fall back to comparing the
    // second keys and then the ids directly.
    struct Entry {
        QByteArray title;
        qsizetype index;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<std::size_t>(logins.size()));
    for (qsizetype i = 0; i < logins.size(); ++i) entries.push_back({collation.sortKey(logins.at(i).title()), i});
    std::stable_sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (const int c = a.title.compare(b.title); c != 0) return c < 0;
        const Login& la = logins.at(a.index);
        const Login& lb = logins.at(b.index);
        if (const int c = collation.compare(secondKey(la), secondKey(lb)); c != 0) return c < 0;
        return encoding::uuidText(la.id) < encoding::uuidText(lb.id);
    });
    QList<Login> result;
    result.reserve(logins.size());
    for (const Entry& e : entries) result.append(std::move(logins[e.index]));
    return result;
}

} // namespace kv::VaultOrder
