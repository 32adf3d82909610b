#include "vault/login_collation.h"


#include <unicode/coll.h>
#include <unicode/ucol.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

#include <algorithm>
#include <map>
#include <utility>
#include <stdexcept>

namespace kv {

namespace {

icu::UnicodeString unicode(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), static_cast<int32_t>(s.size()));
}

// A read-only view of the string's own characters, for calls that copy what they keep.
icu::UnicodeString view(QStringView s) {
    return icu::UnicodeString(false, icu::ConstChar16Ptr(s.utf16()), static_cast<int32_t>(s.size()));
}

// Where a weight, or a pair of weights in a row, lands among a mask's 128 bits per half.
quint32 maskBit(quint32 value) { return (value * 0x9E3779B1u) >> 25; }
quint32 pairWeight(quint32 previous, quint32 primary) { return previous * 0x85EBCA6Bu ^ primary; }

icu::Locale icuLocale(const QLocale& locale) {
    if (locale.language() == QLocale::C) return icu::Locale::getRoot();
    return icu::Locale(locale.name().toLatin1().constData());
}

} // namespace

LoginCollation::LoginCollation(const QLocale& locale) : m_localeName(locale.name()) {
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
    // The string search drops variable characters (spaces, punctuation) as ignorable where the
    // collation shifts them (Thai); the search elements do the same.
    status = U_ZERO_ERROR;
    const UColAttributeValue alternate = m_collator->getAttribute(UCOL_ALTERNATE_HANDLING, status);
    const bool known = U_SUCCESS(status);
    m_shifted = known && alternate == UCOL_SHIFTED;
    status = U_ZERO_ERROR;
    m_variableTop = m_collator->getVariableTop(status);
    if (known && U_SUCCESS(status))
        m_searchElements.reset(m_collator->createCollationElementIterator(icu::UnicodeString(u' ')));
    // The prefilter compares raw primary weights, which is sound only while variable
    // characters are not shifted to ignorable.
    if (known && alternate == UCOL_NON_IGNORABLE)
        m_elements.reset(m_collator->createCollationElementIterator(icu::UnicodeString(u' ')));
    makeTable();
}

// The search's processing of one element at secondary strength: a variable element where the
// collation shifts, and an element without a primary weight right after one, are ignorable.
LoginCollation::Element LoginCollation::processed(qint32 ce, bool& shifted) const {
    const quint32 raw = static_cast<quint32>(ce);
    const quint32 primary = (raw >> 16) & 0xFFFF;
    const quint32 secondary = (raw >> 8) & 0xFF;
    if ((m_shifted && m_variableTop > raw && primary != 0) || (shifted && primary == 0)) {
        if (primary != 0) shifted = true;
        return 0;
    }
    shifted = false;
    return primary << 8 | secondary;
}

bool LoginCollation::textElements(QStringView text, std::vector<Element>& out) const {
    if (!m_searchElements) return false;
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        char32_t c = units[i++];
        if (QChar::isSurrogate(c)) {
            if (!QChar::isHighSurrogate(c) || i == n || !QChar::isLowSurrogate(units[i])) return false;
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), units[i++]);
        }
        // Below the combining marks only CR and LF join (each other).
        if (c < 0x300) {
            if (c == u'\r' || c == u'\n') return false;
            continue;
        }
        switch (u_getIntPropertyValue(static_cast<UChar32>(c), UCHAR_GRAPHEME_CLUSTER_BREAK)) {
        case U_GCB_CR:
        case U_GCB_LF:
        case U_GCB_EXTEND:
        case U_GCB_ZWJ:
        case U_GCB_SPACING_MARK:
        case U_GCB_PREPEND:
        case U_GCB_L:
        case U_GCB_V:
        case U_GCB_T:
        case U_GCB_REGIONAL_INDICATOR: return false;
        default: break;
        }
    }
    const std::size_t mark = out.size();
    UErrorCode status = U_ZERO_ERROR;
    m_searchElements->setText(view(text), status);
    bool shifted = false;
    for (;;) {
        const int32_t low = m_searchElements->getOffset();
        const int32_t ce = m_searchElements->next(status);
        if (U_FAILURE(status)) {
            out.resize(mark);
            return false;
        }
        if (ce == icu::CollationElementIterator::NULLORDER) return true;
        const int32_t high = m_searchElements->getOffset();
        const Element weights = processed(ce, shifted);
        if (weights != 0) out.push_back(weights | (low == high ? continuesMark : 0));
    }
}

LoginCollation::Query LoginCollation::query(const QString& text) const {
    Query q;
    if (!m_searchElements) return q;
    UErrorCode status = U_ZERO_ERROR;
    m_searchElements->setText(view(text), status);
    bool shifted = false;
    bool counted = false;
    for (int32_t ce = m_searchElements->next(status); U_SUCCESS(status) && ce != icu::CollationElementIterator::NULLORDER;
         ce = m_searchElements->next(status)) {
        // The search first counts the primary and secondary weights it keeps (dropping,
        // where the collation shifts, everything below the variable top); with none at all it
        // finds nothing.
        const quint32 masked = static_cast<quint32>(ce) & 0xFFFFFF00u;
        if (masked != 0 && !(m_shifted && m_variableTop > masked)) counted = true;
        const Element weights = processed(ce, shifted);
        if (weights != 0) q.weights.push_back(weights);
    }
    if (U_FAILURE(status)) {
        q.weights.clear();
        return q;
    }
    q.findsNothing = !counted;
    if (q.findsNothing) q.weights.clear();
    return q;
}

void LoginCollation::makeTable() {
    m_tableSingle.fill(-1);
    if (!m_searchElements) return;
    const auto inTable = [](char16_t c) { return c >= tableFirst && c < tableEnd && (c < 0x7F || c >= 0xA0); };
    // A token's elements, or nothing when the iterator does not read the whole token in one
    // step starting with an element of a primary weight: then the elements before it, or a
    // context rule, could change what it reads as.
    const auto read = [this](const icu::UnicodeString& token, std::vector<Element>& elements) {
        elements.clear();
        UErrorCode status = U_ZERO_ERROR;
        m_searchElements->setText(token, status);
        bool shifted = false;
        bool first = true;
        for (;;) {
            const int32_t low = m_searchElements->getOffset();
            const int32_t ce = m_searchElements->next(status);
            if (U_FAILURE(status)) return false;
            if (ce == icu::CollationElementIterator::NULLORDER) return !first;
            const int32_t high = m_searchElements->getOffset();
            const bool whole = first ? low == 0 && high == token.length() && ((static_cast<quint32>(ce) >> 16) & 0xFFFF) != 0
                                     : low == token.length() && high == token.length();
            if (!whole) return false;
            first = false;
            const Element weights = processed(ce, shifted);
            if (weights != 0) elements.push_back(weights | (low == high ? continuesMark : 0));
        }
    };
    constexpr std::size_t size = tableEnd - tableFirst;
    std::array<bool, size> unreadable{};
    std::array<std::vector<Element>, size> singles;
    for (char16_t c = tableFirst; c < tableEnd; ++c)
        if (!inTable(c) || !read(icu::UnicodeString(c), singles[c - tableFirst])) unreadable[c - tableFirst] = true;

    // Contractions made only of such characters (prefix rules come along as their strings, and
    // fail the reading above).
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeSet contractions;
    ucol_getContractionsAndExpansions(m_collator->toUCollator(), contractions.toUSet(), nullptr, true, &status);
    if (U_FAILURE(status)) return;
    std::vector<std::pair<std::u16string, std::vector<Element>>> found;
    std::vector<Element> elements;
    icu::UnicodeSetIterator it(contractions);
    while (it.next()) {
        if (!it.isString()) continue;
        const icu::UnicodeString& text = it.getString();
        std::u16string chars;
        for (int32_t i = 0; i < text.length(); ++i) {
            const char16_t c = text.charAt(i);
            if (!inTable(c)) {
                chars.clear();
                break;
            }
            chars.push_back(c);
        }
        if (chars.size() < 2) continue;
        if (read(text, elements)) {
            found.emplace_back(chars, elements);
        } else {
            // A context the table cannot stand for (a prefix rule such as l|· reads the middle
            // dot differently after an l): a text holding it holds one of its later characters,
            // and those are left to the iterator.
            for (std::size_t k = 1; k < chars.size(); ++k) unreadable[chars[k] - tableFirst] = true;
        }
    }
    for (std::size_t k = 0; k < size; ++k) {
        if (unreadable[k]) continue;
        m_tableSingle[k] = static_cast<qint16>(m_tableTokens.size());
        m_tableTokens.push_back(std::move(singles[k]));
    }
    for (auto& [chars, tokenElements] : found) {
        // One through a character the table cannot read is dropped: a text holding it goes to
        // the iterator for that character.
        bool touches = false;
        for (const char16_t c : chars) touches = touches || unreadable[c - tableFirst];
        if (touches) continue;
        const std::size_t first = chars.front() - tableFirst;
        m_tableContractions[first].push_back(Contraction{chars, static_cast<int>(m_tableTokens.size())});
        m_tableTokens.push_back(std::move(tokenElements));
    }
    for (auto& list : m_tableContractions)
        std::stable_sort(list.begin(), list.end(),
                         [](const Contraction& a, const Contraction& b) { return a.text.size() > b.text.size(); });
}

LoginCollation::~LoginCollation() = default;

const LoginCollation& LoginCollation::forLocale(const QLocale& locale) {
    // Collators are costly to build and the system locale rarely changes.
    thread_local std::map<QString, std::unique_ptr<LoginCollation>> cache;
    auto& slot = cache[locale.name()];
    if (!slot) slot = std::make_unique<LoginCollation>(locale);
    return *slot;
}

QByteArray LoginCollation::sortKey(const QString& text) const {
    // Straight from the text's own characters: no ICU copy of it is made.
    const char16_t* units = QStringView(text).utf16();
    const auto n = static_cast<int32_t>(text.size());
    QByteArray key(64, Qt::Uninitialized);
    int32_t length = m_collator->getSortKey(units, n, reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
    if (length > key.size()) {
        key.resize(length);
        length = m_collator->getSortKey(units, n, reinterpret_cast<uint8_t*>(key.data()), length);
    }
    key.resize(length);
    return key;
}

int LoginCollation::compare(const QString& a, const QString& b) const {
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = m_collator->compare(QStringView(a).utf16(), static_cast<int32_t>(a.size()),
                                                   QStringView(b).utf16(), static_cast<int32_t>(b.size()), status);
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
