/*
 * Builds a popup menu from the port's entries, shows it and translates the chosen command back
 * into an entry's index. The menu lives only for one PopupMenu call and is destroyed on return.
 */
#include "windows/window_popup_menu.h"

#include "windows/scoped_handles.h"
#include "windows/wide_text.h"

namespace kursomat::windows {
namespace {

// The port's copy of the system's flags.
static_assert(kMenuRightButton == (TPM_LEFTALIGN | TPM_RIGHTBUTTON));

// Command ids are item indexes plus one: TrackPopupMenu returns 0 when nothing was chosen.
UINT_PTR CommandOf(std::size_t index) {
    return index + 1;
}

UniqueMenu BuildMenu(const MenuEntries& items) {
    UniqueMenu menu(CreatePopupMenu());
    if (!menu) return menu;
    // Separators use up an index too: with a caption, a separator and a caption, the commands are
    // 1 and 3, and choosing the last returns 2, its place in `items`.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].kind == MenuEntry::Kind::Separator) {
            AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
        } else {
            AppendMenuW(menu.get(), MF_STRING, CommandOf(index),
                        WideText(items[index].caption).c_str());
        }
    }
    return menu;
}

POINT PointerPosition() {
    POINT position{};
    GetCursorPos(&position);
    return position;
}

}  // namespace

std::optional<int> WindowPopupMenu::PopupMenu(const MenuEntries& items, std::uint32_t flags,
                                              std::optional<Point> at,
                                              std::optional<int> defaultItem) {
    const UniqueMenu menu = BuildMenu(items);
    if (!menu) return std::nullopt;
    // TRUE means by position, so the index goes in without the plus one of CommandOf.
    if (defaultItem) SetMenuDefaultItem(menu.get(), static_cast<UINT>(*defaultItem), TRUE);
    const POINT where = at ? POINT{at->x, at->y} : PointerPosition();
    // With TPM_RETURNCMD the BOOL holds the command id, not just success.
    const BOOL command =
        TrackPopupMenu(menu.get(), flags | TPM_RETURNCMD, where.x, where.y, 0, owner_, nullptr);
    if (command <= 0) return std::nullopt;
    return command - 1;
}

}  // namespace kursomat::windows
