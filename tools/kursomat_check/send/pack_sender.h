#pragma once
// The writer's loop for one pack at a time, in a folder whose turn we hold: wait for a run, let a
// pack still in data.xml be taken first, write ours as a file of our own moved over data.xml
// whole, then follow status.txt until the pack is taken (or played) under the same Start, or the
// run ends, or time runs out. status.txt is read as a writer reads it: a failed read, or the file
// missing for a moment, is tried again at the next look.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "kursomat_check/arguments.h"
#include "kursomat_check/send/pack_admission.h"
#include "kursomat_check/send/send_outcome.h"
#include "kursomat_check/watch/watch_clock.h"
#include "ports/file_handover.h"
#include "ports/file_system.h"
#include "ports/program_presence.h"
#include "run/run_status.h"

namespace kursomat::check {

// The file of our own that is moved over data.xml, and the lock file of the folder's turn.
inline constexpr std::u16string_view kOwnPackFileName = u"data.xml.send";
inline constexpr std::u16string_view kTurnFileName = u"data.xml.send-lock";

struct SendPorts {
    FileSystem& files;
    FileHandover& handover;
    WatchClock& clock;
    std::function<ProgramPresence()> presence;
    std::function<bool()> interrupted;
};

struct PackToSend {
    std::string label;  // as given: a file, or "-"
    std::string bytes;
    AdmittedPack admitted;
};

class PackSender {
public:
    // How often status.txt is read, and a refused move tried again.
    static constexpr std::int64_t kLookEveryMilliseconds = 10;

    // `notes` hears "waiting for Start", once.
    PackSender(std::filesystem::path folder, SendWait wait, std::optional<std::int64_t> timeout,
               float waitSeconds, SendPorts ports, std::ostream& notes);

    SendOutcome Send(const PackToSend& pack);

private:
    // One look at status.txt: its status, or nullopt for a text that no Start wrote yet; nothing
    // at all (`readable` false) when it cannot be read just now.
    struct Look {
        bool readable = false;
        std::optional<RunStatus> status;
    };
    Look LookAtStatus();
    // The id of a pack in data.xml that the run has not taken yet, judged as a tick judges it.
    std::optional<std::int32_t> PackWaitingInFile(const RunStatus& status);
    // Once written: the outcome `status` tells, if any.
    std::optional<SendOutcome::Kind> AfterWrite(const RunStatus& status, std::int32_t id,
                                                SendOutcome& outcome) const;
    // Moves our file over data.xml, trying again while the program reads it, until `deadline`.
    std::optional<SendOutcome::Kind> Write(const PackToSend& pack,
                                           std::optional<std::int64_t> deadline);
    void NoteWaitingForStart(bool statusEmpty);

    std::filesystem::path folder_;
    SendWait wait_;
    std::optional<std::int64_t> timeout_;
    float waitSeconds_;
    SendPorts ports_;
    std::ostream& notes_;
    bool toldWaiting_ = false;
};

}  // namespace kursomat::check
