#include "vault/recovery_key_clipboard.h"
#include "support/run_task.h"
#include "support/virtual_time.h"

#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace kv {
namespace {

// A made-up key of the recovery key's shape; no real key.
const QString key = QStringLiteral("Qm9ndXMta2V5LWZvci10ZXN0cy0wMTIzNDU2Nzg5QUI=");

class RecoveryKeyX11Test : public ::testing::Test {
protected:
    void SetUp() override {
        system()->clear(QClipboard::Clipboard);
        system()->clear(QClipboard::Selection);
        settle();
    }
    static QClipboard* system() { return QGuiApplication::clipboard(); }
    // Returns once the X server's notices about what came before are handled: a round trip's
    // reply comes after every event the server sent before it, and those are then dispatched.
    static void settle() {
        auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        ASSERT_NE(x11, nullptr);
        xcb_connection_t* connection = x11->connection();
        free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }

    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    Clipboard clipboard{system(), scheduler};
};

TEST_F(RecoveryKeyX11Test, SelectingThePartOfTheShownKeyEmptiesThePrimarySelection) {
    ASSERT_TRUE(clipboard.supportsSelection());
    RecoveryKeyClipboardGuard guard(clipboard);
    int copied = 0;
    guard.start([] { return key; }, [&] { ++copied; });

    // What a text view does when the owner selects part of the key.
    system()->setText(key.mid(4, 12), QClipboard::Selection);
    EXPECT_TRUE(test::waitUntil([&] { return system()->text(QClipboard::Selection).isEmpty(); }, 5s));

    // Other selections stay, and selecting is no copy.
    system()->setText(QStringLiteral("an ordinary selection"), QClipboard::Selection);
    settle();
    EXPECT_EQ(system()->text(QClipboard::Selection), QStringLiteral("an ordinary selection"));
    EXPECT_EQ(copied, 0);

    guard.stop();
    system()->setText(key, QClipboard::Selection);
    settle();
    EXPECT_EQ(system()->text(QClipboard::Selection), key);
}

TEST_F(RecoveryKeyX11Test, OurOwnWriteCountsOnceAndIsClearedAfterItsLifetime) {
    RecoveryKeyClipboardGuard guard(clipboard);
    int copied = 0;
    guard.start([] { return key; }, [&] { ++copied; });
    system()->setText(key.left(8));
    ASSERT_TRUE(test::waitUntil([&] { return copied == 1; }, 5s));
    const qint64 afterRewrite = clipboard.changeCount();
    // Whatever the X server reports about our own ownership afterwards is no new change.
    settle();
    EXPECT_EQ(clipboard.changeCount(), afterRewrite);
    EXPECT_EQ(copied, 1);
    EXPECT_TRUE(clipboard.isConcealed());
    scheduler.advance(45s);
    EXPECT_TRUE(test::waitUntil([] { return system()->text().isEmpty(); }, 5s));
}

} // namespace
} // namespace kv
