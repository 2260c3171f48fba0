#pragma once
// Alt+X, the user's emergency brake: a low-level keyboard hook on a thread of its own, with a
// system hot key beside it, stops the run it was installed for, whatever the run's thread is
// doing. One stop per run, whichever way the stroke came in.

#include <atomic>
#include <cstdint>

#include "ports/keyboard_hook.h"

namespace kursomat {

// The system's numbers; the program holds these copies to the system's own at compile time.
inline constexpr int kAltKey = 0x12;                      // VK_MENU
inline constexpr std::uint32_t kXKey = 0x58;              // 'X'
inline constexpr std::uintptr_t kKeyDown = 0x100;         // WM_KEYDOWN
inline constexpr std::uintptr_t kKeyDownWithAlt = 0x104;  // WM_SYSKEYDOWN

// Install and Remove belong to the run's thread; OnKeyEvent runs on the hook's thread and
// StopRaised on either. What the two threads share is atomic.
class StopHotKey final : public KeyEventHandler {
public:
    explicit StopHotKey(KeyboardHookSystem& system) : system_(system) {}

    // Installs the hook for run `run` (never 0); false when the system refused it.
    bool Install(std::uint64_t run);
    // Removes the hook and waits for its thread to end; nothing when no hook is in.
    void Remove();
    // Decides only: on the first Alt+X key-down since Install it stops the run (see OnHotKey)
    // and returns 1 (the stroke is swallowed); every other stroke, and every one after that first
    // match, is passed on.
    std::intptr_t OnKeyEvent(int code, std::uintptr_t message, std::uint32_t virtualKey,
                             std::intptr_t details) override;
    // The first match of either way since Install raises the run's stop flag, posts the stop
    // request with the run's number and releases the hot key; a later one does nothing.
    void OnHotKey() override;
    // Whether Alt+X asked run `run` to stop. A later run's flag starts lowered.
    bool StopRaised(std::uint64_t run) const { return raisedRun_.load() == run; }

private:
    // True for the first match since Install only.
    bool ClaimStop(std::uint64_t& run);
    void StopRun(std::uint64_t run);

    KeyboardHookSystem& system_;
    bool installed_ = false;
    // The run whose Alt+X is still to come; 0 once it came, or when no hook is in.
    std::atomic<std::uint64_t> armedRun_{0};
    // The last run whose stop flag Alt+X raised; 0 before the first.
    std::atomic<std::uint64_t> raisedRun_{0};
};

}  // namespace kursomat
