#pragma once
// The floor the program's waits are shown against: waits that sleep their length and never look
// at the message queue. A glide played with them costs what its pointer sets cost, and no wait
// that watches the queue can cost less. Kept here only.

#include "playback/playback.h"
#include "ports/clock.h"
#include "windows/short_sleep.h"

namespace kursomat::bench {

class SleepOnlyWaits final : public PlaybackWaits {
public:
    explicit SleepOnlyWaits(SecondsClock& clock) : sleep_(clock) {}

    void StartGlide() override {}
    void Wait(WaitKind kind, std::int32_t milliseconds,
              const std::function<bool()>& endEarly) override;
    void HandleMessagesIfDue() override {}

private:
    windows::ShortSleep sleep_;
};

}  // namespace kursomat::bench
