#include "kursomat_check/send/pack_sender.h"

#include <algorithm>
#include <cmath>

#include "pack/pack_file_reader.h"
#include "pack/pack_parser.h"
#include "text/code_page.h"

namespace kursomat::check {
namespace {

using Kind = SendOutcome::Kind;

// `-` in status.txt: a run's last id starts at 0.
std::int32_t TakenOrZero(const RunStatus& status) {
    return status.taken.value_or(0);
}

}  // namespace

PackSender::PackSender(std::filesystem::path folder, SendWait wait,
                       std::optional<std::int64_t> timeout, float waitSeconds, SendPorts ports,
                       std::ostream& notes)
    : folder_(std::move(folder)),
      wait_(wait),
      timeout_(timeout),
      waitSeconds_(waitSeconds),
      ports_(std::move(ports)),
      notes_(notes) {}

PackSender::Look PackSender::LookAtStatus() {
    const std::optional<std::string> text =
        ports_.files.ReadWholeFile(folder_ / std::filesystem::path(kStatusFileName));
    if (!text) return {};
    return {true, ParseStatusText(*text)};
}

std::optional<std::int32_t> PackSender::PackWaitingInFile(const RunStatus& status) {
    const std::optional<std::string> bytes =
        ports_.files.ReadWholeFile(folder_ / std::filesystem::path(kPackFileName));
    if (!bytes) return std::nullopt;
    const std::optional<std::int32_t> id = ReadPackId(*bytes, SingleByteCodePage::Windows1251());
    if (!id || *id == TakenOrZero(status)) return std::nullopt;
    return id;
}

void PackSender::NoteWaitingForStart(bool statusEmpty) {
    if (toldWaiting_) return;
    toldWaiting_ = true;
    notes_ << "waiting for Start: "
           << (statusEmpty ? "status.txt stays empty until Kursomat's next Start"
                           : "status.txt shows no run on")
           << '\n';
}

std::optional<Kind> PackSender::AfterWrite(const RunStatus& status, std::int32_t id,
                                           SendOutcome& outcome) const {
    if (status.starts != outcome.start) return Kind::RunEnded;
    if (status.taken == id && wait_ == SendWait::Taken) return Kind::Taken;
    if (status.played == id) return Kind::Played;
    if (status.runOn) return std::nullopt;
    outcome.ended = status.ended;
    return status.ended == RunEnd::Refused ? Kind::Refused : Kind::RunEnded;
}

std::optional<Kind> PackSender::Write(const PackToSend& pack,
                                      std::optional<std::int64_t> deadline) {
    const std::filesystem::path own = folder_ / std::filesystem::path(kOwnPackFileName);
    const std::filesystem::path target = folder_ / std::filesystem::path(kPackFileName);
    const auto giveUp = [&](Kind kind) {
        ports_.handover.RemoveOwnFile(own);
        return kind;
    };
    if (!ports_.handover.WriteOwnFile(own, pack.bytes)) return giveUp(Kind::FolderRefuses);
    for (;;) {
        switch (ports_.handover.MoveOver(own, target)) {
            case Handover::Moved:
                return std::nullopt;
            case Handover::Refused:
                return giveUp(Kind::FolderRefuses);
            case Handover::Held:
                break;
        }
        if (ports_.interrupted()) return giveUp(Kind::Interrupted);
        const std::int64_t now = ports_.clock.Milliseconds();
        if (deadline && now >= *deadline) return giveUp(Kind::NoAnswer);
        ports_.clock.SleepUntil(now + kLookEveryMilliseconds);
    }
}

SendOutcome PackSender::Send(const PackToSend& pack) {
    SendOutcome outcome;
    outcome.pack = pack.label;
    outcome.id = pack.admitted.id;
    const std::int32_t id = pack.admitted.id;
    const auto finish = [&outcome](Kind kind) {
        outcome.kind = kind;
        return outcome;
    };
    // By default, as long as a run waits for a pack, and the pack's play, from the write. A
    // negative wait time, which start-up accepts, counts as none.
    const std::int64_t fromWrite =
        std::llround(std::max(waitSeconds_, 0.0f) * 1000.0) + pack.admitted.playMilliseconds;
    std::optional<std::int64_t> deadline;
    if (timeout_) deadline = ports_.clock.Milliseconds() + *timeout_;
    // A pack of another write still in data.xml, and the Start it was seen under.
    std::optional<std::int32_t> waitingInFile;
    std::uint64_t waitingStart = 0;

    for (;;) {
        if (ports_.interrupted()) return finish(Kind::Interrupted);
        const Look look = LookAtStatus();
        if (look.readable && outcome.written && look.status) {
            if (const std::optional<Kind> kind = AfterWrite(*look.status, id, outcome)) {
                return finish(*kind);
            }
        } else if (look.readable && !outcome.written) {
            if (!look.status || !look.status->runOn) {
                NoteWaitingForStart(!look.status);
            } else {
                const RunStatus& status = *look.status;
                if (!waitingInFile || waitingStart != status.starts ||
                    status.taken == waitingInFile) {
                    waitingInFile = PackWaitingInFile(status);
                    waitingStart = status.starts;
                }
                if (!waitingInFile) {
                    if (id == TakenOrZero(status)) return finish(Kind::NotSent);
                    const std::int64_t retriesEnd =
                        deadline.value_or(ports_.clock.Milliseconds() + fromWrite);
                    if (const std::optional<Kind> failed = Write(pack, retriesEnd)) {
                        return finish(*failed);
                    }
                    outcome.written = true;
                    outcome.start = status.starts;
                    if (!timeout_) deadline = ports_.clock.Milliseconds() + fromWrite;
                    continue;
                }
            }
        }
        if (ports_.presence() == ProgramPresence::Absent) {
            // A program that closed wrote its end first: that is the better answer.
            const Look last = LookAtStatus();
            if (outcome.written && last.status) {
                if (const std::optional<Kind> kind = AfterWrite(*last.status, id, outcome)) {
                    return finish(*kind);
                }
            }
            return finish(Kind::NoProgram);
        }
        const std::int64_t now = ports_.clock.Milliseconds();
        if (deadline && now >= *deadline) return finish(Kind::NoAnswer);
        ports_.clock.SleepUntil(now + kLookEveryMilliseconds);
    }
}

}  // namespace kursomat::check
