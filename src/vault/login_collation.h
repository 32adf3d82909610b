#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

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

    private:
        std::unique_ptr<icu::StringSearch> m_search;
        PrimaryMask m_mask;
    };

private:
    std::unique_ptr<icu::RuleBasedCollator> m_collator;
    std::unique_ptr<icu::CollationElementIterator> m_elements;
};

} // namespace kv
