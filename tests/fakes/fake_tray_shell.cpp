#include "fake_tray_shell.h"

namespace kursomat::test {

bool FakeTrayShell::NotifyIcon(NotifyMessage message, const IconRecord& record) {
    notifications.push_back({message, record});
    std::string entry = message == NotifyMessage::Add      ? "tray add"
                        : message == NotifyMessage::Modify ? "tray modify"
                                                           : "tray delete";
    if (describeAppearance && message != NotifyMessage::Delete) {
        entry += " " + describeAppearance(record);
    }
    if (!ready) entry += " refused";
    Note(journal_, entry);
    return ready;
}

}  // namespace kursomat::test
