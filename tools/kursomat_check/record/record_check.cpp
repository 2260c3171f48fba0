/*
 * Carries one recording from the first checks to the written pack, and stops with kExitToolError
 * at the first step that fails. Messages and notes go to `err`, so that a pack sent to the
 * standard output isn't mixed with them.
 */
#include "kursomat_check/record/record_check.h"

#include <fstream>

#include "kursomat_check/file_bytes.h"
#include "kursomat_check/record/recorded_commands.h"
#include "kursomat_check/record/recorded_pack_text.h"
#include "kursomat_check/run_check.h"

namespace kursomat::check {

int RecordPack(const Arguments& arguments, PointerRecorder* recorder, std::ostream& out,
               std::ostream& err) {
    if (recorder == nullptr) {
        err << kToolName << ": record works only on Windows (kursomat-check.exe)\n";
        return kExitToolError;
    }
    // OUT is opened first, so that a name that cannot be written costs no recording.
    std::ofstream file;
    if (!arguments.file.empty()) {
        // Binary mode keeps the pack's CR LF as it is; text mode on Windows would put another CR
        // before each LF.
        file.open(PathOfUtf8(arguments.file), std::ios::binary | std::ios::trunc);
        if (!file) {
            err << kToolName << ": " << arguments.file << ": cannot be written\n";
            return kExitToolError;
        }
    }
    const PointerRecording recording =
        recorder->RecordUntilStopKey([&err](std::string_view stopKey) {
            // std::endl also flushes, so the stop key's name doesn't wait in a buffer while the
            // recording runs.
            err << kToolName << ": recording the pointer and its buttons; press " << stopKey
                << " to stop" << std::endl;
        });
    if (!recording.problem.empty()) {
        err << kToolName << ": " << recording.problem << '\n';
        return kExitToolError;
    }
    const RecordedCommands recorded = CommandsOfRecording(recording.events);
    for (const std::string& note : recorded.notes) err << kToolName << ": " << note << '\n';
    std::ostream& pack = arguments.file.empty() ? out : file;
    pack << RecordedPackText(recorded.commands);
    // A failed write may show only when the buffer is emptied. Flushing before the test lets it
    // reach the exit code; the file's destructor would report nothing.
    pack.flush();
    if (!pack) {
        err << kToolName << ": " << (arguments.file.empty() ? "the pack" : arguments.file)
            << ": cannot be written\n";
        return kExitToolError;
    }
    return kExitFine;
}

}  // namespace kursomat::check
