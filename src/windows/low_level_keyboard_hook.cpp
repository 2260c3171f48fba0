#include "windows/low_level_keyboard_hook.h"

#include <utility>

#include "windows/main_window_events.h"

namespace kursomat::win32 {
namespace {

// Set by the run's thread before the hook's thread starts and cleared only after that thread has
// ended, so the callback reads it without a lock.
KeyEventHandler* hookHandler = nullptr;

LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
    // Only the virtual-key code is read, and only for an event the system asks us to look at.
    std::uint32_t virtualKey = 0;
    if (code >= 0) virtualKey = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode;
    return hookHandler->OnKeyEvent(code, wParam, virtualKey, lParam);
}

// The hook's thread. `hookIn` is an event it sets once the hook is in; when the hook is refused
// the thread ends at once, which its starter sees instead.
DWORD WINAPI RunHookThread(void* hookIn) {
    MSG message{};
    // The queue exists before the starter learns that the hook is in and may post WM_QUIT.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    const HHOOK hook =
        SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardProc, GetModuleHandleW(nullptr), 0);
    if (hook == nullptr) return 1;
    SetEvent(static_cast<HANDLE>(hookIn));
    // The system calls the hook from inside GetMessageW; nothing else comes but WM_QUIT.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    }
    // A hook is removed by the thread that installed it, never by the run's thread.
    UnhookWindowsHookEx(hook);
    return 0;
}

}  // namespace

bool LowLevelKeyboardHook::InstallHook(KeyEventHandler& handler) {
    if (hookHandler != nullptr) return false;
    const UniqueKernelHandle hookIn(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!hookIn) return false;
    hookHandler = &handler;
    DWORD threadId = 0;
    UniqueKernelHandle thread(CreateThread(nullptr, 0, &RunHookThread, hookIn.get(), 0, &threadId));
    if (!thread) {
        hookHandler = nullptr;
        return false;
    }
    const HANDLE hookInOrEnded[] = {hookIn.get(), thread.get()};
    if (WaitForMultipleObjects(2, hookInOrEnded, FALSE, INFINITE) != WAIT_OBJECT_0) {
        WaitForSingleObject(thread.get(), INFINITE);
        hookHandler = nullptr;
        return false;
    }
    thread_ = std::move(thread);
    threadId_ = threadId;
    return true;
}

void LowLevelKeyboardHook::RemoveHook() {
    if (!thread_) return;
    // The thread's queue was made before the hook went in, and nothing else posts to it, so the
    // post is taken.
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
    threadId_ = 0;
    hookHandler = nullptr;
}

bool LowLevelKeyboardHook::IsKeyDown(int virtualKey) {
    // The high bit alone says the key is down; the low bit says it went down since the last ask,
    // which a key pressed and released meanwhile also sets.
    return (static_cast<unsigned>(GetAsyncKeyState(virtualKey)) & 0x8000u) != 0;
}

std::intptr_t LowLevelKeyboardHook::CallNextHook(int code, std::uintptr_t message,
                                                 std::intptr_t details) {
    return CallNextHookEx(nullptr, code, message, details);
}

bool LowLevelKeyboardHook::PostStopRequest(std::uint64_t run) {
    static_assert(sizeof(WPARAM) >= sizeof(run), "the run's number must fit in wParam");
    return PostMessageW(mainWindow_, kStopRequestMessage, static_cast<WPARAM>(run), 0) != FALSE;
}

}  // namespace kursomat::win32
