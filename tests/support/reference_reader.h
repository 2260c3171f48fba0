#pragma once
// data.xml read the plain way, as the reference for the program's reader: the bytes decoded to a
// text first, that text then searched with std::u16string_view::find, every attribute by a search.
// Small and slow on purpose: the differential tests and the fuzz target hold the program's reader
// to it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pack/command_list.h"
#include "pack/pack_parser.h"
#include "text/code_page.h"

namespace kursomat::reference {

// The text of the bytes: one character per byte, and every byte whose character is the right
// double quotation mark's a straight quote.
std::u16string DecodePackBytes(std::string_view bytes, const SingleByteCodePage& codePage);

// Where the first `openMarker` at index `from` or later stands, and the first `closeMarker`
// after it; npos for a marker not found. `value` lies between them, empty unless both were found.
struct Between {
    std::size_t open = std::u16string_view::npos;
    std::size_t close = std::u16string_view::npos;
    std::u16string_view value;
};
Between FindBetween(std::u16string_view text, std::u16string_view openMarker,
                    std::u16string_view closeMarker, std::size_t from);

// The pieces of `text` between CR LF pairs; none for the empty text.
std::vector<std::u16string_view> Lines(std::u16string_view text);

std::optional<std::int32_t> ReadPackId(std::u16string_view text);
bool PackLooksFinished(std::u16string_view text);
ParsedLine ParseCommandLine(std::u16string_view line);
CommandList ParseCommands(std::u16string_view text);

}  // namespace kursomat::reference
