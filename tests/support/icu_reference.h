#pragma once

// The vault's search and order checked against ICU itself, built here straight from ICU: header
// only, for the vault's tests.

#include "vault/login.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>

#include <memory>

namespace kv::test {

inline icu::UnicodeString icuText(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()));
}

// Secondary strength, normalisation on, the root collation for C: the vault's comparison.
inline std::unique_ptr<icu::RuleBasedCollator> referenceCollator(const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where =
        locale.language() == QLocale::C ? icu::Locale::getRoot() : icu::Locale(locale.name().toLatin1().constData());
    std::unique_ptr<icu::RuleBasedCollator> collator(
        dynamic_cast<icu::RuleBasedCollator*>(icu::Collator::createInstance(where, status)));
    EXPECT_TRUE(U_SUCCESS(status) && collator);
    if (!collator) return collator;
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    EXPECT_TRUE(U_SUCCESS(status));
    return collator;
}

// The logins of `all`, in its order, with the query in their website, username, email or name:
// one ICU string search per field.
inline QList<LoginSummary> referenceSearch(icu::RuleBasedCollator& collator, const QList<LoginSummary>& all,
                                           const QString& query) {
    UErrorCode status = U_ZERO_ERROR;
    icu::StringSearch search(icuText(query), icu::UnicodeString(u' '), &collator, nullptr, status);
    EXPECT_TRUE(U_SUCCESS(status));
    const auto contains = [&](const std::optional<QString>& field) {
        if (!field || field->isEmpty()) return false;
        UErrorCode s = U_ZERO_ERROR;
        const icu::UnicodeString text = icuText(*field);
        search.setText(text, s);
        return U_SUCCESS(s) && search.first(s) != USEARCH_DONE;
    };
    QList<LoginSummary> found;
    for (const LoginSummary& l : all)
        if (contains(l.website) || contains(l.username) || contains(l.email) || contains(l.name)) found << l;
    return found;
}

} // namespace kv::test
