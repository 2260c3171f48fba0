/*
 * Checks TrayActionFor against a shared table of mouse messages, one named test per row: each row
 * gives a message and the action it must map to.
 */
#include "shell/tray_notification.h"

#include <gtest/gtest.h>

#include "case_name.h"
#include "tray_mouse_messages.h"

namespace kursomat::test {
namespace {

class TrayActionTest : public ::testing::TestWithParam<TrayMouseMessage> {};

TEST_P(TrayActionTest, ActsOnDoubleClickAndRightButtonUpOnly) {
    EXPECT_EQ(TrayActionFor(GetParam().mouseMessage), GetParam().action);
}

INSTANTIATE_TEST_SUITE_P(MouseMessages, TrayActionTest, ::testing::ValuesIn(kTrayMouseMessages),
                         CaseName());

}  // namespace
}  // namespace kursomat::test
