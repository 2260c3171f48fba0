// kursomat-check record under Wine: a path with clicks and a drag driven through SendInput while
// the recorder runs, then the recorded pack played back by kursomat-check play.

#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "key_injector.h"
#include "kursomat_check/run_check.h"
#include "mouse_injector.h"
#include "wait_until.h"
#include "windows/scoped_handles.h"

namespace kursomat::test {
namespace {

using e2e::ScreenPoint;
using namespace std::chrono_literals;

// Part of the notice that record prints once it starts. Recording() searches for these words, so a
// change to the notice must be made here too, or the wait runs out.
constexpr std::string_view kRecordingOn = "press Ctrl+Alt+S to stop";

std::string FileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tool is looked for beside the test program, so the working folder does not matter, but both
// programs must be put in the same folder.
std::filesystem::path ThisProgramsFolder() {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return std::filesystem::path(path).parent_path();
}

// `kursomat-check record OUT`, its standard error in a file that the test reads.
class RecorderProcess {
public:
    RecorderProcess(const std::filesystem::path& out, const std::filesystem::path& errors)
        : errors_(errors) {
        // TRUE makes the file's handle inheritable. Together with the TRUE given to CreateProcessW
        // it lets the tool write through a handle that this process opened.
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        // The sharing flags let FileText read the file while the tool still holds it open. This
        // process's own handle closes at the end of the constructor; the tool keeps its inherited
        // one.
        const windows::UniqueKernelHandle errorFile = windows::OwnFileHandle(
            CreateFileW(errors.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                        &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
        const std::filesystem::path tool = ThisProgramsFolder() / "kursomat-check.exe";
        // The quotes keep a path with spaces as one argument. The string is not const because
        // CreateProcessW may write into the command line's buffer.
        std::wstring commandLine = L"\"" + tool.wstring() + L"\" record \"" + out.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
        startup.hStdOutput = errorFile.get();
        startup.hStdError = errorFile.get();
        PROCESS_INFORMATION started{};
        // Without the error file no process is started, and Started() tells of either failure.
        started_ = errorFile && CreateProcessW(tool.c_str(), commandLine.data(), nullptr, nullptr,
                                               TRUE, 0, nullptr, nullptr, &startup, &started);
        if (!started_) return;
        // Nothing here uses the thread's handle, so it is closed at once. The process's handle is
        // kept for the wait, the exit code and the destructor.
        CloseHandle(started.hThread);
        process_.reset(started.hProcess);
    }
    ~RecorderProcess() {
        // A wait of 0 ms only asks whether the process is still running. It is when an ASSERT
        // leaves the test before the stop chord, and the recorder must not outlive the test.
        if (process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.get(), 1);
        }
    }
    RecorderProcess(const RecorderProcess&) = delete;
    RecorderProcess& operator=(const RecorderProcess&) = delete;

    bool Started() const { return started_; }
    // Input may be driven only after this gives true: what is sent before the recorder listens
    // would be missing from the pack.
    bool Recording() const {
        return e2e::WaitUntil(
            [this] { return FileText(errors_).find(kRecordingOn) != std::string::npos; }, 20s);
    }
    // The exit code, or -1 when the process is still running after a while.
    long ExitCode() const {
        // The wait comes first because GetExitCodeProcess gives STILL_ACTIVE, 259, for a process
        // that has not ended.
        if (WaitForSingleObject(process_.get(), 20000) != WAIT_OBJECT_0) return -1;
        DWORD code = 0;
        GetExitCodeProcess(process_.get(), &code);
        return static_cast<long>(code);
    }
    std::string Errors() const { return FileText(errors_); }

private:
    std::filesystem::path errors_;
    windows::UniqueKernelHandle process_;
    bool started_ = false;
};

struct ButtonAt {
    std::string event;  // as play names it: left-down, right-up...
    ScreenPoint at;
};

double CounterMilliseconds() {
    LARGE_INTEGER now;
    LARGE_INTEGER frequency;
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    // The division is done in doubles, which keeps the parts of a millisecond: 15,000 counts at
    // 10,000,000 a second are 1.5 ms.
    return static_cast<double>(now.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// A hand on a mouse: glides in 10 ms steps, presses and rests; what it did, and when it began and
// ended.
class MouseHand {
public:
    void JumpTo(ScreenPoint point) {
        e2e::MoveAbsolutelyTo(point);
        Stamp();
        at_ = point;
    }
    void GlideTo(ScreenPoint to, int steps) {
        // A copy, because JumpTo changes at_ at each step. Multiplying before dividing makes the
        // last step land on `to` itself: from 100,100 to 400,250 in 30 steps goes by 10,5 and ends
        // at 400,250.
        const ScreenPoint from = at_;
        for (int step = 1; step <= steps; ++step) {
            Sleep(10);
            JumpTo(
                {from.x + (to.x - from.x) * step / steps, from.y + (to.y - from.y) * step / steps});
        }
    }
    void Press(DWORD buttonFlag, std::string event) {
        e2e::SendButton(buttonFlag);
        Stamp();
        buttons_.push_back({std::move(event), at_});
    }
    // Leaves no stamp: a rest counts only once a later move or press stamps the time after it.
    void Rest(DWORD milliseconds) { Sleep(milliseconds); }

    const std::vector<ButtonAt>& Buttons() const { return buttons_; }
    double Milliseconds() const { return last_ - first_; }

private:
    void Stamp() {
        last_ = CounterMilliseconds();
        // 0 means that nothing is stamped yet, so the first action sets the start and the later
        // ones move only the end.
        if (first_ == 0) first_ = last_;
    }

    ScreenPoint at_;
    std::vector<ButtonAt> buttons_;
    double first_ = 0;
    double last_ = 0;
};

// A path with a corner, a rest, a click, a drag and a right click.
void DriveSample(MouseHand& hand) {
    hand.JumpTo({100, 100});
    hand.GlideTo({400, 250}, 30);
    hand.GlideTo({400, 450}, 20);
    hand.Rest(200);
    hand.Press(MOUSEEVENTF_LEFTDOWN, "left-down");
    hand.Rest(80);
    hand.Press(MOUSEEVENTF_LEFTUP, "left-up");
    hand.Rest(150);
    hand.GlideTo({600, 300}, 25);
    hand.Press(MOUSEEVENTF_LEFTDOWN, "left-down");
    hand.Rest(100);
    hand.GlideTo({700, 500}, 30);
    hand.Press(MOUSEEVENTF_LEFTUP, "left-up");
    hand.Rest(100);
    hand.GlideTo({300, 600}, 20);
    // Pressed and released at one point: a right drag would be left out of the pack, and the
    // counts of button events would differ.
    hand.Press(MOUSEEVENTF_RIGHTDOWN, "right-down");
    hand.Rest(60);
    hand.Press(MOUSEEVENTF_RIGHTUP, "right-up");
}

struct PlayedPack {
    std::vector<ButtonAt> buttons;
    // Stays -1 when play gives no total, which then fails the comparison of times.
    long long total = -1;
};

// play's records: the pointer's sets, its button events, the total.
PlayedPack ReadPlay(const std::string& tsv) {
    PlayedPack played;
    ScreenPoint pointer;
    std::istringstream lines(tsv);
    std::string kind;
    // Reads word by word, so each branch must take just the fields of its record. A button event
    // gets the point of the last `pos` before it: after `pos 400 450`, `left-down` is put at
    // 400,450.
    while (lines >> kind) {
        if (kind == "pos") {
            lines >> pointer.x >> pointer.y;
        } else if (kind == "total") {
            lines >> played.total;
        } else if (kind.find('-') != std::string::npos) {
            played.buttons.push_back({kind, pointer});
        } else {
            long long milliseconds = 0;
            lines >> milliseconds;
        }
    }
    return played;
}

TEST(RecordUnderWine, DrivenInputPlaysBackToTheSameClicksInTheSameTime) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "kursomat_record_test";
    std::error_code leftOver;
    std::filesystem::remove_all(folder, leftOver);
    std::filesystem::create_directories(folder);
    const std::filesystem::path out = folder / "recorded.xml";

    MouseHand hand;
    {
        // The block ends the recorder before the pack is read, also when an ASSERT returns early.
        // The hand stands outside because its events and times are compared later.
        RecorderProcess recorder(out, folder / "errors.txt");
        ASSERT_TRUE(recorder.Started());
        ASSERT_TRUE(recorder.Recording()) << recorder.Errors();
        DriveSample(hand);
        // Neither this pause nor the chord is stamped by the hand, so the pack's total must not
        // include them beyond the 50 ms allowed below.
        Sleep(100);
        e2e::TypeChord({VK_CONTROL, VK_MENU, 'S'});
        ASSERT_EQ(recorder.ExitCode(), 0) << recorder.Errors();
    }

    std::ostringstream packOut;
    std::ostringstream packErrors;
    ASSERT_EQ(check::RunCheck(std::vector<std::string>{"pack", out.string()}, packOut, packErrors),
              check::kExitFine);
    EXPECT_EQ(packErrors.str(), "") << FileText(out);

    std::ostringstream playOut;
    std::ostringstream playErrors;
    ASSERT_EQ(check::RunCheck(std::vector<std::string>{"play", out.string(), "--format", "tsv"},
                              playOut, playErrors),
              check::kExitFine);
    const PlayedPack played = ReadPlay(playOut.str());
    // Must stop the test on a difference, since the loop uses one index for both lists.
    ASSERT_EQ(played.buttons.size(), hand.Buttons().size()) << FileText(out);
    for (std::size_t i = 0; i < played.buttons.size(); ++i) {
        const ButtonAt& driven = hand.Buttons()[i];
        const ButtonAt& replayed = played.buttons[i];
        EXPECT_EQ(replayed.event, driven.event) << "button event " << i;
        // The distance is in a straight line: 1 off both ways is 1.41 and passes, 2 and 1 off is
        // 2.24 and fails.
        EXPECT_LE(std::hypot(replayed.at.x - driven.at.x, replayed.at.y - driven.at.y), 2.0)
            << "button event " << i << " " << driven.event << " at " << replayed.at
            << ", driven at " << driven.at;
    }
    EXPECT_NEAR(static_cast<double>(played.total), hand.Milliseconds(), 50.0) << FileText(out);
    // Wine may still hold the ended tool's standard error for a moment: the next run clears what
    // is left, so a folder that cannot go yet is no fault of the recorder's.
    std::error_code stillHeld;
    std::filesystem::remove_all(folder, stillHeld);
}

}  // namespace
}  // namespace kursomat::test
