#pragma once

#include <windows.h>

#include "ports/popup_menu.h"

namespace kursomat::windows {

// A menu built for each showing and tracked by the owner window; TrackPopupMenu returns the
// chosen command instead of sending it.
class WindowPopupMenu final : public PopupMenuHost {
public:
    explicit WindowPopupMenu(HWND owner) : owner_(owner) {}

    std::optional<int> PopupMenu(const MenuEntries& items, std::uint32_t flags,
                                 std::optional<Point> at, std::optional<int> defaultItem) override;

private:
    HWND owner_;
};

}  // namespace kursomat::windows
