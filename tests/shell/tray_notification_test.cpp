#include "shell/tray_notification.h"

#include <gtest/gtest.h>

#include "case_name.h"

namespace kursomat::test {
namespace {

struct NotificationCase {
    const char* name;
    std::uint32_t mouseMessage;
    TrayAction action;
};

class TrayActionTest : public ::testing::TestWithParam<NotificationCase> {};

TEST_P(TrayActionTest, ActsOnDoubleClickAndRightButtonUpOnly) {
    EXPECT_EQ(TrayActionFor(GetParam().mouseMessage), GetParam().action);
}

// The mouse messages as the system numbers them.
INSTANTIATE_TEST_SUITE_P(
    MouseMessages, TrayActionTest,
    ::testing::Values(NotificationCase{"Move", 0x200, TrayAction::None},
                      NotificationCase{"LeftDown", 0x201, TrayAction::None},
                      NotificationCase{"LeftUp", 0x202, TrayAction::None},
                      NotificationCase{"LeftDoubleClick", 0x203, TrayAction::StartOrStop},
                      NotificationCase{"RightDown", 0x204, TrayAction::None},
                      NotificationCase{"RightUp", 0x205, TrayAction::OpenMenu},
                      NotificationCase{"RightDoubleClick", 0x206, TrayAction::None},
                      NotificationCase{"MiddleUp", 0x208, TrayAction::None},
                      // The low byte alone does not make a double-click.
                      NotificationCase{"LowByteOfADoubleClick", 0x3, TrayAction::None},
                      NotificationCase{"DoubleClickInAHigherWord", 0x10203, TrayAction::None}),
    CaseName());

}  // namespace
}  // namespace kursomat::test
