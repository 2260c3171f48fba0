#pragma once
// data.xml's grammar as the program reads it, in its bytes: a line scanner over fixed,
// case-sensitive markers. Every byte is the character the code page gives it, and every byte whose
// character is the right double quotation mark's (byte 148's) reads as a straight quote. The code
// page must keep ASCII apart (SingleByteCodePage::KeepsAsciiApart), as every ANSI code page does:
// the markers, all ASCII, are then found in the bytes themselves (pack/byte_reading.h), and only
// the values and type names a command needs are decoded.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pack/command_list.h"
#include "pack/right_quote_byte.h"
#include "text/code_page.h"

namespace kursomat {

// The markers of data.xml; in a file read, each '"' stands for any byte that reads as a quote.
inline constexpr std::string_view kPackOpen = "<pack id=\"";
inline constexpr std::string_view kPackClose = "\">";
inline constexpr std::string_view kPackEnd = "</pack>";
inline constexpr std::string_view kCommandOpen = "<command type=\"";
inline constexpr std::string_view kXOpen = "x=\"";
inline constexpr std::string_view kYOpen = "y=\"";
inline constexpr std::string_view kTimeOpen = "time=\"";

// How data.xml spells a command's type (as the reader's table does); empty for Unknown.
std::string_view TypeNameOf(CommandCode code);

// Why a line gives no command.
enum class LineFault {
    None,             // the line gives a command
    NoCommandMarker,  // no command marker on the line
    NoClosingQuote,   // the type's closing quote is missing
    ValueOutOfRange,  // a value that is read does not fit in 32 bits
};

struct ParsedLine {
    std::optional<CommandItem> command;
    LineFault fault = LineFault::None;
};

// Where the pack id stands: its opening marker, the first in the bytes, and the first closing
// marker after it. The bytes may be given again and again as they grow, a block at a time: the
// search goes on where it stopped, and a marker cut by the end of one block is found with the
// next.
class PackIdSearch {
public:
    explicit PackIdSearch(const SingleByteCodePage& codePage) : codePage_(codePage) {}

    // `bytes` starts with the bytes of every earlier call. True once the id is whole.
    bool FoundIn(std::string_view bytes);
    bool Found() const { return close_.has_value(); }

    // The leading number of the id's value, in the bytes searched last; 0 without a whole id;
    // nullopt when that number does not fit in 32 bits.
    std::optional<std::int32_t> Id(std::string_view bytes) const;

    // Where what follows the id begins: past its closing marker; past the opening one when the id
    // is cut inside its value; 0 without an opening marker.
    std::size_t End() const;

private:
    const SingleByteCodePage& codePage_;
    std::size_t openFrom_ = 0;  // where the search for the opening marker goes on
    std::optional<std::size_t> valueStart_;
    std::size_t closeFrom_ = 0;  // where the search for the closing marker goes on
    std::optional<std::size_t> close_;
};

// The id of PackIdSearch over the whole bytes.
std::optional<std::int32_t> ReadPackId(std::string_view bytes, const SingleByteCodePage& codePage);

// Whether the writer looks done with the text: the pack's closing marker stands after the id
// (anywhere, in bytes without the id's marker).
bool PackLooksFinished(std::string_view bytes, const SingleByteCodePage& codePage);
// The same for bytes whose id has been searched already: `idEnd` is that search's End().
bool PackLooksFinishedFrom(std::string_view bytes, std::size_t idEnd,
                           const SingleByteCodePage& codePage);

ParsedLine ParseCommandLine(std::string_view line, const SingleByteCodePage& codePage);

// The command of every line that gives one, in order. Lines end at CR LF.
CommandList ParseCommands(std::string_view bytes, const SingleByteCodePage& codePage);

}  // namespace kursomat
