#include "shell/countdown.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "recording_timer.h"
#include "scripted_countdown_window.h"

namespace kursomat {
namespace {

using testing::RecordingTimer;
using testing::ScriptedCountdownWindow;

// What the window looks like right after a tick has run.
struct AfterTick {
    std::u16string label;
    bool loaded;
    bool windowExists;
    std::uint32_t timerInterval;
    friend bool operator==(const AfterTick&, const AfterTick&) = default;
};

void PrintTo(const AfterTick& after, std::ostream* out) {
    *out << "{label " << std::string(after.label.begin(), after.label.end()) << ", loaded "
         << after.loaded << ", window " << after.windowExists << ", timer " << after.timerInterval
         << "}";
}

class Form2Test : public ::testing::Test {
protected:
    // Each scripted second of the modal showing is one Timer1 tick.
    void TickEverySecond() {
        window.onSecond = [this](int) { form.Timer1_Timer(); };
    }

    ScriptedCountdownWindow window;
    RecordingTimer timer;
    Form2 form{window, timer};
};

TEST_F(Form2Test, ShowCreatesWithFiveMakesTopmostStartsTheTimerThenRunsModal) {
    std::vector<bool> checkedAtFirstSecond;
    window.onSecond = [&](int second) {
        if (second == 1) {
            EXPECT_EQ(window.counts, std::vector<std::u16string>{u"5"});
            EXPECT_TRUE(window.topmost);
            EXPECT_EQ(timer.intervals, std::vector<std::uint32_t>{1000});
            EXPECT_TRUE(form.IsLoaded());
            checkedAtFirstSecond.push_back(true);
        }
        form.Timer1_Timer();
    };
    form.Show();
    EXPECT_EQ(window.modalRuns, 1);
    EXPECT_EQ(checkedAtFirstSecond.size(), 1u);
}

TEST_F(Form2Test, CountsDownFromFiveAndTheTickThatWritesZeroUnloads) {
    std::vector<AfterTick> afterTicks;
    window.onSecond = [&](int) {
        form.Timer1_Timer();
        afterTicks.push_back({form.Label3(), form.IsLoaded(), window.exists, timer.Interval()});
    };
    form.Show();

    const std::vector<AfterTick> expected = {
        {u"4", true, true, 1000}, {u"3", true, true, 1000}, {u"2", true, true, 1000},
        {u"1", true, true, 1000}, {u"0", false, false, 0},
    };
    EXPECT_EQ(afterTicks, expected);
    EXPECT_EQ(window.counts, (std::vector<std::u16string>{u"5", u"4", u"3", u"2", u"1", u"0"}));
    EXPECT_EQ(window.destructions, 1);
    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0}));
}

TEST_F(Form2Test, UnloadWhenNotLoadedDoesNothing) {
    form.Unload();
    TickEverySecond();
    form.Show();
    form.Unload();

    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0}));
    EXPECT_EQ(window.destructions, 1);
}

TEST_F(Form2Test, TickAfterUnloadChangesNothing) {
    TickEverySecond();
    form.Show();
    form.Timer1_Timer();

    EXPECT_EQ(window.counts.back(), u"0");
    EXPECT_EQ(window.counts.size(), 6u);
    EXPECT_EQ(window.creations, 1);
    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0}));
}

TEST_F(Form2Test, ShowAfterAnEarlyUnloadStartsAgainFromFive) {
    window.onSecond = [&](int second) {
        if (second < 3) {
            form.Timer1_Timer();
        } else {
            form.Unload();  // a Stop during the countdown
        }
    };
    form.Show();
    const int firstShowingSeconds = window.secondsRun;
    TickEverySecond();
    form.Show();

    EXPECT_EQ(firstShowingSeconds, 3);
    EXPECT_EQ(window.secondsRun - firstShowingSeconds, 5);
    EXPECT_EQ(window.counts,
              (std::vector<std::u16string>{u"5", u"4", u"3", u"5", u"4", u"3", u"2", u"1", u"0"}));
    EXPECT_EQ(timer.intervals, (std::vector<std::uint32_t>{1000, 0, 1000, 0}));
    EXPECT_FALSE(form.IsLoaded());
}

TEST_F(Form2Test, ShowWhileShownDoesNotOpenASecondWindow) {
    window.onSecond = [&](int second) {
        if (second == 1) form.Show();
        form.Timer1_Timer();
    };
    form.Show();

    EXPECT_EQ(window.creations, 1);
    EXPECT_EQ(window.modalRuns, 1);
    EXPECT_EQ(window.counts.back(), u"0");
}

}  // namespace
}  // namespace kursomat
