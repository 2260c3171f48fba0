#include "kursomat_check/picture/picture_check.h"

#include <fstream>

#include "kursomat_check/file_bytes.h"
#include "kursomat_check/picture/pack_picture.h"
#include "kursomat_check/picture/target_beyond.h"
#include "kursomat_check/run_check.h"

namespace kursomat::check {

std::vector<ScreenArea> PictureScreen(const Arguments& arguments) {
    // A given screen replaces the system's monitors altogether and they are not asked for.
    if (arguments.screen) return {*arguments.screen};
    return MakeLocalMonitors()->Areas();
}

void WriteBeyondNotes(std::ostream& err, std::string_view fileLabel,
                      const std::vector<CommandTrace>& traces,
                      const std::vector<ScreenArea>& monitors) {
    for (const CommandTrace& trace : traces) {
        if (!TargetBeyondMonitors(trace, monitors)) continue;
        err << fileLabel << ": command " << trace.number << ": the target " << trace.command.x
            << ", " << trace.command.y
            << " lies beyond every monitor: the system stops the pointer at " << trace.End().x
            << ", " << trace.End().y << "\n";
    }
}

int DrawPlayPicture(const CommandList& commands, const Arguments& arguments,
                    const std::vector<ScreenArea>& monitors, std::ostream& err) {
    if (monitors.empty()) {
        err << kToolName << ": the system reports no monitor: give the screen with --screen WxH\n";
        return kExitToolError;
    }
    const std::vector<CommandTrace> traces = TracePlayback(commands, arguments.from, monitors);
    const std::string& picture = *arguments.picture;
    std::ofstream out(PathOfUtf8(picture), std::ios::binary | std::ios::trunc);
    if (out) {
        WritePackPicture(out,
                         arguments.file + ", played from " + std::to_string(arguments.from.x) +
                             ", " + std::to_string(arguments.from.y),
                         monitors, traces);
        out.close();
    }
    if (!out) {
        err << kToolName << ": " << picture << ": cannot be written\n";
        return kExitToolError;
    }
    WriteBeyondNotes(err, arguments.file, traces, monitors);
    return kExitFine;
}

}  // namespace kursomat::check
