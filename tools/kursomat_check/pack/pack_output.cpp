/*
 * Prints a pack's id and commands as tab-separated records or as an aligned table, and words the
 * notes about the file. Both writers pull the commands out of PackCheck one at a time, so none are
 * kept in a list here. The same pass collects the notes on single lines, so WritePackNotes has the
 * whole set only after WritePack has returned. A PackCheck can be printed once: the pass uses up
 * its commands.
 */
#include "kursomat_check/pack/pack_output.h"

#include <string>

#include "kursomat_check/text_output.h"

namespace kursomat::check {
namespace {

constexpr std::size_t kNumberWidth = 6;
constexpr std::size_t kNameWidth = 12;
// A 32-bit value takes at most 11 characters, as in -2147483648, so a width of 12 keeps
// neighbouring columns apart.
constexpr std::size_t kValueWidth = 12;

constexpr std::string_view kOneCharacterPerByte =
    "Kursomat reads one character per byte, in the system's ANSI code page (Windows-1251 on a "
    "Russian system)";

// A code without a name here shows as "other" in the table; the Tsv records carry the code's
// number instead.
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

// WritePackNotes tests for None before it asks, so the last return is a fallback for values
// without a wording of their own.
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

// The id is settled when the PackCheck is built, so it can be printed before the first command is
// read.
std::string IdText(const PackCheck& check) {
    return check.Id() ? std::string(DecimalText(*check.Id())) : "out-of-range";
}

void WriteTsv(std::ostream& out, PackCheck& check) {
    WriteTsvRecord(out, {"id", IdText(check)});
    for (NumberedCommand numbered; check.Next(numbered);) {
        const CommandItem& c = numbered.command;
        WriteTsvRecord(out, {"cmd", DecimalText(static_cast<std::int32_t>(c.code)),
                             DecimalText(c.x), DecimalText(c.y), DecimalText(c.time)});
    }
}

void WriteTable(std::ostream& out, PackCheck& check) {
    out << "pack id " << IdText(check) << "\n\n";
    std::size_t index = 0;
    for (NumberedCommand numbered; check.Next(numbered); ++index) {
        // Whether there are commands is known only once Next has given one, so the heading waits
        // for the first. With none, index stays 0 and "no commands" is printed in its place.
        if (index == 0) {
            out << AlignRight("#", kNumberWidth) << AlignRight("line", kNumberWidth) << "  "
                << AlignLeft("command", kNameWidth) << AlignRight("x", kValueWidth)
                << AlignRight("y", kValueWidth) << AlignRight("time ms", kValueWidth) << '\n';
        }
        const CommandItem& c = numbered.command;
        out << AlignRight(DecimalText(CommandNumber(index)), kNumberWidth)
            << AlignRight(DecimalText(numbered.line), kNumberWidth) << "  "
            << AlignLeft(CommandName(c.code), kNameWidth)
            << AlignRight(DecimalText(c.x), kValueWidth)
            << AlignRight(DecimalText(c.y), kValueWidth)
            << AlignRight(DecimalText(c.time), kValueWidth) << '\n';
    }
    if (index == 0) out << "no commands\n";
}

}  // namespace

void WritePack(std::ostream& out, PackCheck& check, OutputFormat format) {
    if (format == OutputFormat::Tsv) {
        WriteTsv(out, check);
    } else {
        WriteTable(out, check);
    }
}

void WritePackNotes(std::ostream& err, std::string_view fileLabel, const PackNotes& notes) {
    if (notes.byteOrderMark == ByteOrderMark::Utf8) {
        err << fileLabel << ": starts with a UTF-8 byte-order mark: " << kOneCharacterPerByte
            << ", so the mark reads as three characters before the text\n";
    } else if (notes.byteOrderMark != ByteOrderMark::None) {
        err << fileLabel << ": starts with a UTF-16 byte-order mark: " << kOneCharacterPerByte
            << ", so markers written in UTF-16 are not found\n";
    }
    if (notes.utf8) {
        err << fileLabel << ':' << notes.utf8->firstLine << ": the first of "
            << notes.utf8->sequences << " UTF-8 sequences: " << kOneCharacterPerByte
            << ", so text beyond ASCII does not read as written\n";
    }
    // One note can give two messages. A line with two "<command" that yields no command has a
    // fault and moreCommands 1, so both are printed; a line with three that yields a command has
    // no fault and moreCommands 2, so only the second is.
    for (const LineNote& note : notes.lines) {
        if (note.fault != LineFault::None) {
            err << fileLabel << ':' << note.line << ": no command: " << FaultReason(note.fault)
                << '\n';
        }
        if (note.moreCommands > 0) {
            err << fileLabel << ':' << note.line << ": " << note.moreCommands
                << " more <command after the first on this line: Kursomat plays at most one "
                   "command a line\n";
        }
    }
    if (notes.loneLineFeeds) {
        err << fileLabel << ": no CR LF line end at all: its " << *notes.loneLineFeeds
            << " line ends in LF alone do not count, so the whole file is one line\n";
    }
    if (!notes.looksFinished) {
        err << fileLabel
            << ": no </pack> after the pack id: Kursomat takes this text only once it has stayed "
               "the same for 2 s\n";
    }
}

}  // namespace kursomat::check
