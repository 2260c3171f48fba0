#include "platform/win32/low_level_keyboard_hook.h"

#include <windows.h>

#include "platform/win32/handle_cast.h"
#include "platform/win32/main_window_events.h"

namespace kursomat::win32 {
namespace {

KeyEventHandler* routedHandler = nullptr;

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    if (routedHandler == nullptr) return CallNextHookEx(nullptr, code, wParam, lParam);
    // Only the virtual-key code is read, and only for an event the system asks us to look at.
    std::uint32_t virtualKey = 0;
    if (code >= 0) virtualKey = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode;
    return routedHandler->OnKeyEvent(code, wParam, virtualKey, lParam);
}

}  // namespace

void LowLevelKeyboardHook::RouteTo(KeyEventHandler* handler) {
    routedHandler = handler;
}

HookHandle LowLevelKeyboardHook::SetHook(WindowHandle) {
    return ToHookHandle(
        SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardProc, GetModuleHandleW(nullptr), 0));
}

bool LowLevelKeyboardHook::Unhook(HookHandle hook) {
    return UnhookWindowsHookEx(ToHhook(hook)) != FALSE;
}

std::int16_t LowLevelKeyboardHook::GetKeyState(int virtualKey) {
    // The thread's own key state can lag while no window of ours is in front, which is when the
    // hook matters most; the desktop-wide state does not, so either one saying "down" counts.
    const SHORT threadState = ::GetKeyState(virtualKey);
    return threadState < 0 ? threadState : ::GetAsyncKeyState(virtualKey);
}

std::intptr_t LowLevelKeyboardHook::CallNextHook(HookHandle hook, int code, std::uintptr_t message,
                                                 std::intptr_t details) {
    return CallNextHookEx(ToHhook(hook), code, message, details);
}

bool LowLevelKeyboardHook::PostStopRequest(WindowHandle mainWindow) {
    return PostMessageW(ToHwnd(mainWindow), kStopRequestMessage, 0, 0) != FALSE;
}

}  // namespace kursomat::win32
