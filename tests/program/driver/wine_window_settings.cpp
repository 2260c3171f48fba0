/*
 * Writes a per-user registry setting for Wine's X11 driver, and does nothing on real Windows.
 */
#include "wine_window_settings.h"

#include <windows.h>

namespace kursomat::e2e {
namespace {

bool RunningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    // Wine's ntdll exports this function; the one in Windows does not.
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

void KeepWindowsFromTheWindowManagerUnderWine() {
    if (!RunningUnderWine()) return;
    constexpr wchar_t kValue[] = L"N";
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\X11 Driver", L"Managed", REG_SZ, kValue,
                    sizeof(kValue));
}

}  // namespace kursomat::e2e
