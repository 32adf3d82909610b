#include "text/strings.h"
#include "text/password_language.h"
#include "platform/device_locale.h"
#include "support/print_fixture.h"

#include <gtest/gtest.h>

using namespace kv;

namespace {

const QString kFixtures = QStringLiteral(":/fixtures/lookup");

} // namespace

// Expectations are the rules and examples written down for the language choice.
TEST(PasswordLanguage, Resolve) {
    struct Case {
        const char* choice;
        QStringList preferred;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"system", {"de-CH", "fr"}, "de"},
        {"system", {}, "en"},
        {"fr", {"de"}, "fr"},
        {"xx", {"es-MX"}, "es"},
        {"en_GB", {"de"}, "en"},
        {"zh", {}, "zh-Hans"},
        {"zh-TW", {}, "zh-Hant"},
        {"zh-HK", {}, "zh-Hant"},
        {"zh_TW", {}, "zh-Hant"},
        {"zh-MO", {}, "zh-Hant"},
        {"zh-SG", {}, "zh-Hans"},
        {"zh-Hans-HK", {}, "zh-Hans"},
        {"zh-Hant", {}, "zh-Hant"},
        {"system", {"zh-Hant-CN"}, "zh-Hant"},
        {"pt", {}, "pt-BR"},
        {"pt-PT", {"fr"}, "pt-BR"},
        {"pt_BR", {}, "pt-BR"},
        {"no", {}, "nb"},
        {"nb-NO", {}, "nb"},
        {"nn", {"sv"}, "sv"},
        {"nn", {}, "en"},
        {"iw", {}, "he"},
        {"in", {}, "id"},
        {"tl", {}, "fil"},
        {"system", {"nn-NO", "da-DK"}, "da"},
        {"system", {"!!", "", "ja-JP"}, "ja"},
        {"", {"ko"}, "ko"},
        {"fil-PH", {}, "fil"},
        {"EN", {"de"}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        SCOPED_TRACE(c.preferred.join(QLatin1Char(44)).toStdString());
        EXPECT_EQ(PasswordLanguage::resolve(QString::fromUtf8(c.choice), c.preferred), QString::fromUtf8(c.expected));
    }
}

TEST(PasswordLanguage, EveryCodeResolvesToItselfAndSurvivesItsQtLocale) {
    ASSERT_EQ(PasswordLanguage::codes().size(), 45);
    for (const QString& code : PasswordLanguage::codes()) {
        SCOPED_TRACE(code.toStdString());
        EXPECT_EQ(PasswordLanguage::resolve(code, {"ja"}), code);
        // The lookup receives a QLocale and must find the same language in it again.
        const QLocale locale = PasswordLanguage::locale(code);
        EXPECT_NE(locale.language(), QLocale::C);
        EXPECT_EQ(PasswordLanguage::resolve(Strings::identifier(locale), {"ja"}), code);
    }
}

TEST(PasswordLanguage, RightToLeftExactlyForArabicPersianHebrewUrdu) {
    const QStringList rtl = {"ar", "fa", "he", "ur"};
    for (const QString& code : PasswordLanguage::codes()) {
        EXPECT_EQ(PasswordLanguage::isRTL(code), rtl.contains(code)) << code.toStdString();
    }
    EXPECT_FALSE(PasswordLanguage::isRTL(QString()));
}

// Names as CLDR's own-language display names give them (common/main/<code>.xml).
TEST(PasswordLanguage, NativeNames) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"de", "Deutsch"},
        {"fr", "français"},
        {"ja", "日本語"},
        {"he", "עברית"},
        {"ar", "العربية"},
        {"nb", "norsk bokmål"},
        {"pt-BR", "português (Brasil)"},
        {"zh-Hant", "中文（繁體）"},
        {"zh-Hans", "中文（简体）"},
        {"xx", "xx"},
        {"", ""},
    };
    for (const auto& [code, name] : cases) {
        EXPECT_EQ(PasswordLanguage::nativeName(QString::fromUtf8(code)), QString::fromUtf8(name)) << code;
    }
}

// Flags are written as the published regional-indicator sequences of their regions.
TEST(PasswordLanguage, Flag) {
    struct Case {
        const char* code;
        QStringList preferred;
        const char* locale;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"pt-BR", {"fr"}, "en_US", "🇧🇷"},
        {"pt-BR", {"pt-PT"}, "pt_PT", "🇧🇷"},              // explicit region whatever the user's settings
        {"zh-Hant", {"en"}, "en_CN", "🇭🇰"},               // not Chinese-speaking, device in CN
        {"zh-Hant", {"en"}, "en_US", "🇹🇼"},
        {"zh-Hant", {"zh-Hant-TW"}, "zh_CN", "🇨🇳"},        // own language: the own region, then CN stays CN
        {"zh-Hans", {"zh-Hant-TW"}, "zh_TW", "🇨🇳"},        // same language, other script
        {"de", {"de-AT"}, "de_AT", "🇦🇹"},                  // own language -> own region
        {"de", {"de-AT"}, "C", "🇩🇪"},                      // own language but no region on the device
        {"de", {"en"}, "de_AT", "🇩🇪"},                     // not the user's language
        {"en", {}, "en_GB", "🇬🇧"},                          // empty list counts as English
        {"ar", {"en"}, "en_US", "🇪🇬"},
        {"fil", {"en"}, "en_US", "🇵🇭"},
        {"xx", {"en"}, "en_US", "🌐"},                      // no region anywhere
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SCOPED_TRACE(c.locale);
        const DeviceLocale device({c.preferred, QString::fromUtf8(c.locale)});
        EXPECT_EQ(PasswordLanguage::flag(QString::fromUtf8(c.code), device), QString::fromUtf8(c.expected));
    }
}

TEST(PasswordLanguage, WelcomeCopyReadsOnlyTheWelcomeTableOfThatCode) {
    EXPECT_EQ(PasswordLanguage::welcomeCopy("Welcome only", "de", kFixtures), "Nur im Willkommen");
    EXPECT_EQ(PasswordLanguage::welcomeCopy("Open Vault", "de", kFixtures), "Open Vault");           // Shell only
    EXPECT_EQ(PasswordLanguage::welcomeCopy("Welcome in English", "de", kFixtures), "Welcome in English"); // no English step
    EXPECT_EQ(PasswordLanguage::welcomeCopy("Welcome only", "fr", kFixtures), "Welcome only");       // no table
    EXPECT_EQ(PasswordLanguage::welcomeCopy("Welcome only", "he", kFixtures), "Welcome only");       // unreadable table
    EXPECT_EQ(PasswordLanguage::welcomeCopy("Welcome only", "../lookup/de", kFixtures), "Welcome only");
    EXPECT_EQ(PasswordLanguage::welcomeCopy("Welcome in English", "en", kFixtures), "Welcome in English (en)");
}
