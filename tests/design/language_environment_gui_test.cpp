/*
 * Checks that a widget tree follows the language setting while it is open. A test writes the
 * preference to the defaults; the environment attached to the root answers by setting direction
 * and locale there, which the children inherit, and views get a LanguageChange event on which they
 * read their texts again. The views and the environment must share the same defaults and device,
 * or they would settle on different languages. The effects are checked straight after the write,
 * with no turn of the event loop between.
 */
#include "text/copy.h"
#include "design/language_environment.h"
#include "text/password_language.h"
#include "platform/device_locale.h"
#include "platform/user_defaults.h"
#include "support/print_fixture.h"

#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace kv;

namespace {

// A view that retranslates the way every view of the program does.
class Caption : public QLabel {
public:
    Caption(UserDefaults& defaults, const DeviceLocale& device, QWidget* parent)
        : QLabel(parent), copy(defaults, device, this, QStringLiteral(":/fixtures/lookup")) {
        // The first text is set here and not by an event, so languageChanges stays 0 until the
        // language really changes.
        retranslate();
    }
    int languageChanges = 0;

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            ++languageChanges;
            retranslate();
        }
        QLabel::changeEvent(event);
    }

private:
    void retranslate() { setText(copy("Open Vault")); }
    Copy copy;
};

// The root owns inner and caption, so the raw pointers are never deleted here. Members go in
// reverse order: the widget tree is destroyed before the defaults and the device that were handed
// to its views.
class Environment : public ::testing::Test {
protected:
    void SetUp() override {
        defaults = std::make_unique<UserDefaults>(dir.filePath("settings.json"), Clock::system());
        root = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(root.get());
        inner = new QWidget(root.get());
        layout->addWidget(inner);
        caption = new Caption(*defaults, device, inner);
    }

    QTemporaryDir dir;
    DeviceLocale device{{{"en-US"}, "en_US"}};
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<QWidget> root;
    QWidget* inner = nullptr;
    Caption* caption = nullptr;
};

} // namespace

TEST_F(Environment, DirectionAndLocaleFollowEveryLanguage) {
    LanguageEnvironment* environment = languageEnvironment(root.get(), *defaults, device);
    ASSERT_NE(environment, nullptr);
    EXPECT_EQ(languageEnvironment(root.get(), *defaults, device), environment); // one per tree
    EXPECT_EQ(caption->layoutDirection(), Qt::LeftToRight);
    EXPECT_TRUE(root->testAttribute(Qt::WA_SetLayoutDirection)); // explicit, never guessed

    // Written out by hand, so the expectation does not come from the code under test. A
    // right-to-left language added to codes() has to be added here too.
    const QStringList rtl = {"ar", "fa", "he", "ur"};
    for (const QString& code : PasswordLanguage::codes()) {
        SCOPED_TRACE(code.toStdString());
        defaults->setValue(PasswordLanguage::preferenceKey, code);
        const Qt::LayoutDirection expected = rtl.contains(code) ? Qt::RightToLeft : Qt::LeftToRight;
        EXPECT_EQ(root->layoutDirection(), expected);
        EXPECT_EQ(caption->layoutDirection(), expected);
        EXPECT_EQ(caption->locale(), PasswordLanguage::locale(code));
        EXPECT_EQ(environment->code(), code);
    }
}

TEST_F(Environment, OpenViewsRetranslateWhenTheChoiceChanges) {
    defaults->setValue(PasswordLanguage::preferenceKey, "en");
    LanguageEnvironment* environment = languageEnvironment(root.get(), *defaults, device);
    // The spy starts after the environment is made, so it records later changes alone.
    QSignalSpy changed(environment, &LanguageEnvironment::languageChanged);
    EXPECT_EQ(caption->text(), "Open the vault (en)");

    defaults->setValue(PasswordLanguage::preferenceKey, "de");
    EXPECT_EQ(caption->text(), "Tresor öffnen (Shell)");
    // A count of 1 also shows that attaching the environment sent no event of its own.
    EXPECT_EQ(caption->languageChanges, 1);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), "de");

    defaults->setValue(PasswordLanguage::preferenceKey, "ar");
    EXPECT_EQ(caption->text(), "افتح الخزنة");
    EXPECT_EQ(caption->layoutDirection(), Qt::RightToLeft);

    // A view added later takes the tree's language; other settings leave the tree alone.
    auto* late = new QLabel(inner);
    EXPECT_EQ(late->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(late->locale().language(), QLocale::Arabic);
    defaults->setValue(QStringLiteral("vaultEffects"), false);
    // Still 2, for German and Arabic: the vaultEffects write brought no event.
    EXPECT_EQ(caption->languageChanges, 2);

    // "system" follows the device.
    device.set({{"he-IL"}, "he_IL"});
    defaults->setValue(PasswordLanguage::preferenceKey, "system");
    // code() gives the language that "system" was resolved to, not the stored word. Direction
    // follows that code even where the texts fall back to English.
    EXPECT_EQ(environment->code(), "he");
    EXPECT_EQ(caption->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(caption->text(), "Open the vault (en)"); // he.qm is unreadable: English
}
