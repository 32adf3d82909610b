#include "vault/login_search_index.h"

#include <QStringView>

#include <algorithm>
#include <limits>

namespace kv {

namespace {

constexpr char16_t continues = 0x8000;
constexpr char16_t classMask = 0x7FFF;
constexpr qsizetype classLimit = 0x8000;

// Whether the field's units hold the pattern's where the string search would find it: the first
// unit exactly (so not one within a character), the rest by class, and the unit after them not
// one within the character before.
bool contains(const char16_t* text, qsizetype n, const std::vector<char16_t>& pattern) {
    const qsizetype m = static_cast<qsizetype>(pattern.size());
    const char16_t first = pattern.front();
    for (qsizetype from = 0; n - from >= m;) {
        // Most fields are short: a plain loop finds the first unit sooner than a call would.
        const qsizetype last = n - m;
        qsizetype at = from;
        if (last - from < 32) {
            while (at <= last && text[at] != first) ++at;
            if (at > last) return false;
        } else {
            const qsizetype i = QStringView(text + from, last - from + 1).indexOf(QChar(first));
            if (i < 0) return false;
            at = from + i;
        }
        qsizetype k = 1;
        while (k < m && (text[at + k] & classMask) == pattern[static_cast<std::size_t>(k)]) ++k;
        if (k == m && (at + m == n || (text[at + m] & continues) == 0)) return true;
        from = at + 1;
    }
    return false;
}

} // namespace

LoginSearchIndex::LoginSearchIndex(const LoginCollation& collation, const QList<LoginSummary>& summaries)
    : m_localeName(collation.localeName()) {
    m_tokens.resize(static_cast<std::size_t>(collation.tableTokenCount()));
    for (int t = 0; t < collation.tableTokenCount(); ++t) {
        TokenUnits& token = m_tokens[static_cast<std::size_t>(t)];
        for (const LoginCollation::Element e : collation.tableToken(t)) token.usable = token.usable && appendElement(e);
        token.count = static_cast<quint32>(m_units.size());
        token.start = static_cast<quint32>(m_tokenUnits.size());
        m_tokenUnits.insert(m_tokenUnits.end(), m_units.begin(), m_units.end());
        m_units.clear();
    }
    for (char16_t c = LoginCollation::tableFirst; c < LoginCollation::tableEnd; ++c) {
        const int t = collation.plainToken(c);
        const TokenUnits* token = t >= 0 ? &m_tokens[static_cast<std::size_t>(t)] : nullptr;
        m_plainUnit[c - LoginCollation::tableFirst] = !token || !token->usable ? noUnit
                                                      : token->count == 0 ? noElement
                                                      : token->count == 1 ? m_tokenUnits[token->start]
                                                                          : noUnit;
    }
    // Room for one unit per character, which is what most fields take.
    qsizetype units = 0;
    for (const LoginSummary& s : summaries)
        units += s.website.size() + s.username.size() + (s.email ? s.email->size() : 0) + (s.name ? s.name->size() : 0);
    m_units.reserve(static_cast<std::size_t>(units));
    m_fields.reserve(static_cast<std::size_t>(summaries.size()) * 4);
    for (const LoginSummary& s : summaries) {
        Field made[4];
        makeFields(collation, s, made);
        m_fields.insert(m_fields.end(), std::begin(made), std::end(made));
    }
    // Accents and expansions take more than one unit: room grown past need is given back. Room
    // left by punctuation, which takes none, stays: giving it back would copy every unit.
    if (m_units.capacity() - m_units.size() > m_units.size() / 2) m_units.shrink_to_fit();
}

bool LoginSearchIndex::appendElement(LoginCollation::Element element) {
    const quint32 weights = element & LoginCollation::weightsMask;
    auto found = m_classes.constFind(weights);
    if (found == m_classes.constEnd()) {
        if (m_classes.size() >= classLimit) return false;
        found = m_classes.insert(weights, static_cast<char16_t>(m_classes.size()));
    }
    m_units.push_back(static_cast<char16_t>(*found | ((element & LoginCollation::continuesMark) ? continues : 0)));
    return true;
}

LoginSearchIndex::Field LoginSearchIndex::field(const LoginCollation& collation, const QString* text) {
    Field f;
    f.start = static_cast<qint32>(m_units.size());
    if (!text || text->isEmpty()) return f;
    // Most fields are characters that are one unit each: written straight from the table.
    {
        const qsizetype n = text->size();
        const char16_t* in = QStringView(*text).utf16();
        m_units.resize(static_cast<std::size_t>(f.start + n));
        char16_t* out = m_units.data() + f.start;
        qsizetype i = 0;
        qsizetype written = 0;
        for (; i < n; ++i) {
            const unsigned k = static_cast<unsigned>(in[i]) - LoginCollation::tableFirst;
            if (k >= m_plainUnit.size()) break;
            const char16_t unit = m_plainUnit[k];
            if (unit == noUnit) break;
            if (unit != noElement) out[written++] = unit; // punctuation the collation ignores has none
        }
        if (i == n && n <= std::numeric_limits<qint32>::max() - f.start) {
            m_units.resize(static_cast<std::size_t>(f.start + written));
            f.length = static_cast<qint32>(written);
            return f;
        }
        m_units.resize(static_cast<std::size_t>(f.start));
    }
    bool usable = true;
    const bool table = collation.readByTable(*text, [&](int id) {
        const TokenUnits& token = m_tokens[static_cast<std::size_t>(id)];
        usable = usable && token.usable;
        if (token.count == 1) {
            m_units.push_back(m_tokenUnits[token.start]);
        } else {
            m_units.insert(m_units.end(), m_tokenUnits.begin() + token.start, m_tokenUnits.begin() + token.start + token.count);
        }
    });
    if (!table || !usable) {
        m_units.resize(static_cast<std::size_t>(f.start));
        m_scratch.clear();
        usable = collation.textElements(*text, m_scratch);
        for (const LoginCollation::Element e : m_scratch) usable = usable && appendElement(e);
    }
    const qsizetype length = static_cast<qsizetype>(m_units.size()) - f.start;
    if (!usable || length > std::numeric_limits<qint32>::max() ||
        static_cast<qsizetype>(m_units.size()) > std::numeric_limits<qint32>::max()) {
        m_units.resize(static_cast<std::size_t>(f.start));
        f.start = -1 - static_cast<qint32>(m_masks.size());
        f.length = 0;
        m_masks.push_back(collation.primaryMask(*text));
        return f;
    }
    f.length = static_cast<qint32>(length);
    return f;
}

void LoginSearchIndex::makeFields(const LoginCollation& collation, const LoginSummary& summary, Field (&made)[4]) {
    made[0] = field(collation, &summary.website);
    made[1] = field(collation, &summary.username);
    made[2] = field(collation, summary.email ? &*summary.email : nullptr);
    made[3] = field(collation, summary.name ? &*summary.name : nullptr);
}

void LoginSearchIndex::insert(const LoginCollation& collation, qsizetype at, const LoginSummary& summary) {
    Field made[4];
    makeFields(collation, summary, made);
    m_fields.insert(m_fields.begin() + at * 4, std::begin(made), std::end(made));
}

void LoginSearchIndex::release(std::vector<Field>::const_iterator first) {
    for (auto f = first; f != first + 4; ++f) {
        if (f->start < 0) {
            ++m_unusedMasks;
        } else {
            m_unusedUnits += f->length;
        }
    }
}

void LoginSearchIndex::remove(qsizetype at) {
    const auto first = m_fields.begin() + at * 4;
    release(first);
    m_fields.erase(first, first + 4);
    compactIfWasteful();
}

void LoginSearchIndex::replace(const LoginCollation& collation, qsizetype from, qsizetype to,
                               const LoginSummary& summary) {
    release(m_fields.begin() + from * 4);
    // Only the fields between the two places move.
    const auto at = [this](qsizetype i) { return m_fields.begin() + i * 4; };
    if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else if (to < from) {
        std::rotate(at(to), at(from), at(from + 1));
    }
    Field made[4];
    makeFields(collation, summary, made);
    std::copy(std::begin(made), std::end(made), at(to));
    compactIfWasteful();
}

void LoginSearchIndex::compactIfWasteful() {
    const bool units = m_unusedUnits > 4096 && m_unusedUnits * 2 > static_cast<qsizetype>(m_units.size());
    const bool masks = m_unusedMasks > 64 && m_unusedMasks * 2 > static_cast<qsizetype>(m_masks.size());
    if (!units && !masks) return;
    std::vector<char16_t> keptUnits;
    std::vector<LoginCollation::PrimaryMask> keptMasks;
    keptUnits.reserve(m_units.size() - static_cast<std::size_t>(m_unusedUnits));
    keptMasks.reserve(m_masks.size() - static_cast<std::size_t>(m_unusedMasks));
    for (Field& f : m_fields) {
        if (f.start < 0) {
            keptMasks.push_back(m_masks[static_cast<std::size_t>(-1 - f.start)]);
            f.start = -1 - static_cast<qint32>(keptMasks.size() - 1);
        } else {
            const auto begin = m_units.begin() + f.start;
            f.start = static_cast<qint32>(keptUnits.size());
            keptUnits.insert(keptUnits.end(), begin, begin + f.length);
        }
    }
    m_units = std::move(keptUnits);
    m_masks = std::move(keptMasks);
    m_unusedUnits = 0;
    m_unusedMasks = 0;
}

QList<LoginSummary> LoginSearchIndex::search(const LoginCollation& collation, const QList<LoginSummary>& summaries,
                                             const QString& query) const {
    const LoginCollation::Query q = collation.query(query);
    // The query's units; a weight no field holds means no field holds the query.
    std::vector<char16_t> pattern;
    bool patternKnown = !q.weights.empty();
    for (const LoginCollation::Element e : q.weights) {
        const auto found = m_classes.constFind(e);
        if (found == m_classes.constEnd()) {
            patternKnown = false;
            break;
        }
        pattern.push_back(*found);
    }
    if (q.findsNothing) return {};
    // Without elements (a collation that could not read any) every field goes to the search.
    const bool byElements = !q.weights.empty();
    const LoginCollation::Matcher matcher(collation, query);
    // Field k of summary i. The summary itself is read only for the string search: a field kept
    // as units is searched in the index alone (an absent field is one without units).
    const auto found = [&](qsizetype i, int k) {
        const Field& f = m_fields[static_cast<std::size_t>(i) * 4 + static_cast<std::size_t>(k)];
        if (f.start >= 0 && byElements) return patternKnown && contains(m_units.data() + f.start, f.length, pattern);
        // The mask rules out what the string search would not find.
        if (f.start < 0 && !m_masks[static_cast<std::size_t>(-1 - f.start)].covers(matcher.mask())) return false;
        const LoginSummary& s = summaries.at(i);
        const std::optional<QString>& optional = k == 2 ? s.email : s.name;
        const QString* text = k == 0 ? &s.website : k == 1 ? &s.username : optional ? &*optional : nullptr;
        return text && matcher.foundIn(*text);
    };
    // The places found, then the summaries there copied at once. A query found in every summary
    // (the first letters typed, often) hands back the list itself: no place is noted while every
    // one so far is found.
    qsizetype everyUpTo = 0;
    std::vector<qint32> hits;
    const qsizetype count = std::min(summaries.size(), size());
    for (qsizetype i = 0; i < count; ++i) {
        const bool hit = found(i, 0) || found(i, 1) || found(i, 2) || found(i, 3);
        if (everyUpTo == i && hit) {
            ++everyUpTo;
        } else if (hit) {
            hits.push_back(static_cast<qint32>(i));
        }
    }
    if (everyUpTo == count) return count == summaries.size() ? summaries : summaries.mid(0, count);
    return copies(summaries, everyUpTo, hits);
}

QList<LoginSummary> LoginSearchIndex::copies(const QList<LoginSummary>& summaries, qsizetype first,
                                             const std::vector<qint32>& more) {
    QList<LoginSummary> result;
    result.reserve(first + static_cast<qsizetype>(more.size()));
    result.append(summaries.constBegin(), summaries.constBegin() + first);
    for (const qint32 i : more) result.append(summaries.at(i));
    return result;
}

} // namespace kv
