// The import sources' display order and identity.

#include "import/import_source.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

using kv::ImportSource;

namespace {

QStringList ids(const QList<ImportSource>& sources) {
    QStringList list;
    for (const ImportSource& s : sources) list << s.id;
    return list;
}

const ImportSource& byID(const QString& id) {
    for (const ImportSource& s : ImportSource::all()) {
        if (s.id == id) return s;
    }
    throw std::out_of_range("no such source");
}

TEST(ImportSources, OrderedPutsInstalledNamedSourcesFirstAndTheCatchAllLast) {
    // The table's own order, written out by hand. It is the expected result both with nothing
    // installed and with everything installed, since then no named source has another group to
    // move past.
    const QStringList table{"chrome", "safari", "passwords", "1password", "firefox", "edge",
                            "brave",  "arc",    "opera",     "vivaldi",   "bitwarden", "other"};
    struct Case {
        const char* name;
        QSet<QString> installed;
        QStringList expected;
    };
    // Installed sources come first and the rest follow, each group in table order. With safari
    // (second in the table) and firefox (fifth) installed, those two lead and chrome, otherwise
    // first, drops to third.
    const Case cases[] = {
        {"nothing installed", {}, table},
        {"safari and firefox",
         {"safari", "firefox"},
         {"safari", "firefox", "chrome", "passwords", "1password", "edge", "brave", "arc", "opera", "vivaldi",
          "bitwarden", "other"}},
        {"the last named one", {"bitwarden"},
         {"bitwarden", "chrome", "safari", "passwords", "1password", "firefox", "edge", "brave", "arc", "opera",
          "vivaldi", "other"}},
        {"a predicate that says yes to the catch-all too",
         {"chrome", "safari", "passwords", "1password", "firefox", "edge", "brave", "arc", "opera", "vivaldi",
          "bitwarden", "other"},
         table},
    };
    for (const Case& c : cases) {
        QMap<QString, int> asked;
        const auto ordered = ImportSource::ordered([&](const ImportSource& s) {
            // A new id starts at 0 here, so a source that is never asked about has no entry at
            // all.
            ++asked[s.id];
            return c.installed.contains(s.id);
        });
        EXPECT_EQ(ids(ordered), c.expected) << c.name;
        // Asked once per pass for each named source, never for the catch-all.
        EXPECT_FALSE(asked.contains("other")) << c.name;
        // Eleven is the twelve table ids less the catch-all. The count of 2 below pins two passes:
        // an ordering that asked once and remembered the answer would fail even with the right
        // order.
        EXPECT_EQ(asked.size(), 11) << c.name;
        for (auto it = asked.cbegin(); it != asked.cend(); ++it) EXPECT_EQ(it.value(), 2) << c.name << " " << it.key().toStdString();
    }
}

TEST(ImportSources, TableIdentityAndTexts) {
    const auto& all = ImportSource::all();
    ASSERT_EQ(all.size(), 12);
    const QStringList allIDs = ids(all);
    // A set drops duplicates, so one repeated id would make this 11.
    EXPECT_EQ(QSet<QString>(allIDs.begin(), allIDs.end()).size(), 12) << "ids are unique";

    // The menu paths carry the glyphs as written: U+22EE, U+203A, U+2630, U+22EF, U+2026.
    EXPECT_EQ(byID("chrome").path,
              QString::fromUtf16(u"\u22EE \u203A Passwords and autofill \u203A Google Password Manager \u203A Settings "
                                 u"\u203A Export passwords"));
    EXPECT_EQ(byID("firefox").path, QString::fromUtf16(u"\u2630 \u203A Passwords \u203A \u22EF \u203A Export Passwords\u2026"));

    // The catch-all source: no name, no desktop id, no path.
    const ImportSource& other = byID("other");
    EXPECT_FALSE(other.name);
    EXPECT_TRUE(other.desktopIDs.isEmpty());
    EXPECT_TRUE(other.path.isEmpty());
    // Sources without a Linux build are never found, whatever is installed.
    for (const char* id : {"safari", "passwords", "arc", "other"}) EXPECT_TRUE(byID(id).desktopIDs.isEmpty()) << id;
    for (const ImportSource& s : all) {
        // The converse of the check above: a named source outside those three needs at least one
        // desktop id. Testing the name skips the catch-all.
        if (s.name && !QStringList{"safari", "passwords", "arc"}.contains(s.id)) {
            EXPECT_FALSE(s.desktopIDs.isEmpty()) << s.id.toStdString();
        }
    }
}

TEST(ImportSources, EqualityComparesEveryField) {
    ImportSource a = byID("edge");
    // A copy, so the edits below stay out of the table; each later b = a undoes the previous edit.
    ImportSource b = a;
    EXPECT_EQ(a, b);
    // Relies on edge having a short label: clearing an absent one would leave the two equal.
    b.shortName.reset();
    EXPECT_NE(a, b) << "same id, different short label";
    b = a;
    b.shortName = QString();
    EXPECT_NE(a, b) << "an empty short label is not an absent one";
    b = a;
    b.desktopIDs.removeLast();
    EXPECT_NE(a, b);
}

} // namespace
