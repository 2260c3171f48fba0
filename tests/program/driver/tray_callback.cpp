/*
 * Queues the message and returns without waiting for the program to handle it.
 */
#include "tray_callback.h"

namespace kursomat::e2e {

void PostTrayCallback(HWND mainWindow, UINT mouseMessage) {
    PostMessageW(mainWindow, kTrayCallbackMessage, reinterpret_cast<WPARAM>(mainWindow),
                 static_cast<LPARAM>(mouseMessage));
}

}  // namespace kursomat::e2e
