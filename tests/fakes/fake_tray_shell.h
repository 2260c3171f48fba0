#pragma once
// A notification area that records what reaches it and keeps the icon it shows. It refuses as
// the shell does: an add while the icon is there, a modify or delete while it is not, and every
// icon call while not `ready` (the shell not yet up).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "handle_printer.h"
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

    // The taskbar re-created: the icon it showed is gone.
    void Restart() { icon.reset(); }

    bool ready = true;
    // The icon as the shell shows it, while it is there.
    std::optional<IconRecord> icon;
    std::function<std::string(const IconRecord&)> describeAppearance;
    std::vector<TrayNotification> notifications;
    std::vector<WindowHandle> foregroundWindows;
    std::vector<WindowHandle> nullMessages;

private:
    void Apply(NotifyMessage message, const IconRecord& record);

    Journal* journal_ = nullptr;
};

}  // namespace kursomat::test
