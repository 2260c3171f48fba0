#pragma once
// The hidden main window, the single-instance test and the message boxes, as the run controller
// sees them.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "handle_printer.h"
#include "journal.h"
#include "ports/main_window.h"
#include "ports/message_box.h"
#include "ports/single_instance.h"

namespace kursomat::test {

class FakeMainWindow final : public MainWindow {
public:
    explicit FakeMainWindow(Journal& journal) : journal_(journal) {}
    WindowHandle Handle() const override { return kHandle; }
    void Hide() override { journal_.push_back("window hide"); }
    void Destroy() override { journal_.push_back("window destroy"); }

    static constexpr WindowHandle kHandle{0x10A0};

private:
    Journal& journal_;
};

class FakeSingleInstance final : public SingleInstance {
public:
    bool AnotherCopyRunning() override { return anotherCopy; }
    bool anotherCopy = false;
};

// Records each message; `whileShown` runs once, as the user's doings while the box is open.
class FakeMessageBoxes final : public MessageBoxes {
public:
    explicit FakeMessageBoxes(Journal& journal) : journal_(journal) {}
    void ShowError(std::u16string_view title, std::u16string_view text) override {
        journal_.push_back("message");
        titles.emplace_back(title);
        shown.emplace_back(text);
        if (whileShown) std::exchange(whileShown, nullptr)();
    }

    std::vector<std::u16string> titles;
    std::vector<std::u16string> shown;
    std::function<void()> whileShown;

private:
    Journal& journal_;
};

}  // namespace kursomat::test
