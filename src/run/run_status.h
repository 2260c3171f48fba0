#pragma once
// The run's status for the writer of data.xml, kept in status.txt beside the program while that
// file exists: whether a run is on, which Start it is, the last pack taken and the last one played
// whole, and why the last run ended. The program never creates the file: a writer asks for the
// status by creating it. A refused write costs the run nothing; it is owed until it lands. A file
// that the system moved away mid-replacement is put back, never created anew.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "ports/file_system.h"

namespace kursomat {

inline constexpr std::u16string_view kStatusFileName = u"status.txt";

// Why a run ended, as the first cause that ended it.
// Error: a timer the system would not arm. Refused: the desktop refused a command of a pack.
enum class RunEnd { Stop, AltX, Timeout, Close, Error, Refused };

// As status.txt's `ended` names it: stop, alt-x, timeout, close, error, refused.
std::string_view RunEndName(RunEnd end);

struct RunStatus {
    bool runOn = false;
    // Starts since the program began: tells a writer one run from the next.
    std::uint64_t starts = 0;
    std::optional<std::int32_t> taken;
    // The last pack whose play performed every command with no stop seen.
    std::optional<std::int32_t> played;
    std::optional<RunEnd> ended;
};

// ASCII lines `name=value`, each ended by CR LF, `-` for a value not known yet.
std::string StatusText(const RunStatus& status);
// What a reader makes of the file's bytes; nullopt for any text the program did not write (an
// empty file, created by a writer to ask for the status, that no Start has written yet).
std::optional<RunStatus> ParseStatusText(std::string_view text);

class StatusFile {
public:
    // `timedRetries` is told whenever a refused write starts or stops waiting for a retry that no
    // tick will bring (no run is on); the caller keeps a timer for it.
    StatusFile(FileSystem& files, std::filesystem::path path,
               std::function<void(bool wanted)> timedRetries);

    // After start-up's check: clears what a process that was killed left in the file.
    void ProgramStarts();
    void RunStarts();
    // Before the pack's play.
    void PackTaken(std::int32_t id);
    void PlayedWhole(std::int32_t id);
    // Only the first cause of a run's end is written; an end while no run is on writes nothing.
    void RunEnds(RunEnd cause);
    // A tick of a run, or a retry: writes the status when the file may not hold it (a write was
    // refused, or found the file gone and it may stand again, or the system moved it away).
    void WriteOwed();
    // A refused write, or a restore of the file the system moved away, that waits for another try.
    bool RetryDue() const { return owed_ == Owed::Refused || owed_ == Owed::Restore; }

private:
    enum class Owed { Nothing, Refused, FileGone, Restore };

    void Write();
    void Replace(const std::string& text);
    // Puts back the file the system moved away mid-replacement; true when `text` is still to be
    // written: the restored file holds older bytes, or a file stands there again.
    bool Restore(const std::string& text);

    FileSystem& files_;
    std::filesystem::path path_;
    std::function<void(bool wanted)> timedRetries_;
    RunStatus status_;
    Owed owed_ = Owed::Nothing;
    // What the bytes kept for a restore say.
    std::string kept_;
    bool timedRetriesWanted_ = false;
};

}  // namespace kursomat
