#include "kursomat_test.h"

#include "injected_input_marker.h"
#include "process_windows.h"
#include "tray_callback.h"
#include "tray_icon_probe.h"

namespace kursomat::e2e {
namespace {

constexpr std::chrono::milliseconds kEnds = 10s;

// A test that failed inside a drag must not leave the next one with the button down.
void ReleaseLeftButtonIfDown() {
    if (GetAsyncKeyState(VK_LBUTTON) >= 0) return;
    INPUT up{};
    up.type = INPUT_MOUSE;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP;
    up.mi.dwExtraInfo = kDriverInputMarker;
    SendInput(1, &up, sizeof(up));
}

}  // namespace

KursomatTest::KursomatTest() : folder_(OwnFolder() / L"kursomat.exe") {}

void KursomatTest::TearDown() {
    if (process_ && process_->IsRunning()) {
        // Closed as the program's own Close would; ended by force only when that does not work,
        // since a forced end leaves its icon behind.
        if (mainWindow_ != nullptr) PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
        if (!process_->WaitForExit(kEnds)) process_->Terminate();
    }
    process_.reset();
    ReleaseLeftButtonIfDown();
}

void KursomatTest::Launch() {
    process_.emplace(folder_.Program());
    mainWindow_ = WaitForWindowOf(process_->Id(), kMainWindowClass, kAppears, Shown::Any);
}

void KursomatTest::LaunchStopped(std::string_view settings, std::string_view pack) {
    WriteBeside("INI.txt", settings);
    WritePack(pack);
    Launch();
    ASSERT_NE(mainWindow_, nullptr) << "the program made no main window";
    ASSERT_TRUE(WaitForTrayIcon(mainWindow_, true, kAppears)) << "no tray icon after start-up";
}

HWND KursomatTest::StartRun() const {
    DoubleClickTrayIcon(mainWindow_);
    return WaitForWindowOf(process_->Id(), kCountdownClass, kAppears);
}

void KursomatTest::StartRunPastCountdown() const {
    ASSERT_NE(StartRun(), nullptr) << "no countdown after a double-click";
    ASSERT_TRUE(WaitForNoWindowOf(process_->Id(), kCountdownClass, kCountdownEnds))
        << "the countdown did not end";
}

HWND KursomatTest::FindCountdown() const {
    return FindWindowOf(process_->Id(), kCountdownClass);
}

}  // namespace kursomat::e2e
