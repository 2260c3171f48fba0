#include "platform/win32/local_wall_clock.h"

#include <windows.h>

namespace kursomat::win32 {
namespace {

constexpr std::int64_t kFileTimeUnitsPerSecond = 10'000'000;

}  // namespace

std::int64_t LocalWallClock::LocalSeconds() {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    FILETIME asFileTime{};
    // Not a conversion between zones: the local reading is only counted in file-time units.
    if (!SystemTimeToFileTime(&local, &asFileTime)) return 0;
    ULARGE_INTEGER units{};
    units.LowPart = asFileTime.dwLowDateTime;
    units.HighPart = asFileTime.dwHighDateTime;
    return static_cast<std::int64_t>(units.QuadPart / kFileTimeUnitsPerSecond);
}

}  // namespace kursomat::win32
