// A double-click starts a run: the countdown window, then the first tick's playback at once.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "button_recorder.h"
#include "kursomat_test.h"
#include "pack_text.h"
#include "pointer_tracker.h"
#include "process_windows.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAre;

// What the countdown's box shows, second by second, until it closes itself.
const std::vector<std::wstring> kCountdownNumbers = {L"5", L"4", L"3", L"2", L"1"};

struct CountdownSeen {
    std::vector<std::wstring> numbers;
    ULONGLONG shownForMs = 0;
};

// Follows the box's number until the window is gone.
CountdownSeen FollowCountdown(HWND countdown, HWND numberLabel) {
    CountdownSeen seen;
    const ULONGLONG shown = GetTickCount64();
    WaitUntil(
        [&] {
            if (!IsWindow(countdown)) return true;
            const std::wstring number = ControlText(numberLabel);
            if (!number.empty() && (seen.numbers.empty() || seen.numbers.back() != number)) {
                seen.numbers.push_back(number);
            }
            return false;
        },
        kCountdownEnds);
    seen.shownForMs = GetTickCount64() - shown;
    return seen;
}

HWND ChildWithText(HWND window, std::wstring_view text) {
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (ControlText(child) == text) return child;
    }
    return nullptr;
}

// The points of the path strictly between two points on one line (a row or a column).
std::vector<ScreenPoint> PointsBetween(const std::vector<ScreenPoint>& path, ScreenPoint from,
                                       ScreenPoint to) {
    std::vector<ScreenPoint> between;
    for (const ScreenPoint& point : path) {
        const bool onRow = from.y == to.y && point.y == from.y &&
                           point.x > std::min(from.x, to.x) && point.x < std::max(from.x, to.x);
        if (onRow) between.push_back(point);
    }
    return between;
}

using CountdownAndPlaybackTest = KursomatTest;

TEST_F(CountdownAndPlaybackTest, CountdownThenTheFirstTickPlaysAtOnce) {
    // A period far longer than the test: only the first tick, right after the countdown, plays.
    LaunchStopped(Settings("30", "60"),
                  Pack(1, {Move(300, 100, 500), Click(100), RightClick(), Move(300, 200, 0), Down(),
                           Move(400, 200, 200), Up(100)}));
    SetCursorPos(100, 100);
    const ButtonRecorder buttons;
    const PointerTracker pointer;

    const HWND countdown = StartRun();
    ASSERT_NE(countdown, nullptr) << "no countdown after a double-click";
    EXPECT_EQ(TitleOf(countdown), L"Сейчас начнется симуляция мыши...");
    const LONG_PTR style = GetWindowLongPtrW(countdown, GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(countdown, GWL_EXSTYLE);
    EXPECT_NE(exStyle & WS_EX_TOPMOST, 0) << "stays above ordinary windows";
    EXPECT_EQ(style & WS_SYSMENU, 0) << "no title-bar buttons";
    EXPECT_NE(style & WS_CAPTION, 0) << "a title bar";
    EXPECT_EQ(style & WS_THICKFRAME, 0) << "not resizable";
    const bool taskbarButton =
        (exStyle & WS_EX_APPWINDOW) != 0 ||
        (GetWindow(countdown, GW_OWNER) == nullptr && (exStyle & WS_EX_TOOLWINDOW) == 0);
    EXPECT_FALSE(taskbarButton);
    RECT frame{};
    GetWindowRect(countdown, &frame);
    EXPECT_NEAR(frame.left + frame.right, GetSystemMetrics(SM_CXSCREEN), 1) << "centred";
    EXPECT_NEAR(frame.top + frame.bottom, GetSystemMetrics(SM_CYSCREEN), 1) << "centred";
    EXPECT_THAT(ChildTexts(countdown), UnorderedElementsAre(L"До начала осталось:", L"5", L"с"));

    const CountdownSeen seen = FollowCountdown(countdown, ChildWithText(countdown, L"5"));
    EXPECT_THAT(seen.numbers, ElementsAreArray(kCountdownNumbers));
    EXPECT_GE(seen.shownForMs, 4000u) << "closed before its five seconds";
    EXPECT_LT(seen.shownForMs, 8000u);

    const ScreenPoint first{300, 100};
    const ScreenPoint second{300, 200};
    const ScreenPoint third{400, 200};
    ASSERT_TRUE(buttons.WaitForCount(6, 5s)) << "the first tick did not play at once";
    EXPECT_THAT(buttons.Events(), ElementsAre(ButtonEvent{ButtonAction::LeftDown, first},
                                              ButtonEvent{ButtonAction::LeftUp, first},
                                              ButtonEvent{ButtonAction::RightDown, first},
                                              ButtonEvent{ButtonAction::RightUp, first},
                                              ButtonEvent{ButtonAction::LeftDown, second},
                                              ButtonEvent{ButtonAction::LeftUp, third}));
    EXPECT_EQ(pointer.Latest(), third);

    // 500 ms from (100, 100) to (300, 100): 50 steps of 4 pixels; the drag: 20 steps of 5.
    const std::vector<ScreenPoint> path = pointer.Path();
    const std::vector<ScreenPoint> glide = PointsBetween(path, {100, 100}, first);
    const std::vector<ScreenPoint> drag = PointsBetween(path, second, third);
    EXPECT_GE(glide.size(), 10u) << "the glide did not pass through intermediate points";
    EXPECT_GE(drag.size(), 5u) << "the drag did not pass through intermediate points";
    for (std::size_t index = 0; index < glide.size(); ++index) {
        EXPECT_EQ((glide[index].x - 100) % 4, 0) << glide[index];
        if (index > 0) {
            EXPECT_GT(glide[index].x, glide[index - 1].x) << "forward only";
        }
    }
    for (const ScreenPoint& point : drag) EXPECT_EQ((point.x - 300) % 5, 0) << point;
}

}  // namespace
}  // namespace kursomat::e2e
