#pragma once
// data.xml as the program reads it: a line scanner over fixed, case-sensitive markers.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"

namespace kursomat {

enum class CommandCode : std::int32_t {
    Unknown = 0,
    Move = 1,
    Click = 2,
    RightClick = 3,
    LeftDown = 4,
    LeftUp = 5,
};

struct CommandItem {
    CommandCode code = CommandCode::Unknown;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t time = 0;
    friend bool operator==(const CommandItem&, const CommandItem&) = default;
};

using CommandList = std::vector<CommandItem>;

inline constexpr std::u16string_view kPackFileName = u"data.xml";

// The byte of the right double quotation mark: its character reads as a straight quote.
inline constexpr unsigned char kRightQuoteByte = 148;

// Why a line gives no command.
enum class LineFault {
    None,             // the line gives a command
    NoCommandMarker,  // no "<command type=\"" on the line
    NoClosingQuote,   // the type's closing quote is missing
    ValueOutOfRange,  // a value that is read does not fit in 32 bits
};

struct ParsedLine {
    std::optional<CommandItem> command;
    LineFault fault = LineFault::None;
};

// The text the program reads of the file's bytes: one character per byte, and byte 148 (the
// right double quotation mark) a straight quote.
std::u16string DecodePackBytes(std::string_view bytes, const SingleByteCodePage& codePage);

// The leading number between the first "<pack id=\"" and the next "\">"; 0 without one.
// nullopt when that number does not fit in 32 bits.
std::optional<std::int32_t> ReadPackId(std::u16string_view text);

// Whether the writer looks done with the text: "</pack>" stands after the id's value (anywhere,
// in a text without the id marker).
bool PackLooksFinished(std::u16string_view text);

// The command a type name names, its case ignored; Unknown for any other name.
CommandCode CommandCodeOfType(std::u16string_view type);

ParsedLine ParseCommandLine(std::u16string_view line);

CommandList ParseCommands(std::u16string_view text);

}  // namespace kursomat
