// The add/edit sheet's idle reminder following the auto-lock on the virtual clock.
#include "view_fixture.h"

#include "design/vault_button.h"
#include "vault/auto_lock.h"
#include "window/sheets/draft_idle_reminder.h"
#include "window/parts/first_that_fits.h"
#include "window/parts/ink_label.h"

#include <QVBoxLayout>

using namespace std::chrono_literals;

namespace kv {
namespace {

class IdleReminder : public test::ViewFixture {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        reminder = new DraftIdleReminder(timer, viewNeeds(), &window);
        layout->addWidget(reminder);
        below = new QWidget;
        below->setFixedHeight(10);
        layout->addWidget(below);
        layout->addStretch(1);
        window.resize(560, 200);
        showWindow(window);
    }

    int locks = 0;
    // Input elsewhere in the test program is not the owner's activity.
    QObject quiet;
    AutoLock timer{[this] { ++locks; }, AutoLock::Dependencies{clock, scheduler, nullptr, &quiet}};
    QWidget window;
    DraftIdleReminder* reminder = nullptr;
    QWidget* below = nullptr;
};

TEST_F(IdleReminder, ShowsFromTheFirstCheckAfterFourMinutesAndContinueEditingEndsIt) {
    EXPECT_FALSE(reminder->isVisible());
    EXPECT_EQ(below->y(), 0); // it takes no room
    scheduler.advance(230s);
    EXPECT_FALSE(timer.isWarning());
    EXPECT_FALSE(reminder->isVisible());
    EXPECT_TRUE(announcer.spoken.isEmpty());
    scheduler.advance(10s); // the check at 240 s
    EXPECT_TRUE(timer.isWarning());
    EXPECT_TRUE(reminder->isVisible());
    EXPECT_EQ(reminder->warning()->text(), QStringLiteral("The vault will lock soon. Continue editing to keep it open."));
    EXPECT_EQ(reminder->button()->text(), QStringLiteral("Continue editing"));
    EXPECT_EQ(announcer.spoken,
              QStringList{QStringLiteral("The vault will lock soon. Continue editing to keep it open.")});
    // Wide enough: text and button side by side.
    QCoreApplication::processEvents();
    EXPECT_TRUE(reminder->arrangement()->isRow());
    EXPECT_GE(below->y(), reminder->button()->height());
    takeCues();

    QTest::mouseClick(reminder->button(), Qt::LeftButton);
    EXPECT_FALSE(timer.isWarning());
    EXPECT_FALSE(reminder->isVisible());
    EXPECT_TRUE(takeCues().empty()); // no cue
    EXPECT_EQ(locks, 0);
    EXPECT_EQ(announcer.spoken.size(), 1); // the end of a warning is not spoken
    // The idle count starts again from the press.
    scheduler.advance(230s);
    EXPECT_FALSE(timer.isWarning());
    scheduler.advance(10s);
    EXPECT_TRUE(timer.isWarning());
    EXPECT_EQ(announcer.spoken.size(), 2);
}

TEST_F(IdleReminder, ContinueEditingAfterFiveMinutesLocksFirst) {
    scheduler.advance(240s);
    ASSERT_TRUE(reminder->isVisible());
    // The checks were held up (the computer slept): five minutes have passed.
    clock.advanceBy(70s);
    QTest::mouseClick(reminder->button(), Qt::LeftButton);
    EXPECT_EQ(locks, 1);
    EXPECT_FALSE(timer.isWarning());
}

TEST_F(IdleReminder, TheLockItselfEndsTheWarning) {
    scheduler.advance(240s);
    ASSERT_TRUE(reminder->isVisible());
    scheduler.advance(60s);
    EXPECT_EQ(locks, 1);
    EXPECT_FALSE(reminder->isVisible());
}

TEST_F(IdleReminder, OnANarrowSheetTheButtonStandsBelowTheText) {
    window.resize(240, 300);
    scheduler.advance(240s);
    QCoreApplication::processEvents();
    ASSERT_TRUE(reminder->isVisible());
    EXPECT_FALSE(reminder->arrangement()->isRow());
    const QRect text = reminder->warning()->geometry();
    const QRect button = reminder->button()->geometry();
    EXPECT_GE(button.top(), text.bottom() + 1 + DraftIdleReminder::narrowSpacing);
    EXPECT_EQ(button.left(), 0); // leading
    EXPECT_LE(text.width(), 240);
}

} // namespace
} // namespace kv
