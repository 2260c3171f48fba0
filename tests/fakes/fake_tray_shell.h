#pragma once
// A notification area that records what reaches it. While not `ready` (the shell not yet up) it
// refuses every icon call.

#include <functional>
#include <string>
#include <vector>

#include "journal.h"
#include "ports/tray_shell.h"

namespace kursomat::test {

struct TrayNotification {
    NotifyMessage message = NotifyMessage::Add;
    IconRecord record;
    friend bool operator==(const TrayNotification&, const TrayNotification&) = default;
};

class FakeTrayShell final : public TrayShell {
public:
    FakeTrayShell() = default;
    // Journals "tray add|modify|delete <appearance>[ refused]", `describeAppearance` naming what
    // the record shows.
    explicit FakeTrayShell(Journal& journal) : journal_(&journal) {}

    bool NotifyIcon(NotifyMessage message, const IconRecord& record) override;
    bool SetForegroundWindow(WindowHandle window) override {
        foregroundWindows.push_back(window);
        return true;
    }
    bool PostNullMessage(WindowHandle window) override {
        nullMessages.push_back(window);
        return true;
    }

    bool ready = true;
    std::function<std::string(const IconRecord&)> describeAppearance;
    std::vector<TrayNotification> notifications;
    std::vector<WindowHandle> foregroundWindows;
    std::vector<WindowHandle> nullMessages;

private:
    Journal* journal_ = nullptr;
};

}  // namespace kursomat::test
