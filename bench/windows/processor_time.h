#pragma once
// Processor time of the program and of the Wine server. Under Wine much of each window-system
// call is done by the server, a separate Linux process, so it counts with the program's.

#include <cstdint>
#include <optional>

namespace kursomat::bench {

// Every thread's time on a processor so far, in seconds. The program's comes from
// GetProcessTimes, which Wine counts in 10 ms ticks.
double ProgramProcessorSeconds();

// The Linux process `pid` (the Wine server), read from /proc through Wine's Z: drive (the root
// of the Linux file system) to the nanosecond; nothing without /proc. Wine opens files in the
// server, so Z:\proc\self would be the server itself, never this program.
std::optional<double> LinuxProcessorSeconds(std::uint32_t pid);

}  // namespace kursomat::bench
