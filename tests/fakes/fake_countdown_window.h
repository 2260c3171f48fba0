#pragma once
// A countdown window whose modal showing runs `whileShown`, then scripted seconds until it is
// destroyed.

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "journal.h"
#include "ports/countdown_window.h"

namespace kursomat::test {

class FakeCountdownWindow final : public CountdownWindow {
public:
    FakeCountdownWindow() = default;
    // Journals "countdown created" (or "countdown creation refused"), "countdown shown" and
    // "countdown closed" as well.
    explicit FakeCountdownWindow(Journal& journal) : journal_(&journal) {}

    bool Create(const CountdownLabels& shownLabels, std::u16string_view count) override {
        if (refuseCreating) {
            Note(journal_, "countdown creation refused");
            return false;
        }
        Note(journal_, "countdown created");
        labels.assign({std::u16string(shownLabels.title), std::u16string(shownLabels.lead),
                       std::u16string(shownLabels.unit)});
        exists = true;
        topmost = false;
        ++creations;
        counts.emplace_back(count);
        return true;
    }
    void MakeTopmost() override { topmost = exists; }
    void SetCount(std::u16string_view count) override { counts.emplace_back(count); }
    // Runs `whileShown` once (the user's doings), then calls onSecond with 1, 2, ... while the
    // window exists, at most maxSeconds times.
    void RunModal() override {
        ++modalRuns;
        Note(journal_, "countdown shown");
        if (whileShown) std::exchange(whileShown, nullptr)();
        for (int second = 1; exists && second <= maxSeconds; ++second) {
            ++secondsRun;
            if (onSecond) onSecond(second);
        }
    }
    void Destroy() override {
        if (exists) {
            ++destructions;
            Note(journal_, "countdown closed");
        }
        exists = false;
        topmost = false;
    }

    std::function<void()> whileShown;
    std::function<void(int second)> onSecond;
    int maxSeconds = 100;
    // As a system out of window resources, or a desktop that refuses a new window.
    bool refuseCreating = false;

    // The title, lead and unit of the last Create.
    std::vector<std::u16string> labels;
    bool exists = false;
    bool topmost = false;
    // Every text the box showed, across showings: the one at Create, then each SetCount.
    std::vector<std::u16string> counts;
    int creations = 0;
    int destructions = 0;
    int modalRuns = 0;
    int secondsRun = 0;

private:
    Journal* journal_ = nullptr;
};

}  // namespace kursomat::test
