// The pointer's answers on the desktop the tests run on, and the integrity levels it reads. A
// locked workstation, a secure desktop and an elevated window of another process cannot be made
// here: their decisions are tested on the fakes.

#include "windows/desktop_pointer.h"

#include <gtest/gtest.h>
#include <windows.h>

#include "windows/process_integrity.h"

namespace kursomat::windows {
namespace {

constexpr Point kInsideTheWindow{150, 150};

HWND MakeWindow(DWORD visible) {
    return CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | visible, 100, 100, 100, 100,
                           nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// A plain window of the test's own process, on top, under kInsideTheWindow. One for the suite:
// Wine takes a while to take a shown window down.
class OwnWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { window_ = MakeWindow(WS_VISIBLE); }
    static void TearDownTestSuite() { DestroyWindow(window_); }

    static HWND window_;
};

HWND OwnWindowTest::window_ = nullptr;

TEST(DesktopPointer, InputDesktopIsOursOnTheTestsDesktop) {
    DesktopPointer pointer;
    EXPECT_TRUE(pointer.InputDesktopIsOurs());
    EXPECT_TRUE(pointer.InputDesktopIsOurs()) << "the first check left something behind";
}

TEST(DesktopPointer, SetsAreTakenEvenWhenPlacedAtTheEdge) {
    DesktopPointer pointer;
    ASSERT_TRUE(pointer.SetCursorPos(kInsideTheWindow));
    Point read;
    pointer.GetCursorPos(read);
    EXPECT_EQ(read, kInsideTheWindow);

    // Beyond every monitor: the system moves the pointer to the edge and says it took the set.
    EXPECT_TRUE(pointer.SetCursorPos({100000, 100000}));
    pointer.GetCursorPos(read);
    EXPECT_NE(read, Point(100000, 100000));
}

TEST_F(OwnWindowTest, ButtonEventsAreTaken) {
    DesktopPointer pointer;
    ASSERT_TRUE(pointer.SetCursorPos(kInsideTheWindow));
    EXPECT_TRUE(pointer.SendButton(ButtonEvent::LeftDown));
    EXPECT_TRUE(pointer.SendButton(ButtonEvent::LeftUp));
    EXPECT_TRUE(pointer.SendButton(ButtonEvent::RightDown));
    EXPECT_TRUE(pointer.SendButton(ButtonEvent::RightUp));
}

// A click's down and up in one call: the system reports both taken.
TEST_F(OwnWindowTest, ClicksAreTakenWholeInOneCall) {
    DesktopPointer pointer;
    ASSERT_TRUE(pointer.SetCursorPos(kInsideTheWindow));
    const ButtonEvent leftClick[] = {ButtonEvent::LeftDown, ButtonEvent::LeftUp};
    const ButtonEvent rightClick[] = {ButtonEvent::RightDown, ButtonEvent::RightUp};
    EXPECT_EQ(pointer.SendButtons(leftClick), 2u);
    EXPECT_EQ(pointer.SendButtons(rightClick), 2u);
}

TEST_F(OwnWindowTest, ItsLevelIsTheProgramsLevel) {
    ASSERT_NE(window_, nullptr);
    const ProgramIntegrity program = ReadProgramIntegrity();

    const WindowIntegrity read = ReadWindowIntegrity(window_);

    EXPECT_EQ(read.reading, WindowIntegrity::Reading::Read);
    EXPECT_EQ(read.level, program.level);
}

TEST(ProcessIntegrity, AWindowGoneIsAFailureNotADenial) {
    const HWND gone = MakeWindow(0);
    ASSERT_NE(gone, nullptr);
    DestroyWindow(gone);

    EXPECT_EQ(ReadWindowIntegrity(gone).reading, WindowIntegrity::Reading::Failed);
}

// Wine gives every process an elevated token at the high level: the program counts as elevated,
// so the pointer skips the look at the window before a down, as it does for an elevated program
// on Windows.
TEST_F(OwnWindowTest, UnderWineTheProgramIsElevatedAndReachesEveryWindow) {
    const ProgramIntegrity program = ReadProgramIntegrity();
    EXPECT_TRUE(program.elevated);
    EXPECT_EQ(program.level, static_cast<IntegrityLevel>(SECURITY_MANDATORY_HIGH_RID));

    DesktopPointer pointer;
    ASSERT_TRUE(pointer.SetCursorPos(kInsideTheWindow));
    EXPECT_FALSE(pointer.WindowUnderPointerRefusesInput());
}

}  // namespace
}  // namespace kursomat::windows
