#pragma once
// A pop-up menu that records how it was opened, runs a scripted handler while open and returns a
// chosen item.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/popup_menu.h"

namespace kursomat::testing {

struct PopupMenuCall {
    MenuCaptions items;
    std::uint32_t flags = 0;
    std::optional<Point> at;
    std::optional<int> defaultItem;
    friend bool operator==(const PopupMenuCall&, const PopupMenuCall&) = default;
};

class ScriptedPopupMenu final : public PopupMenuHost {
public:
    std::optional<int> PopupMenu(const MenuCaptions& items, std::uint32_t flags,
                                 std::optional<Point> at, std::optional<int> defaultItem) override {
        calls.push_back({items, flags, at, defaultItem});
        if (whileOpen) whileOpen();
        return choice;
    }

    std::optional<int> choice;
    std::function<void()> whileOpen;
    std::vector<PopupMenuCall> calls;
};

}  // namespace kursomat::testing
