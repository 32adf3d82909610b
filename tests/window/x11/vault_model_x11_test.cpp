// Copies and shown secrets against a real X server, where selecting text publishes it as the
// PRIMARY selection without any copy command.
#include "vault_model_fixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace kv {
namespace {

class VaultModelX11Test : public test::VaultModelFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(clipboard.supportsSelection());
        system()->clear(QClipboard::Selection);
        ASSERT_TRUE(test::waitUntil([] { return system()->text(QClipboard::Selection).isEmpty(); }, 5s));
        unlockModel();
    }

    static QString primary() { return system()->text(QClipboard::Selection); }

    // Publishes text as PRIMARY the way any selectable view does, and checks that the
    // clipboard layer heard of it before returning (so the model has had its say).
    void select(const QString& text) {
        QSignalSpy heard(&clipboard, &Clipboard::selectionChanged);
        system()->setText(text, QClipboard::Selection);
        ASSERT_GE(heard.size(), 1);
    }
};

TEST_F(VaultModelX11Test, CopiesGoToTheClipboardAndNeverToThePrimarySelection) {
    select(QStringLiteral("selected before"));
    model.copyPassword(alphaID());
    EXPECT_EQ(system()->text(QClipboard::Clipboard), QStringLiteral("alpha-Fake-1"));
    EXPECT_TRUE(clipboard.isConcealed());
    EXPECT_EQ(primary(), QStringLiteral("selected before"));

    model.copyUsername(QStringLiteral("ann"));
    model.copyEmail(QStringLiteral("ann@alpha.example"));
    EXPECT_EQ(system()->text(QClipboard::Clipboard), QStringLiteral("ann@alpha.example"));
    EXPECT_EQ(primary(), QStringLiteral("selected before"));

    // The password is cleared 60 s later and when the program quits, on the X server too.
    model.copyPassword(betaID());
    scheduler.advance(60s);
    EXPECT_TRUE(test::waitUntil([] { return system()->text(QClipboard::Clipboard).isEmpty(); }, 5s));
    model.copyPassword(betaID());
    clipboard.clearOwnSecret();
    EXPECT_TRUE(test::waitUntil([] { return system()->text(QClipboard::Clipboard).isEmpty(); }, 5s));
    EXPECT_EQ(primary(), QStringLiteral("selected before"));
}

TEST_F(VaultModelX11Test, SelectingARevealedSecretInAViewDoesNotPublishIt) {
    model.setSelection(alphaID());
    model.toggleReveal();
    ASSERT_EQ(model.revealed(), QStringLiteral("alpha-Fake-1"));

    // A line edit showing the password: select all publishes it as PRIMARY.
    QLineEdit field;
    field.setText(*model.revealed());
    field.show();
    field.activateWindow();
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&field));
    QSignalSpy heard(&clipboard, &Clipboard::selectionChanged);
    QTest::keyClick(&field, Qt::Key_A, Qt::ControlModifier);
    // With the accessibility bridge on, key events reach the widget only after a round trip.
    ASSERT_TRUE(test::waitUntil([&] { return field.selectedText() == QStringLiteral("alpha-Fake-1"); }, 10s));
    ASSERT_GE(heard.size(), 1) << "the line edit did not publish its selection";
    EXPECT_TRUE(test::waitUntil([] { return primary().isEmpty(); }, 5s));

    // Part of the password, the password with text around it, or part of the revealed notes.
    select(QStringLiteral("Fake-1"));
    EXPECT_TRUE(primary().isEmpty());
    select(QStringLiteral("alpha.example ann alpha-Fake-1 ann@alpha.example"));
    EXPECT_TRUE(primary().isEmpty());
    select(QStringLiteral("notes"));
    EXPECT_TRUE(primary().isEmpty());

    // Other text stays selectable.
    select(QStringLiteral("beta.example"));
    EXPECT_EQ(primary(), QStringLiteral("beta.example"));

    // Once hidden, nothing is taken back.
    model.toggleReveal();
    select(QStringLiteral("alpha-Fake-1"));
    EXPECT_EQ(primary(), QStringLiteral("alpha-Fake-1"));
}

TEST_F(VaultModelX11Test, SelectingAShownDraftPasswordDoesNotPublishIt) {
    model.startAdding();
    VaultModel::Draft draft = *model.draft();
    draft.password = QStringLiteral("typed-Fake-9");
    draft.shown = true;
    model.setDraft(draft);
    select(QStringLiteral("typed-Fake"));
    EXPECT_TRUE(primary().isEmpty());
    select(QStringLiteral("gamma.example"));
    EXPECT_EQ(primary(), QStringLiteral("gamma.example"));
}

} // namespace
} // namespace kv
