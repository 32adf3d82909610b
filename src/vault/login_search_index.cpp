#include "vault/login_search_index.h"

#include <QByteArrayView>

#include <algorithm>
#include <limits>

namespace kv {

namespace {

char lowerAscii(char16_t c) { return static_cast<char>((c >= u'A' && c <= u'Z') ? c + 32 : c); }

} // namespace

LoginSearchIndex::LoginSearchIndex(const LoginCollation& collation, const QList<LoginSummary>& summaries)
    : m_collation(&collation) {
    m_fields.reserve(static_cast<std::size_t>(summaries.size()) * 4);
    if (collation.readsAsciiPlainly()) {
        // Room for every field, made once; the ASCII forms are written straight into it.
        qsizetype units = 0;
        for (const LoginSummary& s : summaries)
            units += s.website.size() + s.username.size() + (s.email ? s.email->size() : 0) + (s.name ? s.name->size() : 0);
        if (units <= std::numeric_limits<qint32>::max()) m_folded.resize(units);
    }
    m_used = 0;
    const QString none;
    for (const LoginSummary& s : summaries) {
        m_fields.push_back(field(s.website));
        m_fields.push_back(field(s.username));
        m_fields.push_back(field(s.email ? *s.email : none));
        m_fields.push_back(field(s.name ? *s.name : none));
    }
    m_folded.resize(m_used);
}

LoginSearchIndex::Field LoginSearchIndex::field(const QString& text) {
    Field f;
    if (m_used + text.size() <= m_folded.size()) {
        // Lower-cases into the room made above while checking that the text is printable ASCII.
        char* out = m_folded.data() + m_used;
        bool ascii = true;
        for (const QChar ch : text) {
            const char16_t c = ch.unicode();
            if (c < 0x20 || c > 0x7E) {
                ascii = false;
                break;
            }
            *out++ = lowerAscii(c);
        }
        if (ascii) {
            f.folded = static_cast<qint32>(m_used);
            f.length = static_cast<qint32>(text.size());
            m_used += text.size();
            return f;
        }
    }
    f.mask = m_collation->primaryMask(text);
    return f;
}

void LoginSearchIndex::maskAsciiFields(const QList<LoginSummary>& summaries) {
    m_asciiMasked = true;
    const QString none;
    const qsizetype count = std::min(summaries.size(), size());
    for (qsizetype i = 0; i < count; ++i) {
        const LoginSummary& s = summaries.at(i);
        const QString* texts[4] = {&s.website, &s.username, s.email ? &*s.email : &none, s.name ? &*s.name : &none};
        for (int k = 0; k < 4; ++k) {
            Field& f = m_fields[static_cast<std::size_t>(i) * 4 + k];
            if (f.folded >= 0) f.mask = m_collation->primaryMask(*texts[k]);
        }
    }
}

QList<LoginSummary> LoginSearchIndex::search(const QList<LoginSummary>& summaries, const QString& query) {
    const LoginCollation::Matcher matcher(*m_collation, query);
    const bool asciiQuery = m_collation->readsAsciiPlainly() && LoginCollation::isPrintableAscii(query);
    if (!asciiQuery && !m_asciiMasked) maskAsciiFields(summaries);
    QByteArray foldedQuery;
    if (asciiQuery) {
        foldedQuery.reserve(query.size());
        for (const QChar c : query) foldedQuery.append(lowerAscii(c.unicode()));
    }
    const auto found = [&](const QString& text, const Field& f) {
        if (asciiQuery && f.folded >= 0)
            return QByteArrayView(m_folded.constData() + f.folded, f.length).indexOf(foldedQuery) >= 0;
        // The mask rules out what the string search would not find.
        return f.mask.covers(matcher.mask()) && matcher.foundIn(text);
    };
    QList<LoginSummary> result;
    const qsizetype count = std::min(summaries.size(), size());
    for (qsizetype i = 0; i < count; ++i) {
        const LoginSummary& s = summaries.at(i);
        const Field* f = &m_fields[static_cast<std::size_t>(i) * 4];
        if (found(s.website, f[0]) || found(s.username, f[1]) || (s.email && found(*s.email, f[2])) ||
            (s.name && found(*s.name, f[3])))
            result.append(s);
    }
    return result;
}

} // namespace kv
