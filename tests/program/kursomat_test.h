#pragma once
// One copy of kursomat.exe in a fresh folder per test, driven from outside.

#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <optional>
#include <string_view>

#include "program_folder.h"
#include "program_process.h"
#include "screen_point.h"

namespace kursomat::e2e {

using namespace std::chrono_literals;

// Deadlines: generous, since each is only reached when something went wrong.
inline constexpr std::chrono::milliseconds kAppears = 10s;
// The countdown lasts five seconds.
inline constexpr std::chrono::milliseconds kCountdownEnds = 10s;
// A pack of a few commands, from the tick that reads it.
inline constexpr std::chrono::milliseconds kPlays = 5s;
// Several ticks of a period of 0.1 s: for the checks that a tick does NOT play.
inline constexpr std::chrono::milliseconds kSeveralTicks = 700ms;

// Where a test puts its window in front: away from the places the packs click.
inline constexpr ScreenPoint kFocusWindowPlace{1000, 800};

inline constexpr std::wstring_view kMainWindowClass = L"KursomatMainWindow";
inline constexpr std::wstring_view kCountdownClass = L"KursomatCountdown";

class KursomatTest : public ::testing::Test {
protected:
    KursomatTest();
    void TearDown() override;

    void WriteBeside(std::string_view name, std::string_view bytes) const {
        folder_.Write(name, bytes);
    }
    void WritePack(std::string_view bytes) const { folder_.Write("data.xml", bytes); }

    // Starts the program; it is ended after the test.
    void Launch();
    // Starts the program with these files and waits until it idles with its icon shown.
    void LaunchStopped(std::string_view settings, std::string_view pack);
    // A double-click on the tray icon that starts a run: the countdown window, once it shows.
    HWND StartRun() const;
    // Starts a run and waits until the countdown has ended.
    void StartRunPastCountdown() const;
    HWND FindCountdown() const;

    const ProgramFolder& Folder() const { return folder_; }
    const ProgramProcess& Process() const { return *process_; }
    DWORD ProcessId() const { return process_->Id(); }
    HWND MainWindow() const { return mainWindow_; }

private:
    ProgramFolder folder_;
    std::optional<ProgramProcess> process_;
    HWND mainWindow_ = nullptr;
};

}  // namespace kursomat::e2e
