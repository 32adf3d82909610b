// Announcements on the offscreen platform, which has no accessibility bridge: what is raised and
// the accessible object that carries it. The path through AT-SPI runs in the atspi tests.
#include "platform/screen_reader_status.h"
#include "vault_model_fixture.h"
#include "window/model/accessible_announcer.h"

#include <QAccessible>

namespace kv {
namespace {

TEST(AccessibleAnnouncerTest, RaisesOnlyWhileAScreenReaderRunsAndAWindowIsActive) {
    ScreenReaderStatus status(false);
    bool active = true;
    AccessibleAnnouncer announcer(status, [&] { return active; });

    announcer.announce(QStringLiteral("Username copied."));
    EXPECT_EQ(announcer.raised(), 0);

    status.setEnabled(true);
    announcer.announce(QStringLiteral("Username copied."));
    EXPECT_EQ(announcer.raised(), 1);

    active = false;
    announcer.announce(QStringLiteral("Email address copied."));
    active = true;
    announcer.announce(QString());
    EXPECT_EQ(announcer.raised(), 1);
    EXPECT_EQ(announcer.text(), QStringLiteral("Username copied."));

    announcer.announce(QStringLiteral("Email address copied."));
    EXPECT_EQ(announcer.raised(), 2);

    // The carrier: an alert whose name is the text, a child of the application.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(announcer.carrier());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::AlertMessage);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Email address copied."));
    ASSERT_NE(iface->parent(), nullptr);
    EXPECT_EQ(iface->parent()->object(), qApp);
    EXPECT_FALSE(iface->state().invisible);
}

TEST(AccessibleAnnouncerTest, WithoutAFocusWindowNothingIsRaised) {
    ScreenReaderStatus status(true);
    AccessibleAnnouncer announcer(status); // the application's focus window decides
    ASSERT_EQ(QGuiApplication::focusWindow(), nullptr);
    announcer.announce(QStringLiteral("Username copied."));
    EXPECT_EQ(announcer.raised(), 0);
}

class AnnouncedCopyTest : public test::VaultModelFixture {};

// Each copy confirmation is raised once, in the interface language's text.
TEST_F(AnnouncedCopyTest, ACopyConfirmationIsRaisedOnce) {
    ScreenReaderStatus status(true);
    AccessibleAnnouncer speaker(status, [] { return true; });
    VaultModelNeeds withSpeech = needs(clipboard);
    withSpeech.announcer = &speaker;
    VaultModel speaking(vault, VaultModel::AfterUnlock(), withSpeech);
    unlockModel();

    speaking.copyPassword(alphaID());
    EXPECT_EQ(speaker.raised(), 1);
    EXPECT_EQ(speaker.text(), QStringLiteral("Password copied. It will be cleared from the clipboard in 60 seconds."));
    // Nothing more is said when the notice or the password goes away.
    scheduler.advance(std::chrono::seconds(61));
    EXPECT_EQ(speaker.raised(), 1);
}

} // namespace
} // namespace kv
