#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <unicode/coleitr.h>
#include <unicode/stsearch.h>
#include <unicode/tblcoll.h>

namespace kv {

// The locale-aware comparison behind the vault's display order and search: letter case is
// ignored, accents are not (collation strength secondary). The C and POSIX locales use the
// root collation, so order and search stay case-insensitive there too.
class LoginCollation {
public:
    explicit LoginCollation(const QLocale& locale);
    ~LoginCollation();
    LoginCollation(const LoginCollation&) = delete;
    LoginCollation& operator=(const LoginCollation&) = delete;

    // The collation of a given locale, kept per thread for the locale's name.
    static const LoginCollation& forLocale(const QLocale& locale);

    // The name of the locale it was made for: collations of one name order and search alike on
    // every thread.
    const QString& localeName() const { return m_localeName; }

    // Bytes that compare (memcmp order) as the texts compare; equal bytes mean equal texts.
    QByteArray sortKey(const QString& text) const;
    int compare(const QString& a, const QString& b) const;

    // The primary weights occurring in a text, and the pairs of them that follow each other
    // (elements without a primary weight left out), hashed into 128 bits each. A text can
    // contain a query only if its mask covers the query's, so most texts are ruled out without
    // the much slower string search.
    struct PrimaryMask {
        quint64 bits[4] = {0, 0, 0, 0};
        bool covers(const PrimaryMask& other) const {
            for (int i = 0; i < 4; ++i)
                if ((other.bits[i] & ~bits[i]) != 0) return false;
            return true;
        }
        void setAll() {
            for (auto& b : bits) b = ~quint64{0};
        }
    };
    PrimaryMask primaryMask(const QString& text) const;

    // The collation elements an ICU string search compares, one value each: the primary and
    // secondary weights (the low 24 bits), and a mark for an element that is not the first of
    // its characters (an expansion such as an accent of a precomposed letter). Ignorable elements
    // are left out the way the search leaves them out. In a text where no two code points form
    // one grapheme cluster, the search finds a query exactly where the query's weights occur in a
    // row, the first of them not marked and the element after them (if any) not marked either.
    using Element = quint32;
    static constexpr Element weightsMask = 0x00FFFFFFu;
    static constexpr Element continuesMark = 0x80000000u;

    // What the search looks for in a query.
    struct Query {
        // Without an element the search's weight table counts, the search finds such a query
        // nowhere (a soft hyphen alone, say).
        bool findsNothing = false;
        std::vector<Element> weights; // otherwise at least one
    };
    Query query(const QString& query) const;

    // Appends the text's elements and returns true; returns false (and appends nothing) when
    // the text holds a code point that joins a neighbour into one grapheme cluster (a combining
    // mark, a joiner, a Hangul jamo, a regional indicator, CR LF), or an unpaired surrogate: for
    // such a text only the string search itself can tell.
    bool textElements(QStringView text, std::vector<Element>& out) const;

    // Latin letters (printable ASCII and U+00A0 to U+017F) read through a table: each character
    // alone, and each contraction made only of such characters ("ch" in Czech, "cs" and "dzs" in
    // Hungarian, "dž" in Croatian), is a token with its elements. Tokens are read longest first,
    // as the collation reads contractions.
    static constexpr char16_t tableFirst = 0x20;
    static constexpr char16_t tableEnd = 0x180;
    int tableTokenCount() const { return static_cast<int>(m_tableTokens.size()); }
    const std::vector<Element>& tableToken(int token) const { return m_tableTokens[static_cast<std::size_t>(token)]; }
    // The token of a character read alone, when no contraction starts with it; -1 otherwise.
    int plainToken(char16_t c) const {
        if (c < tableFirst || c >= tableEnd) return -1;
        const std::size_t k = c - tableFirst;
        return m_tableContractions[k].empty() ? m_tableSingle[k] : -1;
    }
    // Calls token(id) for each token of the text in order and returns true; returns false when
    // the text holds a character beyond the table or one the table cannot stand for (one that a
    // context rule reads with its neighbours): textElements() reads such texts.
    template <typename Token>
    bool readByTable(QStringView text, Token&& token) const;

    // Containment test for one query against many texts: the ICU string search.
    class Matcher {
    public:
        Matcher(const LoginCollation& collation, const QString& query);
        ~Matcher();
        Matcher(const Matcher&) = delete;
        Matcher& operator=(const Matcher&) = delete;
        bool foundIn(const QString& text) const;
        // The same, for a text whose mask is known.
        bool foundIn(const QString& text, const PrimaryMask& textMask) const;

        const PrimaryMask& mask() const { return m_mask; }

    private:
        const LoginCollation& m_collation;
        QString m_query;
        // Made on first use: most fields are answered from their elements.
        mutable std::unique_ptr<icu::StringSearch> m_search;
        mutable bool m_searchMade = false;
        PrimaryMask m_mask;
    };

private:
    struct Contraction {
        std::u16string text; // characters of the table
        int token;
    };
    // One collation element as the search processes it; the shift state carries over from the
    // element before (an accent after a shifted character is ignorable too).
    Element processed(qint32 ce, bool& shifted) const;
    void makeTable();

    QString m_localeName;
    std::unique_ptr<icu::RuleBasedCollator> m_collator;
    // For the masks: only while variable characters are not shifted to ignorable.
    std::unique_ptr<icu::CollationElementIterator> m_elements;
    // For the search elements, always.
    std::unique_ptr<icu::CollationElementIterator> m_searchElements;
    bool m_shifted = false;
    quint32 m_variableTop = 0;

    std::vector<std::vector<Element>> m_tableTokens;
    // Token of each character alone; -1: not read by the table.
    std::array<qint16, tableEnd - tableFirst> m_tableSingle{};
    // By first character, longest first.
    std::array<std::vector<Contraction>, tableEnd - tableFirst> m_tableContractions;
};

template <typename Token>
bool LoginCollation::readByTable(QStringView text, Token&& token) const {
    const char16_t* units = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = units[i];
        if (c < tableFirst || c >= tableEnd) return false;
        const std::size_t k = c - tableFirst;
        int id = m_tableSingle[k];
        if (id < 0) return false;
        qsizetype length = 1;
        for (const Contraction& x : m_tableContractions[k]) {
            const auto m = static_cast<qsizetype>(x.text.size());
            if (m > n - i) continue;
            qsizetype j = 1;
            while (j < m && units[i + j] == x.text[static_cast<std::size_t>(j)]) ++j;
            if (j == m) {
                id = x.token;
                length = m;
                break;
            }
        }
        token(id);
        i += length;
    }
    return true;
}

} // namespace kv
