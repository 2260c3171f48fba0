#pragma once
// The pack subcommand's findings, read from the file's bytes as the program reads them (its
// reader, under Windows-1251): the pack id, the commands one at a time with the lines that gave
// them, and notes on what the writer most likely meant otherwise: lines meant as commands that
// give none or hold several, a Unicode encoding. The commands are handed out as they are read,
// so that a file of millions of them needs no list of them.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kursomat_check/unicode_signs.h"
#include "pack/command_list.h"
#include "pack/pack_parser.h"
#include "text/line_cursor.h"

namespace kursomat::check {

struct NumberedCommand {
    std::size_t line = 0;  // 1-based
    CommandItem command;
};

struct LineNote {
    std::size_t line = 0;               // 1-based
    LineFault fault = LineFault::None;  // None when the line gives a command
    // The "<command" after the first: the program plays at most one command a line.
    std::size_t moreCommands = 0;
};

// Text that looks written in UTF-8.
struct Utf8Note {
    std::size_t sequences = 0;
    std::size_t firstLine = 0;  // 1-based: the line of the first sequence
};

struct PackNotes {
    ByteOrderMark byteOrderMark = ByteOrderMark::None;
    // The text after the byte-order mark, if it looks written in UTF-8.
    std::optional<Utf8Note> utf8;
    // Lines that hold "<command" yet give no command, and lines that hold it more than once.
    std::vector<LineNote> lines;
    // Set when the file has no CR LF at all but several LF line ends, which then do not count.
    std::optional<std::size_t> loneLineFeeds;
    // "</pack>" after the id: without it, a run takes the text only once it has stayed the same.
    bool looksFinished = false;
};

class PackCheck {
public:
    // `bytes` must outlive the check.
    explicit PackCheck(std::string_view bytes);

    // nullopt when it does not fit in 32 bits.
    std::optional<std::int32_t> Id() const { return id_; }

    // The next command of the file; false once every line was read.
    bool Next(NumberedCommand& numbered);

    // Whole once Next has given false.
    const PackNotes& Notes() const { return notes_; }

private:
    std::optional<std::int32_t> id_;
    LineCursor<char> lines_;
    std::size_t lineNumber_ = 0;
    PackNotes notes_;
};

}  // namespace kursomat::check
