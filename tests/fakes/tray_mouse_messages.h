#pragma once
// The mouse messages the shell reports for the tray icon, numbered as the system numbers them, and
// what each asks of the program: one table for the tests of the rule and of the run controller.

#include <cstdint>

#include "shell/tray_notification.h"

namespace kursomat::test {

struct TrayMouseMessage {
    const char* name;
    std::uint32_t mouseMessage;
    TrayAction action;
};

inline constexpr TrayMouseMessage kTrayMouseMessages[] = {
    {"Move", 0x200, TrayAction::None},
    {"LeftDown", 0x201, TrayAction::None},
    {"LeftUp", 0x202, TrayAction::None},
    {"LeftDoubleClick", 0x203, TrayAction::StartOrStop},
    {"RightDown", 0x204, TrayAction::None},
    {"RightUp", 0x205, TrayAction::OpenMenu},
    {"RightDoubleClick", 0x206, TrayAction::None},
    {"MiddleDown", 0x207, TrayAction::None},
    {"MiddleUp", 0x208, TrayAction::None},
    {"MiddleDoubleClick", 0x209, TrayAction::None},
    // The low byte alone does not make a double-click.
    {"LowByteOfADoubleClick", 0x3, TrayAction::None},
    {"DoubleClickInAHigherWord", 0x10203, TrayAction::None},
};

}  // namespace kursomat::test
