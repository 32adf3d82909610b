// The search's fast paths (collation elements kept per field, weight masks) against the general
// path they stand for: one ICU string search per field, built here straight from ICU, on
// generated logins in mixed scripts, in every interface language's locale, above all those whose
// collation tailors ASCII (Czech and Slovak "ch", Danish and Norwegian "aa", Hungarian "cs",
// "dzs" and the rest, Croatian "lj", Filipino "ng", Turkish i) or shifts punctuation (Thai).
#include "support/generated_logins.h"
#include "support/icu_reference.h"
#include "support/vault_fixture.h"
#include "text/password_language.h"
#include "vault/login_collation.h"
#include "vault/login_search_index.h"
#include "vault/vault_record.h"

#include <QRandomGenerator>

#include <memory>

using namespace kv;
using namespace kv::test;

namespace {

// Pieces the tailored collations read in their own ways, and code points that join their
// neighbours into one grapheme cluster (which only the string search itself may judge).
const QStringList& tailoredPieces() {
    static const QStringList pieces = [] {
        const char* const utf8[] = {
            "ch", "CH", "cH", "Ch", "chata", "c", "h", "aa", "Aa", "AA", "aA", "å", "Ålborg",
            "cs", "Cs", "ccs", "dz", "dzs", "ddzs", "gy", "ggy", "ly", "lly", "ny", "nny", "sz", "ssz", "ty", "tty",
            "zs", "zzs", "Gyula", "Szeged", "lj", "Lj", "LJ", "nj", "dž", "DŽ", "ng", "NG", "Ng", "ñ", "Ñ",
            "i", "I", "ı", "İ", "Istanbul", "ılık", "çğöşü", "ÇĞÖŞÜ", "ä", "ö", "ü", "ő", "ű", "ø", "æ",
            "ภาษาไทย", "เกม", "ไก่", "a.b", "a-b", "a b", "...", "-", "'", "\u00AD",
            "क्ष", "हिन्दी", "\u1100\u1161", "가", "각", "\r\n", "a\r\nb", "🇨🇿", "e\u0301", "\u0301",
        };
        QStringList list;
        for (const char* piece : utf8) list << QString::fromUtf8(piece);
        return list;
    }();
    return pieces;
}

QString mixedText(QRandomGenerator& random, int maxPieces = 3) {
    if (random.bounded(2) == 0) return generatedText(random, maxPieces);
    const QStringList& pieces = tailoredPieces();
    QString text;
    const int count = 1 + random.bounded(maxPieces);
    for (int i = 0; i < count; ++i) {
        if (i > 0 && random.bounded(3) == 0) text += QLatin1Char(random.bounded(2) ? ' ' : '.');
        text += random.bounded(3) == 0 ? generatedText(random, 1) : pieces.at(random.bounded(pieces.size()));
    }
    return text;
}

QList<Login> generatedVault(int count, quint32 seed = 41) {
    QRandomGenerator random(seed);
    QList<Login> logins;
    for (int i = 0; i < count; ++i) {
        Login l;
        l.id = QUuid::createUuid();
        // Half the fields plain ASCII, so that both paths and their mix are met.
        const bool ascii = random.bounded(2) == 0;
        l.website = ascii ? QStringLiteral("www.site%1.example/login").arg(i) : mixedText(random) + QStringLiteral(".example");
        l.username = ascii && random.bounded(3) ? QStringLiteral("User.%1").arg(i) : mixedText(random);
        l.password = mixedText(random); // never searched
        if (random.bounded(3) == 0)
            l.email = (ascii ? QStringLiteral("Mail%1").arg(i) : mixedText(random, 1)) + QStringLiteral("@mail.example");
        if (random.bounded(3) == 0) l.name = mixedText(random, 4);
        if (random.bounded(20) == 0) l.email = QString(); // present but empty
        logins.append(l);
    }
    return logins;
}

QList<LoginSummary> summariesOf(const QList<Login>& logins) {
    QList<LoginSummary> list;
    for (const Login& l : logins) list << LoginSummary::of(l);
    return list;
}

QStringList queries(quint32 seed) {
    QStringList list = {"e",  "ex",  "exa", "EXAM", "i",   "I",   "ı",   "İ",  "ss",  "ß",  "fi",  "ﬁ",   "ch",  "c",
                        "h",  "aa",  "a",   "å",    "oe",  "cafe", "é",  "u",  "ü",   "a b", "ab", "-",  "@m",  "1",
                        "ไ",  "😀",  ".",   "user", "USER", "mail", "ǆ",  "dž", "d",   "ae", "æ",  "ij",  "Δ",   "δέ",
                        "ma", "cs",  "s",   "dzs",  "z",   "gy",   "g",  "y",  "ny",  "n",  "ng",  "lj", "l",   "j",
                        "ı",  "ISTANBUL", "istanbul", "İstanbul", "ily", "ty", "t", "site1", "login", "\u0301", "e\u0301",
                        "\u00AD", "'", "ก", "가", "\u1100", "क", "्"};
    QRandomGenerator random(seed);
    for (int i = 0; i < 8; ++i) list << mixedText(random, 1).left(1 + random.bounded(3)).trimmed();
    list.removeAll(QString());
    return list;
}

QLocale localeOfLanguage(const QString& code) { return QLocale(code); }

} // namespace

// The index answers every query as one string search per field would, in every interface
// language's locale (the locale whose collation the vault follows).
TEST(LoginSearchIndex, EqualsOneStringSearchPerFieldInEveryLocale) {
    const QList<Login> logins = generatedVault(500);
    const QList<LoginSummary> all = summariesOf(logins);
    QList<QLocale> locales = {QLocale::c()};
    for (const QString& code : PasswordLanguage::codes()) locales << localeOfLanguage(code);
    qsizetype hits = 0;
    quint32 seed = 1;
    for (const QLocale& locale : locales) {
        const LoginCollation collation(locale);
        const LoginSearchIndex index(collation, all);
        const auto reference = referenceCollator(locale);
        for (const QString& query : queries(seed++)) {
            SCOPED_TRACE(locale.name().toStdString() + " " + query.toStdString());
            const QList<QUuid> found = idsOf(index.search(collation, all, query));
            ASSERT_EQ(found, idsOf(referenceSearch(*reference, all, query)));
            hits += found.size();
        }
    }
    EXPECT_GT(hits, 10000); // the queries find something
}

// The same at full size in the locales that tailor ASCII or shift punctuation, with a second
// vault of texts made mostly of those tailorings.
TEST(LoginSearchIndex, EqualsOneStringSearchPerFieldWhereAsciiIsTailored) {
    const char* const names[] = {"cs_CZ", "da_DK", "fil_PH", "hr_HR", "hu_HU", "nb_NO", "sk_SK", "th_TH", "tr_TR"};
    for (const quint32 seed : {41u, 43u}) {
        const QList<LoginSummary> all = summariesOf(generatedVault(2000, seed));
        for (const char* name : names) {
            const QLocale locale(QString::fromLatin1(name));
            const LoginCollation collation(locale);
            const LoginSearchIndex index(collation, all);
            const auto reference = referenceCollator(locale);
            for (const QString& query : queries(seed)) {
                SCOPED_TRACE(std::string(name) + " " + query.toStdString());
                ASSERT_EQ(idsOf(index.search(collation, all, query)), idsOf(referenceSearch(*reference, all, query)));
            }
        }
    }
}

// The fast path is reached where it should be: every field of printable ASCII, and every field
// without code points that join into one grapheme cluster, is read by its elements in every
// locale; only fields with such joins go to the string search.
TEST(LoginSearchIndex, OnlyJoinedTextsAreLeftToTheStringSearch) {
    QList<LoginSummary> plain;
    QList<LoginSummary> joined;
    QRandomGenerator random(5);
    for (int i = 0; i < 300; ++i) {
        LoginSummary s;
        s.id = QUuid::createUuid();
        QString ascii;
        for (int k = 0; k < 1 + random.bounded(30); ++k) ascii += QChar(char16_t(0x20 + random.bounded(0x5F)));
        s.website = ascii;
        s.username = QStringLiteral("Žluťoučký kůň %1 Ærø İı ß Δέλτα Москва 日本語 한국어 😀").arg(i);
        plain << s;
        s.website = QStringLiteral("e\u0301%1").arg(i);                    // a combining accent
        s.username = QStringLiteral("👩\u200D💻%1").arg(i);                  // a joiner
        s.email = QStringLiteral("\u1100\u1161%1").arg(i);                  // Hangul jamo
        s.name = QStringLiteral("สวัสดี%1").arg(i);                            // Thai vowels that are marks
        joined << s;
    }
    QList<QLocale> locales = {QLocale::c()};
    for (const QString& code : PasswordLanguage::codes()) locales << localeOfLanguage(code);
    for (const QLocale& locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        const LoginCollation collation(locale);
        EXPECT_EQ(LoginSearchIndex(collation, plain).stringSearchFields(), 0);
        EXPECT_EQ(LoginSearchIndex(collation, joined).stringSearchFields(), joined.size() * 4);
    }
}

// An index kept in step by inserts, removes and replacements (in place and to another place)
// answers like a string search over the list as it is now, also once removals and replacements
// made it pack its storage.
TEST(LoginSearchIndex, FollowsInsertsRemovesAndReplacements) {
    const QList<Login> pool = generatedVault(3000, 47);
    for (const char* name : {"en_US", "cs_CZ", "tr_TR", "th_TH"}) {
        SCOPED_TRACE(name);
        const QLocale locale(QString::fromLatin1(name));
        const LoginCollation collation(locale);
        const auto reference = referenceCollator(locale);
        QList<LoginSummary> list = summariesOf(pool.mid(0, 200));
        LoginSearchIndex index(collation, list);
        QRandomGenerator random(11);
        qsizetype next = 200;
        for (int step = 0; step < 2500; ++step) {
            const int what = random.bounded(6);
            if (what < 2 && next < pool.size()) {
                const qsizetype at = random.bounded(list.size() + 1);
                list.insert(at, LoginSummary::of(pool.at(next++)));
                index.insert(collation, at, list.at(at));
            } else if (what == 2 && !list.isEmpty()) {
                const qsizetype from = random.bounded(list.size());
                const qsizetype to = random.bounded(2) ? from : random.bounded(list.size());
                list.move(from, to);
                list[to] = LoginSummary::of(pool.at(random.bounded(pool.size())));
                index.replace(collation, from, to, list.at(to));
            } else if (!list.isEmpty()) {
                const qsizetype at = random.bounded(list.size());
                list.removeAt(at);
                index.remove(at);
            }
            if (step % 250 == 0 || step == 2499) {
                for (const QString& query : {QStringLiteral("e"), QStringLiteral("ch"), QStringLiteral("I"),
                                             QStringLiteral("user.1"), QStringLiteral("å"), QStringLiteral("a b")})
                    ASSERT_EQ(idsOf(index.search(collation, list, query)), idsOf(referenceSearch(*reference, list, query)))
                        << step << " " << query.toStdString();
            }
        }
    }
}

// Through the vault: the list as the vault holds it, in locales that read ASCII plainly and in
// locales that tailor it, switched back and forth on the same vault.
TEST_F(VaultFixture, SearchFastPathsEqualOneStringSearchPerField) {
    store.data = VaultRecord::encode(VaultRecord::File{1, generatedVault(2000), std::nullopt});
    unlock();
    qsizetype hits = 0;
    for (const char* name : {"en_US", "cs_CZ", "C", "tr_TR", "de_DE", "hu_HU", "th_TH", "en_US"}) {
        device.set({{}, QString::fromLatin1(name)});
        const auto reference = referenceCollator(QLocale(QString::fromLatin1(name)));
        const QList<LoginSummary> all = vault.search(QString());
        for (const QString& query : queries(7)) {
            SCOPED_TRACE(std::string(name) + " " + query.toStdString());
            const QList<QUuid> found = idsOf(vault.search(query));
            ASSERT_EQ(found, idsOf(referenceSearch(*reference, all, query)));
            hits += found.size();
        }
    }
    EXPECT_GT(hits, 2000); // the queries find something
}

// A list that changes between searches is searched as it is now, not as the index last saw it.
TEST_F(VaultFixture, SearchFollowsTheListAfterEveryChange) {
    device.set({{}, QStringLiteral("en_US")});
    store.data = VaultRecord::encode(VaultRecord::File{1, generatedVault(50), std::nullopt});
    unlock();
    ASSERT_TRUE(vault.search(QStringLiteral("zebra")).isEmpty());
    runTask(vault.add(QStringLiteral("zebra.example"), QStringLiteral("Zed"), QStringLiteral("pw")));
    ASSERT_EQ(vault.search(QStringLiteral("ZEBRA")).size(), 1);
    runTask(vault.add(QStringLiteral("other.example"), QStringLiteral("zebra"), QStringLiteral("pw")));
    EXPECT_EQ(vault.search(QStringLiteral("zebra")).size(), 2);
    vault.lock();
    EXPECT_TRUE(vault.search(QStringLiteral("zebra")).isEmpty());
}
