// Shows kursomat.exe doing its job on a display nobody looks at: starts it, double-clicks its
// tray icon, reports the countdown, the pointer positions and the button events of the pack it
// plays, opens the tray menu and closes the program from it. At each sight worth seeing it asks
// the script that watches the screenshot folder for a screenshot.
//
// Usage: kursomat_demo.exe PROGRAM_FOLDER [SCREENSHOT_FOLDER]

// shellapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <fcntl.h>
#include <io.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "button_recorder.h"
#include "message_box_reader.h"
#include "pointer_tracker.h"
#include "popup_menu_clicker.h"
#include "process_windows.h"
#include "program_process.h"
#include "screenshot_request.h"
#include "tray_callback.h"
#include "tray_icon_probe.h"
#include "wait_until.h"

namespace kursomat::e2e {
namespace {

using namespace std::chrono_literals;

constexpr std::wstring_view kMainWindowClass = L"KursomatMainWindow";
constexpr std::wstring_view kCountdownClass = L"KursomatCountdown";
constexpr std::size_t kPointsPerLine = 8;

// Asks for the byte count first, then converts into a string of that size. The length of `text` is
// passed along, so the view needs no terminator and none ends up in the result. For empty text
// both calls return 0 and the string stays empty.
std::string Utf8(std::wstring_view text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(),
                        length, nullptr, nullptr);
    return bytes;
}

// Flushed line by line, so that a reader at the other end of a pipe sees each step when it
// happens.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

std::string Quoted(std::wstring_view text) {
    return "\"" + Utf8(text) + "\"";
}

std::string Describe(ScreenPoint point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

// One run of the program from start to end. The steps share `mainWindow_`, which WaitForStartUp
// fills and both tray clicks need, so that step has to come first.
class Demo {
public:
    Demo(const std::filesystem::path& programFolder,
         std::optional<std::filesystem::path> screenshots)
        : screenshots_(std::move(screenshots)), process_(programFolder / L"kursomat.exe") {}

    // The recorders are made after the pointer is parked on the tray and before the double-click,
    // so they are already listening when the pack starts to play. They live until Run returns. The
    // result is the exit code: 0 only when start-up, countdown and closing all succeeded.
    int Run() {
        Say("kursomat.exe started, process " + std::to_string(process_.Id()));
        if (!WaitForStartUp()) return 1;
        PointAtTheTray();
        Screenshot("tray");

        const ButtonRecorder buttons;
        const PointerTracker pointer;
        if (!ShowCountdown()) return 1;
        WaitUntilQuiet(pointer, buttons);
        ReportPointer(pointer.Path());
        ReportButtons(buttons.Events());
        return CloseFromTheMenu() ? 0 : 1;
    }

private:
    // Needs both the main window and its tray icon. Only when one of them fails to come in time
    // does it look for a message box, so a start-up message is reported after up to 15 s of
    // waiting for the window. Pressing OK on that box still counts as a failed start.
    bool WaitForStartUp() {
        mainWindow_ = WaitForWindowOf(process_.Id(), kMainWindowClass, 15s, Shown::Any);
        if (mainWindow_ != nullptr && WaitForTrayIcon(mainWindow_, true, 5s)) {
            Say("tray icon shown: the program waits in the stopped state");
            return true;
        }
        const MessageBoxView box = WaitForMessageBox(process_.Id(), 1s);
        if (box.window != nullptr) {
            Say("start-up message " + Quoted(box.title) + ": " + Quoted(box.text));
            PressOk(box);
        } else {
            Say("the program did not start up");
        }
        return false;
    }

    // The pointer rests on the notification area, where a user's double-click would come from.
    void PointAtTheTray() const {
        RECT taskbar{};
        const HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
        if (tray == nullptr || !GetWindowRect(tray, &taskbar)) return;
        // Twelve pixels in from the right end, at half height: a taskbar from (0, 1040) to (1920,
        // 1080) gives (1908, 1060).
        SetCursorPos(taskbar.right - 12, (taskbar.top + taskbar.bottom) / 2);
    }

    bool ShowCountdown() {
        Say("double-click on the tray icon");
        DoubleClickTrayIcon(mainWindow_);
        const HWND countdown = WaitForWindowOf(process_.Id(), kCountdownClass, 10s);
        if (countdown == nullptr) {
            Say("no countdown window appeared");
            return false;
        }
        std::string labels;
        for (const std::wstring& text : ChildTexts(countdown)) labels += " " + Quoted(text);
        Say("countdown window " + Quoted(TitleOf(countdown)) + ", labels:" + labels);
        Screenshot("countdown");
        // Taken once the labels are read and the screenshot request has returned, so the reported
        // seconds cover only what is left of the countdown by then.
        const ULONGLONG shown = GetTickCount64();
        if (!WaitForNoWindowOf(process_.Id(), kCountdownClass, 15s)) {
            Say("the countdown did not end");
            return false;
        }
        // Adding 500 before the division rounds to the nearest second: 4400 ms gives 4, 4600 ms
        // gives 5.
        Say("countdown closed after about " +
            std::to_string((GetTickCount64() - shown + 500) / 1000) +
            " s; the first tick plays data.xml");
        return true;
    }

    // The pack has played when neither the pointer nor a button has changed for a while.
    static void WaitUntilQuiet(const PointerTracker& pointer, const ButtonRecorder& buttons) {
        // The sum of both counts stands for all activity, so a new entry in either one restarts
        // the 1500 ms of quiet. When nothing plays at all, the wait ends after about 1.5 s. A pack
        // that pauses longer than that is taken as finished. The result of the 60 s limit is not
        // used: the report then shows what was recorded so far.
        std::size_t seen = 0;
        ULONGLONG lastChange = GetTickCount64();
        WaitUntil(
            [&] {
                const std::size_t now = pointer.Path().size() + buttons.Events().size();
                if (now != seen) {
                    seen = now;
                    lastChange = GetTickCount64();
                }
                return GetTickCount64() - lastChange > 1500;
            },
            60s);
    }

    static void ReportPointer(const std::vector<ScreenPoint>& path) {
        Say("pointer positions seen (" + std::to_string(path.size()) + "):");
        std::string line;
        for (std::size_t index = 0; index < path.size(); ++index) {
            line += " " + Describe(path[index]);
            // A line goes out when it holds eight points or the path ends. Ten points make lines
            // of eight and two; sixteen make two full lines with no empty one after them. An empty
            // path prints the heading alone.
            if ((index + 1) % kPointsPerLine == 0 || index + 1 == path.size()) {
                Say(" " + line);
                line.clear();
            }
        }
    }

    static void ReportButtons(const std::vector<ButtonEvent>& events) {
        Say("button events seen (" + std::to_string(events.size()) + "):");
        // Indexed by the value of ButtonAction, so the names must stay in the order of its
        // enumerators.
        static constexpr const char* kNames[] = {"left down", "left up", "right down", "right up"};
        for (const ButtonEvent& event : events) {
            Say("   " + std::string(kNames[static_cast<int>(event.action)]) + " at " +
                Describe(event.at));
        }
    }

    // The pointer goes back to the tray first, since the pack may have moved it. True only when
    // the process has really ended within 10 s of the menu click, not merely when the click was
    // made.
    bool CloseFromTheMenu() {
        PointAtTheTray();
        Say("right-click on the tray icon");
        RightClickTrayIcon(mainWindow_);
        const HWND menu = WaitForPopupMenu(process_.Id(), 10s);
        if (menu == nullptr) {
            Say("no tray menu appeared");
            return false;
        }
        Screenshot("menu");
        Say("click on the menu's last item, Close");
        ClickMenuItem(menu, MenuItemPlace::Last);
        if (!process_.WaitForExit(10s)) {
            Say("the program did not end");
            return false;
        }
        Say("the program ended");
        return true;
    }

    // Does nothing without a screenshot folder. A request that fails is reported but does not stop
    // the run or change its exit code.
    void Screenshot(std::string_view name) const {
        if (!screenshots_) return;
        const bool taken = RequestScreenshot(*screenshots_, name, 10s);
        Say(std::string("screenshot ") + std::string(name) + (taken ? " taken" : " not taken"));
    }

    std::optional<std::filesystem::path> screenshots_;
    ProgramProcess process_;
    // Null until WaitForStartUp has found the window.
    HWND mainWindow_ = nullptr;
};

}  // namespace
}  // namespace kursomat::e2e

// Exit codes: 2 for a missing program folder argument, 1 for a step that failed or an exception,
// otherwise 0.
int main() {
    // The report is read on Linux: plain LF line ends.
    _setmode(_fileno(stdout), _O_BINARY);
    int count = 0;
    // The wide command line keeps folder names that the ANSI code page cannot express.
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr || count < 2) {
        std::fprintf(stderr, "usage: kursomat_demo.exe PROGRAM_FOLDER [SCREENSHOT_FOLDER]\n");
        return 2;
    }
    std::optional<std::filesystem::path> screenshots;
    if (count > 2) screenshots = arguments[2];
    const std::filesystem::path programFolder = arguments[1];
    // The argument strings live in this one block, so both paths are copied out of it before it is
    // freed.
    LocalFree(arguments);
    try {
        return kursomat::e2e::Demo(programFolder, screenshots).Run();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return 1;
    }
}
