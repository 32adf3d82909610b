#include "vault/vault_order.h"

#include <QHash>

#include <algorithm>

namespace kv::VaultOrder {

namespace {

template <typename Entries>
std::vector<qsizetype> permutationOf(const Entries& logins, const LoginCollation& collation) {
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
        const auto& la = logins.at(a.index);
        const auto& lb = logins.at(b.index);
        if (const int c = collation.compare(secondKey(la), secondKey(lb)); c != 0) return c < 0;
        return encoding::uuidTextLess(la.id, lb.id);
    });
    std::vector<qsizetype> result;
    result.reserve(entries.size());
    for (const Entry& e : entries) result.push_back(e.index);
    return result;
}

} // namespace

std::vector<qsizetype> permutation(const QList<Login>& logins, const LoginCollation& collation) {
    return permutationOf(logins, collation);
}

QList<LoginSummary> ordered(QList<LoginSummary> summaries, const LoginCollation& collation) {
    const std::vector<qsizetype> order = permutationOf(summaries, collation);
    QList<LoginSummary> result;
    result.reserve(summaries.size());
    for (const qsizetype i : order) result.append(std::move(summaries[i]));
    return result;
}

QList<Login> ordered(QList<Login> logins, const LoginCollation& collation) {
    const std::vector<qsizetype> order = permutation(logins, collation);
    QList<Login> result;
    result.reserve(logins.size());
    for (const qsizetype i : order) result.append(std::move(logins[i]));
    return result;
}

bool isOrdered(const QList<Login>& logins, const LoginCollation& collation) {
    for (qsizetype i = 1; i < logins.size(); ++i)
        if (compare(collation, logins.at(i - 1), logins.at(i)) >= 0) return false;
    return true;
}

qsizetype insertionPoint(const QList<LoginSummary>& ordered, const Login& login, const LoginCollation& collation,
                         qsizetype skip) {
    const qsizetype n = ordered.size() - (skip >= 0 ? 1 : 0);
    const auto at = [&](qsizetype i) -> const LoginSummary& { return ordered.at(skip >= 0 && i >= skip ? i + 1 : i); };
    qsizetype low = 0;
    qsizetype high = n;
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        if (compare(collation, at(middle), login) < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return low;
}

QList<Login> orderedAfter(QList<Login> logins, const QList<LoginSummary>& before, const LoginCollation& collation) {
    QHash<QUuid, qsizetype> places;
    places.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) places.insert(before.at(i).id, i);
    // Kept: (old place, index); their old places are in display order already.
    std::vector<std::pair<qsizetype, qsizetype>> kept;
    QList<Login> moved;
    for (qsizetype i = 0; i < logins.size(); ++i) {
        const Login& login = logins.at(i);
        const auto place = places.constFind(login.id);
        if (place != places.constEnd()) {
            const LoginSummary& old = before.at(*place);
            if (old.title() == login.title() && secondKey(old) == secondKey(login)) {
                kept.emplace_back(*place, i);
                continue;
            }
        }
        moved.append(login);
    }
    std::sort(kept.begin(), kept.end());
    moved = ordered(std::move(moved), collation);
    QList<Login> result;
    result.reserve(logins.size());
    qsizetype m = 0;
    for (const auto& [place, index] : kept) {
        Login& next = logins[index];
        while (m < moved.size() && compare(collation, moved.at(m), next) < 0) result.append(std::move(moved[m++]));
        result.append(std::move(next));
    }
    while (m < moved.size()) result.append(std::move(moved[m++]));
    return result;
}

} // namespace kv::VaultOrder
