#pragma once

#include "vault/login.h"
#include "vault/login_collation.h"

#include <QHash>
#include <QList>
#include <QString>

#include <array>
#include <vector>

namespace kv {

// What the vault's search keeps about one list of summaries under one locale, so that a query
// touches little more than the fields that can contain it. Every searched field (website,
// username, email, name) is kept as its collation elements, each a 16-bit unit: a class number
// for its weights, numbered by this index, and a mark for an element within a character. A query
// is then found in a field exactly where the string search finds it (see
// LoginCollation::Element), by comparing units. Fields the elements cannot stand for (combining
// sequences, say) keep their weight mask and go to the string search, as do all fields when
// classes run out.
//
// The index belongs to the list it was made for: insert() and remove() follow its changes.
// It holds nothing of any thread's collation, so it may be made on one thread and used on
// another, given a collation of the same locale.
class LoginSearchIndex {
public:
    LoginSearchIndex(const LoginCollation& collation, const QList<LoginSummary>& summaries);

    const QString& localeName() const { return m_localeName; }
    qsizetype size() const { return static_cast<qsizetype>(m_fields.size() / 4); }

    // The summary now at `at` of the list was inserted, or the one there removed.
    void insert(const LoginCollation& collation, qsizetype at, const LoginSummary& summary);
    void remove(qsizetype at);
    // The summary at `from` was replaced by this one, now at `to` (QList::move's places).
    void replace(const LoginCollation& collation, qsizetype from, qsizetype to, const LoginSummary& summary);

    // The summaries (the list the index was made for) whose website, username, email or name
    // contains the query, in list order: the list itself, shared, when every one does. The query
    // is already trimmed and not empty; the collation is one of the index's locale.
    QList<LoginSummary> search(const LoginCollation& collation, const QList<LoginSummary>& summaries,
                               const QString& query) const;

    // Fields left to the string search.
    qsizetype stringSearchFields() const { return static_cast<qsizetype>(m_masks.size()) - m_unusedMasks; }

private:
    struct Field {
        qint32 start = 0;  // of the units in m_units; below zero: string search, mask m_masks[-1 - start]
        qint32 length = 0; // units
    };
    struct TokenUnits {
        quint32 start = 0;
        quint32 count = 0;
        bool usable = true;
    };

    Field field(const LoginCollation& collation, const QString* text);
    // The summaries from 0 to `first`, then those at `more`, copied into a list made at its size.
    static QList<LoginSummary> copies(const QList<LoginSummary>& summaries, qsizetype first,
                                      const std::vector<qint32>& more);
    void makeFields(const LoginCollation& collation, const LoginSummary& summary, Field (&made)[4]);
    // The four fields from `first` on are let go: their units and masks count as unused.
    void release(std::vector<Field>::const_iterator first);
    bool appendElement(LoginCollation::Element element);
    void compactIfWasteful();

    QString m_localeName;
    std::vector<Field> m_fields; // website, username, email, name of each summary
    std::vector<char16_t> m_units;
    std::vector<LoginCollation::PrimaryMask> m_masks;
    qsizetype m_unusedUnits = 0; // of removed fields, until compacted
    qsizetype m_unusedMasks = 0;
    QHash<quint32, char16_t> m_classes; // weights -> class
    // The units of each token of the collation's table, and the one unit of each character
    // that is a token of at most one unit on its own (noElement: none; noUnit otherwise). Neither
    // mark is a unit: a character's first unit is never marked as within a character.
    std::vector<TokenUnits> m_tokens;
    std::vector<char16_t> m_tokenUnits;
    static constexpr char16_t noUnit = 0xFFFF;
    static constexpr char16_t noElement = 0xFFFE;
    std::array<char16_t, LoginCollation::tableEnd - LoginCollation::tableFirst> m_plainUnit{};
    std::vector<LoginCollation::Element> m_scratch;
};

} // namespace kv
