#pragma once
// A pop-up menu that records how it was opened, runs `whileOpen` while it is open and returns the
// item the test chose.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "journal.h"
#include "ports/popup_menu.h"

namespace kursomat {

// Lets a failing expectation print a menu line: its caption, or "separator".
inline void PrintTo(const MenuEntry& entry, std::ostream* out) {
    if (entry.kind == MenuEntry::Kind::Separator) {
        *out << "separator";
    } else {
        *out << ::testing::PrintToString(entry.caption);
    }
}

}  // namespace kursomat

namespace kursomat::test {

struct PopupMenuCall {
    MenuEntries items;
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

    std::optional<int> PopupMenu(const MenuEntries& items, std::uint32_t flags,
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
