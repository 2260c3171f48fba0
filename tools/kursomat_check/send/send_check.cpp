#include "kursomat_check/send/send_check.h"

#include <cmath>
#include <iterator>

#include "kursomat_check/file_bytes.h"
#include "kursomat_check/run_check.h"
#include "kursomat_check/send/send_output.h"
#include "kursomat_check/utf8.h"
#include "kursomat_check/watch/steady_watch_clock.h"
#include "ports/interruption.h"
#include "ports/local_files.h"
#include "run/start_up_files.h"

namespace kursomat::check {
namespace {

using Kind = SendOutcome::Kind;

// The folder's turn, waited for while another send holds it.
std::optional<Kind> TakeFolderTurn(const SendRequest& request, SendPorts& ports,
                                   std::unique_ptr<FolderTurn>& turn, std::ostream& err) {
    const std::filesystem::path lock = request.folder / std::filesystem::path(kTurnFileName);
    std::optional<std::int64_t> deadline;
    if (request.timeoutMilliseconds) {
        deadline = ports.clock.Milliseconds() + *request.timeoutMilliseconds;
    }
    bool told = false;
    for (;;) {
        switch (ports.handover.TakeTurn(lock, turn)) {
            case TurnTaking::Taken:
                return std::nullopt;
            case TurnTaking::Refused:
                return Kind::FolderRefuses;
            case TurnTaking::HeldByAnother:
                break;
        }
        if (!told) err << "waiting for another send into this folder to finish\n";
        told = true;
        if (ports.interrupted()) return Kind::Interrupted;
        const std::int64_t now = ports.clock.Milliseconds();
        if (deadline && now >= *deadline) return Kind::NoAnswer;
        ports.clock.SleepUntil(now + PackSender::kLookEveryMilliseconds);
    }
}

SendOutcome Untouched(const PackToSend& pack, Kind kind) {
    SendOutcome outcome;
    outcome.kind = kind;
    outcome.pack = pack.label;
    outcome.id = pack.admitted.id;
    return outcome;
}

std::string FolderLabel(const std::filesystem::path& folder) {
    return Utf8FromUtf16(folder.generic_u16string());
}

}  // namespace

int SendPacks(const SendRequest& request, SendPorts ports, std::ostream& out, std::ostream& err) {
    std::vector<PackToSend> packs;
    bool allAdmitted = true;
    for (const auto& [label, bytes] : request.packs) {
        if (const std::optional<AdmittedPack> admitted = AdmitPack(label, bytes, err)) {
            packs.push_back({label, bytes, *admitted});
            continue;
        }
        allAdmitted = false;
        SendOutcome outcome;
        outcome.kind = Kind::NotSent;
        outcome.pack = label;
        WriteSendOutcome(out, outcome, request.format);
    }
    if (!allAdmitted) return kExitNotSent;

    const StartUpFiles startUp =
        CheckStartUpFiles(ports.files, request.folder, SingleByteCodePage::Windows1251());
    if (!startUp.refusal.empty()) {
        err << kToolName << ": " << FolderLabel(request.folder) << ": "
            << Utf8FromUtf16(startUp.refusal) << '\n';
        return kExitToolError;
    }
    std::error_code error;
    const std::filesystem::path longest =
        std::filesystem::absolute(request.folder / std::filesystem::path(kTurnFileName), error);
    if (error || !ports.handover.PathFits(longest)) {
        err << kToolName << ": " << FolderLabel(request.folder)
            << ": the path is too long for a file of its own there\n";
        return kExitToolError;
    }
    if (ports.presence() == ProgramPresence::Absent) {
        WriteSendOutcome(out, Untouched(packs.front(), Kind::NoProgram), request.format);
        return kExitNoProgram;
    }
    // How a writer asks for the status; an empty file is written at Kursomat's next Start.
    ports.files.CreateEmptyIfMissing(request.folder / std::filesystem::path(kStatusFileName));

    std::unique_ptr<FolderTurn> turn;
    if (const std::optional<Kind> failed = TakeFolderTurn(request, ports, turn, err)) {
        WriteSendOutcome(out, Untouched(packs.front(), *failed), request.format);
        return ExitCodeOf(*failed);
    }
    PackSender sender(request.folder, request.wait, request.timeoutMilliseconds,
                      startUp.settings.waitSeconds, ports, err);
    for (const PackToSend& pack : packs) {
        const SendOutcome outcome = sender.Send(pack);
        WriteSendOutcome(out, outcome, request.format);
        if (const int code = ExitCodeOf(outcome.kind); code != kExitFine) return code;
    }
    return kExitFine;
}

int SendToLocalFolder(const Arguments& arguments, std::istream& in, std::ostream& out,
                      std::ostream& err) {
    SendRequest request;
    request.folder = PathOfUtf8(arguments.folder);
    request.wait = arguments.wait;
    request.format = arguments.format;
    if (arguments.timeoutSeconds) {
        request.timeoutMilliseconds = std::llround(*arguments.timeoutSeconds * 1000);
    }
    for (const std::string& pack : arguments.packs) {
        if (pack == "-") {
            request.packs.emplace_back(pack, std::string(std::istreambuf_iterator<char>(in), {}));
            continue;
        }
        const FileBytes file = ReadFileBytes(pack);
        if (!file.bytes) {
            err << kToolName << ": " << pack << ": " << file.problem << '\n';
            return kExitToolError;
        }
        request.packs.emplace_back(pack, std::string(file.bytes->View()));
    }
    std::error_code error;
    if (!std::filesystem::is_directory(request.folder, error)) {
        err << kToolName << ": " << arguments.folder << ": no such folder\n";
        return kExitToolError;
    }
    CatchInterruption();
    const std::unique_ptr<FileSystem> files = MakeLocalFiles();
    const std::unique_ptr<FileHandover> handover = MakeLocalFileHandover();
    SteadyWatchClock clock;
    const SendPorts ports{*files, *handover, clock,
                          [&request] { return LocalProgramPresence(request.folder); }, Interrupted};
    return SendPacks(request, ports, out, err);
}

}  // namespace kursomat::check
