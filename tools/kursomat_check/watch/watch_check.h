#pragma once
// The watch subcommand: the folder checked as start-up checks it, then its data.xml followed as a
// run follows it, each record written as it comes.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>

#include "kursomat_check/arguments.h"
#include "kursomat_check/watch/watch_clock.h"
#include "ports/file_system.h"
#include "ports/folder_changes.h"

namespace kursomat::check {

struct WatchRequest {
    std::filesystem::path folder;
    OutputFormat format = OutputFormat::Table;
    std::optional<std::int64_t> forMilliseconds;
};

// Through `files`, `changes` and `clock`, until the run would time out, the time is up or
// `interrupted`.
int WatchFolder(const WatchRequest& request, FileSystem& files, FolderChanges& changes,
                WatchClock& clock, const std::function<bool()>& interrupted, std::ostream& out,
                std::ostream& err);

// What the command line asks watch for.
WatchRequest WatchRequestOf(const Arguments& arguments);

// The folder named on the command line, on this machine's files and clock, until Ctrl+C.
int WatchLocalFolder(const Arguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace kursomat::check
