/*
 * Turns the mouse message reported for the icon into an action; messages other than the two tested
 * give None.
 */
#include "shell/tray_notification.h"

namespace kursomat {

TrayAction TrayActionFor(std::uint32_t mouseMessage) {
    if (mouseMessage == kLeftButtonDoubleClick) return TrayAction::StartOrStop;
    if (mouseMessage == kRightButtonUp) return TrayAction::OpenMenu;
    return TrayAction::None;
}

}  // namespace kursomat
