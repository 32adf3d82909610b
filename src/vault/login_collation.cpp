#include "vault/login_collation.h"

#include "platform/device_locale.h"

#include <unicode/coll.h>
#include <unicode/ucol.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

#include <map>
#include <utility>
#include <stdexcept>

namespace kv {

namespace {

icu::UnicodeString unicode(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()));
}

// A read-only view of the string's own characters, for calls that copy what they keep.
icu::UnicodeString view(const QString& s) {
    return icu::UnicodeString(false, icu::ConstChar16Ptr(reinterpret_cast<const char16_t*>(s.utf16())),
                              static_cast<int32_t>(s.size()));
}

// Where a weight, or a pair of weights in a row, lands among a mask's 128 bits per half.
quint32 maskBit(quint32 value) { return (value * 0x9E3779B1u) >> 25; }
quint32 pairWeight(quint32 previous, quint32 primary) { return previous * 0x85EBCA6Bu ^ primary; }

icu::Locale icuLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C) return icu::Locale::getRoot();
    return icu::Locale(locale.name().toLatin1().constData());
}

} // namespace

LoginCollation::LoginCollation(const QLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icuLocale(locale), status));
    if (U_FAILURE(status) || !collator) {
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    }
    // Every collator ICU builds from locale data is rule based; StringSearch needs that type.
    m_collator.reset(dynamic_cast<icu::RuleBasedCollator*>(collator.release()));
    if (!m_collator) throw std::runtime_error("ICU collation data is missing");
    status = U_ZERO_ERROR;
    m_collator->setStrength(icu::Collator::SECONDARY);
    m_collator->setAttribute(UCOL_NORMALIZATION_MODE, UCOL_ON, status);
    // The prefilter compares raw primary weights, which is sound only while variable
    // characters (spaces, punctuation) are not shifted to ignorable.
    status = U_ZERO_ERROR;
    if (m_collator->getAttribute(UCOL_ALTERNATE_HANDLING, status) == UCOL_NON_IGNORABLE && U_SUCCESS(status))
        m_elements.reset(m_collator->createCollationElementIterator(icu::UnicodeString(u' ')));
    checkAscii();
}

bool LoginCollation::isPrintableAscii(QStringView text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

void LoginCollation::checkAscii() {
    m_asciiPlain = false;
    if (!m_elements) return;
    // One element with a primary weight per character.
    qint32 element[0x7F] = {};
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        UErrorCode status = U_ZERO_ERROR;
        m_elements->setText(icu::UnicodeString(c), status);
        const int32_t first = m_elements->next(status);
        const int32_t second = m_elements->next(status);
        if (U_FAILURE(status) || first == icu::CollationElementIterator::NULLORDER ||
            second != icu::CollationElementIterator::NULLORDER ||
            icu::CollationElementIterator::isIgnorable(first) ||
            icu::CollationElementIterator::primaryOrder(first) == 0)
            return;
        element[c] = first;
    }
    // Alike at secondary strength exactly when the letters are the same but for case.
    const auto lower = [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; };
    const auto secondary = [](qint32 e) {
        return std::pair(icu::CollationElementIterator::primaryOrder(e), icu::CollationElementIterator::secondaryOrder(e));
    };
    for (char16_t a = 0x20; a < 0x7F; ++a)
        for (char16_t b = a + 1; b < 0x7F; ++b)
            if ((secondary(element[a]) == secondary(element[b])) != (lower(a) == lower(b))) return;
    // No contraction, expansion context or prefix made only of ASCII (a tailoring such as "ch"
    // or "aa" would read two letters as one).
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet contractions;
    ucol_getContractionsAndExpansions(m_collator->toUCollator(), contractions.toUSet(), nullptr, true, &status);
    if (U_FAILURE(status)) return;
    icu::UnicodeSetIterator it(contractions);
    while (it.next()) {
        const icu::UnicodeString& text = it.getString();
        bool ascii = true;
        for (int32_t i = 0; i < text.length() && ascii; ++i) ascii = text.charAt(i) >= 0x20 && text.charAt(i) < 0x7F;
        if (ascii) return;
    }
    for (char16_t a = 0x20; a < 0x7F; ++a) {
        const quint32 pa = static_cast<quint32>(icu::CollationElementIterator::primaryOrder(element[a]));
        m_asciiBit[a - 0x20] = static_cast<quint8>(maskBit(pa));
        for (char16_t b = 0x20; b < 0x7F; ++b) {
            const quint32 pb = static_cast<quint32>(icu::CollationElementIterator::primaryOrder(element[b]));
            m_asciiPairBit[a - 0x20][b - 0x20] = static_cast<quint8>(maskBit(pairWeight(pa, pb)));
        }
    }
    m_asciiPlain = true;
}

LoginCollation::~LoginCollation() = default;

const LoginCollation& LoginCollation::current() {
    // Collators are costly to build and the system locale rarely changes.
    thread_local std::map<QString, std::unique_ptr<LoginCollation>> cache;
    const QLocale locale = DeviceLocale::current();
    auto& slot = cache[locale.name()];
    if (!slot) slot = std::make_unique<LoginCollation>(locale);
    return *slot;
}

QByteArray LoginCollation::sortKey(const QString& text) const {
    const icu::UnicodeString u = unicode(text);
    QByteArray key(64, Qt::Uninitialized);
    int32_t length = m_collator->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (length > key.size()) {
        key.resize(length);
        length = m_collator->getSortKey(u, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    key.resize(length);
    return key;
}

int LoginCollation::compare(const QString& a, const QString& b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = m_collator->compare(unicode(a), unicode(b), status);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}

LoginCollation::PrimaryMask LoginCollation::primaryMask(const QString& text) const {
    PrimaryMask mask;
    if (!m_elements) {
        // Nothing known: cover everything, so that nothing is ruled out.
        mask.setAll();
        return mask;
    }
    if (text.isEmpty()) return mask;
    const auto setBit = [&mask](int half, quint32 bit) { mask.bits[half * 2 + (bit >> 6)] |= quint64{1} << (bit & 63); };
    const auto set = [&setBit](int half, quint32 value) { setBit(half, maskBit(value)); };
    quint32 previous = 0;
    if (m_asciiPlain) {
        // The same bits the iterator below would set, one weight per character, from the
        // tables; anything beyond printable ASCII goes to the iterator.
        const char16_t* units = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype n = text.size();
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t c = units[i];
            if (c < 0x20 || c > 0x7E) break;
            setBit(0, m_asciiBit[c - 0x20]);
            if (i > 0) setBit(1, m_asciiPairBit[units[i - 1] - 0x20][c - 0x20]);
        }
        if (i == n) return mask;
        mask = PrimaryMask();
    }
    UErrorCode status = U_ZERO_ERROR;
    m_elements->setText(view(text), status);
    for (int32_t ce = m_elements->next(status); U_SUCCESS(status) && ce != icu::CollationElementIterator::NULLORDER;
         ce = m_elements->next(status)) {
        const quint32 primary = static_cast<quint32>(icu::CollationElementIterator::primaryOrder(ce));
        if (primary == 0) continue; // accents and other elements without a primary weight
        set(0, primary);
        if (previous != 0) set(1, pairWeight(previous, primary));
        previous = primary;
    }
    if (U_FAILURE(status)) mask.setAll();
    return mask;
}

LoginCollation::Matcher::Matcher(const LoginCollation& collation, const QString& query)
    : m_collation(collation), m_query(query), m_mask(collation.primaryMask(query)) {}

LoginCollation::Matcher::~Matcher() = default;

bool LoginCollation::Matcher::foundIn(const QString& text, const PrimaryMask& textMask) const {
    return textMask.covers(m_mask) && foundIn(text);
}

bool LoginCollation::Matcher::foundIn(const QString& text) const {
    if (text.isEmpty()) return false;
    if (!m_searchMade) {
        m_searchMade = true;
        UErrorCode status = U_ZERO_ERROR;
        // The text is replaced for every field; StringSearch refuses an empty one at construction.
        m_search = std::make_unique<icu::StringSearch>(unicode(m_query), icu::UnicodeString(u' '),
                                                       m_collation.m_collator.get(), nullptr, status);
        if (U_FAILURE(status)) m_search.reset();
    }
    if (!m_search) return false;
    UErrorCode status = U_ZERO_ERROR;
    m_search->setText(view(text), status);
    if (U_FAILURE(status)) return false;
    const int32_t at = m_search->first(status);
    return U_SUCCESS(status) && at != USEARCH_DONE;
}

} // namespace kv
