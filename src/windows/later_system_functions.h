#pragma once
// What Windows after 7 SP1 adds, looked up while the program runs: a function imported by name
// that the system lacks makes its loader refuse the whole program. Each has a fallback that keeps
// the behaviour where it is missing. winmm.dll's timer functions are looked up here too: imported
// by name, winmm.dll would be searched for beside the program, where data.xml is written, before
// the program could restrict the search.

#include <windows.h>

namespace kursomat::windows {

enum class SystemLibrary { Kernel32, User32, Shcore, Winmm };

// A function that a system library exports, or null where this system has none.
using ProcedureFinder = FARPROC (*)(SystemLibrary library, const char* name);

// From the library of the system folder, loaded by its full path: a bare name is searched for in
// the program's own folder first, where data.xml is written. The library stays loaded.
FARPROC FindSystemProcedure(SystemLibrary library, const char* name);

using SetDllDirectoryFunction = BOOL(WINAPI*)(LPCWSTR folder);

// Libraries load from the system folder alone (SetDefaultDllDirectories: Windows 8, or 7 with
// its update), else at least not from the current folder (SetDllDirectoryW with "").
void KeepCurrentFolderOutOfDllSearch(ProcedureFinder find = &FindSystemProcedure,
                                     SetDllDirectoryFunction setDllDirectory = &SetDllDirectoryW);

// The DPI functions, looked up once.
class LaterSystemFunctions {
public:
    explicit LaterSystemFunctions(ProcedureFinder find = &FindSystemProcedure);

    // The dots per inch of the monitor the window is on: the window's (Windows 10 1607), else its
    // monitor's (8.1, where the program is per-monitor aware too), else the system's (7 and 8
    // make the program system aware).
    unsigned WindowDpi(HWND window) const;
    // A client area grown to the window around it, with the frame at `dpi` (Windows 10 1607),
    // else with the system's frame, which is what earlier systems draw.
    void GrowToWindow(RECT& area, DWORD style, DWORD exStyle, unsigned dpi) const;

private:
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND window);
    using GetDpiForMonitorFunction = HRESULT(WINAPI*)(HMONITOR monitor, int dpiType, UINT* dpiX,
                                                      UINT* dpiY);
    using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT* area, DWORD style, BOOL menu,
                                                           DWORD exStyle, UINT dpi);

    GetDpiForWindowFunction getDpiForWindow_;
    GetDpiForMonitorFunction getDpiForMonitor_;
    AdjustWindowRectExForDpiFunction adjustWindowRectExForDpi_;
};

}  // namespace kursomat::windows
