#pragma once

#include "platform/tray_shell.h"

namespace kursomat::win32 {

// The notification area through Shell_NotifyIconW: the first-version record in its Unicode form
// with this build's handle width, so that Russian tips show on every system locale.
class NotifyIconShell final : public TrayShell {
public:
    RecordForm Form() const override;
    bool NotifyIcon(NotifyMessage message, std::span<const std::uint8_t> record) override;
    void SetForegroundWindow(WindowHandle window) override;
    void PostNullMessage(WindowHandle window) override;
};

}  // namespace kursomat::win32
