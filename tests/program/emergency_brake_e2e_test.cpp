// Alt+X and the tray's double-click are an emergency brake: a play without pauses stops within a
// second, a stopped drag stays where it stopped with the button up, and the program's work never
// holds up a key stroke meant for the window in front.

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "button_recorder.h"
#include "focus_window.h"
#include "key_injector.h"
#include "kursomat_test.h"
#include "paced_key_strokes.h"
#include "pack_text.h"
#include "pointer_tracker.h"
#include "stopped_glide.h"
#include "tray_callback.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

using ::testing::ElementsAre;

// About half a minute of clicking under Wine: a play that is not stopped clicks on far beyond the
// bounds below.
constexpr std::size_t kClicksWithoutPauses = 30000;
// Empty desktop: no window of the test's there.
constexpr ScreenPoint kClickSpot{400, 500};
// Clicks that have reached the desktop before the stop: the play is well under way.
constexpr std::size_t kClicksBeforeStop = 100;
// The brake's bound, and how long the clicks must then stay stopped to show it held.
constexpr std::chrono::milliseconds kStopsWithin = 1s;
constexpr std::chrono::milliseconds kStaysStopped = 1s;

// Several hundred megabytes: reading and parsing them takes the program seconds.
constexpr std::size_t kLargePackBytes = 250u << 20;
constexpr std::chrono::milliseconds kLargePackPlays = 120s;
constexpr WORD kTypedKey = 'K';
constexpr std::chrono::milliseconds kKeyInterval = 50ms;
constexpr std::chrono::milliseconds kKeyArrives = 1s;

class EmergencyBrakeTest : public KursomatTest {
protected:
    // A run of clicks without pauses, under way.
    void StartClicking() {
        LaunchStopped(Settings("0.1", "60"),
                      ClicksWithoutPausesPack(1, kClickSpot, kClicksWithoutPauses));
        StartRunPastCountdown();
        ASSERT_TRUE(buttons_.WaitForCount(2 * kClicksBeforeStop, kPlays))
            << "the clicks did not begin";
    }

    // Called right after the stop was asked for.
    void ExpectTheClicksToHaveEnded() const {
        LetTimePass(kStopsWithin);
        const std::size_t afterStop = buttons_.Count();
        LetTimePass(kStaysStopped);
        EXPECT_EQ(buttons_.Count(), afterStop) << "still clicking a second after the stop";
        ASSERT_LT(afterStop, 2 * kClicksWithoutPauses) << "the pack played to its end";
        // A click is one command: the play stops between clicks, never inside one.
        EXPECT_EQ(buttons_.Events().back().action, ButtonAction::LeftUp);
    }

    // Stopped: the hot key is gone, so Alt+X reaches the window in front, and the next
    // double-click is a Start.
    void ExpectStopped(const FocusWindow& front) const {
        ASSERT_TRUE(front.TakeFocus(kAppears));
        TypeAltX();
        EXPECT_TRUE(front.WaitForKey({KeyKind::Down, 'X'}, kAppears)) << "the hot key outlived it";
        EXPECT_NE(StartRun(), nullptr) << "the double-click did not start a new run";
    }

    const ButtonRecorder& Buttons() const { return buttons_; }

private:
    ButtonRecorder buttons_;
};

// The clicks on the desktop keep taking the front from any window: Alt+X is typed with none of
// the test's in front.
TEST_F(EmergencyBrakeTest, AltXEndsAPlayOfClicksWithoutPausesWithinASecond) {
    StartClicking();

    TypeAltX();
    ExpectTheClicksToHaveEnded();
    ExpectStopped(FocusWindow(kFocusWindowPlace));
}

TEST_F(EmergencyBrakeTest, ADoubleClickOnTheIconEndsAPlayOfClicksWithoutPausesWithinASecond) {
    StartClicking();

    DoubleClickTrayIcon(MainWindow());
    ExpectTheClicksToHaveEnded();
    ExpectStopped(FocusWindow(kFocusWindowPlace));
}

TEST_F(EmergencyBrakeTest, AltXDuringADragLeavesThePointerWhereItStoppedAndTheButtonUp) {
    const ScreenPoint start{100, 200};
    const ScreenPoint target{700, 200};
    // A second's glide to the start: on a busy machine the test may see the countdown close late,
    // and it must still have its window in front and the pointer watched before the drag is on.
    LaunchStopped(Settings("0.1", "60"), Pack(1, {Move(start.x, start.y, 1000), Down(),
                                                  Move(target.x, target.y, 3000), Up()}));
    SetCursorPos(start.x, start.y + 50);  // off the drag's row
    const PointerTracker pointer;
    const FocusWindow front(kFocusWindowPlace);
    StartRunPastCountdown();
    ASSERT_TRUE(front.TakeFocus(kAppears));

    ASSERT_TRUE(TypeAltXEarlyInTheGlide(pointer, start));
    ASSERT_TRUE(Buttons().WaitForCount(2, 3s)) << "the button stayed down after the stop";

    const ScreenPoint stoppedAt = ExpectTheGlideStoppedShortOf(pointer, start, target);
    // The Stop's release, where the glide stopped; the pack's own Up never came.
    EXPECT_THAT(Buttons().Events(), ElementsAre(ButtonEvent{ButtonAction::LeftDown, start},
                                                ButtonEvent{ButtonAction::LeftUp, stoppedAt}));
}

// The large pack is not left on the disk, even when the test fails; removing the test's folder
// is the rule, this the safeguard.
class EmptiedOnExit {
public:
    explicit EmptiedOnExit(const ProgramFolder& folder) : folder_(folder) {}
    ~EmptiedOnExit() {
        std::error_code ignored;
        std::filesystem::resize_file(folder_.PathOf("data.xml"), 0, ignored);
    }
    EmptiedOnExit(const EmptiedOnExit&) = delete;
    EmptiedOnExit& operator=(const EmptiedOnExit&) = delete;

private:
    const ProgramFolder& folder_;
};

bool HasRoomFor(const ProgramFolder& folder, std::size_t bytes) {
    ULARGE_INTEGER available{};
    const std::wstring place = folder.PathOf("").wstring();
    return GetDiskFreeSpaceExW(place.c_str(), &available, nullptr, nullptr) != FALSE &&
           available.QuadPart >= 4 * static_cast<ULONGLONG>(bytes);
}

TEST_F(EmergencyBrakeTest, KeysReachTheWindowInFrontWithinASecondWhileALargePackIsRead) {
    if (!HasRoomFor(Folder(), kLargePackBytes)) GTEST_SKIP() << "too little room on the disk";
    const ScreenPoint largePackStart{600, 300};
    LaunchStopped(Settings("0.1", "60"), ClickPack(1, kClickSpot));
    const FocusWindow front(kFocusWindowPlace);
    StartRunPastCountdown();
    ASSERT_TRUE(Buttons().WaitForCount(2, kPlays));
    // Followed from where pack 1 left the pointer, away from where the large pack moves it.
    const PointerTracker pointer;
    ASSERT_TRUE(front.TakeFocus(kAppears));
    const std::string largePack = LargePack(2, largePackStart, kLargePackBytes);

    const EmptiedOnExit emptied(Folder());
    PacedKeyStrokes strokes(kTypedKey, kKeyInterval);
    WritePack(largePack);
    ASSERT_TRUE(pointer.WaitForVisit(largePackStart, kLargePackPlays))
        << "the large pack never played";
    strokes.Stop();

    const std::vector<RecordClock::time_point> sent = strokes.SentAt();
    const auto delays = [&] { return DelaysOf(sent, front.RecordedKeys(), kTypedKey); };
    WaitUntil([&] { return delays().missing == 0; }, kAppears);
    const KeyDelays measured = delays();
    EXPECT_EQ(measured.missing, 0u) << "strokes that never reached the window in front";
    // Writing and reading that much takes well over half a second.
    EXPECT_GE(sent.size(), 10u) << "too few strokes to tell";
    const auto worst = std::max_element(measured.delays.begin(), measured.delays.end());
    ASSERT_NE(worst, measured.delays.end());
    EXPECT_LT(worst->count(), Milliseconds(kKeyArrives).count())
        << "the slowest of " << measured.delays.size() << " strokes, in ms";
}

}  // namespace
}  // namespace kursomat::e2e
