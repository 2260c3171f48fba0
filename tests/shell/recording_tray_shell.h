/*
 * Plays the notification area for a test: it answers with the record form the test chose and keeps
 * notifications, foreground requests and null messages in separate lists, so order is known within
 * a list but not between lists.
 */
#pragma once
// A notification area that records what reaches it.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/tray_shell.h"

namespace kursomat::testing {

struct TrayNotification {
    NotifyMessage message = NotifyMessage::Add;
    std::vector<std::uint8_t> record;
};

class RecordingTrayShell final : public TrayShell {
public:
    RecordForm Form() const override { return form; }
    bool NotifyIcon(NotifyMessage message, std::span<const std::uint8_t> record) override {
        // Copies the bytes, because a span does not own them and the list is read after the call.
        notifications.push_back({message, {record.begin(), record.end()}});
        return true;
    }
    void SetForegroundWindow(WindowHandle window) override { foregroundWindows.push_back(window); }
    void PostNullMessage(WindowHandle window) override { nullMessages.push_back(window); }

    RecordForm form;
    std::vector<TrayNotification> notifications;
    std::vector<WindowHandle> foregroundWindows;
    std::vector<WindowHandle> nullMessages;
};

}  // namespace kursomat::testing
