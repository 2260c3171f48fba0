#include "run/run_status.h"

#include <utility>

namespace kursomat {
std::string_view RunEndName(RunEnd end) {
    switch (end) {
        case RunEnd::Stop:
            return "stop";
        case RunEnd::AltX:
            return "alt-x";
        case RunEnd::Timeout:
            return "timeout";
        case RunEnd::Close:
            return "close";
        case RunEnd::Error:
            return "error";
        case RunEnd::Refused:
            return "refused";
    }
    return "-";
}

namespace {

std::string IdText(const std::optional<std::int32_t>& id) {
    return id ? std::to_string(*id) : "-";
}

}  // namespace

std::string StatusText(const RunStatus& status) {
    std::string text;
    text.append("run=").append(status.runOn ? "on" : "off").append("\r\n");
    text.append("start=").append(std::to_string(status.starts)).append("\r\n");
    text.append("taken=").append(IdText(status.taken)).append("\r\n");
    text.append("played=").append(IdText(status.played)).append("\r\n");
    text.append("ended=").append(status.ended ? RunEndName(*status.ended) : "-").append("\r\n");
    return text;
}

StatusFile::StatusFile(FileSystem& files, std::filesystem::path path,
                       std::function<void(bool wanted)> timedRetries)
    : files_(files), path_(std::move(path)), timedRetries_(std::move(timedRetries)) {}

void StatusFile::ProgramStarts() {
    status_ = RunStatus{};
    Write();
}

void StatusFile::RunStarts() {
    const std::uint64_t starts = status_.starts + 1;
    status_ = RunStatus{};
    status_.runOn = true;
    status_.starts = starts;
    Write();
}

void StatusFile::PackTaken(std::int32_t id) {
    status_.taken = id;
    Write();
}

void StatusFile::PlayedWhole(std::int32_t id) {
    status_.played = id;
    Write();
}

void StatusFile::RunEnds(RunEnd cause) {
    if (!status_.runOn) return;
    status_.runOn = false;
    status_.ended = cause;
    Write();
}

void StatusFile::WriteOwed() {
    if (owed_ != Owed::Nothing) Write();
}

void StatusFile::Write() {
    const std::string text = StatusText(status_);
    // A replacement while a restore is owed would find no file and give the status up.
    if (owed_ != Owed::Restore || Restore(text)) Replace(text);
    // While a run is on, its ticks retry; a timer would only add writes between them.
    const bool wanted = RetryDue() && !status_.runOn;
    if (wanted != timedRetriesWanted_) {
        timedRetriesWanted_ = wanted;
        timedRetries_(wanted);
    }
}

void StatusFile::Replace(const std::string& text) {
    switch (files_.ReplaceWholeFile(path_, text)) {
        case Replacement::Replaced:
            owed_ = Owed::Nothing;
            break;
        case Replacement::Missing:
            owed_ = Owed::FileGone;
            break;
        case Replacement::Refused:
            owed_ = Owed::Refused;
            break;
        case Replacement::MovedAway:
            // The file stood there a moment ago: the writer asked for it and still does.
            owed_ = Owed::Restore;
            kept_ = text;
            // A file standing again already gets the write at the next try, not in a loop here.
            if (Restore(text)) owed_ = Owed::Refused;
            break;
    }
}

bool StatusFile::Restore(const std::string& text) {
    switch (files_.RestoreReplacement(path_)) {
        case Restoration::Restored:
            owed_ = Owed::Nothing;
            return kept_ != text;
        case Restoration::Refused:
            return false;
        case Restoration::FileStands:
            owed_ = Owed::Nothing;
            return true;
        case Restoration::NothingKept:
            owed_ = Owed::FileGone;
            return false;
    }
    return false;
}

}  // namespace kursomat
