#pragma once
// The notification area, as the tray icon reaches it.

#include <cstdint>
#include <span>

#include "platform/handles.h"

namespace kursomat {

enum class NotifyMessage : std::uint32_t { Add = 0, Modify = 1, Delete = 2 };

// How this system lays out the first-version icon record: handle width and character form.
struct RecordForm {
    int handleBytes = 4;
    bool unicode = false;
    friend bool operator==(const RecordForm&, const RecordForm&) = default;
};

class TrayShell {
public:
    virtual ~TrayShell() = default;
    virtual RecordForm Form() const = 0;
    // Sends the laid-out record; true when the shell took it. An add is refused while the shell is
    // not ready or the icon is already there, a modify or delete while the icon is not there.
    virtual bool NotifyIcon(NotifyMessage message, std::span<const std::uint8_t> record) = 0;
    virtual void SetForegroundWindow(WindowHandle window) = 0;
    // Queues an empty message for `window`, so that a menu opened for the tray closes properly.
    virtual void PostNullMessage(WindowHandle window) = 0;
};

}  // namespace kursomat
