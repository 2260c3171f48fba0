#include "run/run_tick.h"

#include "run/repeat_period.h"

namespace kursomat {

TickOutcome RunTick(PackWatch& watch, FileSystem& files, const std::filesystem::path& folder,
                    SecondsClock& clock, const Settings& settings) {
    TickOutcome tick;
    // Only as far as the id while it is the last one taken: a tick then costs the same whatever
    // the file's size.
    tick.reading = ReadPackFile(files, folder, watch.CodePage(), watch.LastPackId());
    // A run whose timer stays disarmed has this tick only.
    const bool onlyTick = RepeatIntervalMilliseconds(settings.repeatSeconds) == 0;
    tick.decision = watch.Decide(tick.reading, clock.Seconds(), settings.waitSeconds, onlyTick);
    return tick;
}

}  // namespace kursomat
