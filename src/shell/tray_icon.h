#pragma once
// cTray: one notification-area icon, kept as the first-version icon record.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/handles.h"
#include "platform/popup_menu.h"
#include "platform/tray_shell.h"
#include "script/code_page.h"

namespace kursomat {

inline constexpr std::uint32_t kNifMessage = 1;
inline constexpr std::uint32_t kNifIcon = 2;
inline constexpr std::uint32_t kNifTip = 4;
inline constexpr std::uint32_t kTrayCallbackMessage = 0x200;  // WM_MOUSEMOVE
inline constexpr std::size_t kTipCharacters = 64;
// The pop-up flags when the caller gives none: left button, left-aligned.
inline constexpr std::uint32_t kMenuDefaultFlags = 0;

// The record's fields as the class keeps them between calls.
struct IconData {
    std::uint32_t cbSize = 0;
    WindowHandle hWnd = 0;
    std::uint32_t uID = 0;
    std::uint32_t uFlags = 0;
    std::uint32_t uCallbackMessage = 0;
    IconHandle hIcon = 0;
    std::array<char16_t, kTipCharacters> szTip{};
};

// The tip field: the first 63 characters, a NUL, then spaces up to 64.
std::array<char16_t, kTipCharacters> TipField(std::u16string_view toolTipText);

// The record in the layout `form` names, cbSize set to that layout's size. The single-byte form
// converts the tip through `codePage`, '?' for a character it cannot represent.
std::vector<std::uint8_t> LayOutIconData(const IconData& record, RecordForm form,
                                         const SingleByteCodePage& codePage);

class TrayIcon {
public:
    TrayIcon(TrayShell& shell, const SingleByteCodePage& codePage)
        : shell_(shell), codePage_(codePage) {}

    // Setting these changes nothing on screen; the next Add or Modify takes them.
    WindowHandle hwnd = 0;
    IconHandle Icon = 0;
    std::u16string ToolTipText;

    // Raised by CallEvent with the low byte of the tray callback's mouse message number.
    std::function<void(std::int16_t mouseButton)> OnIcon;

    // Each returns whether the shell took the call.
    bool Add();
    bool Modify();
    bool Delete();
    // `x` in twips, as the toolkit reports the callback's mouse message number times the screen's
    // twips per pixel; raises OnIcon only when `y` is exactly 0.
    void CallEvent(float x, float y, double twipsPerPixel);
    // Brings the owner forward, shows the menu until it closes, then posts an empty message to
    // the owner. Returns the chosen item. Missing flags are kMenuDefaultFlags.
    std::optional<int> CallPopupMenu(PopupMenuHost& window, const MenuCaptions& popMenu,
                                     std::optional<std::uint32_t> flags, std::optional<Point> at,
                                     std::optional<int> defMenu);

    const IconData& Record() const { return record_; }

private:
    bool Send(NotifyMessage message);

    TrayShell& shell_;
    const SingleByteCodePage& codePage_;
    IconData record_;
};

}  // namespace kursomat
