// A program that imports a function of Windows 10 1607 by name: the import check must reject it.
// Declared here, as the headers held to Windows 7 do not declare it.

#include <windows.h>

extern "C" __declspec(dllimport) UINT WINAPI GetDpiForWindow(HWND);

int main() {
    // Its only other imports are the C runtime's start-up, which the list holds.
    return GetDpiForWindow(nullptr) == 0 ? 0 : 1;
}
