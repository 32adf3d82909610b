/*
 * Puts logins and summaries in display order, and finds where a single login belongs in it. The
 * work is done on indexes: permutationOf() sorts anything that offers size() and at(), and the
 * ordered() functions then move the entries into the places it gives. When an earlier order is
 * known, orderedAfter() looks up each login's old place by id, and permutationAfter() sorts only
 * the logins whose keys changed and merges them into the rest. The paths agree only as long as the
 * byte order of the collation's sort keys matches its compare(), which the header's compare() uses
 * for titles.
 */
#include "vault/vault_order.h"

#include "platform/text.h"

#include <QHash>

#include <algorithm>

namespace kv::VaultOrder {

namespace {

// The result lists old indexes by new place: titles "b", "c", "a" give {2, 0, 1}.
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
    // Entries move about during the sort, so the ties reach their login through the index each
    // entry carries. Two entries with equal keys and the same id keep the order they came in.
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

std::vector<qsizetype> permutation(std::span<const Login* const> logins, const LoginCollation& collation) {
    // Lets the template read through the pointers without copying a login; none of them may be
    // null.
    struct Entries {
        std::span<const Login* const> logins;
        qsizetype size() const { return static_cast<qsizetype>(logins.size()); }
        const Login& at(qsizetype i) const { return *logins[static_cast<std::size_t>(i)]; }
    };
    return permutationOf(Entries{logins}, collation);
}

QList<LoginSummary> ordered(QList<LoginSummary> summaries, const LoginCollation& collation) {
    const std::vector<qsizetype> order = permutationOf(summaries, collation);
    QList<LoginSummary> result;
    result.reserve(summaries.size());
    // Each index occurs once in the order, so no entry is moved from twice. The list is this
    // function's own: if it is still shared with the caller, the first non-const access detaches
    // it and the caller's entries stay whole.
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

// Strict: two neighbours that compare equal, with the same id and keys, make the answer false. An
// empty list or a single login is in order.
bool isOrdered(const QList<Login>& logins, const LoginCollation& collation) {
    for (qsizetype i = 1; i < logins.size(); ++i)
        if (compare(collation, logins.at(i - 1), logins.at(i)) >= 0) return false;
    return true;
}

qsizetype insertionPoint(const QList<LoginSummary>& ordered, const Login& login, const LoginCollation& collation,
                         qsizetype skip) {
    // The search runs over the list as if the skipped entry were gone. With 5 entries and skip 2,
    // n is 4, and positions 0, 1, 2, 3 read entries 0, 1, 3, 4.
    const qsizetype n = ordered.size() - (skip >= 0 ? 1 : 0);
    const auto at = [&](qsizetype i) -> const LoginSummary& { return ordered.at(skip >= 0 && i >= skip ? i + 1 : i); };
    qsizetype low = 0;
    qsizetype high = n;
    // Everything before `low` sorts before the login, and nothing from `high` on does. The two
    // meet at the first entry that does not, or at n when the login goes last.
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

// `places` runs parallel to `logins`. A place that is not -1 must be a valid index into `before`,
// belong to the same id, which is not checked here, and occur only once, since each place has one
// slot.
std::vector<qsizetype> permutationAfter(std::span<const Login* const> logins, std::span<const qsizetype> places,
                                       const QList<LoginSummary>& before, const LoginCollation& collation) {
    // The keys, read in place.
    const auto title = [](const auto& e) -> const QString& { return e.name ? *e.name : e.website; };
    // Must choose as secondKey() does, or a login whose second key changed could pass for an
    // unchanged one.
    const auto second = [](const auto& e) -> QStringView {
        return !e.username.isEmpty() ? QStringView(e.username) : e.email ? QStringView(*e.email) : QStringView();
    };
    // Kept, by their old places, which are in display order already; the others are sorted
    // through a view of them.
    std::vector<qsizetype> byPlace(static_cast<std::size_t>(before.size()), -1);
    struct Moved {
        std::span<const Login* const> logins;
        std::vector<qsizetype> indexes;
        qsizetype size() const { return static_cast<qsizetype>(indexes.size()); }
        const Login& at(qsizetype i) const { return *logins[static_cast<std::size_t>(indexes[static_cast<std::size_t>(i)])]; }
    } moved{logins, {}};
    const auto at = [&](qsizetype i) -> const Login& { return *logins[static_cast<std::size_t>(i)]; };
    for (qsizetype i = 0; i < static_cast<qsizetype>(logins.size()); ++i) {
        const Login& login = at(i);
        const qsizetype place = places[static_cast<std::size_t>(i)];
        if (place >= 0) {
            const LoginSummary& old = before.at(place);
            if (text::byteEqual(title(old), title(login)) && text::byteEqual(second(old), second(login))) {
                byPlace[static_cast<std::size_t>(place)] = i;
                continue;
            }
        }
        moved.indexes.push_back(i);
    }
    std::vector<qsizetype> kept;
    kept.reserve(static_cast<std::size_t>(logins.size()));
    // A slot still at -1 belonged to a login that was removed or whose keys changed.
    for (const qsizetype i : byPlace)
        if (i >= 0) kept.push_back(i);
    const std::vector<qsizetype> movedOrder = permutationOf(moved, collation);
    // Each moved login goes before the first kept one that follows it: found by binary search,
    // as the moved ones are few where this is used.
    std::vector<qsizetype> result;
    result.reserve(static_cast<std::size_t>(logins.size()));
    // The moved logins come in ascending order, so each search can begin where the last one ended.
    // Take A, B, C, D with B renamed to E: kept is {0, 2, 3}, the search for E runs to its end,
    // and the result is {0, 2, 3, 1}.
    auto from = kept.cbegin();
    for (const qsizetype k : movedOrder) {
        // `k` counts within the moved logins; this turns it back into an index into `logins`.
        const qsizetype index = moved.indexes[static_cast<std::size_t>(k)];
        const Login& login = at(index);
        const auto to = std::partition_point(from, kept.cend(),
                                             [&](qsizetype j) { return compare(collation, at(j), login) < 0; });
        result.insert(result.end(), from, to);
        result.push_back(index);
        from = to;
    }
    // The kept logins after the last moved one; with none moved, this is the whole result.
    result.insert(result.end(), from, kept.cend());
    return result;
}

QList<Login> orderedAfter(QList<Login> logins, const QList<LoginSummary>& before, const LoginCollation& collation) {
    QHash<QUuid, qsizetype> at;
    at.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i) at.insert(before.at(i).id, i);
    std::vector<qsizetype> places;
    std::vector<const Login*> pointers;
    places.reserve(static_cast<std::size_t>(logins.size()));
    pointers.reserve(static_cast<std::size_t>(logins.size()));
    for (const Login& login : std::as_const(logins)) {
        places.push_back(at.value(login.id, -1));
        // Points into the list itself, so the order must be complete before the loop below starts
        // moving logins out.
        pointers.push_back(&login);
    }
    const std::vector<qsizetype> order = permutationAfter(pointers, places, before, collation);
    QList<Login> result;
    result.reserve(logins.size());
    for (const qsizetype i : order) result.append(std::move(logins[i]));
    return result;
}

} // namespace kv::VaultOrder
