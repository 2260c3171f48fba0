#pragma once
// A periodic timer that records every interval it takes; its expiries are the test's to call. It
// can be made to refuse arming, as a system out of timers does.

#include <cstdint>
#include <string>
#include <vector>

#include "journal.h"
#include "ports/periodic_timer.h"

namespace kursomat::test {

class FakeTimer final : public PeriodicTimer {
public:
    FakeTimer() = default;
    // Journals "<name> <interval>" (with " refused" when it was) as well.
    FakeTimer(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}

    bool SetInterval(std::uint32_t milliseconds) override {
        const bool refused = refuseArming && milliseconds != 0;
        Note(journal_, name_ + " " + std::to_string(milliseconds) + (refused ? " refused" : ""));
        if (refused) return false;
        intervals.push_back(milliseconds);
        return true;
    }
    // The interval in force: 0 (disarmed) until the first SetInterval.
    std::uint32_t Interval() const { return intervals.empty() ? 0 : intervals.back(); }

    bool refuseArming = false;
    std::vector<std::uint32_t> intervals;

private:
    Journal* journal_ = nullptr;
    std::string name_;
};

}  // namespace kursomat::test
