// Qt's own texts follow the chosen interface language through the system's Qt translations.

#include "platform/device_locale.h"
#include "platform/user_defaults.h"
#include "shell/qt_translations.h"
#include "text/copy.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kv {
namespace {

// These tests look up one of Qt's own texts through QCoreApplication::translate while a
// QtTranslations object is alive, and check that it follows the stored vaultLanguage setting. The
// setting reaches it through UserDefaults and Copy. Without a loaded table the lookup returns its
// English source text, which is also what must come back once the object is destroyed.
QString qtCancel() { return QCoreApplication::translate("QPlatformTheme", "Cancel"); }

struct QtTextCase {
    const char* choice;
    const char* cancel;    // the button text Qt shows, as each language's Qt table has it
    const char* tableFile; // empty: no table loaded
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// it makes messages show the language choice instead of raw bytes.
void PrintTo(const QtTextCase& c, std::ostream* os) { *os << c.choice; }

class QtTranslationsTest : public ::testing::TestWithParam<QtTextCase> {
protected:
    QTemporaryDir dir;
    // Members are built in this order and destroyed in reverse, so the folder exists before the
    // settings path is taken from it and outlives the objects below.
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json")), Clock::system()};
    DeviceLocale device{DeviceLocale::fromEnvironment()};
    Copy copy{defaults, device};
};

TEST_P(QtTranslationsTest, QtsOwnButtonsSpeakTheChosenLanguageAndSwitchWithIt) {
    // An explicit English start keeps the first check independent of the language of the machine's
    // environment.
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("en"));
    QtTranslations translations(copy);
    ASSERT_EQ(qtCancel(), QStringLiteral("Cancel"));
    // No events are processed between this change and the next lookup, so the switch has to work
    // without the event loop.
    defaults.setValue(QStringLiteral("vaultLanguage"), QString::fromUtf8(GetParam().choice));
    EXPECT_EQ(qtCancel(), QString::fromUtf8(GetParam().cancel));
    const QString table = QString::fromUtf8(GetParam().tableFile);
    // Only the end of the path is compared, because the folder holding Qt's tables differs between
    // systems.
    if (table.isEmpty()) EXPECT_TRUE(translations.loadedFile().isEmpty()) << qPrintable(translations.loadedFile());
    else EXPECT_TRUE(translations.loadedFile().endsWith(table)) << qPrintable(translations.loadedFile());
    // Back to English, and gone with the object.
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("en"));
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
}

// The first four cases need Qt's translation files installed. The choice and the table name can
// differ, as with zh-Hans and qtbase_zh_CN.qm.
INSTANTIATE_TEST_SUITE_P(Languages, QtTranslationsTest,
                         ::testing::Values(QtTextCase{"de", "Abbrechen", "qtbase_de.qm"},
                                           QtTextCase{"fr", "Annuler", "qtbase_fr.qm"},
                                           QtTextCase{"pt-BR", "Cancelar", "qtbase_pt_BR.qm"},
                                           QtTextCase{"zh-Hans", "取消", "qtbase_zh_CN.qm"},
                                           QtTextCase{"fil", "Cancel", ""}),
                         [](const ::testing::TestParamInfo<QtTextCase>& param) {
                             std::string name = param.param.choice;
                             // GoogleTest does not accept a hyphen in a test name, so pt-BR
                             // becomes pt_BR.
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(QtTranslations, LeavingTheApplicationUninstallsTheTable) {
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath(QStringLiteral("settings.json")), Clock::system()};
    // German is chosen before the object exists, so this also covers the table loaded at
    // construction.
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("de"));
    const DeviceLocale device(DeviceLocale::fromEnvironment());
    Copy copy{defaults, device};
    {
        QtTranslations translations(copy);
        ASSERT_EQ(qtCancel(), QStringLiteral("Abbrechen"));
    }
    // The setting is still German here, so English can only come from the table being gone.
    EXPECT_EQ(qtCancel(), QStringLiteral("Cancel"));
}

} // namespace
} // namespace kv
