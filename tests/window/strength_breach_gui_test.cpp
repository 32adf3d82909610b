// The strength view's settle-then-score rule and its meter, and the breach view over the
// model's breach runs.
#include "view_fixture.h"

#include "support/print_fixture.h"

#include "design/vault_button.h"
#include "window/parts/breach_view.h"
#include "window/parts/strength_view.h"
#include "window/parts/ink_label.h"

#include <QVBoxLayout>

#include <coroutine>

using namespace std::chrono_literals;

namespace kv {
namespace {

using Breach = VaultModel::Breach;

// A score operation whose answers the test gives, in any order. It reads the text to score
// when it is asked, as the sheet's operation reads the typed password.
class GatedScore {
public:
    // The text is read when the operation is called, not when it is made, and is passed on by
    // value. The operation points back to this object, which therefore has to outlive its use.
    StrengthView::Score operation() {
        return [this] { return run(current); };
    }
    void answer(std::size_t index, std::optional<int> score) {
        // A failed ASSERT leaves only this function, not the test that called it. The index counts
        // the score requests from 0 in the order they were made.
        ASSERT_LT(index, m_waiting.size());
        ASSERT_TRUE(m_waiting[index].handle);
        // Clearing the stored handle first means that each request can be answered once, and that
        // the destructor passes over it.
        auto handle = std::exchange(m_waiting[index].handle, nullptr);
        *m_waiting[index].result = score;
        // Resuming comes last. The result must be in place before the coroutine reads it, and once
        // it has run on, the result pointer may lead into a frame that is gone. The waiting code
        // continues within this call, so tests can check the view right after answer returns.
        handle.resume();
    }
    ~GatedScore() {
        // Requests still open are ended with no score, so that their coroutines do not stay
        // suspended. The size is read again on each pass, since a resumed coroutine could add a
        // request.
        for (std::size_t i = 0; i < m_waiting.size(); ++i)
            if (m_waiting[i].handle) answer(i, std::nullopt);
    }

    // The text the next request will score; asked keeps the texts in the order they were
    // requested.
    QString current;
    QStringList asked;

private:
    struct Waiter {
        std::coroutine_handle<> handle;
        // Points to a local variable in the suspended coroutine's frame, so it is valid only until
        // that coroutine is resumed.
        std::optional<int>* result;
    };
    struct Wait {
        GatedScore* self;
        std::optional<int>* result;
        // Returning false makes every request suspend, so no score arrives before the test calls
        // answer.
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { self->m_waiting.push_back({h, result}); }
        void await_resume() const noexcept {}
    };
    // The text is taken by value, so the coroutine frame has its own copy while it waits. A QCoro
    // task starts running at once, so asked is filled as soon as the operation is called.
    QCoro::Task<std::optional<int>> run(QString text) {
        asked.append(text);
        std::optional<int> result;
        co_await Wait{this, &result};
        co_return result;
    }
    std::vector<Waiter> m_waiting;
};

class StrengthViewTest : public test::ViewFixture {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        // The last argument lets the view ask whether a finished score still counts; the tests
        // switch it through the live member.
        view = new StrengthView(viewNeeds(), score.operation(), [this] { return live; });
        layout->addWidget(view);
        window.resize(320, 80);
        // Showing the view starts a first score of its own. That is why most tests below advance
        // by settleTime and answer request 0 before they type.
        showWindow(window);
    }
    void type(const QString& text, int revision) {
        // The text has to be set before setInput. The view receives only a revision number, and
        // the operation reads the text later, when the input has settled.
        score.current = text;
        view->setInput(revision);
    }
    QString word() const { return view->findChild<InkLabel*>(QStringLiteral("strength-word"))->text(); }

    // Declared before the window, so it is destroyed after it: the view is gone by the time the
    // remaining requests are ended.
    GatedScore score;
    bool live = true;
    QWidget window;
    StrengthView* view = nullptr;
};

TEST(StrengthWords, LevelsHaveTheirWordFillAndInk) {
    struct Row {
        std::optional<int> level;
        const char* word;
        double fill;
    };
    // The fill is (level + 1) / 5, so level 2 gives 3 / 5 = 0.6. Levels outside 0 to 4 read as
    // "Unrated", just like no level at all.
    const Row rows[] = {{std::nullopt, "Unrated", 0}, {-1, "Unrated", 0}, {0, "Very weak", 0.2}, {1, "Weak", 0.4},
                        {2, "Fair", 0.6},             {3, "Strong", 0.8}, {4, "Very strong", 1.0}, {5, "Unrated", 0}};
    for (const Row& row : rows) {
        EXPECT_EQ(StrengthView::word(row.level), QString::fromUtf8(row.word));
        // The rows for -1 and 5 pin down only the word; their fill is not checked.
        if (!row.level || (*row.level >= 0 && *row.level <= 4)) {
            EXPECT_DOUBLE_EQ(StrengthView::fillFraction(row.level), row.fill);
        }
    }
    for (bool dark : {false, true}) {
        EXPECT_EQ(StrengthView::meterInk(0, dark), VaultPalette::dangerInk().resolve(dark));
        EXPECT_EQ(StrengthView::meterInk(1, dark), VaultPalette::dangerInk().resolve(dark));
        EXPECT_EQ(StrengthView::meterInk(std::nullopt, dark), VaultPalette::dangerInk().resolve(dark));
        EXPECT_EQ(StrengthView::meterInk(3, dark), VaultPalette::jewel().resolve(dark));
        EXPECT_EQ(StrengthView::meterInk(4, dark), VaultPalette::jewel().resolve(dark));
    }
    // Fair is amber: (1.0, 0.85, 0.48) in the dark scheme, (0.44, 0.26, 0) in the light one.
    const QColor darkAmber = StrengthView::meterInk(2, true);
    // Going through rgb() rounds to 8 bits per channel, because QColor compares finer values than
    // that: 0.85 * 255 = 216.75 becomes 217, and 0.48 * 255 = 122.4 becomes 122.
    EXPECT_EQ(QColor(darkAmber.rgb()), QColor(255, 217, 122));
    const QColor lightAmber = StrengthView::meterInk(2, false);
    EXPECT_EQ(QColor(lightAmber.rgb()), QColor(112, 66, 0));
}

TEST_F(StrengthViewTest, ThreeQuickInputsAreScoredOnceForTheLastOne) {
    scheduler.advance(StrengthView::settleTime); // the view's first score on showing
    score.answer(0, std::nullopt);
    // This empties only the list of texts, not the list of requests, so the next request is still
    // number 1 although its text comes first in asked.
    score.asked.clear();
    type(QStringLiteral("a"), 1);
    scheduler.advance(40ms);
    type(QStringLiteral("ab"), 2);
    scheduler.advance(40ms);
    type(QStringLiteral("abc"), 3);
    // The inputs came at 0, 40 and 80 ms, and it is now 179 ms. A wait that did not start again
    // with each input would have ended at 100 ms; the last one ends at 180 ms.
    scheduler.advance(99ms);
    EXPECT_TRUE(score.asked.isEmpty());
    scheduler.advance(1ms);
    EXPECT_EQ(score.asked, QStringList{QStringLiteral("abc")});
    score.answer(1, 3);
    EXPECT_EQ(view->level(), std::optional<int>(3));
    EXPECT_EQ(word(), QStringLiteral("Strong"));
    // The same input again starts nothing.
    view->setInput(3);
    scheduler.advance(200ms);
    EXPECT_EQ(score.asked.size(), 1);
}

// Two requests are open at once here, because "first" has settled and been asked for but not
// answered when "second" arrives. Its answer belongs to revision 1 while the view is at 2, so it
// changes nothing.
TEST_F(StrengthViewTest, AScoreForAnOutdatedInputIsDroppedAndTheOldLevelStays) {
    scheduler.advance(StrengthView::settleTime);
    score.answer(0, 1);
    EXPECT_EQ(word(), QStringLiteral("Weak"));
    type(QStringLiteral("first"), 1);
    scheduler.advance(100ms);
    type(QStringLiteral("second"), 2);
    scheduler.advance(100ms);
    ASSERT_EQ(score.asked.size(), 3);
    EXPECT_EQ(score.asked[1], QStringLiteral("first"));
    score.answer(1, 4); // late, for an input that is gone
    EXPECT_EQ(view->level(), std::optional<int>(1));
    EXPECT_EQ(word(), QStringLiteral("Weak")); // no flicker through "Unrated" meanwhile
    score.answer(2, 2);
    EXPECT_EQ(view->level(), std::optional<int>(2));
    EXPECT_EQ(word(), QStringLiteral("Fair"));
}

TEST_F(StrengthViewTest, NoScoreOrANotLiveScoreShowsNothingNew) {
    scheduler.advance(StrengthView::settleTime);
    score.answer(0, 4);
    settle();
    EXPECT_DOUBLE_EQ(view->meterFill(), 1.0);
    // Liveness counts when the score arrives. The request is still made, and its answer is then
    // ignored.
    live = false;
    type(QStringLiteral("x"), 1);
    scheduler.advance(100ms);
    score.answer(1, 0);
    EXPECT_EQ(view->level(), std::optional<int>(4)); // finished while not live: dropped
    live = true;
    type(QString(), 2);
    scheduler.advance(100ms);
    // An empty answer for the current input is a result and clears the level, unlike a dropped
    // answer, which leaves the old one standing.
    score.answer(2, std::nullopt);
    EXPECT_EQ(view->level(), std::nullopt);
    EXPECT_EQ(word(), QStringLiteral("Unrated"));
    settle();
    EXPECT_DOUBLE_EQ(view->meterFill(), 0.0);
}

TEST_F(StrengthViewTest, TheMeterEasesToItsShareOrJumpsUnderReduceMotion) {
    scheduler.advance(StrengthView::settleTime);
    score.answer(0, 2);
    // At 120 ms the meter is still under way; 200 ms later, 320 ms in all, it must have reached
    // its share exactly.
    scheduler.advance(120ms);
    EXPECT_GT(view->meterFill(), 0.0);
    EXPECT_LT(view->meterFill(), 0.6);
    scheduler.advance(200ms);
    EXPECT_DOUBLE_EQ(view->meterFill(), 0.6);
    desktop.setReduceMotion(true);
    type(QStringLiteral("y"), 1);
    // This is only the settle time before scoring. After the answer the clock stands still, so the
    // fill must have jumped to (0 + 1) / 5 = 0.2.
    scheduler.advance(100ms);
    score.answer(1, 0);
    EXPECT_DOUBLE_EQ(view->meterFill(), 0.2);
}

TEST_F(StrengthViewTest, HidingTheViewDropsItsPendingScore) {
    type(QStringLiteral("z"), 1);
    // The window is hidden before the settle time is over. Neither the typed input nor the first
    // score from showing may be asked for afterwards, even after five times the 100 ms wait.
    window.hide();
    scheduler.advance(500ms);
    EXPECT_TRUE(score.asked.isEmpty());
}

TEST_F(StrengthViewTest, FollowsTheChosenLanguage) {
    // Writing the setting is enough: the view that is already shown changes its texts without
    // being rebuilt.
    defaults.setValue(QStringLiteral("vaultLanguage"), QStringLiteral("de"));
    EXPECT_EQ(view->findChild<InkLabel*>(QStringLiteral("strength-caption"))->text(),
              QStringLiteral("Geschätzte Stärke"));
    EXPECT_EQ(word(), QStringLiteral("Nicht bewertet"));
    EXPECT_EQ(accessibleText(view, QAccessible::Name), QStringLiteral("Geschätzte Stärke, Nicht bewertet"));
}

// ---- Breach view --------------------------------------------------------------------------

TEST(BreachMessages, EveryStateHasItsMessageAndStyle) {
    using Style = BreachView::Style;
    struct Row {
        Breach breach;
        int kind;
        const char* key;
        Style style;
    };
    // One hit has a sentence of its own with no argument, while larger counts share a key with a
    // %lld placeholder. Both are the same state, so both have the number 2.
    const Row rows[] = {
        {Breach::idle(), 0,
         "Check Have I Been Pwned for this password. Only the first five characters of its hash leave your Mac.",
         Style::idle},
        {Breach::checking(), 1, "Checking with Have I Been Pwned\u2026", Style::checking},
        {Breach::found(1), 2,
         "This password appeared once in known breaches. Choose a new password and change it wherever you use it.",
         Style::found},
        {Breach::found(2), 2,
         "This password appeared %lld times in known breaches. Choose a new password and change it wherever you use "
         "it.",
         Style::found},
        {Breach::clear(), 3, "No match in known breaches. Other exposures are still possible.", Style::clear},
        {Breach::failed(Notice("The check took too long and was stopped. Nothing was learned.")), 4,
         "The check took too long and was stopped. Nothing was learned.", Style::failed},
    };
    for (const Row& row : rows) {
        const BreachView::Message message = BreachView::message(row.breach);
        EXPECT_EQ(message.key, QString::fromUtf8(row.key));
        EXPECT_EQ(message.style, row.style);
        EXPECT_EQ(BreachView::kindNumber(row.breach), row.kind);
    }
    // The count travels beside the key and is put in when the text is shown, so the key stays the
    // same for every count above one.
    EXPECT_EQ(BreachView::message(Breach::found(2)).arguments, (QList<FormatArg>{FormatArg(qint64(2))}));
    EXPECT_TRUE(BreachView::message(Breach::found(1)).arguments.isEmpty());
}

class BreachViewTest : public test::ViewFixture {
protected:
    void SetUp() override {
        // The model is unlocked before the view is built over it. The cues this causes are cleared
        // at the end of the set-up.
        unlockModel();
        auto* layout = new QVBoxLayout(&window);
        view = new BreachView(model, viewNeeds(), [this]() -> QCoro::Task<QString> {
            // A copy: the task's promise takes its value by moving.
            co_return QString(password);
        });
        layout->addWidget(view);
        window.resize(360, 160);
        showWindow(window);
        takeCues();
    }
    QString message() const { return view->messageLabel()->text(); }

    // The view checks this password and the tests build their range answers from it, so the two
    // match. Changing it in one place keeps them in step.
    QString password = QStringLiteral("hunter2-Fake");
    QWidget window;
    BreachView* view = nullptr;
};

TEST_F(BreachViewTest, TheButtonRunsTheModelsCheckAndTheMessageFollowsItsState) {
    EXPECT_EQ(view->button()->text(), QStringLiteral("Check Known Breaches"));
    EXPECT_EQ(view->button()->symbol(), QStringLiteral("checkmark.shield"));
    // The idle key says "your Mac" but the text shown says "your computer", so the label does not
    // simply show its key.
    EXPECT_EQ(message(), QStringLiteral("Check Have I Been Pwned for this password. Only the first five characters "
                                        "of its hash leave your computer."));
    QTest::mouseClick(view->button(), Qt::LeftButton);
    EXPECT_EQ(takeCues(), std::vector<VaultCue::Value>{VaultCue::breachCheck});
    EXPECT_EQ(model.breach(), Breach::checking());
    EXPECT_FALSE(view->button()->isEnabled()); // one check at a time
    EXPECT_EQ(message(), QStringLiteral("Checking with Have I Been Pwned\u2026"));
    // Each press sends one request, and the index counts them from 0. The second argument of
    // rangeAnswer is the number of times the password is reported as found.
    range.answer(0, test::rangeAnswer(password, 1));
    EXPECT_EQ(model.breach(), Breach::found(1));
    EXPECT_TRUE(view->button()->isEnabled());
    EXPECT_EQ(message(), QStringLiteral("This password appeared once in known breaches. Choose a new password and "
                                        "change it wherever you use it."));
    EXPECT_EQ(view->messageLabel()->ink(), VaultPalette::dangerInk());
    EXPECT_EQ(view->messageLabel()->font().weight(), QFont::DemiBold);

    view->button()->click();
    range.answer(1, test::rangeAnswer(password, 2));
    EXPECT_EQ(message(), QStringLiteral("This password appeared 2 times in known breaches. Choose a new password and "
                                        "change it wherever you use it."));

    view->button()->click();
    // A count of 0 is read as no match, not as a find with zero hits.
    range.answer(2, test::rangeAnswer(password, 0));
    EXPECT_EQ(message(), QStringLiteral("No match in known breaches. Other exposures are still possible."));
    EXPECT_EQ(view->messageLabel()->ink(), VaultPalette::ink());

    view->button()->click();
    // A request that fails ends in the failed state with its message and gives the button back, so
    // the view does not stay in the checking state.
    range.fail(3, std::make_exception_ptr(BreachCheck::TransportError(true)));
    EXPECT_EQ(message(), QStringLiteral("The check took too long and was stopped. Nothing was learned."));
    EXPECT_EQ(view->messageLabel()->ink(), VaultPalette::dangerInk());
    EXPECT_TRUE(view->button()->isEnabled()); // the owner may try again
}

TEST_F(BreachViewTest, NothingToCheckKeepsTheButtonDisabled) {
    view->setReady(false);
    EXPECT_FALSE(view->button()->isEnabled());
    view->setReady(true);
    EXPECT_TRUE(view->button()->isEnabled());
}

TEST_F(BreachViewTest, ANewStateFadesInOrShowsAtOnceUnderReduceMotion) {
    EXPECT_DOUBLE_EQ(view->messageOpacity(), 1.0);
    view->button()->click();
    // A new state starts at opacity 0 as soon as it is set. It is partly visible after 110 ms and
    // complete after 230 ms.
    EXPECT_DOUBLE_EQ(view->messageOpacity(), 0.0);
    scheduler.advance(110ms);
    EXPECT_GT(view->messageOpacity(), 0.0);
    EXPECT_LT(view->messageOpacity(), 1.0);
    scheduler.advance(120ms);
    EXPECT_DOUBLE_EQ(view->messageOpacity(), 1.0);
    desktop.setReduceMotion(true);
    // The state changes once more, and without a step of the clock the message is at full opacity
    // instead of starting again from 0.
    range.answer(0, test::rangeAnswer(password, 0));
    EXPECT_DOUBLE_EQ(view->messageOpacity(), 1.0);
}

} // namespace
} // namespace kv
