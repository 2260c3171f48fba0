#include "kursomat_check/watch/run_follower.h"

#include <algorithm>
#include <limits>

#include "kursomat_check/play/simulated_desktop.h"
#include "run/repeat_period.h"
#include "run/run_tick.h"

namespace kursomat::check {

RunFollower::RunFollower(ReadOnlyFolder& folder, FolderChanges& changes, const Settings& settings,
                         WatchClock& clock, RecordSink sink)
    : folder_(folder),
      changes_(changes),
      settings_(settings),
      clock_(clock),
      sink_(std::move(sink)),
      watch_(SingleByteCodePage::Windows1251()),
      periodMilliseconds_(RepeatIntervalMilliseconds(settings.repeatSeconds)) {}

void RunFollower::Follow(std::optional<std::int64_t> forMilliseconds,
                         const std::function<bool()>& interrupted) {
    const std::int64_t start = clock_.Milliseconds();
    watch_.RunStarts(clock_.Seconds());
    // After the first tick, a disarmed timer never ticks again.
    constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
    std::int64_t nextTick = 0;
    for (;;) {
        const std::int64_t now = clock_.Milliseconds() - start;
        // Looked at before the tick, so a limit of 0 ends the loop without a single one.
        if (interrupted() || (forMilliseconds && now >= *forMilliseconds)) return;
        if (now >= nextTick) {
            // The timer's expiries during a playback find the tick still open and do nothing.
            const bool playing = playback_ && now < playback_->endMilliseconds;
            if (!playing && Tick(now)) return;
            // The next multiple of the period after now, even when the tick was skipped: with a
            // period of 500, both 0 and 499 lead to 500, and 500 leads to 1000. Expiries that
            // passed meanwhile are not made up for.
            nextTick = periodMilliseconds_ > 0
                           ? (now / periodMilliseconds_ + 1) * periodMilliseconds_
                           : kNever;
        } else {
            PeekBetweenTicks(now);
        }
        // With kNever the peek decides, so the file is still looked at after the only tick. The
        // time limit can cut the sleep shorter.
        std::int64_t wake = std::min(now + kPeekEveryMilliseconds, nextTick);
        if (forMilliseconds) wake = std::min(wake, *forMilliseconds);
        // `wake` counts from the start of Follow, the clock from its own origin.
        clock_.SleepUntil(start + wake);
    }
}

bool RunFollower::Tick(std::int64_t now) {
    const TickOutcome tick = RunTick(watch_, folder_, folder_.ProgramFolder(), clock_, settings_);
    switch (tick.reading.outcome) {
        case PackFileReading::Outcome::WasMissing:
            NoteTrouble(Trouble::Missing, now);
            break;
        case PackFileReading::Outcome::Unreadable:
            NoteTrouble(Trouble::Unreadable, now);
            break;
        case PackFileReading::Outcome::Read:
        case PackFileReading::Outcome::KnownId:
            trouble_ = Trouble::None;
            break;
    }
    if (const std::optional<std::int32_t> id = IdRead(tick.reading)) Saw(*id, now);

    const TickDecision& decision = tick.decision;
    if (decision.verdict == TickDecision::Verdict::Taken) {
        if (inFile_ && inFile_->id == decision.id) inFile_->taken = true;
        const std::int64_t play = DryRunMilliseconds(*decision.commands);
        playback_ = Playback{decision.id, now, now + play};
        Report({WatchRecord::Kind::Take, now, decision.id, decision.commands->size(), play, {}});
    } else if (decision.verdict == TickDecision::Verdict::Unfinished &&
               toldUnfinished_.insert(decision.id).second) {
        Report({WatchRecord::Kind::Unfinished, now, decision.id, 0, 0, {}});
    }
    if (!decision.timedOut) return false;
    Report({WatchRecord::Kind::Timeout, now, 0, 0, 0, {}});
    return true;
}

void RunFollower::PeekBetweenTicks(std::int64_t now) {
    if (!changes_.Changed()) return;
    // Only a tick would create a missing file.
    const std::filesystem::path path =
        folder_.ProgramFolder() / std::filesystem::path(kPackFileName);
    if (!folder_.FileExists(path)) return;
    const std::optional<std::int32_t> known =
        inFile_ ? std::optional<std::int32_t>(inFile_->id) : std::nullopt;
    const PackFileReading reading =
        ReadPackFile(folder_, folder_.ProgramFolder(), watch_.CodePage(), known);
    // The file still holds the id already noted. This must return before IdRead, which answers
    // KnownId with the id the run took last: with 7 waiting in the file and 5 taken last, it would
    // report 5.
    if (reading.outcome == PackFileReading::Outcome::KnownId) return;
    if (const std::optional<std::int32_t> id = IdRead(reading)) Saw(*id, now);
}

std::optional<std::int32_t> RunFollower::IdRead(const PackFileReading& reading) {
    switch (reading.outcome) {
        case PackFileReading::Outcome::Read:
        case PackFileReading::Outcome::KnownId:
            return reading.id;
        case PackFileReading::Outcome::WasMissing:
        case PackFileReading::Outcome::Unreadable:
            break;
    }
    return std::nullopt;
}

// Only another id ends a pack's stay: a file caught missing, empty or half-written may still
// come back with the same pack.
void RunFollower::Saw(std::int32_t id, std::int64_t now) {
    if (inFile_ && inFile_->id == id) return;
    // An id of 0 is not reported, and another id is told as lost only once, even if it comes back
    // and is replaced again.
    if (inFile_ && !inFile_->taken && inFile_->id != 0 && toldLost_.insert(inFile_->id).second) {
        WatchRecord lost{WatchRecord::Kind::Lost, now, inFile_->id, 0, 0, {}};
        // True when the pack's stay overlaps the latest playback. For one from 1000 to 4000, a
        // pack seen at 1500 and replaced at 3000 counts; one first seen at 4000 does not.
        if (playback_ && inFile_->sinceMilliseconds < playback_->endMilliseconds &&
            now > playback_->startMilliseconds) {
            lost.lostDuringPlaybackOf = playback_->id;
        }
        Report(lost);
    }
    // The id the run took last is nothing new to it.
    inFile_ = InFile{id, now, id == watch_.LastPackId()};
}

// Reports changes only: a file unreadable for ten ticks running gives one record, and going from
// unreadable to missing gives another.
void RunFollower::NoteTrouble(Trouble trouble, std::int64_t now) {
    if (trouble_ == trouble) return;
    trouble_ = trouble;
    const WatchRecord::Kind kind =
        trouble == Trouble::Missing ? WatchRecord::Kind::Missing : WatchRecord::Kind::Unreadable;
    Report({kind, now, 0, 0, 0, {}});
}

}  // namespace kursomat::check
