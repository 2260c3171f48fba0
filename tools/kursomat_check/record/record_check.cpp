#include "kursomat_check/record/record_check.h"

#include <filesystem>
#include <fstream>

#include "kursomat_check/file_bytes.h"
#include "kursomat_check/record/recorded_commands.h"
#include "kursomat_check/record/recorded_pack_text.h"
#include "kursomat_check/run_check.h"
#include "ports/local_files.h"

namespace kursomat::check {
namespace {

// The pack is written here first and moved over OUT only when it is whole, so that a recording
// that ends any other way leaves OUT as it was.
std::filesystem::path PackBeside(const std::filesystem::path& out) {
    std::filesystem::path beside = out;
    beside += ".recording";
    return beside;
}

// Removes the file beside OUT on every way out, a throw included.
class FileRemovedAtEnd {
public:
    explicit FileRemovedAtEnd(std::filesystem::path path) : path_(std::move(path)) {}
    FileRemovedAtEnd(const FileRemovedAtEnd&) = delete;
    FileRemovedAtEnd& operator=(const FileRemovedAtEnd&) = delete;
    ~FileRemovedAtEnd() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }

private:
    std::filesystem::path path_;
};

// Checked before recording, so that a name that cannot be written costs no recording, and
// without changing OUT: a file that stands there opens for appending and is left as it is, and
// the folder takes the file beside it, removed again at once.
bool OutCanBeWritten(const std::filesystem::path& out, const std::filesystem::path& beside) {
    std::error_code error;
    const std::filesystem::file_type type = std::filesystem::status(out, error).type();
    if (type != std::filesystem::file_type::not_found) {
        if (type != std::filesystem::file_type::regular) return false;
        const std::ofstream standing(out, std::ios::binary | std::ios::app);
        if (!standing) return false;
    }
    const FileRemovedAtEnd trial(beside);
    const std::ofstream created(beside, std::ios::binary | std::ios::trunc);
    return static_cast<bool>(created);
}

bool WritePackFile(const std::filesystem::path& out, const std::filesystem::path& beside,
                   const std::string& packText) {
    const FileRemovedAtEnd unfinished(beside);
    std::ofstream file(beside, std::ios::binary | std::ios::trunc);
    file << packText;
    file.close();
    return file && MoveFileInPlace(beside, out);
}

}  // namespace

int RecordPack(const Arguments& arguments, PointerRecorder* recorder, std::ostream& out,
               std::ostream& err) {
    if (recorder == nullptr) {
        err << kToolName << ": record works only on Windows (kursomat-check.exe)\n";
        return kExitToolError;
    }
    const std::filesystem::path outPath = PathOfUtf8(arguments.file);
    const std::filesystem::path beside = PackBeside(outPath);
    if (!arguments.file.empty() && !OutCanBeWritten(outPath, beside)) {
        err << kToolName << ": " << arguments.file << ": cannot be written\n";
        return kExitToolError;
    }
    const PointerRecording recording =
        recorder->RecordUntilStopKey([&err](std::string_view stopKey) {
            err << kToolName << ": recording the pointer and its buttons; press " << stopKey
                << " to stop" << std::endl;
        });
    if (!recording.problem.empty()) {
        err << kToolName << ": " << recording.problem << '\n';
        return kExitToolError;
    }
    for (const std::string& note : recording.notes) err << kToolName << ": " << note << '\n';
    const RecordedCommands recorded = CommandsOfRecording(recording.events);
    for (const std::string& note : recorded.notes) err << kToolName << ": " << note << '\n';
    const std::string packText = RecordedPackText(recorded.commands);
    if (arguments.file.empty()) {
        out << packText;
        out.flush();
        if (out) return kExitFine;
        err << kToolName << ": the pack: cannot be written\n";
        return kExitToolError;
    }
    if (!WritePackFile(outPath, beside, packText)) {
        err << kToolName << ": " << arguments.file << ": cannot be written\n";
        return kExitToolError;
    }
    return kExitFine;
}

}  // namespace kursomat::check
