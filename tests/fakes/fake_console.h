#pragma once
// A console window. What it shows lives in a screen that the test keeps, since the console itself
// belongs to the output that writes to it and goes with it.

#include <string>
#include <vector>

#include "ports/console.h"

namespace kursomat::test {

struct ConsoleScreen {
    std::u16string Shown() const {
        std::u16string shown;
        for (const std::u16string& piece : pieces) shown += piece;
        return shown;
    }

    std::vector<std::u16string> pieces;  // each write's characters, in order
    bool refuses = false;
};

class FakeConsole final : public Console {
public:
    explicit FakeConsole(ConsoleScreen& screen) : screen_(screen) {}

    bool Write(std::u16string_view text) override {
        if (screen_.refuses) return false;
        screen_.pieces.emplace_back(text);
        return true;
    }

private:
    ConsoleScreen& screen_;
};

}  // namespace kursomat::test
