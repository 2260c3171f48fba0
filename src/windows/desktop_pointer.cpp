#include "windows/desktop_pointer.h"

#include <windows.h>

#include <cwchar>
#include <optional>
#include <string>
#include <vector>

#include "windows/process_integrity.h"
#include "windows/scoped_handles.h"

namespace kursomat::windows {
namespace {

DWORD MouseFlag(ButtonEvent event) {
    switch (event) {
        case ButtonEvent::LeftDown:
            return MOUSEEVENTF_LEFTDOWN;
        case ButtonEvent::LeftUp:
            return MOUSEEVENTF_LEFTUP;
        case ButtonEvent::RightDown:
            return MOUSEEVENTF_RIGHTDOWN;
        case ButtonEvent::RightUp:
            return MOUSEEVENTF_RIGHTUP;
    }
    return 0;
}

std::optional<std::wstring> DesktopName(HDESK desktop) {
    DWORD bytes = 0;
    GetUserObjectInformationW(desktop, UOI_NAME, nullptr, 0, &bytes);
    if (bytes == 0) return std::nullopt;
    std::wstring name(bytes / sizeof(wchar_t), L'\0');
    if (!GetUserObjectInformationW(desktop, UOI_NAME, name.data(), bytes, &bytes)) {
        return std::nullopt;
    }
    name.resize(std::wcslen(name.c_str()));
    return name;
}

WindowIntegrity IntegrityOfWindowUnderPointer() {
    POINT at{};
    if (!::GetCursorPos(&at)) return {};
    const HWND window = WindowFromPoint(at);
    if (window == nullptr) return {};
    // The top-level window, whose process receives the click.
    return ReadWindowIntegrity(GetAncestor(window, GA_ROOT));
}

}  // namespace

DesktopPointer::DesktopPointer() : program_(ReadProgramIntegrity()) {}

void DesktopPointer::GetCursorPos(Point& position) {
    POINT current{};
    if (!::GetCursorPos(&current)) return;
    position = {current.x, current.y};
}

bool DesktopPointer::SetCursorPos(Point position) {
    return ::SetCursorPos(position.x, position.y) != FALSE;
}

std::size_t DesktopPointer::SendButtons(std::span<const ButtonEvent> events) {
    // Button transitions only: no motion flag, so the pointer stays where it is.
    std::vector<INPUT> inputs(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) {
        inputs[i].type = INPUT_MOUSE;
        inputs[i].mi.dwFlags = MouseFlag(events[i]);
    }
    return SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

bool DesktopPointer::InputDesktopIsOurs() {
    const UniqueDesktop input(OpenInputDesktop(0, FALSE, DESKTOP_READOBJECTS));
    if (!input) return false;
    // The thread's desktop belongs to the thread: not to be closed.
    const std::optional<std::wstring> ours = DesktopName(GetThreadDesktop(GetCurrentThreadId()));
    const std::optional<std::wstring> receiving = DesktopName(input.get());
    // A name that cannot be read cannot show the desktop to be ours.
    return ours && receiving && *ours == *receiving;
}

bool DesktopPointer::WindowUnderPointerRefusesInput() {
    return KeepsInjectedInputOut(program_, IntegrityOfWindowUnderPointer);
}

}  // namespace kursomat::windows
