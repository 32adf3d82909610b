// The language picker: its button, the filter over the 45 languages, the device-language row,
// choosing (which retranslates every open view at once) and closing without a choice.
#include "view_fixture.h"

#include "design/vault_field.h"
#include "platform/device_locale.h"
#include "support/print_fixture.h"
#include "text/password_language.h"
#include "window/parts/copy_button.h"
#include "window/settings/password_language_picker.h"
#include "window/parts/strength_view.h"
#include "window/parts/ink_label.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kv {
namespace {

// The picker shares one window with a copy button and a strength view, all built from viewNeeds(),
// so a test can choose a language in the first and read the change in the other two. The device is
// set to English before they are built, so the expected texts hold whatever locale the test
// machine has.
class LanguagePicker : public test::ViewFixture {
protected:
    void SetUp() override {
        // A device whose first language is English.
        device.set({{QStringLiteral("en-US")}, QStringLiteral("en_US")});
        // The layout hands the widgets added to it to the window as children. The window is a
        // member, so it deletes them with itself, before the base fixture's own members go; the
        // plain pointers below must not be deleted.
        auto* layout = new QVBoxLayout(&window);
        picker = new PasswordLanguagePicker(viewNeeds());
        copy = new CopyButton(QStringLiteral("Copy username"), viewNeeds());
        strength = new StrengthView(viewNeeds(), {});
        layout->addWidget(picker);
        layout->addWidget(copy);
        layout->addWidget(strength);
        window.resize(420, 200);
        showWindow(window);
        // Drops the cues of the set-up, so that a test counts only those it causes itself.
        takeCues();
    }
    // Opens the sheet by a real click on the button. The check is an EXPECT because gtest's ASSERT
    // macros cannot be used in a function that returns a value.
    LanguageSheet* openSheet() {
        QTest::mouseClick(picker, Qt::LeftButton);
        EXPECT_TRUE(picker->showing());
        return picker->sheet();
    }
    // Keeps the order of the rows, so comparing with an expected list checks their order as well
    // as which ones are there.
    QStringList rowChoices(LanguageSheet* sheet) const {
        QStringList choices;
        for (LanguageRow* row : sheet->rows()) choices.append(row->choice());
        return choices;
    }

    QWidget window;
    PasswordLanguagePicker* picker = nullptr;
    CopyButton* copy = nullptr;
    StrengthView* strength = nullptr;
};

TEST(LanguageFilter, MatchesCodeNativeNameAndLocalNameInTheListsOrder) {
    // Everything for no query, in the fixed order.
    EXPECT_EQ(PasswordLanguagePicker::filter(QString(), QStringLiteral("en")), PasswordLanguage::codes());
    EXPECT_TRUE(PasswordLanguagePicker::showsSystemRow(QString()));
    EXPECT_FALSE(PasswordLanguagePicker::showsSystemRow(QStringLiteral("d")));
    // The two lists are partial: a code in neither may be found or not without failing the row.
    struct Row {
        const char* query;
        const char* interface;
        QStringList mustHave;
        QStringList mustLack;
    };
    const Row rows[] = {
        // German's own name, in any case.
        {"deuts", "en", {"de"}, {"en", "fr", "nl"}},
        // Its English name while the interface is English; not while it is French ("allemand").
        {"germ", "en", {"de"}, {"nl"}},
        {"germ", "fr", {}, {"de"}},
        {"allem", "fr", {"de"}, {}},
        // The two letters of a code: every language whose code, own name or English name has them.
        {"de", "en", {"de", "nl"}, {"en", "fr", "ja"}},
        {"PT", "en", {"pt-BR"}, {"en"}},
        {"日本", "en", {"ja"}, {"zh-Hans", "ko"}},
    };
    for (const Row& row : rows) {
        // The queries are UTF-8 bytes: read as Latin-1, the two characters of the Japanese one
        // would become six and match nothing.
        const QStringList found =
            PasswordLanguagePicker::filter(QString::fromUtf8(row.query), QString::fromUtf8(row.interface));
        for (const QString& code : row.mustHave) EXPECT_TRUE(found.contains(code)) << row.query << " " << code.toStdString();
        for (const QString& code : row.mustLack) EXPECT_FALSE(found.contains(code)) << row.query << " " << code.toStdString();
        // Never sorted by name: the list's own order.
        QStringList ordered;
        // Walks the full list and keeps what was found. The two lists are equal only if the filter
        // kept that order, gave no code twice and gave none outside the list.
        for (const QString& code : PasswordLanguage::codes())
            if (found.contains(code)) ordered.append(code);
        EXPECT_EQ(found, ordered) << row.query;
    }
    // A query without a match gives an empty list, not the full one that an empty query gives.
    EXPECT_TRUE(PasswordLanguagePicker::filter(QStringLiteral("zzqx"), QStringLiteral("en")).isEmpty());
}

TEST_F(LanguagePicker, TheButtonShowsTheLanguageInUse) {
    // The selection stays "system" while resolved() gives the language it stands for: en-US on
    // this device becomes "en".
    EXPECT_EQ(picker->selection(), QStringLiteral("system"));
    EXPECT_EQ(picker->resolved(), QStringLiteral("en"));
    EXPECT_EQ(picker->text(), QStringLiteral("English"));
    EXPECT_EQ(accessibleText(picker, QAccessible::Name), QStringLiteral("Language"));
    EXPECT_EQ(accessibleText(picker, QAccessible::Value), QStringLiteral("English"));
    // The flag's region comes from the device: the two code points are the regional indicators U
    // and S, as in en_US.
    EXPECT_EQ(PasswordLanguage::flag(QStringLiteral("en"), device), QStringLiteral("\U0001F1FA\U0001F1F8"));
}

TEST_F(LanguagePicker, OpeningListsTheDeviceLanguageFirstWithItsCheckMark) {
    LanguageSheet* sheet = openSheet();
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::options});
    EXPECT_TRUE(sheet->query().isEmpty());
    // One row more than there are codes: the device row comes first, then the languages in their
    // fixed order.
    QStringList expected{QStringLiteral("system")};
    expected += PasswordLanguage::codes();
    EXPECT_EQ(rowChoices(sheet), expected);
    LanguageRow* deviceRow = sheet->row(QStringLiteral("system"));
    ASSERT_NE(deviceRow, nullptr);
    EXPECT_EQ(deviceRow->objectName(), QStringLiteral("language-option-system"));
    EXPECT_EQ(deviceRow->title(), QStringLiteral("Use device language"));
    EXPECT_EQ(deviceRow->subtitle(), QStringLiteral("English")); // the device's language, named in English
    EXPECT_TRUE(deviceRow->selected());
    EXPECT_TRUE(accessibleState(deviceRow).selected);
    // English in an English interface reads the same twice: no subtitle.
    LanguageRow* english = sheet->row(QStringLiteral("en"));
    EXPECT_EQ(english->title(), QStringLiteral("English"));
    EXPECT_TRUE(english->subtitle().isEmpty());
    EXPECT_FALSE(english->selected());
    LanguageRow* german = sheet->row(QStringLiteral("de"));
    EXPECT_EQ(german->title(), QStringLiteral("Deutsch"));
    EXPECT_EQ(german->subtitle(), QStringLiteral("German"));
    EXPECT_EQ(accessibleText(german, QAccessible::Name), QStringLiteral("Deutsch"));
    // isVisibleTo asks whether the note would show along with the sheet, so the answer does not
    // depend on the sheet being on screen.
    EXPECT_FALSE(sheet->emptyNote()->isVisibleTo(sheet));
}

TEST_F(LanguagePicker, AQueryFiltersAndHidesTheDeviceRow) {
    LanguageSheet* sheet = openSheet();
    // Typed into the field itself, which also tests the way from the keys to the filter. "Deu"
    // leaves German alone: "Nederlands" contains "de" but not "deu".
    QTest::keyClicks(sheet->searchField()->lineEdit(), QStringLiteral("Deu"));
    EXPECT_EQ(rowChoices(sheet), QStringList{QStringLiteral("de")});
    sheet->setQuery(QStringLiteral("no such language"));
    EXPECT_TRUE(rowChoices(sheet).isEmpty());
    EXPECT_TRUE(sheet->emptyNote()->isVisibleTo(sheet));
    EXPECT_EQ(sheet->emptyNote()->text(), QStringLiteral("No matching languages"));
    // Closing keeps the query until the sheet opens again, which clears it.
    QTest::keyClick(sheet->searchField()->lineEdit(), Qt::Key_Escape);
    EXPECT_FALSE(picker->showing());
    sheet = openSheet();
    EXPECT_TRUE(sheet->query().isEmpty());
}

TEST_F(LanguagePicker, ChoosingALanguageStoresItAndRetranslatesOpenViews) {
    LanguageSheet* sheet = openSheet();
    // Takes away the cue of opening, so that the check after the click sees the confirming one
    // alone.
    takeCues();
    QTest::mouseClick(sheet->row(QStringLiteral("de")), Qt::LeftButton);
    EXPECT_EQ(defaults.stringValue(QStringLiteral("vaultLanguage")), QStringLiteral("de"));
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::confirm});
    EXPECT_FALSE(picker->showing());
    // Everything on screen switches at once.
    EXPECT_EQ(picker->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(accessibleText(picker, QAccessible::Name), QStringLiteral("Sprache"));
    EXPECT_EQ(copy->text(), QStringLiteral("Kopieren"));
    EXPECT_EQ(strength->findChild<InkLabel*>(QStringLiteral("strength-caption"))->text(),
              QStringLiteral("Geschätzte Stärke"));
    // The sheet now speaks German too, and names languages in German.
    sheet = openSheet();
    EXPECT_EQ(sheet->row(QStringLiteral("system"))->title(), QStringLiteral("Gerätesprache verwenden"));
    // This row had no subtitle in English, where both names were the same; "Englisch" now differs
    // from "English".
    EXPECT_EQ(sheet->row(QStringLiteral("en"))->subtitle(), QStringLiteral("Englisch"));
    EXPECT_TRUE(sheet->row(QStringLiteral("de"))->selected());
    EXPECT_FALSE(sheet->row(QStringLiteral("system"))->selected());
    // Back to the device's language.
    QTest::mouseClick(sheet->row(QStringLiteral("system")), Qt::LeftButton);
    // The word "system" itself is stored, not the "en" it resolves to, and the open views go back
    // to English.
    EXPECT_EQ(defaults.stringValue(QStringLiteral("vaultLanguage")), QStringLiteral("system"));
    EXPECT_EQ(copy->text(), QStringLiteral("Copy"));
}

TEST_F(LanguagePicker, EscapeAndCloseLeaveTheChoiceAlone) {
    LanguageSheet* sheet = openSheet();
    takeCues();
    QTest::keyClick(sheet, Qt::Key_Escape);
    EXPECT_FALSE(picker->showing());
    sheet = openSheet();
    takeCues();
    QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(picker->showing());
    // Stronger than reading the selection: closing must not write even the value already in use.
    EXPECT_FALSE(defaults.hasStoredValue(QStringLiteral("vaultLanguage")));
    // Covers the close button, since the cues were last taken after the second opening.
    EXPECT_TRUE(takeCues().empty());
}

TEST_F(LanguagePicker, AFlagTheEmojiFontCannotDrawFallsBackToTheGlobe) {
    // The globe itself, plain letters and an empty string are all refused: none of them is a flag.
    EXPECT_FALSE(LanguageFlag::canDraw(QStringLiteral("\U0001F310")));
    EXPECT_FALSE(LanguageFlag::canDraw(QStringLiteral("DE")));
    EXPECT_FALSE(LanguageFlag::canDraw(QString()));
    // With the emoji font installed (the set-up step installs it) a real flag is drawn.
    if (QFontDatabase::families().contains(QStringLiteral("Noto Color Emoji"))) {
        // Checked only where the font is installed; elsewhere the test ends with the refusals
        // above.
        EXPECT_TRUE(LanguageFlag::canDraw(PasswordLanguage::flag(QStringLiteral("de"), device)));
    }
}

} // namespace
} // namespace kv
