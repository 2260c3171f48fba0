#pragma once
// A pop-up menu shown by a window of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/pointer.h"

namespace kursomat {

// One line of a pop-up menu: an item the user can choose by its caption, or a separator line.
struct MenuEntry {
    enum class Kind { Choice, Separator };

    static MenuEntry Choice(std::u16string_view caption) {
        return {Kind::Choice, std::u16string(caption)};
    }
    static MenuEntry Separator() { return {Kind::Separator, {}}; }

    Kind kind = Kind::Choice;
    // Empty for a separator.
    std::u16string caption;
    friend bool operator==(const MenuEntry&, const MenuEntry&) = default;
};

// A menu's lines from the top; a chosen item is known by its index here.
using MenuEntries = std::vector<MenuEntry>;

// TrackPopupMenu's TPM_RIGHTBUTTON with left alignment: items answer the right button too (the
// Windows layer checks the copy).
inline constexpr std::uint32_t kMenuRightButton = 2;

class PopupMenuHost {
public:
    virtual ~PopupMenuHost() = default;
    // Shows the menu at `at`, or at the pointer when missing, with `defaultItem` drawn bold.
    // Returns once the menu has closed: the index of the chosen item, or nullopt.
    virtual std::optional<int> PopupMenu(const MenuEntries& items, std::uint32_t flags,
                                         std::optional<Point> at,
                                         std::optional<int> defaultItem) = 0;
};

}  // namespace kursomat
