#pragma once

// shellapi.h needs windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include "ports/tray_shell.h"

namespace kursomat::windows {

// The first-version record in its Unicode form, so that Russian tips show on every system locale.
NOTIFYICONDATAW ToNotifyIconData(const IconRecord& record);

// The notification area through Shell_NotifyIconW.
class NotifyIconShell final : public TrayShell {
public:
    bool NotifyIcon(NotifyMessage message, const IconRecord& record) override;
    bool SetForegroundWindow(WindowHandle window) override;
    bool PostNullMessage(WindowHandle window) override;
};

}  // namespace kursomat::windows
