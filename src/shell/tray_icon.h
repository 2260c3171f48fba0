#pragma once
// The program's one notification-area icon, kept as the record the shell is sent.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "ports/handles.h"
#include "ports/popup_menu.h"
#include "ports/tray_shell.h"

namespace kursomat {

// The tip field: the first 63 characters, a NUL, then spaces up to 64.
std::array<char16_t, kTipCharacters> TipField(std::u16string_view tip);

class TrayIcon {
public:
    explicit TrayIcon(TrayShell& shell) : shell_(shell) {}

    // Setting these changes nothing on screen; the next Add or Modify takes them.
    WindowHandle owner{};
    IconHandle picture{};
    std::u16string tip;

    // Each returns whether the shell took the call. Add sets the icon's identity (the owner is
    // also its id) and callback message; Modify and Delete address the icon of the last Add.
    bool Add();
    bool Modify();
    bool Delete();
    // Brings the owner forward, shows the menu at the pointer until it closes, then posts an empty
    // message to the owner. Returns the chosen item.
    std::optional<int> ShowMenu(PopupMenuHost& host, const MenuEntries& items, std::uint32_t flags,
                                int defaultItem);

    const IconRecord& Record() const { return record_; }

private:
    TrayShell& shell_;
    IconRecord record_;
};

}  // namespace kursomat
