// The owner check as the owner meets it: the real prompt dialog over the vault window, driven
// with keys and clicks, in front of the PAM helper under the PAM wrapper.

#include "design/motion.h"
#include "design/theme.h"
#include "design/vault_window_system.h"
#include "platform/desktop_settings.h"
#include "text/strings.h"
#include "support/test_copy.h"
#include "support/run_task.h"
#include "vault/device_owner.h"
#include "support/vault_error_capture.h"
#include "support/pam_wrapper_fixture.h"
#include "support/print_fixture.h"
#include "vault/vault_error.h"

#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kv {
namespace {

using Kind = VaultError::Kind;

// authenticate() starts a check and returns it pending; the prompt then appears as a child of
// window. A test waits for the question, acts on the dialog, and lastly awaits the pending result
// through vaultErrorKindOf, which gives nullopt for success.
class OwnerDialogTest : public ::testing::Test {
public:
    void SetUp() override {
        window.resize(400, 300);
        window.show();
        // A failed ASSERT in SetUp keeps the test body from running, so no prompt is looked for
        // over a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The parent window is asked for through a callback and held in a QPointer, which turns
        // null if the window is destroyed. The helper gets the wrapper fixture's environment, so
        // it talks to the wrapped PAM.
        owner = std::make_unique<DeviceOwner>(
            DeviceOwner::KeychainItems::ownerProtected, [this] { return QPointer<QObject>(&window); },
            DeviceOwner::systemEvaluation(PamEvaluator(test::PamWrapperFixture::helperPath(), pam.environment()),
                                          WidgetVaultWindowSystem::promptDialog(theme)),
            WidgetVaultWindowSystem::make(), text.copy);
    }

    // A dialog that exists but is hidden counts as none, so a closed prompt is not mistaken for an
    // open one.
    QDialog* shownDialog() const {
        auto* dialog = window.findChild<QDialog*>(QStringLiteral("owner-prompt"));
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    // The dialog once PAM has asked for the password.
    QDialog* waitForQuestion() const {
        QDialog* dialog = nullptr;
        // The dialog alone is not enough: it can be up before its field takes input, and keys
        // typed then would be lost. The pointer keeps what the last look found, null included, so
        // callers assert it before use.
        test::waitUntil([&] {
            dialog = shownDialog();
            auto* field = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("owner-prompt-field")) : nullptr;
            return field && field->isVisible() && field->isEnabled();
        });
        return dialog;
    }

    // Order matters: owner comes last and is destroyed first, while the window, theme, texts and
    // PAM fixture it was built with are still there.
    test::PamWrapperFixture pam;
    test::TestCopy text;
    DesktopSettings settings{DesktopSettings::Values{}};
    MotionTime motion{Clock::system(), Scheduler::system()};
    Theme theme{settings, motion};
    QWidget window;
    std::unique_ptr<DeviceOwner> owner;
};

TEST_F(OwnerDialogTest, TheOwnerTypesThePassword) {
    auto pending = owner->authenticate("unlock your password vault");
    QDialog* dialog = waitForQuestion();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parentWidget(), &window);
    // Window-modal blocks the vault window under the prompt and not other windows.
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    // Who asks and why.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("owner-prompt-reason"))->text(),
              QStringLiteral("Kestravond Password wants to unlock your password vault."));
    // pam_chatty's last line before the password question.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("owner-prompt-message"))->text(),
              QStringLiteral("Authentication generated an error"));
    // pam_matrix asks with libpam's English question, which the dialog words itself.
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("owner-prompt-question"))->text(), QStringLiteral("Password"));
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("owner-prompt-field"));
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    QTest::keyClicks(field, QStringLiteral("fake owner password 1"));
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("owner-prompt-continue")), Qt::LeftButton);
    EXPECT_TRUE(field->text().isEmpty()) << "the field lets go of the password at once";
    // The result is awaited before the context is looked at, since the context is there only once
    // the check has succeeded.
    EXPECT_EQ(test::vaultErrorKindOf(std::move(pending)), std::nullopt);
    EXPECT_TRUE(owner->authenticatedContext());
    EXPECT_EQ(shownDialog(), nullptr);
}

// The check speaks the chosen language: our own texts, and PAM's through the helper's locale,
// which is all of the helper's environment besides the wrapper's own variables.
TEST_F(OwnerDialogTest, TheCheckSpeaksTheChosenLanguage) {
    // What one language should show. The question keeps PAM's own colon and space, unlike the
    // dialog's plain "Password" in the test above.
    struct Case {
        const char* code;
        QString heading;
        QString cancel;
        QString proceed;
        // libpam's own "Password: " in the system's catalogue of that language.
        QString question;
        // Just the language part; the wrapper's variables are added to it below, when the lists
        // are compared.
        QByteArrayList environment;
    };
    const Case cases[] = {
        {"de", QStringLiteral("Kestravond Password möchte deinen Passwort-Tresor entsperren."), QStringLiteral("Abbrechen"),
         QStringLiteral("Weiter"), QStringLiteral("Passwort: "), {"LANGUAGE=de_DE:de", "LC_ALL=de_DE.UTF-8"}},
        {"ar", QStringLiteral("يريد Kestravond Password فتح قفل خزنة كلمات المرور."), QStringLiteral("إلغاء"),
         QStringLiteral("متابعة"), QStringLiteral("كلمة السر: "), {"LANGUAGE=ar_EG:ar", "LC_ALL=ar_EG.UTF-8"}},
    };
    pam.askLikeTheSystem();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Set before authenticate(), so that both the dialog and the helper started by it get this
        // language.
        text.defaults.setValue(QStringLiteral("vaultLanguage"), QString::fromLatin1(c.code));
        auto pending = owner->authenticate("unlock your password vault");
        QDialog* dialog = waitForQuestion();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("owner-prompt-reason"))->text(), c.heading);
        EXPECT_EQ(dialog->findChild<QAbstractButton*>(QStringLiteral("owner-prompt-cancel"))->text(), c.cancel);
        EXPECT_EQ(dialog->findChild<QAbstractButton*>(QStringLiteral("owner-prompt-continue"))->text(), c.proceed);
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("owner-prompt-question"))->text(), c.question);
        EXPECT_EQ(dialog->layoutDirection(), QLocale(QString::fromLatin1(c.code)).textDirection());

        const auto helpers = test::runningHelpers();
        // Exactly one also means that the helper of the round before is gone.
        ASSERT_EQ(helpers.size(), 1);
        // The kernel ends each entry with a zero byte, so the split leaves an empty piece at the
        // end: "A=1", "B=2" and "". The empty pieces are removed before comparing.
        QByteArrayList environment = test::procFile(helpers.front(), "environ").split('\0');
        environment.removeAll(QByteArray());
        QByteArrayList expected = c.environment;
        for (const QString& entry : pam.environment()) expected.append(entry.toLocal8Bit());
        // The order of variables carries no meaning, so both lists are sorted. Comparing them
        // whole also catches a variable that should not have been passed on.
        std::sort(environment.begin(), environment.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(environment, expected);

        // Ends this round's check, so the next language starts with no prompt open.
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("owner-prompt-cancel")), Qt::LeftButton);
        EXPECT_EQ(test::vaultErrorKindOf(std::move(pending)), Kind::authenticationFailed);
    }
}

// Where libpam cannot translate its question (it has no catalogue for the language; this machine
// has no locale for it either), PAM asks in English; the dialog asks in the chosen language.
TEST_F(OwnerDialogTest, PamsEnglishQuestionIsAskedInTheChosenLanguage) {
    // A precondition of this machine: with a Swahili catalogue the translated question could come
    // from libpam, and the test would no longer show that the dialog supplies it.
    ASSERT_FALSE(QFileInfo::exists(QStringLiteral("/usr/share/locale/sw/LC_MESSAGES/Linux-PAM.mo")))
        << "libpam speaks Swahili here: choose a language it lacks";
    pam.askLikeTheSystem();
    text.defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("sw"));
    auto pending = owner->authenticate("unlock your password vault");
    QDialog* dialog = waitForQuestion();
    ASSERT_TRUE(dialog);
    // The Swahili table's "Password".
    EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("owner-prompt-question"))->text(), QStringLiteral("Nenosiri"));
    EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("owner-prompt-field"))->echoMode(), QLineEdit::Password);
    const auto helpers = test::runningHelpers();
    ASSERT_EQ(helpers.size(), 1);
    const QByteArrayList environment = test::procFile(helpers.front(), "environ").split('\0');
    EXPECT_TRUE(environment.contains("LANGUAGE=sw_TZ:sw")) << "the helper was asked for Swahili";
    QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("owner-prompt-cancel")), Qt::LeftButton);
    EXPECT_EQ(test::vaultErrorKindOf(std::move(pending)), Kind::authenticationFailed);
}

// One wrong answer ends the check: there is no second question, no context is kept and the prompt
// goes away. The answer is sent with Return here, where the test of the right password clicks the
// button.
TEST_F(OwnerDialogTest, AWrongPasswordIsRefused) {
    auto pending = owner->authenticate("unlock your password vault");
    QDialog* dialog = waitForQuestion();
    ASSERT_TRUE(dialog);
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("owner-prompt-field"));
    QTest::keyClicks(field, QStringLiteral("fake owner password 2"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(test::vaultErrorKindOf(std::move(pending)), Kind::authenticationFailed);
    EXPECT_EQ(owner->authenticatedContext(), nullptr);
    EXPECT_EQ(shownDialog(), nullptr);
}

// Whichever way the check is called off, the outcome must be the same: helper killed, pending
// check failed, prompt gone.
TEST_F(OwnerDialogTest, TheDialogClosesOnCancel) {
    struct Case {
        const char* name;
        std::function<void(DeviceOwner&, QDialog&)> cancel;
    };
    const Case cases[] = {
        {"cancel button", [](DeviceOwner&, QDialog& d) {
             QTest::mouseClick(d.findChild<QAbstractButton*>(QStringLiteral("owner-prompt-cancel")), Qt::LeftButton);
         }},
        {"escape", [](DeviceOwner&, QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"window minimised", [](DeviceOwner& o, QDialog&) { o.cancelPendingAuthentication(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto pending = owner->authenticate("show a saved password");
        QDialog* dialog = waitForQuestion();
        ASSERT_TRUE(dialog);
        // The helper's id is noted before the cancel, because a killed helper could not be found
        // among the running ones afterwards.
        const auto helpers = test::runningHelpers();
        ASSERT_EQ(helpers.size(), 1);
        c.cancel(*owner, *dialog);
        EXPECT_TRUE(test::isKilled(helpers.front()));
        // Cancelling gives the same kind of error as a wrong password, so callers cannot tell the
        // two apart by kind.
        EXPECT_EQ(test::vaultErrorKindOf(std::move(pending)), Kind::authenticationFailed);
        EXPECT_EQ(shownDialog(), nullptr);
        // The owner has to be free again, as the next round calls authenticate() on the same
        // object.
        EXPECT_FALSE(owner->isPresenting());
    }
}

} // namespace
} // namespace kv
