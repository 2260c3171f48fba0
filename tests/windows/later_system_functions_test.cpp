#include "windows/later_system_functions.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "fake_system_procedures.h"
#include "journal.h"

namespace kursomat::windows {
namespace {

using test::AsProcedure;
using test::FakeExport;
using test::FakeExports;
using test::FindInFakeSystem;

// What the fake system's functions were asked, in order.
kursomat::test::Journal calls;
HMONITOR monitorAsked = nullptr;

std::string Printed(LPCWSTR folder) {
    if (folder == nullptr) return "null";
    std::string text = "\"";
    for (; *folder != L'\0'; ++folder) text += static_cast<char>(*folder);
    return text + "\"";
}

BOOL WINAPI SetDefaultDllDirectoriesSucceeding(DWORD directories) {
    calls.push_back("SetDefaultDllDirectories " + std::to_string(directories));
    return TRUE;
}
BOOL WINAPI SetDefaultDllDirectoriesRefusing(DWORD directories) {
    calls.push_back("SetDefaultDllDirectories " + std::to_string(directories));
    return FALSE;
}
BOOL WINAPI SetDllDirectoryRecording(LPCWSTR folder) {
    calls.push_back("SetDllDirectory " + Printed(folder));
    return TRUE;
}

UINT WINAPI DpiForWindowAt168(HWND) {
    return 168;
}
UINT WINAPI DpiForWindowUnknown(HWND) {
    return 0;
}
HRESULT WINAPI DpiForMonitorAt120(HMONITOR monitor, int dpiType, UINT* dpiX, UINT* dpiY) {
    calls.push_back("GetDpiForMonitor " + std::to_string(dpiType));
    monitorAsked = monitor;
    *dpiX = 120;
    *dpiY = 120;
    return S_OK;
}
HRESULT WINAPI DpiForMonitorFailing(HMONITOR, int dpiType, UINT*, UINT*) {
    calls.push_back("GetDpiForMonitor " + std::to_string(dpiType));
    return E_INVALIDARG;
}

// Grows the area by an eighth of the DPI on every side.
BOOL WINAPI FrameForDpiGrowing(RECT* area, DWORD, BOOL, DWORD, UINT dpi) {
    calls.push_back("AdjustWindowRectExForDpi " + std::to_string(dpi));
    const auto side = static_cast<int>(dpi / 8);
    InflateRect(area, side, side);
    return TRUE;
}
BOOL WINAPI FrameForDpiFailing(RECT*, DWORD, BOOL, DWORD, UINT dpi) {
    calls.push_back("AdjustWindowRectExForDpi " + std::to_string(dpi));
    return FALSE;
}

unsigned SystemDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return static_cast<unsigned>(dpi);
}

constexpr DWORD kStyle = WS_POPUP | WS_CAPTION;
constexpr DWORD kExStyle = WS_EX_DLGMODALFRAME;

RECT SystemFrame(RECT area) {
    AdjustWindowRectEx(&area, kStyle, FALSE, kExStyle);
    return area;
}

class LaterSystemFunctionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeExports().clear();
        calls.clear();
        monitorAsked = nullptr;
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        FakeExports().clear();
        DestroyWindow(window_);
    }

    const HWND window_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 10, 10, 100, 50, nullptr,
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
};

TEST_F(LaterSystemFunctionsTest, DllSearchLeavesTheCurrentFolderOutEitherWay) {
    struct Case {
        const char* name;
        std::vector<FakeExport> exports;
        std::vector<std::string> calls;
    };
    const std::string systemFolderAlone =
        "SetDefaultDllDirectories " + std::to_string(LOAD_LIBRARY_SEARCH_SYSTEM32);
    const Case cases[] = {
        {"the system folder alone where the system can",
         {{SystemLibrary::Kernel32, "SetDefaultDllDirectories",
           AsProcedure(&SetDefaultDllDirectoriesSucceeding)}},
         {systemFolderAlone}},
        {"without it, the current folder out", {}, {"SetDllDirectory \"\""}},
        {"refused, the current folder out",
         {{SystemLibrary::Kernel32, "SetDefaultDllDirectories",
           AsProcedure(&SetDefaultDllDirectoriesRefusing)}},
         {systemFolderAlone, "SetDllDirectory \"\""}},
        {"looked for in kernel32 alone",
         {{SystemLibrary::User32, "SetDefaultDllDirectories",
           AsProcedure(&SetDefaultDllDirectoriesSucceeding)}},
         {"SetDllDirectory \"\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeExports() = c.exports;
        calls.clear();
        KeepCurrentFolderOutOfDllSearch(&FindInFakeSystem, &SetDllDirectoryRecording);
        EXPECT_EQ(calls, c.calls);
    }
}

TEST_F(LaterSystemFunctionsTest, WindowDpiFallsBackFromTheWindowToTheMonitorToTheSystem) {
    struct Case {
        const char* name;
        std::vector<FakeExport> exports;
        unsigned dpi;  // 0: the system's
        std::vector<std::string> calls;
    };
    const FakeExport window168{SystemLibrary::User32, "GetDpiForWindow",
                               AsProcedure(&DpiForWindowAt168)};
    const FakeExport monitor120{SystemLibrary::Shcore, "GetDpiForMonitor",
                                AsProcedure(&DpiForMonitorAt120)};
    const std::string effectiveDpiAsked = "GetDpiForMonitor 0";
    const Case cases[] = {
        {"the window's", {window168, monitor120}, 168, {}},
        {"the monitor's without the window's", {monitor120}, 120, {effectiveDpiAsked}},
        {"the monitor's when the window's is unknown",
         {{SystemLibrary::User32, "GetDpiForWindow", AsProcedure(&DpiForWindowUnknown)},
          monitor120},
         120,
         {effectiveDpiAsked}},
        {"the system's when the monitor's fails",
         {{SystemLibrary::Shcore, "GetDpiForMonitor", AsProcedure(&DpiForMonitorFailing)}},
         0,
         {effectiveDpiAsked}},
        {"the system's without either", {}, 0, {}},
        {"each looked for in its own library",
         {{SystemLibrary::Shcore, "GetDpiForWindow", AsProcedure(&DpiForWindowAt168)},
          {SystemLibrary::User32, "GetDpiForMonitor", AsProcedure(&DpiForMonitorAt120)}},
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeExports() = c.exports;
        calls.clear();
        monitorAsked = nullptr;
        const LaterSystemFunctions functions(&FindInFakeSystem);
        EXPECT_EQ(functions.WindowDpi(window_), c.dpi != 0 ? c.dpi : SystemDpi());
        EXPECT_EQ(calls, c.calls);
        if (c.dpi == 120) {
            EXPECT_EQ(monitorAsked, MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST));
        }
    }
}

TEST_F(LaterSystemFunctionsTest, FrameIsAtTheDpiWhereTheSystemCanElseTheSystems) {
    struct Case {
        const char* name;
        std::vector<FakeExport> exports;
        RECT frame;  // of the area 0, 0, 400, 130 at 144 DPI
        std::vector<std::string> calls;
    };
    const RECT area{0, 0, 400, 130};
    const Case cases[] = {
        {"at the DPI",
         {{SystemLibrary::User32, "AdjustWindowRectExForDpi", AsProcedure(&FrameForDpiGrowing)}},
         {-18, -18, 418, 148},
         {"AdjustWindowRectExForDpi 144"}},
        {"the system's without it", {}, SystemFrame(area), {}},
        {"the system's when it fails",
         {{SystemLibrary::User32, "AdjustWindowRectExForDpi", AsProcedure(&FrameForDpiFailing)}},
         SystemFrame(area),
         {"AdjustWindowRectExForDpi 144"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeExports() = c.exports;
        calls.clear();
        const LaterSystemFunctions functions(&FindInFakeSystem);
        RECT frame = area;
        functions.GrowToWindow(frame, kStyle, kExStyle, 144);
        EXPECT_TRUE(EqualRect(&frame, &c.frame))
            << frame.left << ", " << frame.top << ", " << frame.right << ", " << frame.bottom;
        EXPECT_EQ(calls, c.calls);
    }
}

// Wine exports them all, whatever Windows it reports: found in the system's own libraries.
TEST(SystemProcedures, FoundInTheSystemFoldersLibraries) {
    struct Case {
        SystemLibrary library;
        const wchar_t* file;
        const char* name;
        bool exported;
    };
    const Case cases[] = {
        {SystemLibrary::User32, L"user32.dll", "GetDpiForWindow", true},
        {SystemLibrary::User32, L"user32.dll", "AdjustWindowRectExForDpi", true},
        {SystemLibrary::Shcore, L"shcore.dll", "GetDpiForMonitor", true},
        {SystemLibrary::Kernel32, L"kernel32.dll", "SetDefaultDllDirectories", true},
        {SystemLibrary::User32, L"user32.dll", "GetDpiForMonitor", false},
        {SystemLibrary::Kernel32, L"kernel32.dll", "NoSuchFunction", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FARPROC found = FindSystemProcedure(c.library, c.name);
        EXPECT_EQ(found != nullptr, c.exported);
        // The very library the system loaded, not another of the same name.
        const HMODULE loaded = GetModuleHandleW(c.file);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(found, GetProcAddress(loaded, c.name));
    }
}

// On the build's Wine prefix, at 96 DPI.
TEST_F(LaterSystemFunctionsTest, EveryPathGivesTheSameDpiAndFrame) {
    struct Case {
        const char* name;
        ProcedureFinder find;
        std::vector<FakeExport> exports;
    };
    const Case cases[] = {
        {"the window's", &FindSystemProcedure, {}},
        {"the monitor's",
         &FindInFakeSystem,
         {{SystemLibrary::Shcore, "GetDpiForMonitor",
           FindSystemProcedure(SystemLibrary::Shcore, "GetDpiForMonitor")}}},
        {"the system's", &FindInFakeSystem, {}},
    };
    const RECT area{0, 0, 273, 88};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeExports() = c.exports;
        const LaterSystemFunctions functions(c.find);
        EXPECT_EQ(functions.WindowDpi(window_), 96u);
        RECT frame = area;
        functions.GrowToWindow(frame, kStyle, kExStyle, 96);
        const RECT systemFrame = SystemFrame(area);
        EXPECT_TRUE(EqualRect(&frame, &systemFrame));
    }
}

}  // namespace
}  // namespace kursomat::windows
