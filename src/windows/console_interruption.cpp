#include <windows.h>

#include <atomic>

#include "ports/interruption.h"

namespace kursomat {
namespace {

std::atomic<bool> interrupted{false};

// The system ends the process once the handler of a closed console returns (after 5 s at most):
// until then the tool has its time to clear its files and say what it did.
constexpr DWORD kClosingGraceMilliseconds = 4000;

BOOL WINAPI OnConsoleControl(DWORD event) {
    interrupted.store(true);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        Sleep(kClosingGraceMilliseconds);
    }
    return TRUE;
}

}  // namespace

void CatchInterruption() {
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

bool Interrupted() {
    return interrupted.load();
}

}  // namespace kursomat
