// A command the desktop refuses ends the run: status.txt says `refused` first, then the message
// names the command and the pack. A left button still held is released at the run's end; a
// release the system refuses is tried again at the next Start and at Close, and is never a
// refused command.

#include "text/refused_command.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "case_name.h"
#include "run_controller_harness.h"

namespace kursomat::test {
namespace {

using ::testing::ElementsAre;
using Timeline = std::vector<std::string>;

// Period 0.5 s, wait time 10 s.
constexpr std::string_view kHalfSecondAndTen = "0.5\r\n10\r\n";
constexpr std::string_view kClick = R"(<command type="click"/>)";
constexpr std::string_view kDown = R"(<command type="down"/>)";
constexpr std::string_view kUp = R"(<command type="up"/>)";
constexpr std::string_view kSetTo11 = R"(<command type="move" x="1" y="1" time="0"/>)";
constexpr std::string_view kSetTo55 = R"(<command type="move" x="5" y="5" time="0"/>)";
constexpr std::string_view kSetTo1010 = R"(<command type="move" x="10" y="10" time="0"/>)";
// From (0, 0): points (0,0), (10,0), (20,0), (30,0), then the target.
constexpr std::string_view kGlideTo300 = R"(<command type="move" x="30" y="0" time="30"/>)";

constexpr WindowIntegrity kElevatedWindow{WindowIntegrity::Reading::Read, kHighLevel};
constexpr WindowIntegrity kMediumWindow{WindowIntegrity::Reading::Read, kMediumLevel};

const std::string kStarted = Lines({"run=on", "start=1", "taken=-", "played=-", "ended=-"});
const std::string kTakenSeven = Lines({"run=on", "start=1", "taken=7", "played=-", "ended=-"});
const std::string kPlayedSeven = Lines({"run=on", "start=1", "taken=7", "played=7", "ended=-"});
const std::string kTakenEight = Lines({"run=on", "start=1", "taken=8", "played=7", "ended=-"});
const std::string kRefusedSeven =
    Lines({"run=off", "start=1", "taken=7", "played=-", "ended=refused"});
const std::string kRefusedEight =
    Lines({"run=off", "start=1", "taken=8", "played=7", "ended=refused"});

// What reached the desktop, each write of status.txt (its bytes) and each message, in order.
class RunTimeline {
public:
    explicit RunTimeline(RunControllerHarness& h) {
        h.pointer.onEvent = [this](const DesktopEvent& event) {
            entries.push_back(ToString(event));
        };
        h.files.onReplaced = [this](const std::filesystem::path&, std::string_view bytes) {
            entries.emplace_back(bytes);
        };
        h.messageBoxes.whileShown = [this] { entries.emplace_back("message"); };
    }
    Timeline entries;
};

class RefusedCommandHarness : public RunControllerHarness {
public:
    // status.txt asked for, pack 7 in data.xml.
    void StartUpWithPack(std::string pack) {
        files.Put(kStatusFileName, "asked\r\n");
        WritePack(std::move(pack));
        StartUpWith(kHalfSecondAndTen);
    }
    void StartOrStop() { controller.OnMenuItem(MenuItem::StartStop); }
};

class RefusedCommandRunTest : public ::testing::Test, public RefusedCommandHarness {};

struct RefusalCase {
    const char* name;
    std::string firstPack;   // pack 7, played at Start
    std::string secondPack;  // pack 8, played at the tick after
    // What the system refuses, from the Start on: events by their number, the input desktop from
    // a check on, the window under the pointer.
    std::set<std::size_t> refusedEvents;
    std::optional<int> desktopLostAtCheck;
    WindowIntegrity window;
    Timeline timeline;
    std::u16string message;
};

class RefusedCommandTest : public ::testing::TestWithParam<RefusalCase>,
                           public RefusedCommandHarness {};

TEST_P(RefusedCommandTest, EndsTheRunWithRefusedThenTheMessage) {
    const RefusalCase& c = GetParam();
    StartUpWithPack(c.firstPack);
    pointer.refusedEvents = c.refusedEvents;
    pointer.desktopLostAtCheck = c.desktopLostAtCheck;
    pointer.windowUnderPointer = c.window;
    RunTimeline seen(*this);

    StartOrStop();
    WritePack(c.secondPack);
    controller.OnRepeatTimer();

    EXPECT_EQ(seen.entries, c.timeline);
    EXPECT_THAT(messageBoxes.shown, ElementsAre(c.message));
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
    EXPECT_EQ(repeatTimer.Interval(), 0u);
    EXPECT_FALSE(keyboardHook.Installed());
    // The run is over: later ticks and a Close play and write nothing.
    const Timeline atTheEnd = seen.entries;
    controller.OnRepeatTimer();
    controller.OnMenuItem(MenuItem::Close);
    EXPECT_EQ(seen.entries, atTheEnd);
}

std::u16string InputRefused(std::size_t command, std::int32_t pack) {
    return RefusedCommandMessage(texts::kInputRefused, command, pack);
}
std::u16string ElevatedWindowRefused(std::size_t command, std::int32_t pack) {
    return RefusedCommandMessage(texts::kElevatedWindowRefused, command, pack);
}

const RefusalCase kRefusalCases[] = {
    // Locked before the run's first command: pack 8 is never taken.
    {"InputDesktopBeforeTheFirstCommand",
     Pack(7, {kClick}),
     Pack(8, {kClick}),
     {},
     1,
     kMediumWindow,
     {kStarted, kTakenSeven, kRefusedSeven, "message"},
     InputRefused(1, 7)},
    {"InputDesktopBeforeALaterCommand",
     Pack(7, {kClick}),
     Pack(8, {kSetTo55, kClick}),
     {},
     3,
     kMediumWindow,
     {kStarted, kTakenSeven, "left-down", "left-up", kPlayedSeven, kTakenEight, "set(5,5)",
      kRefusedEight, "message"},
     InputRefused(2, 8)},
    {"SetInsideAGlide",
     Pack(7, {kClick}),
     Pack(8, {kClick, kGlideTo300, kClick}),
     {6},
     std::nullopt,
     kMediumWindow,
     {kStarted, kTakenSeven, "left-down", "left-up", kPlayedSeven, kTakenEight, "left-down",
      "left-up", "set(0,0)", "set(10,0) refused", kRefusedEight, "message"},
     InputRefused(2, 8)},
    // No up after a refused down.
    {"ClickDown",
     Pack(7, {kClick}),
     Pack(8, {kSetTo55, kClick, kClick}),
     {4},
     std::nullopt,
     kMediumWindow,
     {kStarted, kTakenSeven, "left-down", "left-up", kPlayedSeven, kTakenEight, "set(5,5)",
      "left-down refused", kRefusedEight, "message"},
     InputRefused(2, 8)},
    // The button the system still counts as down is released at the run's end, before its write.
    {"ClickUp",
     Pack(7, {kClick}),
     Pack(8, {kClick, kClick}),
     {4},
     std::nullopt,
     kMediumWindow,
     {kStarted, kTakenSeven, "left-down", "left-up", kPlayedSeven, kTakenEight, "left-down",
      "left-up refused", "left-up", kRefusedEight, "message"},
     InputRefused(1, 8)},
    // A drag from pack 7: its up comes at the run's end.
    {"SetOfADragFromAnEarlierPack",
     Pack(7, {kDown}),
     Pack(8, {kSetTo1010, kUp}),
     {2},
     std::nullopt,
     kMediumWindow,
     {kStarted, kTakenSeven, "left-down", kPlayedSeven, kTakenEight, "set(10,10) refused",
      "left-up", kRefusedEight, "message"},
     InputRefused(1, 8)},
    {"ElevatedWindowUnderAClick",
     Pack(7, {kSetTo11}),
     Pack(8, {kSetTo55, kClick}),
     {},
     std::nullopt,
     kElevatedWindow,
     {kStarted, kTakenSeven, "set(1,1)", kPlayedSeven, kTakenEight, "set(5,5)", kRefusedEight,
      "message"},
     ElevatedWindowRefused(2, 8)},
    {"WindowUnreadableForWantOfAccess",
     Pack(7, {kSetTo11}),
     Pack(8, {kSetTo55, kClick}),
     {},
     std::nullopt,
     {WindowIntegrity::Reading::AccessDenied, 0},
     {kStarted, kTakenSeven, "set(1,1)", kPlayedSeven, kTakenEight, "set(5,5)", kRefusedEight,
      "message"},
     ElevatedWindowRefused(2, 8)},
};

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedCommandTest, ::testing::ValuesIn(kRefusalCases),
                         CaseName());

// ---- a release the system refuses --------------------------------------------------------------

struct ReleaseCase {
    const char* name;
    // After the Stop whose release was refused.
    void (*next)(RefusedCommandHarness&);
    Timeline timeline;
};

class RefusedReleaseTest : public ::testing::TestWithParam<ReleaseCase>,
                           public RefusedCommandHarness {};

TEST_P(RefusedReleaseTest, IsTriedAgainAndIsNoRefusedCommand) {
    StartUpWithPack(Pack(7, {kDown}));
    StartOrStop();
    pointer.refusedEvents = {2};
    RunTimeline seen(*this);

    StartOrStop();
    GetParam().next(*this);

    EXPECT_EQ(seen.entries, GetParam().timeline);
    EXPECT_TRUE(messageBoxes.shown.empty());
}

const std::string kStoppedHoldingSeven =
    Lines({"run=off", "start=1", "taken=7", "played=7", "ended=stop"});

const ReleaseCase kReleaseCases[] = {
    // Released before the new run plays anything.
    {"AtTheNextStart",
     [](RefusedCommandHarness& h) {
         h.WritePack(Pack(8, {kClick}));
         h.StartOrStop();
     },
     {"left-up refused", kStoppedHoldingSeven, "left-up",
      Lines({"run=on", "start=2", "taken=-", "played=-", "ended=-"}),
      Lines({"run=on", "start=2", "taken=8", "played=-", "ended=-"}), "left-down", "left-up",
      Lines({"run=on", "start=2", "taken=8", "played=8", "ended=-"})}},
    {"AtClose",
     [](RefusedCommandHarness& h) { h.controller.OnMenuItem(MenuItem::Close); },
     {"left-up refused", kStoppedHoldingSeven, "left-up"}},
};

INSTANTIATE_TEST_SUITE_P(Releases, RefusedReleaseTest, ::testing::ValuesIn(kReleaseCases),
                         CaseName());

TEST_F(RefusedCommandRunTest, ReleaseRefusedAgainIsTriedAtEachStartStopAndClose) {
    StartUpWithPack(Pack(7, {kDown}));
    StartOrStop();
    pointer.refusedEvents = {2, 3, 4};
    StartOrStop();
    WritePack(Pack(8));
    StartOrStop();
    StartOrStop();

    controller.OnMenuItem(MenuItem::Close);

    const DesktopEvent up = DesktopEvent::Button(ButtonEvent::LeftUp);
    EXPECT_THAT(pointer.events, ElementsAre(DesktopEvent::Button(ButtonEvent::LeftDown),
                                            up.Refused(), up.Refused(), up.Refused(), up));
    EXPECT_TRUE(messageBoxes.shown.empty());
}

// The run's end releases a held button at Close too; a refusal there changes nothing of `close`.
TEST_F(RefusedCommandRunTest, ReleaseRefusedAtCloseLeavesTheRunsEndAsClose) {
    StartUpWithPack(Pack(7, {kDown}));
    StartOrStop();
    pointer.refusedEvents = {2};

    controller.OnMenuItem(MenuItem::Close);

    EXPECT_EQ(StatusBytes(), Lines({"run=off", "start=1", "taken=7", "played=7", "ended=close"}));
    EXPECT_TRUE(messageBoxes.shown.empty());
}

// A last line of an unknown type does nothing: a screen locked just before it refuses nothing.
TEST_F(RefusedCommandRunTest, ScreenLockedBeforeALastCommandOfUnknownTypeLeavesThePackPlayed) {
    StartUpWithPack(Pack(7, {kClick, R"(<command type="scroll"/>)"}));
    pointer.desktopLostAtCheck = 2;
    RunTimeline seen(*this);

    StartOrStop();

    EXPECT_EQ(seen.entries,
              (Timeline{kStarted, kTakenSeven, "left-down", "left-up", kPlayedSeven}));
    EXPECT_TRUE(messageBoxes.shown.empty());
    EXPECT_EQ(StateLine(), "state running, caption Stop");
}

// Alt+X typed as the desktop refused the second click's down, its stop request not yet handled
// when the play ends: the user's stop comes first, so the run ends as Alt+X and nothing is told.
TEST_F(RefusedCommandRunTest, AltXRaisedAsTheDesktopRefusesEndsTheRunAsAltX) {
    StartUpWithPack(Pack(7, {kClick, kClick}));
    pointer.refusedEvents = {3};
    RunTimeline seen(*this);
    const auto record = pointer.onEvent;
    pointer.onEvent = [&](const DesktopEvent& event) {
        record(event);
        if (!event.taken) keyboardHook.PressAltX();
    };

    StartOrStop();
    ASSERT_THAT(keyboardHook.stopRequests, ElementsAre(1u));
    controller.StopRequested(keyboardHook.stopRequests.front());

    EXPECT_EQ(seen.entries,
              (Timeline{kStarted, kTakenSeven, "left-down", "left-up", "left-down refused",
                        Lines({"run=off", "start=1", "taken=7", "played=-", "ended=alt-x"})}));
    EXPECT_TRUE(messageBoxes.shown.empty());
    EXPECT_EQ(StateLine(), "state stopped, caption Start");
}

// ---- a writer that follows the rule ------------------------------------------------------------

// The writer writes the next pack once `taken` shows the one before, and stops at `run=off`.
TEST_F(RefusedCommandRunTest, WriterFollowingTheRuleSeesThePackTakenButNotPlayed) {
    StartUpWithPack(Pack(7, {kClick}));
    const std::vector<std::string> packs = {Pack(8, {kClick, kClick}), Pack(9, {kClick})};
    std::size_t written = 0;
    const auto writer = [&] {
        const std::string status = StatusBytes();
        if (status.starts_with("run=off") || written == packs.size()) return;
        const std::string shows = "taken=" + std::to_string(7 + written) + "\r\n";
        if (status.find(shows) != std::string::npos) WritePack(packs[written++]);
    };
    // The second click of pack 8 is refused: pack 8 was taken, its first click played.
    pointer.refusedEvents = {5};
    pointer.onEvent = [&](const DesktopEvent&) { writer(); };

    StartOrStop();
    for (int tick = 0; tick < 4; ++tick) {
        writer();
        controller.OnRepeatTimer();
    }

    EXPECT_EQ(StatusBytes(), kRefusedEight);
    EXPECT_EQ(written, 2u) << "pack 9 was written once pack 8 was taken";
    EXPECT_THAT(messageBoxes.shown, ElementsAre(InputRefused(2, 8)));
}

}  // namespace
}  // namespace kursomat::test
