#include "program/program.h"

#include "app/run_controller.h"
#include "program/program_events.h"
#include "windows/countdown_dialog.h"
#include "windows/desktop_pointer.h"
#include "windows/error_message_boxes.h"
#include "windows/hidden_main_window.h"
#include "windows/later_system_functions.h"
#include "windows/local_file_system.h"
#include "windows/low_level_keyboard_hook.h"
#include "windows/notify_icon_shell.h"
#include "windows/performance_clock.h"
#include "windows/session_mutex.h"
#include "windows/short_sleep.h"
#include "windows/system_code_page.h"
#include "windows/thread_message_pump.h"
#include "windows/tray_pictures.h"
#include "windows/window_popup_menu.h"
#include "windows/window_timer.h"

namespace kursomat::windows {
namespace {

int RunMessageLoop() {
    MSG message{};
    BOOL got = 0;
    // GetMessageW gives 0 for WM_QUIT and -1 on failure; a plain truth test would keep looping on
    // the error.
    while ((got = GetMessageW(&message, nullptr, 0, 0)) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return got == 0 ? static_cast<int>(message.wParam) : 1;
}

}  // namespace

int RunProgram(HINSTANCE instance) {
    PerformanceClock secondsClock;
    ThreadMessagePump pump(secondsClock, ShortSleep(secondsClock).ProvesPrecise()
                                             ? WaitPath::PreciseShortSleep
                                             : WaitPath::WaitableTimer);
    LocalFileSystem files;
    const SingleByteCodePage codePage = SystemCodePage();
    SessionMutex singleInstance;
    DesktopPointer pointer;
    TrayPictures pictures(instance);
    ProgramEvents events;
    HiddenMainWindow window(instance, events);
    if (window.Hwnd() == nullptr) return 1;
    WindowTimer repeatTimer(window.Hwnd(), kRepeatTimerId);
    WindowTimer countdownTimer(window.Hwnd(), kCountdownTimerId);
    WindowTimer iconRetryTimer(window.Hwnd(), kIconRetryTimerId);
    WindowTimer statusRetryTimer(window.Hwnd(), kStatusRetryTimerId);
    WindowPopupMenu menuHost(window.Hwnd());
    NotifyIconShell trayShell;
    const LaterSystemFunctions laterFunctions;
    CountdownDialog countdown(instance, window.Hwnd(), laterFunctions);
    ErrorMessageBoxes messageBoxes(window.Hwnd());
    LowLevelKeyboardHook keyboardHook(window.Hwnd());

    RunController controller(RunControllerPlatform{
        window, singleInstance, files, codePage, messageBoxes, pump, secondsClock, pointer,
        repeatTimer, menuHost, trayShell, countdown, countdownTimer, keyboardHook, iconRetryTimer,
        pictures.stoppedIcon(), pictures.runningIcon(), statusRetryTimer});
    events.Attach(&controller);
    const int exitCode = controller.StartUp() ? RunMessageLoop() : 0;
    events.Attach(nullptr);
    // However the loop ended, the hook's thread ends before the hot key it calls, which goes with
    // the controller.
    keyboardHook.RemoveHook();
    return exitCode;
}

}  // namespace kursomat::windows
