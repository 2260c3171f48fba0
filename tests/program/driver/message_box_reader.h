#pragma once
// Finds a message box of a process, reads it and answers it, as its user would.

#include <windows.h>

#include <chrono>
#include <string>

namespace kursomat::e2e {

struct MessageBoxView {
    HWND window = nullptr;
    std::wstring title;
    std::wstring text;
    bool topmost = false;
    bool hasOkButton = false;
};

// The first message box the process shows before `timeout`; its window is null when none came.
MessageBoxView WaitForMessageBox(DWORD processId, std::chrono::milliseconds timeout);
// Presses its OK button.
void PressOk(const MessageBoxView& box);

}  // namespace kursomat::e2e
