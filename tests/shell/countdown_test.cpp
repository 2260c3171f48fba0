/*
 * Checks the countdown shown before a run: Open creates the window with a 5, Run arms a one-second
 * timer and shows the window modally, and OnTimer lowers the count until the tick that reaches
 * zero closes everything. The fake window calls onSecond for each second of its modal showing, so
 * ticks, a Close or a nested Show happen while Run is still on the stack. Window and timer write
 * to one journal, which is how the order of their calls is checked.
 */
#include "shell/countdown.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "fake_countdown_window.h"
#include "fake_timer.h"
#include "journal.h"

namespace kursomat::test {
namespace {

// What the window looks like right after a tick has run.
struct AfterTick {
    int count;
    bool open;
    bool windowExists;
    // In milliseconds; 0 once the timer is disarmed.
    std::uint32_t timerInterval;
    friend bool operator==(const AfterTick&, const AfterTick&) = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AfterTick; without it a failed comparison would print raw bytes.
void PrintTo(const AfterTick& after, std::ostream* out) {
    *out << "{count " << after.count << ", open " << after.open << ", window " << after.windowExists
         << ", timer " << after.timerInterval << "}";
}

class CountdownTest : public ::testing::Test {
protected:
    // Each scripted second of the modal showing is one countdownTimer tick.
    void TickEverySecond() {
        window.onSecond = [this](int) { countdown.OnTimer(); };
    }
    // Opens the window, then runs it: the way a Start shows the countdown.
    bool Show() { return countdown.Open() && countdown.Run(); }

    // The order matters: the window and the timer are built on the journal, and the countdown on
    // both of them, so it is also destroyed first.
    Journal journal;
    FakeCountdownWindow window{journal};
    FakeTimer timer{journal, "timer"};
    Countdown countdown{window, timer};
};

TEST_F(CountdownTest, OpenCreatesTheTopmostWindowWithFiveAndNeitherArmsNorShows) {
    EXPECT_TRUE(countdown.Open());

    EXPECT_TRUE(countdown.IsOpen());
    EXPECT_TRUE(window.exists);
    EXPECT_TRUE(window.topmost);
    // The fake keeps each text written to the count, so this also shows that 5 was written once.
    EXPECT_EQ(window.counts, std::vector<std::u16string>{u"5"});
    EXPECT_EQ(journal, std::vector<std::string>{"countdown created"});
}

TEST_F(CountdownTest, WindowTheSystemRefusesLeavesNothingOpenAndNothingToRun) {
    window.refuseCreating = true;

    EXPECT_FALSE(countdown.Open());
    EXPECT_FALSE(countdown.IsOpen());
    // Run is called directly because Show would stop at the refused Open. With no window, neither
    // call may arm the timer or start a modal showing, and the journal keeps its single entry.
    countdown.Run();
    countdown.OnTimer();

    EXPECT_EQ(journal, std::vector<std::string>{"countdown creation refused"});
    EXPECT_EQ(window.modalRuns, 0);
    EXPECT_TRUE(window.counts.empty());
}

TEST_F(CountdownTest, RefusedTimerClosesTheOpenedWindowWithoutShowingIt) {
    timer.refuseArming = true;
    ASSERT_TRUE(countdown.Open());

    // A window that was shown without a timer would never count down, so Run gives up and closes
    // it. The close goes the usual way and disarms first, which is why "timer 0" follows the
    // refusal.
    EXPECT_FALSE(countdown.Run());

    EXPECT_FALSE(countdown.IsOpen());
    EXPECT_FALSE(window.exists);
    EXPECT_EQ(journal, (std::vector<std::string>{"countdown created", "timer 1000 refused",
                                                 "timer 0", "countdown closed"}));
}

TEST_F(CountdownTest, RunArmsTheTimerThenShowsModal) {
    // Proves that the checks of the first second did run: if the callback were never called, they
    // would be skipped without a failure.
    std::vector<bool> checkedAtFirstSecond;
    window.onSecond = [&](int second) {
        if (second == 1) {
            // This is before the first tick, so the count is still the one Open wrote.
            EXPECT_EQ(window.counts, std::vector<std::u16string>{u"5"});
            EXPECT_EQ(window.labels,
                      (std::vector<std::u16string>{u"Сейчас начнется симуляция мыши...",
                                                   u"До начала осталось:", u"с"}));
            EXPECT_TRUE(window.topmost);
            EXPECT_EQ(timer.intervals, std::vector<std::uint32_t>{1000});
            EXPECT_TRUE(countdown.IsOpen());
            checkedAtFirstSecond.push_back(true);
        }
        countdown.OnTimer();
    };
    EXPECT_TRUE(Show());
    EXPECT_EQ(window.modalRuns, 1);
    EXPECT_EQ(checkedAtFirstSecond.size(), 1u);
    // The timer is armed before the modal showing, because Run does not get control back until the
    // window has closed. On the way out it is disarmed before the window goes.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"countdown created", "timer 1000", "countdown shown",
                                        "timer 0", "countdown closed"}));
}

TEST_F(CountdownTest, CountsDownFromFiveAndTheTickThatWritesZeroCloses) {
    std::vector<AfterTick> afterTicks;
    window.onSecond = [&](int) {
        countdown.OnTimer();
        // Sampled inside the modal showing, straight after the tick, so the fifth entry shows that
        // closing happens within that tick and not when Run returns.
        afterTicks.push_back(
            {countdown.Count(), countdown.IsOpen(), window.exists, timer.Interval()});
    };
    Show();

    const std::vector<AfterTick> expected = {
        {4, true, true, 1000}, {3, true, true, 1000}, {2, true, true, 1000},
        {1, true, true, 1000}, {0, false, false, 0},
    };
    EXPECT_EQ(afterTicks, expected);
    // Zero is written before the window closes, giving six texts for five ticks.
    EXPECT_EQ(window.counts, (std::vector<std::u16string>{u"5", u"4", u"3", u"2", u"1", u"0"}));
    EXPECT_EQ(window.destructions, 1);
    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0}));
}

TEST_F(CountdownTest, CloseWhenNotOpenDoesNothing) {
    countdown.Close();
    TickEverySecond();
    Show();
    countdown.Close();

    // The one arming and one disarming come from the showing itself; the Close before it and the
    // Close after it add no further 0.
    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0}));
    EXPECT_EQ(window.destructions, 1);
}

TEST_F(CountdownTest, TickAfterCloseChangesNothing) {
    TickEverySecond();
    Show();
    // A late tick must neither take the count below zero nor disarm or close again.
    countdown.OnTimer();

    EXPECT_EQ(window.counts.back(), u"0");
    EXPECT_EQ(window.counts.size(), 6u);
    EXPECT_EQ(window.creations, 1);
    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0}));
}

TEST_F(CountdownTest, ShowAfterAnEarlyCloseStartsAgainFromFive) {
    window.onSecond = [&](int second) {
        if (second < 3) {
            countdown.OnTimer();
        } else {
            countdown.Close();  // a Stop during the countdown
        }
    };
    Show();
    // The fake adds up seconds over all showings, so the first total of 3 is taken off later: 8 -
    // 3 = 5.
    const int firstShowingSeconds = window.secondsRun;
    TickEverySecond();
    Show();

    EXPECT_EQ(firstShowingSeconds, 3);
    EXPECT_EQ(window.secondsRun - firstShowingSeconds, 5);
    // Two ticks bring 5 down to 3 and the Close in the third second writes nothing. The next Open
    // begins at 5 again, not at the count left behind.
    EXPECT_EQ(window.counts,
              (std::vector<std::u16string>{u"5", u"4", u"3", u"5", u"4", u"3", u"2", u"1", u"0"}));
    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0, 1000, 0}));
    EXPECT_FALSE(countdown.IsOpen());
}

TEST_F(CountdownTest, OpenAndRunWhileShownOpenNoSecondWindowAndShowNoSecondTime) {
    window.onSecond = [&](int second) {
        // This call comes from inside the first modal showing. It must return without a second
        // one, or the tick below would wait for the nested showing to end.
        if (second == 1) Show();
        countdown.OnTimer();
    };
    Show();

    EXPECT_EQ(window.creations, 1);
    EXPECT_EQ(window.modalRuns, 1);
    EXPECT_EQ(window.counts.back(), u"0");
}

TEST_F(CountdownTest, OpenTwiceCreatesOneWindow) {
    countdown.Open();
    // The second Open leaves the window as it is, and Run can still start it.
    countdown.Open();
    TickEverySecond();
    countdown.Run();

    EXPECT_EQ(window.creations, 1);
    EXPECT_EQ(window.modalRuns, 1);
    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0}));
}

}  // namespace
}  // namespace kursomat::test
