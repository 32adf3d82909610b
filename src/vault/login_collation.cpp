#include "vault/login_collation.h"

#include "platform/device_locale.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>
#include <unicode/unistr.h>

#include <map>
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
    UErrorCode status = U_ZERO_ERROR;
    m_elements->setText(view(text), status);
    const auto set = [&mask](int half, quint32 value) {
        const quint32 h = (value * 0x9E3779B1u) >> 25; // 0..127
        mask.bits[half * 2 + (h >> 6)] |= quint64{1} << (h & 63);
    };
    quint32 previous = 0;
    for (int32_t ce = m_elements->next(status); U_SUCCESS(status) && ce != icu::CollationElementIterator::NULLORDER;
         ce = m_elements->next(status)) {
        const quint32 primary = static_cast<quint32>(icu::CollationElementIterator::primaryOrder(ce));
        if (primary == 0) continue; // accents and other elements without a primary weight
        set(0, primary);
        if (previous != 0) set(1, previous * 0x85EBCA6Bu ^ primary);
        previous = primary;
    }
    if (U_FAILURE(status)) mask.setAll();
    return mask;
}

LoginCollation::Matcher::Matcher(const LoginCollation& collation, const QString& query)
    : m_mask(collation.primaryMask(query)) {
    UErrorCode status = U_ZERO_ERROR;
    // The text is replaced for every field; StringSearch refuses an empty one at construction.
    m_search = std::make_unique<icu::StringSearch>(unicode(query), icu::UnicodeString(u' '),
                                                   collation.m_collator.get(), nullptr, status);
    if (U_FAILURE(status)) m_search.reset();
}

LoginCollation::Matcher::~Matcher() = default;

bool LoginCollation::Matcher::foundIn(const QString& text, const PrimaryMask& textMask) const {
    return textMask.covers(m_mask) && foundIn(text);
}

bool LoginCollation::Matcher::foundIn(const QString& text) const {
    if (!m_search || text.isEmpty()) return false;
    UErrorCode status = U_ZERO_ERROR;
    m_search->setText(view(text), status);
    if (U_FAILURE(status)) return false;
    const int32_t at = m_search->first(status);
    return U_SUCCESS(status) && at != USEARCH_DONE;
}

} // namespace kv
