/*
 * Plays the shell's side of an icon call. The call is recorded before it is judged, the shown icon
 * changes only when the call is taken, and the journal entry comes last because it carries the
 * outcome. A refused call therefore leaves a trace but alters nothing.
 */
#include "fake_tray_shell.h"

namespace kursomat::test {
namespace {

// The shell knows an icon by its owner and id.
bool SameIcon(const IconRecord& left, const IconRecord& right) {
    return left.owner == right.owner && left.id == right.id;
}

}  // namespace

bool FakeTrayShell::NotifyIcon(NotifyMessage message, const IconRecord& record) {
    notifications.push_back({message, record});
    const bool there = icon && SameIcon(*icon, record);
    // With an icon of another owner or id showing, an add is taken and replaces it, as just one
    // icon is kept.
    const bool taken = ready && (message == NotifyMessage::Add ? !there : there);
    if (taken) Apply(message, record);
    std::string entry = message == NotifyMessage::Add      ? "tray add"
                        : message == NotifyMessage::Modify ? "tray modify"
                                                           : "tray delete";
    if (describeAppearance && message != NotifyMessage::Delete) {
        entry += " " + describeAppearance(record);
    }
    if (!taken) entry += " refused";
    Note(journal_, entry);
    return taken;
}

void FakeTrayShell::Apply(NotifyMessage message, const IconRecord& record) {
    switch (message) {
        case NotifyMessage::Add:
            icon = record;
            break;
        case NotifyMessage::Modify:
            // `icon` holds a value here, since a modify is taken only while its icon is there.
            if ((record.fields & kIconSetsPicture) != 0) icon->picture = record.picture;
            if ((record.fields & kIconSetsTip) != 0) icon->tip = record.tip;
            break;
        case NotifyMessage::Delete:
            icon.reset();
            break;
    }
}

}  // namespace kursomat::test
