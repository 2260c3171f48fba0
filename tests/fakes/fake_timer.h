#pragma once
// A periodic timer that records every interval it is given; its expiries are the test's to call.

#include <cstdint>
#include <string>
#include <vector>

#include "journal.h"
#include "platform/periodic_timer.h"

namespace kursomat::test {

class FakeTimer final : public PeriodicTimer {
public:
    FakeTimer() = default;
    // Journals "<name> <interval>" as well.
    FakeTimer(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}

    void SetInterval(std::uint32_t milliseconds) override {
        intervals.push_back(milliseconds);
        Note(journal_, name_ + " " + std::to_string(milliseconds));
    }
    // The interval in force: 0 (disarmed) until the first SetInterval.
    std::uint32_t Interval() const { return intervals.empty() ? 0 : intervals.back(); }

    std::vector<std::uint32_t> intervals;

private:
    Journal* journal_ = nullptr;
    std::string name_;
};

}  // namespace kursomat::test
