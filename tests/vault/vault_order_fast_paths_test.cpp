// The display order's fast paths (the one-pass check of a stored record at unlock, binary
// insertion of a changed login, sync keeping the order of unchanged logins) against the general
// form they stand for: a full sort with an ICU collator built here, on generated logins, in
// several locales and across a change of locale.
#include "support/generated_logins.h"
#include "support/icu_reference.h"
#include "support/vault_fixture.h"
#include "vault/vault_record.h"

#include <QRandomGenerator>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

using namespace kv;
using namespace kv::test;

namespace {

// Title, then username (or email), then the id's upper-case text, the texts compared by an ICU
// collator at secondary strength.
QList<QUuid> referenceOrder(QList<Login> logins, const char* locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale(locale), status));
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    const auto second = [](const Login& l) { return !l.username.isEmpty() ? l.username : l.email.value_or(QString()); };
    const auto cmp = [&](const QString& a, const QString& b) {
        UErrorCode s = U_ZERO_ERROR;
        return collator->compare(icuText(a), icuText(b), s);
    };
    std::stable_sort(logins.begin(), logins.end(), [&](const Login& a, const Login& b) {
        if (const auto c = cmp(a.title(), b.title()); c != UCOL_EQUAL) return c == UCOL_LESS;
        if (const auto c = cmp(second(a), second(b)); c != UCOL_EQUAL) return c == UCOL_LESS;
        return a.id.toString(QUuid::WithoutBraces).toUpper() < b.id.toString(QUuid::WithoutBraces).toUpper();
    });
    return idsOf(logins);
}

// Titles that tie in every way the comparison has: by letter case, by accent only, and fully,
// so that second keys and ids decide too.
QString title(QRandomGenerator& random) {
    static const char* const titles[] = {"bank", "Bank", "BANK", "bänk", "chata", "hrad", "Chrám", "zebra", "Äpfel",
                                         "ångström", "aardvark", "ırmak", "Istanbul", "istanbul", "İzmir", "ßtraße"};
    if (random.bounded(3) == 0) return generatedText(random, 2);
    return QString::fromUtf8(titles[random.bounded(int(std::size(titles)))]);
}

Login generatedLogin(QRandomGenerator& random) {
    Login l;
    l.id = QUuid::createUuid();
    l.website = title(random);
    l.username = random.bounded(3) == 0 ? QString() : QStringLiteral("user%1").arg(random.bounded(4));
    l.password = QStringLiteral("pw");
    if (random.bounded(2) == 0) l.email = QStringLiteral("m%1@mail.example").arg(random.bounded(4));
    if (random.bounded(4) == 0) l.name = title(random);
    return l;
}

class Order : public VaultFixture {
protected:
    void use(const char* locale) { device.set({{}, QString::fromLatin1(locale)}); }
    QList<Login> stored() const { return VaultRecord::decode(store.data).logins; }
    // The list, and the record it was written in, are in the reference's order.
    void expectInOrder(const char* locale) {
        const QList<Login> logins = stored();
        const QList<QUuid> expected = referenceOrder(logins, locale);
        ASSERT_EQ(idsOf(vault.summaries()), expected);
        ASSERT_EQ(idsOf(logins), expected);
    }
};

} // namespace

// A record is taken as it stands when it is in order, and sorted when it is not: written in
// another locale's order, or in no order at all.
TEST_F(Order, UnlockKeepsOrSortsTheStoredOrder) {
    QRandomGenerator random(3);
    QList<Login> logins;
    for (int i = 0; i < 400; ++i) logins << generatedLogin(random);
    const char* const orders[] = {"en_US", "sv_SE", "cs_CZ", "tr_TR", nullptr};
    for (const char* written : orders) {
        QList<Login> record = logins;
        if (written) {
            const QList<QUuid> order = referenceOrder(logins, written);
            std::sort(record.begin(), record.end(),
                      [&](const Login& a, const Login& b) { return order.indexOf(a.id) < order.indexOf(b.id); });
        }
        for (const char* read : {"en_US", "sv_SE", "cs_CZ", "tr_TR"}) {
            SCOPED_TRACE(std::string(written ? written : "shuffled") + " read in " + read);
            use(read);
            store.data = VaultRecord::encode(VaultRecord::File{1, record, std::nullopt});
            unlock();
            EXPECT_EQ(idsOf(vault.summaries()), referenceOrder(logins, read));
            vault.lock();
        }
    }
}

// Every add, edit and delete puts the list and the record in the order a full sort gives, also
// after the locale changed under an open vault.
TEST_F(Order, ChangesKeepTheOrderOfAFullSort) {
    QRandomGenerator random(9);
    QList<Login> logins;
    for (int i = 0; i < 150; ++i) logins << generatedLogin(random);
    store.data = VaultRecord::encode(VaultRecord::File{1, logins, std::nullopt});
    use("en_US");
    unlock();
    const char* locale = "en_US";
    for (int step = 0; step < 600; ++step) {
        if (step == 200) locale = "sv_SE";
        if (step == 400) locale = "cs_CZ";
        use(locale);
        const QList<LoginSummary> list = vault.summaries();
        const int what = random.bounded(3);
        if (what == 0 || list.isEmpty()) {
            const Login l = generatedLogin(random);
            runTask(vault.add(l.website, l.username, l.password, l.email, l.name));
        } else {
            const QUuid id = list.at(random.bounded(list.size())).id;
            if (what == 1) {
                const Login l = generatedLogin(random);
                runTask(vault.update(id, l.name, l.website, l.username, l.password, l.email, std::nullopt));
            } else {
                runTask(vault.remove(id));
            }
        }
        SCOPED_TRACE(step);
        expectInOrder(locale);
    }
}

// A merged list from a sync, with changed titles, new and dropped logins, comes out in the order
// of a full sort.
TEST_F(Order, SyncedListsKeepTheOrderOfAFullSort) {
    QRandomGenerator random(21);
    QList<Login> logins;
    for (int i = 0; i < 300; ++i) logins << generatedLogin(random);
    store.data = VaultRecord::encode(VaultRecord::File{1, logins, std::nullopt});
    for (const char* locale : {"en_US", "tr_TR"}) {
        use(locale);
        unlock();
        for (int round = 0; round < 6; ++round) {
            const Vault::SyncStart start = runTask(vault.beginSync());
            ASSERT_EQ(idsOf(start.logins), idsOf(vault.summaries()));
            QList<Login> merged;
            for (const Login& l : start.logins) {
                const int fate = random.bounded(10);
                if (fate == 0) continue; // dropped
                Login kept = l;
                if (fate == 1) kept.website = title(random);
                if (fate == 2) kept.username = QStringLiteral("other%1").arg(random.bounded(3));
                if (fate == 3) kept.password += QStringLiteral("-changed");
                merged << kept;
            }
            for (int i = 0; i < round * 5; ++i) merged << generatedLogin(random);
            // The engine hands the list back in an order of its own.
            std::reverse(merged.begin(), merged.end());
            runTask(vault.applySync(merged, start.revision));
            SCOPED_TRACE(std::string(locale) + " round " + std::to_string(round));
            expectInOrder(locale);
        }
        vault.lock();
    }
}
