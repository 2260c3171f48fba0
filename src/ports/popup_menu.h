#pragma once
// A pop-up menu shown by a window of the program.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ports/pointer.h"

namespace kursomat {

// Item captions in order; the caption "-" is a separator.
using MenuCaptions = std::vector<std::u16string>;

// TrackPopupMenu's TPM_RIGHTBUTTON with left alignment: items answer the right button too.
inline constexpr std::uint32_t kMenuRightButton = 2;

class PopupMenuHost {
public:
    virtual ~PopupMenuHost() = default;
    // Shows the menu at `at`, or at the pointer when missing, with `defaultItem` drawn bold.
    // Returns once the menu has closed: the index of the chosen item, or nullopt.
    virtual std::optional<int> PopupMenu(const MenuCaptions& items, std::uint32_t flags,
                                         std::optional<Point> at,
                                         std::optional<int> defaultItem) = 0;
};

}  // namespace kursomat
