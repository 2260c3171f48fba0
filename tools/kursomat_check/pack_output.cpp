/*
 * Prints a finished PackReport: the id and the commands as tab-separated records or as an aligned
 * table on one stream, the notes on another. The report is complete before it arrives and is only
 * read here, so WritePack and WritePackNotes depend on no order between them and can be repeated.
 * Both formats walk the same command list and differ in layout and in how a command is named.
 */
#include "pack_output.h"

#include <string>

#include "text_output.h"

namespace kursomat::check {
namespace {

constexpr std::size_t kNumberWidth = 6;
// The longest name, "right click", has 11 characters, which leaves one space before the
// right-aligned x column.
constexpr std::size_t kNameWidth = 12;
constexpr std::size_t kValueWidth = 12;

std::string_view CommandName(CommandCode code) {
    switch (code) {
        case CommandCode::Move:
            return "move";
        case CommandCode::Click:
            return "click";
        case CommandCode::RightClick:
            return "right click";
        case CommandCode::LeftDown:
            return "left down";
        case CommandCode::LeftUp:
            return "left up";
        case CommandCode::Unknown:
            break;
    }
    return "other";
}

std::string_view FaultReason(LineFault fault) {
    switch (fault) {
        case LineFault::NoCommandMarker:
            return "the command marker is not spelled exactly <command type=\"";
        case LineFault::NoClosingQuote:
            return "the command type has no closing quote";
        case LineFault::ValueOutOfRange:
            return "a value does not fit in 32 bits";
        case LineFault::None:
            break;
    }
    return "no reason known";
}

std::string IdText(const PackReport& report) {
    return report.id ? std::to_string(*report.id) : "out-of-range";
}

void WriteTsv(std::ostream& out, const PackReport& report) {
    WriteTsvRecord(out, {"id", IdText(report)});
    for (const NumberedCommand& numbered : report.commands) {
        const CommandItem& c = numbered.command;
        // The to_string temporaries last until the end of this statement, so they outlive the call
        // even where it takes views of them.
        WriteTsvRecord(out, {"cmd", std::to_string(static_cast<std::int32_t>(c.code)), std::to_string(c.x),
                             std::to_string(c.y), std::to_string(c.time)});
    }
}

void WriteTable(std::ostream& out, const PackReport& report) {
    out << "pack id " << IdText(report) << "\n\n";
    // The list is already whole, so an empty one is settled here and no heading is printed above
    // nothing.
    if (report.commands.empty()) {
        out << "no commands\n";
        return;
    }
    out << AlignRight("#", kNumberWidth) << AlignRight("line", kNumberWidth) << "  "
        << AlignLeft("command", kNameWidth) << AlignRight("x", kValueWidth)
        << AlignRight("y", kValueWidth) << AlignRight("time ms", kValueWidth) << '\n';
    std::size_t index = 0;
    for (const NumberedCommand& numbered : report.commands) {
        const CommandItem& c = numbered.command;
        out << AlignRight(std::to_string(++index), kNumberWidth)
            << AlignRight(std::to_string(numbered.line), kNumberWidth) << "  "
            << AlignLeft(CommandName(c.code), kNameWidth)
            << AlignRight(std::to_string(c.x), kValueWidth)
            << AlignRight(std::to_string(c.y), kValueWidth)
            << AlignRight(std::to_string(c.time), kValueWidth) << '\n';
    }
}

}  // namespace

void WritePack(std::ostream& out, const PackReport& report, OutputFormat format) {
    if (format == OutputFormat::Tsv) {
        WriteTsv(out, report);
    } else {
        WriteTable(out, report);
    }
}

void WritePackNotes(std::ostream& err, std::string_view fileLabel, const PackReport& report) {
    // CheckPack adds a note only for a line that gave no command, so each is worded as a fault
    // without a test for None.
    for (const LineNote& note : report.notes) {
        err << fileLabel << ':' << note.line << ": no command: " << FaultReason(note.fault) << '\n';
    }
    // Set only when there are at least two LF and no CR LF, so a file with a single LF gets no
    // message.
    if (report.loneLineFeeds) {
        err << fileLabel << ": no CR LF line end at all: its " << *report.loneLineFeeds
            << " line ends in LF alone do not count, so the whole file is one line\n";
    }
    if (!report.looksFinished) {
        err << fileLabel
            << ": no </pack> after the pack id: Kursomat takes this text only once it has stayed "
               "the same for 2 s\n";
    }
}

}  // namespace kursomat::check
