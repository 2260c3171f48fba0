#include "shell/sys_key_hook.h"

namespace kursomat {

void SysKeyHook::InstallKeyHook(WindowHandle mainWindow) {
    mainWindow_ = mainWindow;
    armed_ = true;
    hKeyHook_ = system_.SetHook(mainWindow);
}

void SysKeyHook::RemoveKeyHook() {
    armed_ = false;
    system_.Unhook(hKeyHook_);
}

void SysKeyHook::MainWindowGone() {
    armed_ = false;
}

std::intptr_t SysKeyHook::KeyHookProc(int nCode, std::uintptr_t wParam, std::uint32_t vkCode,
                                      std::intptr_t lParam) {
    if (nCode >= 0 && armed_ && system_.GetKeyState(kVkMenu) < 0 && vkCode == kVirtualKeyX &&
        (wParam == kWmKeyDown || wParam == kWmSysKeyDown)) {
        // Only the first match is swallowed, so an auto-repeated X reaches the window in front
        // while the stop request is still on its way.
        armed_ = false;
        system_.PostStopRequest(mainWindow_);
        return 1;
    }
    return system_.CallNextHook(hKeyHook_, nCode, wParam, lParam);
}

}  // namespace kursomat
