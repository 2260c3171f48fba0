/*
 * Writes watch records in one of two formats and flushes after each, so a reader at the other end
 * of a pipe need not wait for a full buffer. A tab-separated line starts with a word for the kind
 * and the time, followed by just the fields that kind uses. A table line has the time in a
 * right-aligned column and then a sentence. Only the table gets a heading.
 */
#include "kursomat_check/watch/watch_output.h"

#include <string>

#include "kursomat_check/text_output.h"

namespace kursomat::check {
namespace {

constexpr std::size_t kClockWidth = 10;

// The number of fields depends on the kind: a take has five, such as take, 1500, 7, 3, 820;
// unfinished and lost have three, the rest two. A lost record leaves out the pack that was
// playing, which only the table tells.
void WriteTsv(std::ostream& out, const WatchRecord& record) {
    const std::string at = std::to_string(record.atMilliseconds);
    const std::string id = std::to_string(record.id);
    switch (record.kind) {
        case WatchRecord::Kind::Take:
            WriteTsvRecord(out, {"take", at, id, std::to_string(record.commands),
                                 std::to_string(record.playMilliseconds)});
            break;
        case WatchRecord::Kind::Unfinished:
            WriteTsvRecord(out, {"unfinished", at, id});
            break;
        case WatchRecord::Kind::Lost:
            WriteTsvRecord(out, {"lost", at, id});
            break;
        case WatchRecord::Kind::Unreadable:
            WriteTsvRecord(out, {"unreadable", at});
            break;
        case WatchRecord::Kind::Missing:
            WriteTsvRecord(out, {"missing", at});
            break;
        case WatchRecord::Kind::Timeout:
            WriteTsvRecord(out, {"timeout", at});
            break;
    }
}

std::string TableText(const WatchRecord& record) {
    const std::string pack = "pack " + std::to_string(record.id);
    switch (record.kind) {
        case WatchRecord::Kind::Take: {
            // Only exactly 1 takes the singular, so an empty list reads "0 commands".
            const std::string_view noun = record.commands == 1 ? " command" : " commands";
            return "take " + pack + ": " + std::to_string(record.commands) + std::string(noun) +
                   ", playing for " + std::to_string(record.playMilliseconds) + " ms";
        }
        case WatchRecord::Kind::Unfinished:
            return "unfinished " + pack +
                   ": no </pack> after its id; taken once the text stays the same for 2 s";
        case WatchRecord::Kind::Lost:
            // Set when the pack's stay in the file overlapped a playback; without it the pack came
            // and went between two ticks.
            if (record.lostDuringPlaybackOf) {
                return "lost " + pack + ": replaced while pack " +
                       std::to_string(*record.lostDuringPlaybackOf) +
                       " played, and no tick runs during a playback";
            }
            return "lost " + pack + ": replaced before the next tick read it";
        case WatchRecord::Kind::Unreadable:
            return "unreadable: data.xml cannot be read (held by its writer, or access denied)";
        case WatchRecord::Kind::Missing:
            return "missing: no data.xml; a run would create it empty";
        case WatchRecord::Kind::Timeout:
            return "timeout: no new pack within the wait time; a run would show its message and "
                   "stop";
    }
    // Each kind returns above, so this is reached only by a value outside the enumeration.
    return "?";
}

}  // namespace

void WriteWatchHeader(std::ostream& out, OutputFormat format) {
    // Uses the same width and the same two spaces as the records, so the heading stands over its
    // columns.
    if (format == OutputFormat::Table) out << AlignRight("at ms", kClockWidth) << "  event\n";
    out.flush();
}

void WriteWatchRecord(std::ostream& out, const WatchRecord& record, OutputFormat format) {
    if (format == OutputFormat::Tsv) {
        WriteTsv(out, record);
    } else {
        out << AlignRight(std::to_string(record.atMilliseconds), kClockWidth) << "  "
            << TableText(record) << '\n';
    }
    out.flush();
}

}  // namespace kursomat::check
