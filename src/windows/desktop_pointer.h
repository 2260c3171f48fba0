#pragma once

#include "ports/pointer.h"

namespace kursomat::win32 {

// The system pointer, and button events injected where it stands.
class DesktopPointer final : public Pointer {
public:
    void GetCursorPos(Point& position) override;
    void SetCursorPos(Point position) override;
    void SendButton(ButtonEvent event) override;
};

}  // namespace kursomat::win32
