#include "kursomat_check/watch/watch_check.h"

#include <cmath>

#include "kursomat_check/file_bytes.h"
#include "kursomat_check/run_check.h"
#include "kursomat_check/utf8.h"
#include "kursomat_check/watch/read_only_folder.h"
#include "kursomat_check/watch/run_follower.h"
#include "kursomat_check/watch/steady_watch_clock.h"
#include "kursomat_check/watch/watch_output.h"
#include "ports/interruption.h"
#include "ports/local_files.h"
#include "run/start_up_files.h"

namespace kursomat::check {

int WatchFolder(const WatchRequest& request, FileSystem& files, FolderChanges& changes,
                WatchClock& clock, const std::function<bool()>& interrupted, std::ostream& out,
                std::ostream& err) {
    // The start-up check and the follower share this one folder, so a file the check asks to
    // create is only remembered, and the follower then finds it empty.
    ReadOnlyFolder folder(files, request.folder);
    const StartUpFiles startUp =
        CheckStartUpFiles(folder, request.folder, SingleByteCodePage::Windows1251());
    if (!startUp.refusal.empty()) {
        err << kToolName << ": " << Utf8FromUtf16(startUp.refusal) << '\n';
        return kExitRejected;
    }
    WriteWatchHeader(out, request.format);
    RunFollower follower(folder, changes, startUp.settings, clock,
                         [&out, &request](const WatchRecord& record) {
                             WriteWatchRecord(out, record, request.format);
                         });
    follower.Follow(request.forMilliseconds, interrupted);
    out.flush();
    return kExitFine;
}

WatchRequest WatchRequestOf(const Arguments& arguments) {
    WatchRequest request;
    request.folder = PathOfUtf8(arguments.file);
    request.format = arguments.format;
    if (arguments.forSeconds) request.forMilliseconds = std::llround(*arguments.forSeconds * 1000);
    return request;
}

int WatchLocalFolder(const Arguments& arguments, std::ostream& out, std::ostream& err) {
    const WatchRequest request = WatchRequestOf(arguments);
    std::error_code error;
    if (!std::filesystem::is_directory(request.folder, error)) {
        err << kToolName << ": " << arguments.file << ": no such folder\n";
        return kExitToolError;
    }
    CatchInterruption();
    const std::unique_ptr<FileSystem> files = MakeLocalFiles();
    const std::unique_ptr<FolderChanges> changes = MakeFolderChanges(request.folder);
    SteadyWatchClock clock;
    return WatchFolder(request, *files, *changes, clock, Interrupted, out, err);
}

}  // namespace kursomat::check
