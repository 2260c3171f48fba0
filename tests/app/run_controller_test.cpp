// The run controller: Start, Stop and Close with their steps in order, the repeat tick's change
// detection and wait timeout, and the repeat period.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_controller_harness.h"
#include "text/user_texts.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;

// ---- transitions -------------------------------------------------------------------------------

// Two steps in the order the user can tell: `earlier` comes before `later`.
struct StepOrder {
    const char* earlier;
    const char* later;
};

// Where the run ends up, every step the platform is asked for (in any order), and the orders
// among them that show: the steps of one handler in between run unseen.
struct TransitionCase {
    const char* name;
    bool runningBefore;
    void (*act)(RunControllerHarness&);
    std::vector<std::string> steps;
    std::vector<StepOrder> orders;
    bool runningAfter;
    // Played by the Start before `act`, when the run is on before it.
    std::string pack = Pack(7);
};

class TransitionTest : public ::testing::TestWithParam<TransitionCase>,
                       public RunControllerHarness {};

std::ptrdiff_t PositionOf(const Journal& steps, std::string_view step) {
    return std::find(steps.begin(), steps.end(), step) - steps.begin();
}

TEST_P(TransitionTest, TakesItsStepsInTheOrdersTheUserSees) {
    const TransitionCase& c = GetParam();
    StartUpWith(kHalfSecondAndTen);
    WritePack(c.pack);
    if (c.runningBefore) controller.OnMenuItem(MenuItem::StartStop);
    journal.clear();
    pointer.onEvent = [this](const DesktopEvent& event) { journal.push_back(ToString(event)); };

    c.act(*this);

    EXPECT_THAT(journal, UnorderedElementsAreArray(c.steps));
    for (const StepOrder& order : c.orders) {
        EXPECT_LT(PositionOf(journal, order.earlier), PositionOf(journal, order.later))
            << "\"" << order.earlier << "\" comes before \"" << order.later << "\"";
    }
    EXPECT_EQ(Running(), c.runningAfter);
    EXPECT_EQ(TrayMenu()[IndexOf(MenuItem::StartStop)].caption,
              c.runningAfter ? texts::kMenuStop : texts::kMenuStart);
    EXPECT_EQ(repeatTimer.Interval(), c.runningAfter ? 500u : 0u);
    if (!c.runningAfter) {
        EXPECT_EQ(Watch().LastPackId(), 0);
    }
}

const std::vector<std::string> kStopSteps = {"tray add stopped refused", "tray modify stopped",
                                             "timer 0", "hook removed"};
const std::vector<std::string> kCloseSteps = {"tray delete", "window destroy"};

template <class Item>
std::vector<Item> Joined(std::initializer_list<std::vector<Item>> parts) {
    std::vector<Item> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Start shows the running appearance only once Alt+X is armed and the countdown's window stands,
// and keeps it through the countdown.
const std::vector<StepOrder> kStartOrders = {{"hook set", "countdown created"},
                                             {"countdown created", "tray modify running"},
                                             {"tray modify running", "countdown shown"}};
// The countdown ends only once no tick can come.
const StepOrder kTimerBeforeCountdownCloses = {"timer 0", "countdown closed"};
// The icon goes with its window, never after it (it would stay in the tray until the pointer
// passed over it); no hook outlives the window.
const std::vector<StepOrder> kCloseOrders = {{"tray delete", "window destroy"},
                                             {"hook removed", "window destroy"}};

INSTANTIATE_TEST_SUITE_P(
    Controller, TransitionTest,
    ::testing::Values(
        TransitionCase{
            "Start",
            false,
            [](RunControllerHarness& h) { h.controller.OnMenuItem(MenuItem::StartStop); },
            {"hook set", "countdown created", "tray add running refused", "tray modify running",
             "countdown shown", "countdown closed", "read data.xml", "timer 500"},
            // Nothing is read, and no tick can come, before the countdown has ended.
            Joined<StepOrder>({kStartOrders,
                               {{"countdown closed", "read data.xml"},
                                {"countdown closed", "timer 500"}}}),
            true},
        TransitionCase{
            "Stop",
            true,
            [](RunControllerHarness& h) { h.controller.OnMenuItem(MenuItem::StartStop); },
            kStopSteps,
            {},
            false},
        // The button a pack held is let go first: a call to the shell may wait long on a busy
        // Explorer.
        TransitionCase{
            "StopWithTheLeftButtonHeld",
            true,
            [](RunControllerHarness& h) { h.controller.OnMenuItem(MenuItem::StartStop); },
            Joined<std::string>({{"left-up"}, kStopSteps}),
            {{"left-up", "tray add stopped refused"}, {"left-up", "hook removed"}},
            false,
            Pack(7, {Down()})},
        TransitionCase{"StopDuringCountdown",
                       false,
                       [](RunControllerHarness& h) {
                           h.countdownWindow.whileShown = [&h] {
                               h.controller.OnMenuItem(MenuItem::StartStop);
                           };
                           h.controller.OnMenuItem(MenuItem::StartStop);
                       },
                       // Nothing is read or played, and the timer is never armed.
                       {"hook set", "countdown created", "tray add running refused",
                        "tray modify running", "countdown shown", "tray add stopped refused",
                        "tray modify stopped", "timer 0", "countdown closed", "hook removed"},
                       Joined<StepOrder>({kStartOrders, {kTimerBeforeCountdownCloses}}),
                       false},
        TransitionCase{"TickWhileRunning",
                       true,
                       [](RunControllerHarness& h) { h.controller.OnRepeatTimer(); },
                       // The id is the last one played: the rest of the file is not read.
                       {"read data.xml start"},
                       {},
                       true},
        TransitionCase{"TickWhileStopped",
                       false,
                       [](RunControllerHarness& h) { h.controller.OnRepeatTimer(); },
                       {"timer 0"},
                       {},
                       false},
        TransitionCase{
            "SeparatorItem",
            true,
            [](RunControllerHarness& h) { h.controller.OnMenuItem(MenuItem::Separator); },
            {},
            {},
            true},
        TransitionCase{"AltXWhileRunning", true, run_ends::AltX, kStopSteps, {}, false},
        // A stop request never starts a run.
        TransitionCase{"StopRequestWhileStopped",
                       false,
                       [](RunControllerHarness& h) { h.controller.StopRequested(1); },
                       {},
                       {},
                       false},
        TransitionCase{"CloseWhileStopped",
                       false,
                       [](RunControllerHarness& h) { h.controller.OnMenuItem(MenuItem::Close); },
                       kCloseSteps,
                       {{"tray delete", "window destroy"}},
                       false},
        TransitionCase{"CloseWhileRunning", true,
                       [](RunControllerHarness& h) { h.controller.OnMenuItem(MenuItem::Close); },
                       Joined<std::string>({kStopSteps, kCloseSteps}), kCloseOrders, false},
        TransitionCase{
            "CloseDuringCountdown",
            false,
            [](RunControllerHarness& h) {
                h.countdownWindow.whileShown = [&h] { h.controller.OnMenuItem(MenuItem::Close); };
                h.controller.OnMenuItem(MenuItem::StartStop);
            },
            {"hook set", "countdown created", "tray add running refused", "tray modify running",
             "countdown shown", "tray add stopped refused", "tray modify stopped", "timer 0",
             "countdown closed", "hook removed", "tray delete", "window destroy"},
            Joined<StepOrder>({kStartOrders,
                               {kTimerBeforeCountdownCloses},
                               kCloseOrders,
                               {{"countdown closed", "window destroy"}}}),
            false}),
    CaseName());

class RunControllerTest : public ::testing::Test, public RunControllerHarness {};

TEST_F(RunControllerTest, CountdownFindsTheRunOnAndTheFirstTickPlaysRightAfterIt) {
    StartUpWith(kHalfSecondAndTen);
    WritePack(Pack(7, {Move(3, 4, 0)}));
    std::string stateDuringCountdown;
    countdownWindow.whileShown = [&] {
        stateDuringCountdown = StateLine();
        EXPECT_TRUE(keyboardHook.Installed());
        EXPECT_TRUE(pointer.events.empty());
    };

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_EQ(stateDuringCountdown, "state running, caption Stop");
    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Set(3, 4)));
    EXPECT_EQ(Watch().LastPackId(), 7);
    // The wait for the next pack counts from that tick.
    clock.now += 10;
    controller.OnRepeatTimer();
    EXPECT_TRUE(messageBoxes.shown.empty());
    clock.now += 1;
    controller.OnRepeatTimer();
    EXPECT_THAT(messageBoxes.shown, ElementsAre(texts::kPackTimeout));
}

TEST_F(RunControllerTest, CaptionReadsStopDuringCountdownAndPlayback) {
    StartUpWith(kHalfSecondAndTen);
    WritePack(Pack(7, {Click(100)}));
    std::vector<std::u16string> seen;
    countdownWindow.whileShown = [&] {
        seen.push_back(TrayMenu()[IndexOf(MenuItem::StartStop)].caption);
    };
    pump.AtPump(pump.pumps + 1,
                [&] { seen.push_back(TrayMenu()[IndexOf(MenuItem::StartStop)].caption); });

    controller.OnMenuItem(MenuItem::StartStop);
    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_THAT(seen, ElementsAre(texts::kMenuStop, texts::kMenuStop));
    EXPECT_EQ(TrayMenu(), TrayMenuShowing(u"Старт"));
}

TEST_F(RunControllerTest, StartAgainAfterStopPlaysTheSamePackAgain) {
    StartUpWith(kHalfSecondAndTen);
    WritePack(Pack(7, {Move(3, 4, 0)}));

    controller.OnMenuItem(MenuItem::StartStop);
    controller.OnMenuItem(MenuItem::StartStop);
    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Set(3, 4), DesktopEvent::Set(3, 4)));
}

TEST_F(RunControllerTest, RunStartedAgainOnASilentWriterWaitsTheFullWaitTime) {
    StartUpWith(kHalfSecondAndTen);
    WritePack(Pack(7));
    controller.OnMenuItem(MenuItem::StartStop);
    controller.OnMenuItem(MenuItem::StartStop);
    WritePack(Pack(0));
    clock.now += 100;  // long past the wait time of the run that saw pack 7

    controller.OnMenuItem(MenuItem::StartStop);
    EXPECT_TRUE(messageBoxes.shown.empty()) << "timed out on the previous run's clock";
    clock.now += 10;
    controller.OnRepeatTimer();
    EXPECT_TRUE(messageBoxes.shown.empty());
    clock.now += 1;
    controller.OnRepeatTimer();

    EXPECT_THAT(messageBoxes.shown, ElementsAre(texts::kPackTimeout));
    EXPECT_FALSE(Running());
    EXPECT_EQ(repeatTimer.Interval(), 0u);
}

TEST_F(RunControllerTest, FirstRunOfTheProgramCannotTimeOutBeforeItsFirstPack) {
    StartUpWith(kHalfSecondAndTen);
    WritePack(Pack(0));
    controller.OnMenuItem(MenuItem::StartStop);
    controller.OnMenuItem(MenuItem::StartStop);
    clock.now += 100;

    controller.OnMenuItem(MenuItem::StartStop);
    clock.now += 100;
    controller.OnRepeatTimer();

    EXPECT_TRUE(messageBoxes.shown.empty());
    EXPECT_TRUE(Running());
}

// ---- the tick ---------------------------------------------------------------------------------

// One tick: what data.xml holds then (nullopt: it cannot be read), how far the clock moved since
// the tick before, and what the tick does.
struct TickStep {
    std::optional<std::string> packFile;
    std::int64_t secondsLater;
    bool plays;
    bool timesOut;
};

struct TickCase {
    const char* name;
    float waitSeconds;
    std::vector<TickStep> steps;  // the first is Start's own tick
};

// Each pack moves the pointer to (id, 0), so what was played shows where the pointer went.
std::string MovePack(int id) {
    return Pack(id, {Move(id, 0, 0)});
}

class TickTest : public ::testing::TestWithParam<TickCase>, public RunControllerHarness {};

TEST_P(TickTest, PlaysEachNewPackOnceAndTimesOut) {
    const TickCase& c = GetParam();
    StartUpWith("1\r\n" + std::to_string(c.waitSeconds) + "\r\n");

    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i + 1));
        const TickStep& step = c.steps[i];
        files.Put(kPackFileName, step.packFile);
        clock.now += static_cast<double>(step.secondsLater);
        const std::size_t eventsBefore = pointer.events.size();
        const std::size_t messagesBefore = messageBoxes.shown.size();

        if (i == 0) {
            controller.OnMenuItem(MenuItem::StartStop);
        } else {
            controller.OnRepeatTimer();
        }

        EXPECT_EQ(pointer.events.size() > eventsBefore, step.plays);
        EXPECT_EQ(messageBoxes.shown.size() > messagesBefore, step.timesOut);
        // A timeout ends the run; no tick comes after it.
        EXPECT_EQ(Running(), !step.timesOut);
    }
    for (const std::u16string& message : messageBoxes.shown) {
        EXPECT_EQ(message, texts::kPackTimeout);
    }
}

const std::string kNoId = "<commands/>\r\n";
const std::string kIdBeyond32Bits = Pack(99999999999);

INSTANTIATE_TEST_SUITE_P(
    Packs, TickTest,
    ::testing::Values(TickCase{"NewIdPlayedOnceSameIdNever",
                               10,
                               {{MovePack(7), 0, true, false},
                                {MovePack(7), 1, false, false},
                                {MovePack(8), 1, true, false},
                                {MovePack(8), 1, false, false}}},
                      TickCase{"IdZeroAtStartNotPlayed",
                               10,
                               {{MovePack(0), 0, false, false}, {kNoId, 1, false, false}}},
                      TickCase{"ChangeToZeroIsANewPack",
                               10,
                               {{MovePack(7), 0, true, false}, {MovePack(0), 1, true, false}}},
                      TickCase{"NoTimeoutBeforeAnyPackWasSeen",
                               10,
                               {{MovePack(0), 0, false, false}, {MovePack(0), 1000, false, false}}},
                      // An unreadable data.xml or an id beyond 32 bits is a tick without a new
                      // pack: nothing is played, the last id stays, and the wait goes on.
                      TickCase{"UnreadableFileIsATickWithoutNewPack",
                               10,
                               {{MovePack(7), 0, true, false},
                                {std::nullopt, 5, false, false},
                                {MovePack(7), 1, false, false},
                                {std::nullopt, 5, false, true}}},
                      TickCase{"IdBeyond32BitsIsATickWithoutNewPack",
                               10,
                               {{MovePack(7), 0, true, false},
                                {kIdBeyond32Bits, 10, false, false},
                                {MovePack(7), 0, false, false},
                                {kIdBeyond32Bits, 1, false, true}}}),
    CaseName());

INSTANTIATE_TEST_SUITE_P(
    Timeout, TickTest,
    ::testing::Values(TickCase{"ElapsedEqualToWaitDoesNotTimeOut",
                               10,
                               {{MovePack(7), 0, true, false},
                                {MovePack(7), 10, false, false},
                                {MovePack(7), 1, false, true}}},
                      TickCase{"NewPackRestartsTheWait",
                               10,
                               {{MovePack(7), 0, true, false},
                                {MovePack(8), 10, true, false},
                                {MovePack(8), 10, false, false},
                                {MovePack(8), 1, false, true}}},
                      TickCase{"FractionalWait",
                               10.5f,
                               {{MovePack(7), 0, true, false},
                                {MovePack(7), 10, false, false},
                                {MovePack(7), 1, false, true}}},
                      TickCase{"NegativeWaitTimesOutAtTheFirstTickWithoutNewId",
                               -1,
                               {{MovePack(7), 0, true, false}, {MovePack(7), 0, false, true}}}),
    CaseName());

TEST_F(RunControllerTest, PackWrittenInTwoPiecesPlaysWholeAndOnce) {
    StartUpWith(kHalfSecondAndTen);
    const std::string whole = Pack(7, {Move(1, 10, 0), Move(2, 20, 0)});
    // Cut inside the second move's y value: read as it stands, it would move to 2,2.
    WritePack(whole.substr(0, whole.find("y=\"20") + 4));
    controller.OnMenuItem(MenuItem::StartStop);
    for (int tick = 0; tick < 3; ++tick) {
        clock.now += 0.5;
        controller.OnRepeatTimer();
    }
    EXPECT_THAT(pointer.events, ::testing::IsEmpty());

    WritePack(whole);
    for (int tick = 0; tick < 3; ++tick) {
        clock.now += 0.5;
        controller.OnRepeatTimer();
    }

    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Set(1, 10), DesktopEvent::Set(2, 20)));
}

TEST_F(RunControllerTest, FileTooLargeForMemoryIsATickWithoutNewPack) {
    StartUpWith(kHalfSecondAndTen);
    WritePack(MovePack(7));
    controller.OnMenuItem(MenuItem::StartStop);
    WritePack(MovePack(8));
    files.allocationFails = true;

    controller.OnRepeatTimer();
    EXPECT_TRUE(Running());
    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Set(7, 0)));
    clock.now += 11;
    controller.OnRepeatTimer();

    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Set(7, 0)));
    EXPECT_THAT(messageBoxes.shown, ElementsAre(texts::kPackTimeout));
}

// ---- the repeat period ------------------------------------------------------------------------

struct PeriodCase {
    const char* name;
    const char* repeatSeconds;
    std::uint32_t interval;
};

class PeriodTest : public ::testing::TestWithParam<PeriodCase>, public RunControllerHarness {};

TEST_P(PeriodTest, StartArmsTheTimerWithTheRoundedPeriod) {
    StartUpWith(std::string(GetParam().repeatSeconds) + "\r\n10\r\n");
    WritePack(Pack(7));

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_EQ(journal.back(), "timer " + std::to_string(GetParam().interval));
    EXPECT_EQ(repeatTimer.Interval(), GetParam().interval);
    EXPECT_TRUE(Running());
}

INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodTest,
    ::testing::Values(
        PeriodCase{"HalfSecond", "0,5", 500},
        // 1/16 s and 3/16 s are 62.5 and 187.5 ms exactly: halves go to even.
        PeriodCase{"HalfDown", "0.0625", 62}, PeriodCase{"HalfUp", "0.1875", 188},
        // The system timer's shortest period, so that the run keeps checking.
        PeriodCase{"RoundsToZero", "0.0001", 10}, PeriodCase{"UnderHalfAMillisecond", "0.0004", 10},
        PeriodCase{"Negative", "-5", 0}, PeriodCase{"HugeNegative", "-3000000", 0},
        // 12.5 ms in single precision is a little more than 12.5 ms in double: it rounds up.
        PeriodCase{"ProductInDoublePrecision", "0,0125", 13},
        PeriodCase{"LongestOf16Bits", "65.535", 65535}, PeriodCase{"Beyond16Bits", "65.536", 65536},
        PeriodCase{"TenMinutes", "600", 600000},
        // Beyond what the system timer takes: the longest period it does take.
        PeriodCase{"Beyond31Bits", "3000000", 2147483647}, PeriodCase{"Huge", "1e30", 2147483647}),
    CaseName());

TEST_F(RunControllerTest, TinyPeriodKeepsCheckingAndTimesOut) {
    StartUpWith("0.0001\r\n10\r\n");
    WritePack(MovePack(7));
    controller.OnMenuItem(MenuItem::StartStop);
    ASSERT_EQ(repeatTimer.Interval(), 10u);

    WritePack(MovePack(8));
    controller.OnRepeatTimer();
    clock.now += 11;
    controller.OnRepeatTimer();

    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Set(7, 0), DesktopEvent::Set(8, 0)));
    EXPECT_THAT(messageBoxes.shown, ElementsAre(texts::kPackTimeout));
    EXPECT_FALSE(Running());
}

// A negative period leaves the timer disarmed: the run's one tick takes the text as it reads it,
// finished or not.
TEST_F(RunControllerTest, NegativePeriodsOnlyTickTakesAnUnfinishedText) {
    StartUpWith("-1\r\n10\r\n");
    WritePack(UnfinishedPack(7, {Move(7, 0, 0)}));

    controller.OnMenuItem(MenuItem::StartStop);

    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Set(7, 0)));
    EXPECT_EQ(repeatTimer.Interval(), 0u);
    EXPECT_TRUE(Running());
}

}  // namespace
}  // namespace kursomat::test
