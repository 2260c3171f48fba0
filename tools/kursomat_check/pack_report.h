#pragma once
// The pack subcommand's findings: the pack id, the commands with the lines that gave them, and
// the lines a writer most likely meant as commands but that give none.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "script/command_file.h"

namespace kursomat::check {

struct NumberedCommand {
    std::size_t line = 0;  // 1-based
    CommandItem command;
};

struct LineNote {
    std::size_t line = 0;  // 1-based
    LineFault fault = LineFault::None;
};

struct PackReport {
    std::optional<std::int32_t> id;  // nullopt when it does not fit in 32 bits
    std::vector<NumberedCommand> commands;
    // Lines that hold "<command" yet give no command.
    std::vector<LineNote> notes;
    // Set when the text has no CR LF at all but several LF line ends, which then do not count.
    std::optional<std::size_t> loneLineFeeds;
    // "</pack>" after the id: without it, a run takes the text only once it has stayed the same.
    bool looksFinished = false;
};

std::u16string PackTextOfBytes(std::string_view bytes);

PackReport CheckPack(std::u16string_view text);

}  // namespace kursomat::check
