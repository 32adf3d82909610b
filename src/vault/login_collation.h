#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <memory>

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

    // The collation of the current system locale, kept per thread for the locale's name.
    static const LoginCollation& current();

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

    // True when this collation reads printable ASCII (U+0020 to U+007E) letter by letter: every
    // such character is one collation element with a primary weight of its own, the two cases
    // of a letter are the only ones alike at secondary strength, and no contraction or context
    // is made of ASCII alone. Containment of a printable-ASCII query in a printable-ASCII text
    // is then exactly a search of their ASCII-lower-cased forms.
    bool readsAsciiPlainly() const { return m_asciiPlain; }
    static bool isPrintableAscii(QStringView text);

    // Containment test for one query against many texts.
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
        // Made on first use: many queries are answered by masks and ASCII alone.
        mutable std::unique_ptr<icu::StringSearch> m_search;
        mutable bool m_searchMade = false;
        PrimaryMask m_mask;
    };

private:
    void checkAscii();

    std::unique_ptr<icu::RuleBasedCollator> m_collator;
    std::unique_ptr<icu::CollationElementIterator> m_elements;
    bool m_asciiPlain = false;
    // When m_asciiPlain: the mask bit of each printable ASCII character's weight, and of each
    // pair of them in a row (indexed from U+0020).
    quint8 m_asciiBit[0x5F] = {};
    quint8 m_asciiPairBit[0x5F][0x5F] = {};
};

} // namespace kv
