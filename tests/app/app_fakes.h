#pragma once
// Fakes of the main window's platform. Each writes what it is asked to do into one shared journal,
// so that a test sees the order of calls across the fakes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/countdown_window.h"
#include "platform/file_system.h"
#include "platform/keyboard_hook.h"
#include "platform/main_window.h"
#include "platform/message_box.h"
#include "platform/periodic_timer.h"
#include "platform/popup_menu.h"
#include "platform/single_instance.h"
#include "platform/tray_shell.h"

namespace kursomat::testing {

using Journal = std::vector<std::string>;

class FakeMainWindow final : public MainWindow {
public:
    explicit FakeMainWindow(Journal& journal) : journal_(journal) {}
    WindowHandle Handle() const override { return kHandle; }
    void Hide() override { journal_.push_back("window hide"); }
    void Unload() override { journal_.push_back("window unload"); }
    double TwipsPerPixelX() const override { return twipsPerPixel; }

    static constexpr WindowHandle kHandle = 0x10A0;
    double twipsPerPixel = 15.0;

private:
    Journal& journal_;
};

class FakeSingleInstance final : public SingleInstance {
public:
    bool AnotherCopyRunning() override { return anotherCopy; }
    bool anotherCopy = false;
};

// Files of the program folder by name: missing, present, or present but unreadable (nullopt).
// With `allocationFails`, reading any file throws as a file too large for memory does.
class FakeFiles final : public FileSystem {
public:
    explicit FakeFiles(Journal& journal) : journal_(journal) {}

    std::filesystem::path ProgramFolder() override { return kFolder; }
    bool FileExists(const std::filesystem::path& path) override;
    bool CreateEmptyIfMissing(const std::filesystem::path& path) override;
    std::optional<std::string> ReadWholeFile(const std::filesystem::path& path) override;

    void Put(std::u16string_view name, std::optional<std::string> bytes) {
        files_[kFolder / std::filesystem::path(name)] = std::move(bytes);
    }
    void Remove(std::u16string_view name) { files_.erase(kFolder / std::filesystem::path(name)); }
    bool Has(std::u16string_view name) const {
        return files_.contains(kFolder / std::filesystem::path(name));
    }

    inline static const std::filesystem::path kFolder{"program"};
    bool allocationFails = false;

private:
    Journal& journal_;
    std::map<std::filesystem::path, std::optional<std::string>> files_;
};

// Records each message; `whileShown` runs as the user's doings while the box is open.
class FakeMessageBoxes final : public MessageBoxes {
public:
    explicit FakeMessageBoxes(Journal& journal) : journal_(journal) {}
    void ShowError(std::u16string_view text) override;

    std::vector<std::u16string> shown;
    std::function<void()> whileShown;

private:
    Journal& journal_;
};

// Journals "<name> <interval>" when given a name; the countdown's timer stays out of the journal.
class FakeTimer final : public PeriodicTimer {
public:
    FakeTimer(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}
    void SetInterval(std::uint32_t milliseconds) override;

    std::uint32_t interval = 0;

private:
    Journal& journal_;
    std::string name_;
};

struct MenuCall {
    MenuCaptions items;
    std::uint32_t flags = 0;
    std::optional<Point> at;
    std::optional<int> defaultItem;
};

class FakeMenuHost final : public PopupMenuHost {
public:
    explicit FakeMenuHost(Journal& journal) : journal_(journal) {}
    std::optional<int> PopupMenu(const MenuCaptions& items, std::uint32_t flags,
                                 std::optional<Point> at, std::optional<int> defaultItem) override;

    std::optional<int> choice;
    std::vector<MenuCall> calls;

private:
    Journal& journal_;
};

// Journals "tray add|modify|delete <look>", where `describeLook` names what the icon shows.
// While not `ready` (the shell not yet up) it refuses every call, and journals it as refused.
class FakeTrayShell final : public TrayShell {
public:
    explicit FakeTrayShell(Journal& journal) : journal_(journal) {}
    RecordForm Form() const override { return {8, true}; }
    bool NotifyIcon(NotifyMessage message, std::span<const std::uint8_t> record) override;
    void SetForegroundWindow(WindowHandle) override {}
    void PostNullMessage(WindowHandle) override {}

    std::function<std::string()> describeLook;
    bool ready = true;

private:
    Journal& journal_;
};

// RunModal runs `whileShown` (the user's doings during the countdown), then lets the countdown's
// timer tick until the window is gone.
class FakeCountdownWindow final : public CountdownWindow {
public:
    explicit FakeCountdownWindow(Journal& journal) : journal_(journal) {}
    void Create(std::u16string_view) override { exists_ = true; }
    void MakeTopmost() override {}
    void SetCount(std::u16string_view) override {}
    void RunModal() override;
    void Destroy() override;

    std::function<void()> whileShown;
    std::function<void()> timerTick;

private:
    Journal& journal_;
    bool exists_ = false;
};

class FakeKeyboardHook final : public KeyboardHookSystem {
public:
    explicit FakeKeyboardHook(Journal& journal) : journal_(journal) {}
    HookHandle SetHook(WindowHandle mainWindow) override;
    void Unhook(HookHandle hook) override;
    std::int16_t GetKeyState(int) override {
        return altDown ? std::int16_t{-128} : std::int16_t{0};
    }
    std::intptr_t CallNextHook(HookHandle, int, std::uintptr_t, std::intptr_t) override {
        ++passedOn;
        return 0;
    }
    void PostStopRequest(WindowHandle) override { ++stopRequests; }

    std::optional<WindowHandle> hookedWindow;
    bool altDown = false;
    int passedOn = 0;
    int stopRequests = 0;

private:
    Journal& journal_;
    HookHandle next_ = 0x5000;
};

}  // namespace kursomat::testing
