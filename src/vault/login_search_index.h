#pragma once

#include "vault/login.h"
#include "vault/login_collation.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <vector>

namespace kv {

// What the vault's search keeps about one list of summaries under one collation, so that a
// query touches little more than the fields that can contain it: for every searched field the
// mask of its primary weights and, when the collation reads ASCII plainly and the field is
// printable ASCII, its ASCII-lower-cased form (whose mask is made only when a query beyond
// ASCII first needs it). A printable-ASCII query is looked for in those
// forms directly; every other field and query goes to the collation's string search, as
// before. Both give the same answers (see LoginCollation::readsAsciiPlainly).
class LoginSearchIndex {
public:
    LoginSearchIndex(const LoginCollation& collation, const QList<LoginSummary>& summaries);

    const LoginCollation& collation() const { return *m_collation; }
    qsizetype size() const { return static_cast<qsizetype>(m_fields.size() / 4); }

    // The summaries (the list the index was made for) whose website, username, email or name
    // contains the query, in list order. The query is already trimmed and not empty.
    QList<LoginSummary> search(const QList<LoginSummary>& summaries, const QString& query);

private:
    struct Field {
        LoginCollation::PrimaryMask mask; // of a field with an ASCII form, made when first needed
        qint32 folded = -1; // offset of the lower-cased form in m_folded, or -1 when there is none
        qint32 length = 0;
    };
    Field field(const QString& text);
    // The masks of the fields that have an ASCII form: only a query beyond ASCII needs them.
    void maskAsciiFields(const QList<LoginSummary>& summaries);

    const LoginCollation* m_collation;
    std::vector<Field> m_fields; // website, username, email, name of each summary
    QByteArray m_folded;         // the ASCII forms, one after the other
    qsizetype m_used = 0;        // of m_folded, while the index is made
    bool m_asciiMasked = false;
};

} // namespace kv
