// Quitting locks first, then waits for a playing cue, never longer than two seconds.

#include "shell/quit_gate.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

namespace kv {
namespace {

using std::chrono::milliseconds;

// One row of the table and one generated test. The name is used unchanged as the test's suffix, so
// it must be unique and hold only letters, digits or underscores.
struct Case {
    const char* name;
    double remaining;     // seconds of sound still playing
    qint64 quitsAfterMs;  // worked out from the rule: min(remaining, 2 s), at once when not above 0
};

class QuitGateTest : public ::testing::TestWithParam<Case> {
protected:
    test::VirtualClock clock;
    // The scheduler is built on the clock, so the clock has to stay declared above it.
    test::VirtualScheduler scheduler{clock};
    std::vector<std::string> steps;
};

TEST_P(QuitGateTest, LocksThenQuitsWhenTheCueEnds) {
    const Case& c = GetParam();
    QuitGate gate([this] { steps.push_back("lock"); }, [&c] { return c.remaining; }, scheduler,
                  [this] { steps.push_back("quit"); });
    gate.request();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front(), "lock") << "the vault locks before any wait";
    // No time is advanced on this path, so the quit must already have run inside request().
    if (c.quitsAfterMs == 0) {
        EXPECT_EQ(steps, (std::vector<std::string>{"lock", "quit"}));
        return;
    }
    EXPECT_EQ(steps, (std::vector<std::string>{"lock"}));
    // Stopping one millisecond short pins the deadline from both sides: for ShortCue 249 ms pass
    // without a quit, and the next one makes 250.
    scheduler.advance(milliseconds(c.quitsAfterMs - 1));
    EXPECT_EQ(steps, (std::vector<std::string>{"lock"})) << "quit one millisecond early";
    scheduler.advance(milliseconds(1));
    EXPECT_EQ(steps, (std::vector<std::string>{"lock", "quit"}));
    // Five more seconds reach past the two-second limit, so a timer left over from the wait would
    // show up here as a third step.
    scheduler.advance(milliseconds(5000));
    EXPECT_EQ(steps.size(), 2u) << "quit only once";
}

INSTANTIATE_TEST_SUITE_P(Cues, QuitGateTest,
                         ::testing::Values(Case{"Silence", 0.0, 0}, Case{"NegativeMeansSilence", -1.0, 0},
                                           Case{"ShortCue", 0.25, 250}, Case{"JustUnderTheLimit", 1.75, 1750},
                                           Case{"LongMusicIsCutAtTwoSeconds", 30.0, 2000},
                                           Case{"EndlessIsCutAtTwoSeconds",
                                                std::numeric_limits<double>::infinity(), 2000}),
                         [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(QuitGateRepeat, ASecondRequestWhileWaitingLocksAgainButKeepsTheFirstDeadline) {
    test::VirtualClock clock;
    test::VirtualScheduler scheduler{clock};
    int locks = 0, quits = 0;
    double remaining = 1.0;
    QuitGate gate([&] { ++locks; }, [&] { return remaining; }, scheduler, [&] { ++quits; });
    gate.request();
    scheduler.advance(milliseconds(600));
    remaining = 2.0; // a new cue started meanwhile
    // At 600 ms with 2.0 s left, a fresh deadline would fall at 2600 ms. The first request set
    // 1000 ms, which the 400 ms below reach exactly.
    gate.request();
    EXPECT_EQ(locks, 2);
    scheduler.advance(milliseconds(400));
    EXPECT_EQ(quits, 1) << "one second after the first request";
    EXPECT_TRUE(gate.hasQuit());
}

} // namespace
} // namespace kv
