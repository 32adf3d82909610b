#pragma once

#include "platform/encoding.h"
#include "vault/login.h"
#include "vault/login_collation.h"

#include <QList>

#include <span>
#include <vector>

namespace kv::VaultOrder {

// Display order: by title, then user name (or e-mail), then id. Logins and summaries alike.
template <typename Entry>
QString secondKey(const Entry& e) {
    return !e.username.isEmpty() ? e.username : e.email.value_or(QString());
}

// Below zero when a comes first; zero only for the same id with equal keys.
template <typename A, typename B>
int compare(const LoginCollation& collation, const A& a, const B& b) {
    if (const int c = collation.compare(a.title(), b.title()); c != 0) return c;
    if (const int c = collation.compare(secondKey(a), secondKey(b)); c != 0) return c;
    return encoding::uuidTextLess(a.id, b.id) ? -1 : encoding::uuidTextLess(b.id, a.id) ? 1 : 0;
}

// Sorted in the current system locale, or in the given collation's.
QList<Login> ordered(QList<Login> logins, const LoginCollation& collation);
// Summaries sorted the same way.
QList<LoginSummary> ordered(QList<LoginSummary> summaries, const LoginCollation& collation);
// Where each login goes: position i of the order holds logins[result[i]].
std::vector<qsizetype> permutation(const QList<Login>& logins, const LoginCollation& collation);
std::vector<qsizetype> permutation(std::span<const Login* const> logins, const LoginCollation& collation);

// Whether the list is already in display order, told in one pass over its neighbours.
bool isOrdered(const QList<Login>& logins, const LoginCollation& collation);

// Where a login goes in a list in display order, told by binary search; the entry at `skip` (the
// login's old place, or -1) counts as gone, and the position is one in the list without it.
qsizetype insertionPoint(const QList<LoginSummary>& ordered, const Login& login, const LoginCollation& collation,
                         qsizetype skip = -1);

// The logins in display order, given the list in display order that they replace: those whose
// title and second key are unchanged keep their order among themselves, and only the others are
// sorted and merged in. The same order as ordered(), with little work when few logins changed.
QList<Login> orderedAfter(QList<Login> logins, const QList<LoginSummary>& before, const LoginCollation& collation);
// The same as a permutation (position i of the order holds logins[result[i]]), given each
// login's place in `before` (-1: not there).
std::vector<qsizetype> permutationAfter(std::span<const Login* const> logins, std::span<const qsizetype> places,
                                       const QList<LoginSummary>& before, const LoginCollation& collation);

} // namespace kv::VaultOrder
