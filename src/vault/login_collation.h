#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <memory>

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

    // Containment test for one query against many texts.
    class Matcher {
    public:
        Matcher(const LoginCollation& collation, const QString& query);
        ~Matcher();
        Matcher(const Matcher&) = delete;
        Matcher& operator=(const Matcher&) = delete;
        bool foundIn(const QString& text) const;

    private:
        std::unique_ptr<icu::StringSearch> m_search;
    };

private:
    std::unique_ptr<icu::RuleBasedCollator> m_collator;
};

} // namespace kv
