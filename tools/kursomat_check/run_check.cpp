#include "kursomat_check/run_check.h"

#include <iostream>

#include "kursomat_check/arguments.h"
#include "kursomat_check/file_bytes.h"
#include "kursomat_check/ini_check.h"
#include "kursomat_check/pack/pack_check.h"
#include "kursomat_check/pack/pack_output.h"
#include "kursomat_check/picture/picture_check.h"
#include "kursomat_check/play/play_check.h"
#include "kursomat_check/record/record_check.h"
#include "kursomat_check/send/send_check.h"
#include "kursomat_check/watch/watch_check.h"
#include "pack/pack_parser.h"
#include "ports/pointer_recorder.h"

namespace kursomat::check {
namespace {

int RunSubcommand(const Arguments& arguments, std::string_view bytes, std::ostream& out,
                  std::ostream& err) {
    switch (arguments.subcommand) {
        case Subcommand::Ini:
            WriteSettingsNotes(err, arguments.file, bytes);
            return ReportSettings(SettingsOfBytes(bytes), arguments.format, out) ? kExitFine
                                                                                 : kExitRejected;
        case Subcommand::Pack: {
            PackCheck check(bytes);
            WritePack(out, check, arguments.format);
            WritePackNotes(err, arguments.file, check.Notes());
            return kExitFine;
        }
        case Subcommand::Play: {
            // The commands as the program reads them.
            const CommandList commands = ParseCommands(bytes, SingleByteCodePage::Windows1251());
            if (arguments.picture) {
                return DrawPlayPicture(commands, arguments, PictureScreen(arguments), err);
            }
            const std::vector<ScreenArea> monitors =
                arguments.screen ? std::vector<ScreenArea>{*arguments.screen}
                                 : std::vector<ScreenArea>{};
            PlayOnSimulatedDesktop(commands, arguments.from, monitors, arguments.format, out);
            return kExitFine;
        }
        case Subcommand::Watch:
        case Subcommand::Record:
        case Subcommand::Send:
            break;
    }
    return kExitToolError;
}

}  // namespace

int RunCheck(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
    const auto parsed = ParseArguments(args);
    if (std::holds_alternative<HelpRequest>(parsed)) {
        out << "usage: " << kUsage << '\n';
        return kExitFine;
    }
    if (const auto* error = std::get_if<ArgumentError>(&parsed)) {
        err << kToolName << ": " << error->reason << " (usage: " << kUsage << ")\n";
        return kExitToolError;
    }
    const Arguments& arguments = std::get<Arguments>(parsed);
    if (arguments.subcommand == Subcommand::Watch) return WatchLocalFolder(arguments, out, err);
    if (arguments.subcommand == Subcommand::Send) {
        return SendToLocalFolder(arguments, std::cin, out, err);
    }
    if (arguments.subcommand == Subcommand::Record) {
        return RecordPack(arguments, MakePointerRecorder().get(), out, err);
    }
    const FileBytes file = ReadFileBytes(arguments.file);
    if (!file.bytes) {
        err << kToolName << ": " << arguments.file << ": " << file.problem << '\n';
        return kExitToolError;
    }
    return RunSubcommand(arguments, file.bytes->View(), out, err);
}

}  // namespace kursomat::check
