/*
 * Implements the fakes' methods that do more than store a value. They append short texts to the
 * journal shared by reference, so a test can compare the order of calls across fakes. The modal
 * fakes also run the test's callbacks, standing in for what happens while a window is open.
 */
#include "app_fakes.h"

#include <gtest/gtest.h>

#include <new>
#include <utility>

namespace kursomat::testing {

bool FakeFiles::FileExists(const std::filesystem::path& path) {
    journal_.push_back("exists " + path.filename().string());
    return files_.contains(path);
}

bool FakeFiles::CreateEmptyIfMissing(const std::filesystem::path& path) {
    // A file that is already there, even an unreadable one, leaves no journal entry.
    if (files_.contains(path)) return false;
    journal_.push_back("create " + path.filename().string());
    files_[path] = std::string();
    return true;
}

std::optional<std::string> FakeFiles::ReadWholeFile(const std::filesystem::path& path) {
    journal_.push_back("read " + path.filename().string());
    // Comes after the journal entry and before the lookup, so even a missing file throws.
    if (allocationFails) throw std::bad_alloc();
    const auto found = files_.find(path);
    // A missing file and one stored as nullopt look the same to the caller.
    if (found == files_.end()) return std::nullopt;
    return found->second;
}

void FakeMessageBoxes::ShowError(std::u16string_view text) {
    journal_.push_back("message");
    shown.emplace_back(text);
    // The callback is cleared before it runs, so a second box opened from inside it does not run
    // it again.
    if (whileShown) std::exchange(whileShown, nullptr)();
}

void FakeTimer::SetInterval(std::uint32_t milliseconds) {
    interval = milliseconds;
    if (!name_.empty()) journal_.push_back(name_ + " " + std::to_string(milliseconds));
}

std::optional<int> FakeMenuHost::PopupMenu(const MenuCaptions& items, std::uint32_t flags,
                                           std::optional<Point> at,
                                           std::optional<int> defaultItem) {
    journal_.push_back("menu");
    calls.push_back({items, flags, at, defaultItem});
    return choice;
}

bool FakeTrayShell::NotifyIcon(NotifyMessage message, std::span<const std::uint8_t>) {
    // A refused add whose look is "grey" is journaled as "tray add grey refused"; a delete leaves
    // the look out.
    const std::string look = (describeLook ? " " + describeLook() : "") + (ready ? "" : " refused");
    switch (message) {
        case NotifyMessage::Add:
            journal_.push_back("tray add" + look);
            break;
        case NotifyMessage::Modify:
            journal_.push_back("tray modify" + look);
            break;
        case NotifyMessage::Delete:
            journal_.push_back("tray delete" + std::string(ready ? "" : " refused"));
            break;
    }
    return ready;
}

void FakeCountdownWindow::RunModal() {
    journal_.push_back("countdown shown");
    // If the callback destroys the window, the loop below makes no tick; otherwise timerTick must
    // be set.
    if (whileShown) std::exchange(whileShown, nullptr)();
    // Five ticks bring the count from 5 to 0; more would mean the window never closes itself.
    for (int tick = 0; exists_ && tick < 10; ++tick) timerTick();
    EXPECT_FALSE(exists_) << "the countdown never closed";
}

void FakeCountdownWindow::Destroy() {
    // A repeated call adds no second "countdown closed".
    if (!exists_) return;
    exists_ = false;
    journal_.push_back("countdown closed");
}

HookHandle FakeKeyboardHook::SetHook(WindowHandle mainWindow) {
    hookedWindow = mainWindow;
    journal_.push_back("hook set");
    // Handles count up from 0x5000, so the first is 0x5001 and each new one differs from those
    // before.
    return ++next_;
}

void FakeKeyboardHook::Unhook(HookHandle hook) {
    journal_.push_back("hook removed");
    // After two SetHook calls only 0x5002 passes; 0x5001 fails the test but lets it run on.
    if (hook != next_) ADD_FAILURE() << "unhooked a hook that is not the last one set";
}

}  // namespace kursomat::testing
