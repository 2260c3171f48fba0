#pragma once

#include "platform/clock.h"
#include "platform/message_pump.h"
#include "platform/win32/scoped_handles.h"

namespace kursomat::win32 {

// The user-interface thread's queue. Sleeps on a high-resolution waitable timer where the system
// offers one, so that 10 ms steps stay close to 10 ms without a finer system timer resolution.
class ThreadMessagePump final : public MessagePump {
  public:
    explicit ThreadMessagePump(SecondsClock& clock);

    // A WM_QUIT found here is posted again, so that the loop that owns the program sees it.
    void PumpMessages() override;
    void SleepUntilMessageOr(double endSeconds) override;

    bool HasWaitableTimer() const { return timer_ != nullptr; }

  private:
    // True when a message came in.
    bool SleepOnce(double seconds);

    SecondsClock& clock_;
    UniqueKernelHandle timer_;
};

}  // namespace kursomat::win32
