#include "scratch_program.h"

#include <chrono>
#include <stdexcept>
#include <string_view>

#include "process_windows.h"
#include "tray_callback.h"
#include "tray_icon_probe.h"
#include "wine_window_settings.h"

namespace kursomat::bench {
namespace {

using namespace std::chrono_literals;

constexpr std::wstring_view kMainWindowClass = L"KursomatMainWindow";
constexpr std::wstring_view kCountdownClass = L"KursomatCountdown";
constexpr std::chrono::milliseconds kAppears = 10s;

}  // namespace

ScratchProgram::ScratchProgram(const std::filesystem::path& program,
                               std::initializer_list<ScratchFile> files)
    : folder_(program) {
    // Without it, in a prefix no end-to-end test has set, the countdown's hiding holds each run's
    // first tick back by two seconds.
    e2e::KeepWindowsFromTheWindowManagerUnderWine();
    for (const ScratchFile& file : files) folder_.Write(file.name, file.bytes);
    process_.emplace(folder_.Program());
    mainWindow_ = e2e::WaitForWindowOf(process_->Id(), kMainWindowClass, kAppears, e2e::Shown::Any);
    if (mainWindow_ == nullptr || !e2e::WaitForTrayIcon(mainWindow_, true, kAppears)) {
        throw std::runtime_error("the program did not start up");
    }
}

ScratchProgram::~ScratchProgram() {
    // A program busy without pumping its messages does not close: then it is ended.
    PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
    if (!process_->WaitForExit(5s)) process_->Terminate();
    // Waits for a terminated process too, since the folder is destroyed after this body.
    process_->WaitForExit(10s);
}

void ScratchProgram::DoubleClickTrayIcon() const {
    e2e::DoubleClickTrayIcon(mainWindow_);
}

void ScratchProgram::StartRunPastCountdown() const {
    DoubleClickTrayIcon();
    // The countdown must be seen first: waiting only for its absence would succeed at once, before
    // it had opened.
    if (e2e::WaitForWindowOf(process_->Id(), kCountdownClass, kAppears) == nullptr ||
        !e2e::WaitForNoWindowOf(process_->Id(), kCountdownClass, kAppears)) {
        throw std::runtime_error("no countdown, or it did not end");
    }
}

}  // namespace kursomat::bench
