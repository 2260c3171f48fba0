#include "platform/win32/low_level_keyboard_hook.h"

#include <windows.h>

#include "platform/win32/handle_cast.h"
#include "platform/win32/main_window_events.h"

namespace kursomat::win32 {
namespace {

SysKeyHook* routedHotKey = nullptr;

LRESULT CALLBACK KeyboardProc(int nCode, WPARAM wParam, LPARAM lParam) {
    if (routedHotKey == nullptr) return CallNextHookEx(nullptr, nCode, wParam, lParam);
    // Only the virtual-key code is read, and only for an event the system asks us to look at.
    std::uint32_t vkCode = 0;
    if (nCode >= 0) vkCode = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode;
    return routedHotKey->KeyHookProc(nCode, wParam, vkCode, lParam);
}

}  // namespace

void LowLevelKeyboardHook::RouteTo(SysKeyHook* hotKey) {
    routedHotKey = hotKey;
}

HookHandle LowLevelKeyboardHook::SetHook(WindowHandle) {
    return ToHookHandle(
        SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardProc, GetModuleHandleW(nullptr), 0));
}

void LowLevelKeyboardHook::Unhook(HookHandle hook) {
    UnhookWindowsHookEx(ToHhook(hook));
}

std::int16_t LowLevelKeyboardHook::GetKeyState(int virtualKey) {
    // The thread's own key state can lag while no window of ours is in front, which is when the
    // hook matters most; the desktop-wide state does not, so either one saying "down" counts.
    const SHORT threadState = ::GetKeyState(virtualKey);
    return threadState < 0 ? threadState : ::GetAsyncKeyState(virtualKey);
}

std::intptr_t LowLevelKeyboardHook::CallNextHook(HookHandle hook, int nCode, std::uintptr_t wParam,
                                                 std::intptr_t lParam) {
    return CallNextHookEx(ToHhook(hook), nCode, wParam, lParam);
}

void LowLevelKeyboardHook::PostStopRequest(WindowHandle mainWindow) {
    PostMessageW(ToHwnd(mainWindow), kStopRequestMessage, 0, 0);
}

}  // namespace kursomat::win32
