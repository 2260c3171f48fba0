#pragma once

#include "ports/injected_input.h"
#include "ports/pointer.h"

namespace kursomat::windows {

// The system pointer, and button events injected where it stands, each answered by whether the
// system took it.
class DesktopPointer final : public Pointer {
public:
    DesktopPointer();

    void GetCursorPos(Point& position) override;
    bool SetCursorPos(Point position) override;
    // One SendInput for all of them.
    std::size_t SendButtons(std::span<const ButtonEvent> events) override;
    // False while the input desktop cannot be opened (a locked workstation, a secure desktop) or
    // is another one than this thread's (a disconnected session).
    bool InputDesktopIsOurs() override;
    // Reads the level of the process of the root window under the pointer, unless the program is
    // elevated.
    bool WindowUnderPointerRefusesInput() override;

private:
    ProgramIntegrity program_;
};

}  // namespace kursomat::windows
