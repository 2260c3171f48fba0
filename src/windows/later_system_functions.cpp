#include "windows/later_system_functions.h"

#include <string>

#include "windows/dpi_scale.h"
#include "windows/procedure_cast.h"

namespace kursomat::windows {
namespace {

// MDT_EFFECTIVE_DPI, which the Windows 7 headers hold back: the DPI the system scales to.
constexpr int kEffectiveDpi = 0;

const wchar_t* FileName(SystemLibrary library) {
    switch (library) {
        case SystemLibrary::Kernel32:
            return L"kernel32.dll";
        case SystemLibrary::User32:
            return L"user32.dll";
        case SystemLibrary::Shcore:
            return L"shcore.dll";
        case SystemLibrary::Winmm:
            return L"winmm.dll";
    }
    return L"";
}

// Empty when the system does not say.
std::wstring SystemFolder() {
    std::wstring folder(MAX_PATH, L'\0');
    const UINT length = GetSystemDirectoryW(folder.data(), MAX_PATH);
    folder.resize(length < MAX_PATH ? length : 0);
    return folder;
}

unsigned SystemDpi() {
    const HDC screen = GetDC(nullptr);
    if (screen == nullptr) return kStandardDpi;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<unsigned>(dpi) : kStandardDpi;
}

}  // namespace

FARPROC FindSystemProcedure(SystemLibrary library, const char* name) {
    const std::wstring folder = SystemFolder();
    if (folder.empty()) return nullptr;
    const std::wstring path = folder + L'\\' + FileName(library);
    // The libraries it needs in turn are looked for in the system folder first as well.
    const HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return module != nullptr ? GetProcAddress(module, name) : nullptr;
}

void KeepCurrentFolderOutOfDllSearch(ProcedureFinder find,
                                     SetDllDirectoryFunction setDllDirectory) {
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD directories);
    const auto setDefaultDllDirectories = ProcedureAs<SetDefaultDllDirectoriesFunction>(
        find(SystemLibrary::Kernel32, "SetDefaultDllDirectories"));
    if (setDefaultDllDirectories != nullptr &&
        setDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32)) {
        return;
    }
    setDllDirectory(L"");
}

LaterSystemFunctions::LaterSystemFunctions(ProcedureFinder find)
    : getDpiForWindow_(
          ProcedureAs<GetDpiForWindowFunction>(find(SystemLibrary::User32, "GetDpiForWindow"))),
      getDpiForMonitor_(
          ProcedureAs<GetDpiForMonitorFunction>(find(SystemLibrary::Shcore, "GetDpiForMonitor"))),
      adjustWindowRectExForDpi_(ProcedureAs<AdjustWindowRectExForDpiFunction>(
          find(SystemLibrary::User32, "AdjustWindowRectExForDpi"))) {}

unsigned LaterSystemFunctions::WindowDpi(HWND window) const {
    if (getDpiForWindow_ != nullptr) {
        const UINT dpi = getDpiForWindow_(window);
        if (dpi != 0) return dpi;
    }
    if (getDpiForMonitor_ != nullptr) {
        UINT dpiX = 0;
        UINT dpiY = 0;
        const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
        if (SUCCEEDED(getDpiForMonitor_(monitor, kEffectiveDpi, &dpiX, &dpiY)) && dpiX != 0) {
            return dpiX;
        }
    }
    return SystemDpi();
}

void LaterSystemFunctions::GrowToWindow(RECT& area, DWORD style, DWORD exStyle,
                                        unsigned dpi) const {
    if (adjustWindowRectExForDpi_ != nullptr &&
        adjustWindowRectExForDpi_(&area, style, FALSE, exStyle, dpi)) {
        return;
    }
    AdjustWindowRectEx(&area, style, FALSE, exStyle);
}

}  // namespace kursomat::windows
