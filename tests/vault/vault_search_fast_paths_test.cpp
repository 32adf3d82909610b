// The search's fast paths (weight masks, and ASCII forms where a collation reads ASCII letter by
// letter) against the general path they stand for: one ICU string search per field, built here
// straight from ICU, on generated logins in mixed scripts, in locales that read ASCII plainly and
// in locales that tailor it.
#include "support/generated_logins.h"
#include "support/vault_fixture.h"
#include "vault/login_collation.h"
#include "vault/vault_record.h"

#include <QRandomGenerator>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>

#include <memory>

using namespace kv;
using namespace kv::test;

namespace {

icu::UnicodeString icuText(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()));
}

// Secondary strength, normalisation on, the root collation for C: the vault's comparison.
std::unique_ptr<icu::RuleBasedCollator> collatorFor(const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale where = std::string(locale) == "C" ? icu::Locale::getRoot() : icu::Locale(locale);
    std::unique_ptr<icu::RuleBasedCollator> collator(
        dynamic_cast<icu::RuleBasedCollator*>(icu::Collator::createInstance(where, status)));
    EXPECT_TRUE(U_SUCCESS(status) && collator);
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    return collator;
}

QList<QUuid> referenceSearch(icu::RuleBasedCollator& collator, const QList<LoginSummary>& all, const QString& query) {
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
    QList<QUuid> found;
    for (const LoginSummary& l : all)
        if (contains(l.website) || contains(l.username) || contains(l.email) || contains(l.name)) found << l.id;
    return found;
}

QList<Login> generatedVault(int count) {
    QRandomGenerator random(41);
    QList<Login> logins;
    for (int i = 0; i < count; ++i) {
        Login l;
        l.id = QUuid::createUuid();
        // Half the fields plain ASCII, so that both paths and their mix are met.
        const bool ascii = random.bounded(2) == 0;
        l.website = ascii ? QStringLiteral("www.site%1.example/login").arg(i) : generatedText(random) + QStringLiteral(".example");
        l.username = ascii && random.bounded(3) ? QStringLiteral("User.%1").arg(i) : generatedText(random);
        l.password = generatedText(random); // never searched
        if (random.bounded(3) == 0) l.email = (ascii ? QStringLiteral("Mail%1").arg(i) : generatedText(random, 1)) + QStringLiteral("@mail.example");
        if (random.bounded(3) == 0) l.name = generatedText(random, 4);
        if (random.bounded(20) == 0) l.email = QString(); // present but empty
        logins.append(l);
    }
    return logins;
}

} // namespace

TEST_F(VaultFixture, SearchFastPathsEqualOneStringSearchPerField) {
    store.data = VaultRecord::encode(VaultRecord::File{1, generatedVault(2000), std::nullopt});
    unlock();
    struct Locale {
        const char* name;
        bool readsAsciiPlainly; // tailorings of ASCII: Czech "ch", Danish "aa", Turkish i; Thai shifts punctuation
    };
    const Locale locales[] = {{"en_US", true}, {"de_DE", true}, {"C", true}, {"tr_TR", false},
                              {"cs_CZ", false}, {"da_DK", false}, {"th_TH", false}};
    QRandomGenerator random(42);
    QStringList queries = {"e",  "ex",   "exa",  "EXAM", "i",   "I",   "ı",  "İ",   "ss",  "ß",   "fi",  "ﬁ",     "ch",
                           "aa", "å",    "oe",   "cafe", "é",   "u",   "ü",  "a b", "-",   "@m",  "1",   "ไ",     "😀",
                           ".",  "user", "USER", "mail", "ǆ",   "dž",  "ae", "æ",   "ij",  "Δ",   "δέ",  "страс", "ma"};
    for (int i = 0; i < 6; ++i) queries << generatedText(random, 1).left(1 + random.bounded(3));
    qsizetype hits = 0;
    for (const Locale& locale : locales) {
        DeviceLocale::setOverride(DeviceLocale::Override{{}, QString::fromLatin1(locale.name)});
        // The fast path is reached where it should be, and only there.
        EXPECT_EQ(LoginCollation::current().readsAsciiPlainly(), locale.readsAsciiPlainly) << locale.name;
        const auto collator = collatorFor(locale.name);
        const QList<LoginSummary> all = vault.search(QString());
        for (const QString& query : queries) {
            SCOPED_TRACE(std::string(locale.name) + " " + query.toStdString());
            QList<QUuid> found;
            for (const LoginSummary& s : vault.search(query)) found << s.id;
            ASSERT_EQ(found, referenceSearch(*collator, all, query));
            hits += found.size();
        }
    }
    EXPECT_GT(hits, 2000); // the queries find something
}

// A list that changes between searches is searched as it is now, not as the index last saw it.
TEST_F(VaultFixture, SearchFollowsTheListAfterEveryChange) {
    DeviceLocale::setOverride(DeviceLocale::Override{{}, QStringLiteral("en_US")});
    store.data = VaultRecord::encode(VaultRecord::File{1, generatedVault(50), std::nullopt});
    unlock();
    ASSERT_TRUE(vault.search(QStringLiteral("zebra")).isEmpty());
    vault.add(QStringLiteral("zebra.example"), QStringLiteral("Zed"), QStringLiteral("pw"));
    ASSERT_EQ(vault.search(QStringLiteral("ZEBRA")).size(), 1);
    vault.add(QStringLiteral("other.example"), QStringLiteral("zebra"), QStringLiteral("pw"));
    EXPECT_EQ(vault.search(QStringLiteral("zebra")).size(), 2);
    vault.lock();
    EXPECT_TRUE(vault.search(QStringLiteral("zebra")).isEmpty());
}
