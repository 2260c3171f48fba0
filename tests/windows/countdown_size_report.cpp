// The countdown as Windows 7 and 8 show it, without the functions later systems add, reported
// for countdown_system_dpi_test, which starts this program at a system DPI of its choosing (Wine
// reads it as a program starts). One line: the system DPI, the DPI the program would use with
// the later functions and without them, the client area's width and height, the window's, and
// the window the system's own frame would make around that client area.

#include <windows.h>

#include <cstdio>

#include "fake_system_procedures.h"
#include "windows/countdown_dialog.h"
#include "windows/later_system_functions.h"

int main() {
    using namespace kursomat::windows;
    const HDC screen = GetDC(nullptr);
    const int systemDpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);

    const LaterSystemFunctions none(&test::FindInFakeSystem);
    CountdownDialog countdown(GetModuleHandleW(nullptr), nullptr, none);
    if (!countdown.Create({u"Сейчас начнется симуляция мыши...", u"До начала осталось:", u"с"},
                          u"5")) {
        return 1;
    }
    const HWND window = countdown.Hwnd();
    RECT client{};
    GetClientRect(window, &client);
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT systemFrame = client;
    AdjustWindowRectEx(&systemFrame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
    const LaterSystemFunctions found;
    std::printf("%d %u %u %ld %ld %ld %ld %ld %ld\n", systemDpi, found.WindowDpi(window),
                none.WindowDpi(window), client.right - client.left, client.bottom - client.top,
                frame.right - frame.left, frame.bottom - frame.top,
                systemFrame.right - systemFrame.left, systemFrame.bottom - systemFrame.top);
    return 0;
}
