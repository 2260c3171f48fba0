// A taskbar that is created anew (Explorer restarted) has lost the icon; the program adds it
// again when told.

#include "kursomat_test.h"
#include "pack_text.h"
#include "tray_icon_probe.h"

namespace kursomat::e2e {
namespace {

using TaskbarRestartTest = KursomatTest;

TEST_F(TaskbarRestartTest, TheIconComesBackWithTheNewTaskbar) {
    LaunchStopped(Settings("5", "60"), Pack(1, {}));
    ASSERT_TRUE(DeleteTrayIcon(MainWindow())) << "the old taskbar's icon";
    ASSERT_FALSE(TrayIconPresent(MainWindow()));

    AnnounceTaskbarCreated(MainWindow());
    EXPECT_TRUE(WaitForTrayIcon(MainWindow(), true, kAppears)) << "the icon was not added again";
    EXPECT_TRUE(Process().IsRunning());
}

}  // namespace
}  // namespace kursomat::e2e
