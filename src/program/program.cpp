#include "platform/win32/program.h"

#include "app/run_controller.h"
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
#include "platform/win32/short_sleep.h"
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
    WindowPopupMenu menuHost(window.Hwnd());
    NotifyIconShell trayShell;
    CountdownDialog countdown(instance, window.Hwnd());
    ErrorMessageBoxes messageBoxes(window.Hwnd());
    LowLevelKeyboardHook keyboardHook(window.Hwnd());

    RunController controller(RunControllerPlatform{
        window, singleInstance, files, codePage, messageBoxes, pump, secondsClock, pointer,
        repeatTimer, menuHost, trayShell, countdown, countdownTimer, keyboardHook, iconRetryTimer,
        pictures.stoppedIcon(), pictures.runningIcon()});
    events.Attach(&controller);
    const int exitCode = controller.Load() ? RunMessageLoop() : 0;
    events.Attach(nullptr);
    // However the loop ended, the hook's thread ends before the hot key it calls, which goes with
    // the controller.
    keyboardHook.RemoveHook();
    return exitCode;
}

}  // namespace kursomat::win32
