#pragma once
// A pop-up menu that records how it was opened, runs `whileOpen` while it is open and returns the
// item the test chose.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "journal.h"
#include "ports/popup_menu.h"

namespace kursomat::test {

struct PopupMenuCall {
    MenuCaptions items;
    std::uint32_t flags = 0;
    std::optional<Point> at;
    std::optional<int> defaultItem;
    friend bool operator==(const PopupMenuCall&, const PopupMenuCall&) = default;
};

class FakePopupMenu final : public PopupMenuHost {
public:
    FakePopupMenu() = default;
    // Journals "menu" as well.
    explicit FakePopupMenu(Journal& journal) : journal_(&journal) {}

    std::optional<int> PopupMenu(const MenuCaptions& items, std::uint32_t flags,
                                 std::optional<Point> at, std::optional<int> defaultItem) override {
        Note(journal_, "menu");
        calls.push_back({items, flags, at, defaultItem});
        if (whileOpen) whileOpen();
        return choice;
    }

    std::optional<int> choice;
    std::function<void()> whileOpen;
    std::vector<PopupMenuCall> calls;

private:
    Journal* journal_ = nullptr;
};

}  // namespace kursomat::test
