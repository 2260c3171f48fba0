#include "windows/short_sleep.h"

#include <cmath>

#include "windows/procedure_cast.h"

namespace kursomat::windows {
namespace {

constexpr double kProbeSeconds = 0.0003;
constexpr double kPreciseWithin = 0.0002;
constexpr int kProbes = 3;
// Late enough to tell a coarse timer (15.6 ms) from a busy machine's hiccup, which comes alone.
constexpr double kLate = 0.002;
constexpr int kLateInARow = 3;

}  // namespace

ShortSleep::ShortSleep(SecondsClock& clock) : clock_(clock) {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const FARPROC found = ntdll ? GetProcAddress(ntdll, "NtDelayExecution") : nullptr;
    delay_ = ProcedureAs<DelayExecution>(found);
}

bool ShortSleep::ProvesPrecise() const {
    if (delay_ == nullptr) return false;
    // One sleep that ends in time is enough: a coarse timer never manages one, while a precise
    // one may be late now and then on a busy machine.
    for (int probe = 0; probe < kProbes; ++probe) {
        if (MeasuredSleep(kProbeSeconds) <= kProbeSeconds + kPreciseWithin) return true;
    }
    return false;
}

void ShortSleep::For(double seconds) {
    lateInARow_ = MeasuredSleep(seconds) > seconds + kLate ? lateInARow_ + 1 : 0;
}

bool ShortSleep::KeepsTime() const {
    return delay_ != nullptr && lateInARow_ < kLateInARow;
}

double ShortSleep::MeasuredSleep(double seconds) const {
    const double start = clock_.Seconds();
    LARGE_INTEGER interval{};
    interval.QuadPart = -static_cast<LONGLONG>(std::ceil(seconds * 1e7));  // relative, 100 ns
    delay_(FALSE, &interval);
    return clock_.Seconds() - start;
}

}  // namespace kursomat::windows
