#include "support/icu_reference.h"
#include "support/vault_fixture.h"
#include "vault/vault_record.h"

#include <memory>

using namespace kv;
using namespace kv::test;

namespace {

// The websites of the logins the reference finds, in the list's order.
QStringList websitesFound(icu::RuleBasedCollator& collator, const QList<LoginSummary>& all, const QString& query) {
    QStringList found;
    for (const LoginSummary& l : referenceSearch(collator, all, query)) found << l.website;
    return found;
}

// Pieces that fold, contract or expand differently from locale to locale.
const char* const kPieces[] = {
    "chata",     "Chrám",   "hrad",      "c-h",        "hc",          "İstanbul", "ırmak",  "IRMAK",
    "istanbul",  "Straße",  "STRASSE",   "café",       "cafe\u0301",  "CAFE",     "Zürich", "zurich",
    "ZÜRICH",    "ﬁle",     "naïve",     "Ångström",   "aangstrom",   "Δέλτα",    "ΔΕΛΤΑ",  "日本語",
    "login",     "Æble",    "ǅungla",    "i\u0307ki",  "Ørsted",      "oersted",  "ŁÓDŹ",   "lodz",
};
constexpr int kPieceCount = static_cast<int>(sizeof kPieces / sizeof *kPieces);

QString piece(int i) { return QString::fromUtf8(kPieces[i % kPieceCount]); }

// A list long enough that the search's prefilter meets every kind of text below.
QList<Login> variedLogins(int count) {
    QList<Login> logins;
    for (int i = 0; i < count; ++i) {
        Login l;
        l.id = QUuid::createUuid();
        l.website = piece(i) + QLatin1Char('.') + piece(i / 7 + 3) + QStringLiteral(".example/%1").arg(i);
        l.username = piece(i / 3 + 11) + QString::number(i % 97);
        l.password = QStringLiteral("chata-İstanbul-%1").arg(i); // never searched
        if (i % 4 == 0) l.email = piece(i / 5 + 2).toLower() + QStringLiteral("@mail.example");
        if (i % 6 == 1) l.name = piece(i / 11 + 17) + QLatin1Char(' ') + piece(i + 5);
        if (i % 9 == 0) l.notes = QStringLiteral("ch ırmak café"); // never searched
        logins.append(l);
    }
    return logins;
}

} // namespace

// Every answer of the vault's search equals that of a plain scan, in every locale and after
// switching locale back and forth on the same vault.
TEST_F(VaultFixture, SearchEqualsAPlainStringSearchScan) {
    store.data = VaultRecord::encode(VaultRecord::File{1, variedLogins(1300), std::nullopt});
    unlock();
    const char* const locales[] = {"cs_CZ", "tr_TR", "en_US", "C", "da_DK", "de_DE", "cs_CZ"};
    const char* const queries[] = {
        "ch",   "CH",    "c",      "h",     "hr",      "chr",   "i",     "I",     "İ",    "ı",
        "İST",  "ist",   "IRMAK",  "café",  "CAFE",    "e\u0301", "é",   "strasse", "ß", "SS",
        "zur",  "ZÜR",   "fi",     "file",  "δέλ",     "ΔΕΛ",   "日本",  "aa",    "å",    "ø",
        "oe",   "æ",     "dž",     "lodz",  "łó",      "login", ".ex",   "@mail", "7",    "i\u0307",
    };
    qsizetype hits = 0;
    for (const char* locale : locales) {
        device.set({{}, QString::fromLatin1(locale)});
        const auto reference = referenceCollator(QLocale(QString::fromLatin1(locale)));
        const QList<LoginSummary> all = vault.search(QString());
        ASSERT_EQ(all.size(), 1300);
        for (const char* query : queries) {
            SCOPED_TRACE(std::string(locale) + " " + query);
            const QString q = QString::fromUtf8(query);
            QStringList found;
            for (const LoginSummary& s : vault.search(q)) found << s.website;
            EXPECT_EQ(found, websitesFound(*reference, all, q));
            hits += found.size();
        }
        // A query of static data, read without copying.
        QStringList found;
        for (const LoginSummary& s : vault.search(QStringLiteral("Ch"))) found << s.website;
        EXPECT_EQ(found, websitesFound(*reference, all, QStringLiteral("Ch")));
    }
    EXPECT_GT(hits, 0); // the table finds something at all
}

// A query that every login holds (the first letters typed, often) hands back the list itself,
// not a copy; the others answer as the reference does, also where all but the first or all but
// the last login hold the query.
TEST_F(VaultFixture, AQueryEveryLoginHoldsHandsBackTheListItself) {
    QList<Login> logins;
    for (const char* website : {"b1.site", "ab3.site", "a4.site", "ab2.site"}) {
        Login l;
        l.id = QUuid::createUuid();
        l.website = QString::fromLatin1(website);
        l.username = QStringLiteral("u");
        l.password = QStringLiteral("p");
        logins << l;
    }
    store.data = VaultRecord::encode(VaultRecord::File{1, logins, std::nullopt});
    unlock();
    const QList<LoginSummary> all = vault.summaries();
    const auto reference = referenceCollator(QLocale(QStringLiteral("en_US")));
    for (const char* query : {"site", "SITE", "u", "a", "b", "4", "1", "3", "zz"}) {
        SCOPED_TRACE(query);
        const QString q = QString::fromLatin1(query);
        const QList<LoginSummary> found = vault.search(q);
        const QList<LoginSummary> expected = referenceSearch(*reference, all, q);
        EXPECT_EQ(idsOf(found), idsOf(expected));
        EXPECT_EQ(found.constData() == all.constData(), expected.size() == all.size());
    }
}
