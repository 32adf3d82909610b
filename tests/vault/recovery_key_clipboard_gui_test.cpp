/*
 * Checks which copies of the recovery key get concealed on the clipboard and how long they stay
 * there, using the application's own QClipboard. A test puts text on it through system(), then
 * either calls protect directly or lets a started guard notice the change. It reads back the text,
 * the concealed state and the number of callbacks. Clipboard notices need waitUntil or settle() to
 * get through, while the 45-second lifetime moves only when a test advances the scheduler.
 */
#include "vault/recovery_key_clipboard.h"
#include "support/run_task.h"
#include "support/virtual_time.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace kv {
namespace {

// A made-up key of the recovery key's shape (44 characters); no real key.
const QString key = QStringLiteral("Qm9ndXMta2V5LWZvci10ZXN0cy0wMTIzNDU2Nzg5QUI=");

// Members are built in the order declared: the scheduler takes the clock, and the clipboard takes
// the scheduler, so they cannot be reordered. Guards are locals of the tests and are therefore
// gone before the clipboard they refer to.
class RecoveryKeyClipboardTest : public ::testing::Test {
protected:
    // The system clipboard is shared by the whole process, so it is emptied on both sides of a
    // test to keep one test's text out of the next.
    void SetUp() override { system()->clear(); }
    void TearDown() override { system()->clear(); }
    static QClipboard* system() { return QGuiApplication::clipboard(); }
    // Lets queued checks run.
    static void settle() { test::waitUntil([] { return false; }, 50ms); }

    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    Clipboard clipboard{system(), scheduler};
};

TEST_F(RecoveryKeyClipboardTest, ProtectTable) {
    struct Case {
        const char* what;
        QString secret;
        QString copied;
        bool protectedCopy;
    };
    // The limit lies between five and six characters, compared with case and after trimming. A
    // secret shorter than that, such as "abc", counts only when copied whole.
    const Case cases[] = {
        {"six characters of the key", key, key.mid(10, 6), true},
        {"five characters of the key", key, key.mid(10, 5), false},
        {"the whole key", key, key, true},
        {"the key wrapped in white space", key, QStringLiteral(" ") + key + QStringLiteral("\n"), true},
        {"six characters wrapped in white space", key, QStringLiteral("\t") + key.left(6) + QStringLiteral(" "), true},
        {"a case change", key, key.mid(0, 12).toLower(), false},
        {"text that is not part of the key", key, QStringLiteral("hello world"), false},
        {"six characters that run past the key's end", key, key.right(5) + QStringLiteral("x"), false},
        {"a short secret copied whole", QStringLiteral("abc"), QStringLiteral("abc"), true},
        {"less than a short secret", QStringLiteral("abc"), QStringLiteral("ab"), false},
        {"an empty secret", QString(), QStringLiteral("anything"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        system()->setText(c.copied);
        const bool rewritten = RecoveryKeyClipboardGuard::protect(c.secret, clipboard, 45s);
        EXPECT_EQ(rewritten, c.protectedCopy);
        // The text itself stays exactly as copied, white space included.
        EXPECT_EQ(system()->text(), c.copied);
        // Protected and plain rows alternate, so this also shows that a plain setText ends the
        // concealed state left by the row before.
        EXPECT_EQ(clipboard.isConcealed(), c.protectedCopy);
    }
}

TEST_F(RecoveryKeyClipboardTest, AlreadyConcealedIsLeftAlone) {
    ASSERT_TRUE(RecoveryKeyClipboardGuard::writeConcealed(key, clipboard, 45s));
    const qint64 count = clipboard.changeCount();
    EXPECT_FALSE(RecoveryKeyClipboardGuard::protect(key, clipboard, 45s));
    // An unchanged count proves that nothing was written again, which a look at the text alone
    // could not show.
    EXPECT_EQ(clipboard.changeCount(), count);
}

TEST_F(RecoveryKeyClipboardTest, EmptyWriteReturnsFalseAndLeavesTheClipboard) {
    system()->setText(QStringLiteral("before"));
    EXPECT_FALSE(RecoveryKeyClipboardGuard::writeConcealed(QString(), clipboard, 45s));
    EXPECT_EQ(system()->text(), QStringLiteral("before"));
}

TEST_F(RecoveryKeyClipboardTest, WatchProtectsACopyOnceAndNotItsOwnWrite) {
    RecoveryKeyClipboardGuard guard(clipboard);
    int copied = 0;
    guard.start([] { return key; }, [&] { ++copied; });
    system()->setText(key.mid(3, 8));
    ASSERT_TRUE(test::waitUntil([&] { return copied > 0; }, 2s));
    // The guard's rewrite is itself a clipboard change. Waiting here gives it the chance to be
    // noticed, and a second callback would show up as copied == 2.
    settle();
    EXPECT_EQ(copied, 1);
    EXPECT_TRUE(clipboard.isConcealed());
    EXPECT_EQ(system()->text(), key.mid(3, 8));

    // The rewrite lives 45 seconds.
    scheduler.advance(44'999ms);
    EXPECT_EQ(system()->text(), key.mid(3, 8));
    scheduler.advance(1ms);
    EXPECT_TRUE(system()->text().isEmpty());
    settle();
    EXPECT_EQ(copied, 1);
}

TEST_F(RecoveryKeyClipboardTest, SomeoneElsesLaterCopyIsKept) {
    RecoveryKeyClipboardGuard guard(clipboard);
    int copied = 0;
    guard.start([] { return key; }, [&] { ++copied; });
    system()->setText(key);
    ASSERT_TRUE(test::waitUntil([&] { return copied == 1; }, 2s));
    scheduler.advance(20s);
    system()->setText(QStringLiteral("an address copied later"));
    settle();
    // 20 s + 30 s = 50 s, past the 45-second end of the first copy's lifetime, so a clear that
    // ignored the newer text would be caught here.
    scheduler.advance(30s);
    EXPECT_EQ(system()->text(), QStringLiteral("an address copied later"));
    EXPECT_FALSE(clipboard.isConcealed());
    EXPECT_EQ(copied, 1);
}

TEST_F(RecoveryKeyClipboardTest, TheSecretIsAskedForAtEveryCheck) {
    RecoveryKeyClipboardGuard guard(clipboard);
    QString shown = QStringLiteral("first-key-ABCDEFGH");
    int copied = 0;
    guard.start([&] { return shown; }, [&] { ++copied; });
    // Changed after start() but before the copy. "IJKLMNOP" does not occur in the first value, so
    // a guard that had kept that value would never call back.
    shown = QStringLiteral("second-key-IJKLMNOP");
    system()->setText(QStringLiteral("IJKLMNOP"));
    ASSERT_TRUE(test::waitUntil([&] { return copied == 1; }, 2s));
    EXPECT_TRUE(clipboard.isConcealed());
}

TEST_F(RecoveryKeyClipboardTest, AfterStopNothingReacts) {
    int copied = 0;
    {
        RecoveryKeyClipboardGuard guard(clipboard);
        guard.start([] { return key; }, [&] { ++copied; });
        guard.stop();
        system()->setText(key);
        settle();
        EXPECT_FALSE(clipboard.isConcealed());

        // Going away ends a running watch as well.
        guard.start([] { return key; }, [&] { ++copied; });
    }
    system()->setText(key.left(10));
    settle();
    EXPECT_EQ(copied, 0);
    EXPECT_FALSE(clipboard.isConcealed());
    EXPECT_EQ(system()->text(), key.left(10));
}

} // namespace
} // namespace kv
