#pragma once
// Follows data.xml as a run of Kursomat would from its start, and reports what the run does and
// what it misses. Each tick is the program's own (RunTick): the first at once, then one per
// period of the repeat timer, none while a playback lasts (as long as its dry run). Between
// ticks the file is looked at often, to catch the packs that no tick will read.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>

#include "kursomat_check/watch/read_only_folder.h"
#include "kursomat_check/watch/watch_clock.h"
#include "kursomat_check/watch/watch_record.h"
#include "ports/folder_changes.h"
#include "run/pack_watch.h"
#include "text/settings.h"

namespace kursomat::check {

class RunFollower {
public:
    // Often enough to see a pack that stays in the file for 50 ms.
    static constexpr std::int64_t kPeekEveryMilliseconds = 10;

    using RecordSink = std::function<void(const WatchRecord&)>;

    // Between ticks, data.xml is read only when `changes` says the folder changed.
    RunFollower(ReadOnlyFolder& folder, FolderChanges& changes, const Settings& settings,
                WatchClock& clock, RecordSink sink);

    // Until the run would time out, `forMilliseconds` have passed, or `interrupted` says so.
    void Follow(std::optional<std::int64_t> forMilliseconds,
                const std::function<bool()>& interrupted);

private:
    // A pack id as long as it stays in the file.
    struct InFile {
        std::int32_t id = 0;
        std::int64_t sinceMilliseconds = 0;
        bool taken = false;
    };
    struct Playback {
        std::int32_t id = 0;
        std::int64_t startMilliseconds = 0;
        std::int64_t endMilliseconds = 0;
    };
    enum class Trouble { None, Missing, Unreadable };

    // True when the run times out.
    bool Tick(std::int64_t now);
    // Between ticks: data.xml read only when the folder changed, to see the packs no tick takes.
    void PeekBetweenTicks(std::int64_t now);
    void Saw(std::int32_t id, std::int64_t now);
    void NoteTrouble(Trouble trouble, std::int64_t now);
    // The id the reading found, for a file that stands.
    static std::optional<std::int32_t> IdRead(const PackFileReading& reading);
    void Report(WatchRecord record) { sink_(record); }

    ReadOnlyFolder& folder_;
    FolderChanges& changes_;
    Settings settings_;
    WatchClock& clock_;
    RecordSink sink_;
    PackWatch watch_;
    // 0 when the timer stays disarmed: the first tick is the only one.
    std::int64_t periodMilliseconds_ = 0;
    std::optional<InFile> inFile_;
    std::optional<Playback> playback_;
    Trouble trouble_ = Trouble::None;
    std::set<std::int32_t> toldUnfinished_;
    std::set<std::int32_t> toldLost_;
};

}  // namespace kursomat::check
