#include "windows/low_level_keyboard_hook.h"

#include <utility>

#include "windows/main_window_events.h"

namespace kursomat::windows {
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

// What the hook's thread is started with; it reads it before it signals `ready`.
struct HookThreadStart {
    // Set once the hook is in (or not wanted) and the hot key registered or refused; when the
    // hook is refused the thread ends at once, which its starter sees instead.
    HANDLE ready = nullptr;
    bool withHook = true;
};

constexpr int kHotKeyId = 1;
// Posted by the thread to itself: the hot key is done with.
constexpr UINT kReleaseHotKeyMessage = WM_APP;

DWORD WINAPI RunHookThread(void* startArgument) {
    const HookThreadStart start = *static_cast<const HookThreadStart*>(startArgument);
    // A busy desktop must not make the system wait for the brake, or remove the hook for being
    // slow. Refused, the thread still runs at normal priority.
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_TIME_CRITICAL);
    MSG message{};
    // The queue exists before the starter learns that the thread is ready and may post WM_QUIT,
    // and before the hot key is registered on it.
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    HHOOK hook = nullptr;
    if (start.withHook) {
        hook = SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardProc, GetModuleHandleW(nullptr), 0);
        if (hook == nullptr) return 1;
    }
    // The hot key hears what the hook cannot: the keys of an elevated window in front, and every
    // key once the system removed a hook it found slow. Refused (another program holds Alt+X),
    // the hook still stops the run.
    bool hotKeyIn = RegisterHotKey(nullptr, kHotKeyId, MOD_ALT | MOD_NOREPEAT, 'X') != FALSE;
    SetEvent(start.ready);
    // The system calls the hook from inside GetMessageW; the hot key and its release come as
    // thread messages.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (message.message == WM_HOTKEY && message.wParam == kHotKeyId) {
            hookHandler->OnHotKey();
        } else if (message.message == kReleaseHotKeyMessage && hotKeyIn) {
            UnregisterHotKey(nullptr, kHotKeyId);
            hotKeyIn = false;
        }
    }
    // The hook and the hot key are removed by the thread that made them, never by the run's
    // thread.
    if (hotKeyIn) UnregisterHotKey(nullptr, kHotKeyId);
    if (hook != nullptr) UnhookWindowsHookEx(hook);
    return 0;
}

}  // namespace

bool LowLevelKeyboardHook::InstallHook(KeyEventHandler& handler) {
    if (hookHandler != nullptr) return false;
    const UniqueKernelHandle ready(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!ready) return false;
    HookThreadStart start{ready.get(), withHook_};
    hookHandler = &handler;
    DWORD threadId = 0;
    UniqueKernelHandle thread(CreateThread(nullptr, 0, &RunHookThread, &start, 0, &threadId));
    if (!thread) {
        hookHandler = nullptr;
        return false;
    }
    const HANDLE readyOrEnded[] = {ready.get(), thread.get()};
    if (WaitForMultipleObjects(2, readyOrEnded, FALSE, INFINITE) != WAIT_OBJECT_0) {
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
    // The thread's queue was made before it said it was ready, and it holds at most the hot key's
    // messages besides, so the post is taken.
    PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
    WaitForSingleObject(thread_.get(), INFINITE);
    thread_.reset();
    threadId_ = 0;
    hookHandler = nullptr;
}

void LowLevelKeyboardHook::ReleaseHotKey() {
    // Called on the hook's thread, which unregisters the hot key once the callback has returned.
    // Refused (a full queue), the hot key goes when the thread ends.
    PostThreadMessageW(GetCurrentThreadId(), kReleaseHotKeyMessage, 0, 0);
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
    return PostMessageW(mainWindow_, kStopRequestMessage, StopRequestLowBits(run),
                        StopRequestHighBits(run)) != FALSE;
}

}  // namespace kursomat::windows
