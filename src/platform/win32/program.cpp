/*
 * Builds the platform objects, hands them to Form1 and runs the thread's message loop until a quit
 * message ends it. Window events reach the form through ProgramEvents, key events through the
 * handler HotKeyRoute registers. The form is attached before it loads and detached before it is
 * destroyed, and the locals go in reverse order of declaration.
 */
#include "platform/win32/program.h"

#include "app/form1.h"
#include "platform/win32/countdown_dialog.h"
#include "platform/win32/desktop_pointer.h"
#include "platform/win32/error_message_boxes.h"
#include "platform/win32/hidden_main_window.h"
#include "platform/win32/local_file_system.h"
#include "platform/win32/low_level_keyboard_hook.h"
#include "platform/win32/notify_icon_shell.h"
#include "platform/win32/performance_clock.h"
#include "platform/win32/program_events.h"
#include "platform/win32/session_mutex.h"
#include "platform/win32/system_code_page.h"
#include "platform/win32/thread_message_pump.h"
#include "platform/win32/tray_pictures.h"
#include "platform/win32/window_popup_menu.h"
#include "platform/win32/window_timer.h"

namespace kursomat::win32 {
namespace {

int RunMessageLoop() {
    MSG message{};
    BOOL got = 0;
    // GetMessageW gives 0 for WM_QUIT, whose wParam becomes the exit code, and -1 on an error,
    // which a plain truth test would take for a message; here it ends the loop with 1.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}

// Keeps the hot key's events flowing to Form1 for exactly as long as Form1 lives.
class HotKeyRoute {
public:
    explicit HotKeyRoute(SysKeyHook& hotKey) { LowLevelKeyboardHook::RouteTo(&hotKey); }
    ~HotKeyRoute() { LowLevelKeyboardHook::RouteTo(nullptr); }
    HotKeyRoute(const HotKeyRoute&) = delete;
    HotKeyRoute& operator=(const HotKeyRoute&) = delete;
};

}  // namespace

int RunProgram(HINSTANCE instance) {
    PerformanceClock secondsClock;
    ThreadMessagePump pump(secondsClock);
    LocalFileSystem files;
    const SingleByteCodePage codePage = SystemCodePage();
    SessionMutex singleInstance;
    DesktopPointer pointer;
    TrayPictures pictures(instance);
    ProgramEvents events;
    HiddenMainWindow window(instance, events);
    // The timers, menu, dialog and message boxes below are built on this handle, so without a
    // window the program ends here with 1.
    if (window.Hwnd() == nullptr) return 1;
    WindowTimer timerRepet(window.Hwnd(), kTimerRepetId);
    WindowTimer timer1(window.Hwnd(), kTimer1Id);
    WindowTimer iconRetryTimer(window.Hwnd(), kIconRetryTimerId);
    WindowPopupMenu menuHost(window.Hwnd());
    NotifyIconShell trayShell;
    CountdownDialog countdown(instance, window.Hwnd());
    ErrorMessageBoxes messageBoxes(window.Hwnd());
    LowLevelKeyboardHook keyboardHook;

    Form1 form1(Form1Platform{window, singleInstance, files, codePage, messageBoxes, pump,
                              secondsClock, pointer, timerRepet, menuHost, trayShell, countdown,
                              timer1, keyboardHook, iconRetryTimer, pictures.img0(),
                              pictures.img1()});
    // Must stay declared after form1: it is then destroyed first, and the hook callback loses its
    // handler while the form still stands.
    const HotKeyRoute hotKeyRoute(form1.KeyHook());
    events.Attach(&form1);
    // A load that gives false skips the loop, and the program exits with 0.
    const int exitCode = form1.Load() ? RunMessageLoop() : 0;
    events.Attach(nullptr);
    return exitCode;
}

}  // namespace kursomat::win32
