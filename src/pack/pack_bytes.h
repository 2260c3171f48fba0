#pragma once
// data.xml read in its bytes: each function gives what its text reader in command_file.h gives on
// the text DecodePackBytes makes of the same bytes, without making that text. Where the code page
// keeps ASCII apart, the markers (all ASCII) are found in the bytes themselves and only the values
// and type names a command needs are decoded; any other code page has its bytes decoded whole and
// read by the text reader.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pack/command_file.h"
#include "text/code_page.h"

namespace kursomat {

// ReadPackId of the decoded bytes.
std::optional<std::int32_t> ReadPackIdOfBytes(std::string_view bytes,
                                              const SingleByteCodePage& codePage);

// PackLooksFinished of the decoded bytes.
bool PackBytesLookFinished(std::string_view bytes, const SingleByteCodePage& codePage);

// ParseCommandLine of the decoded line.
ParsedLine ParseCommandLineOfBytes(std::string_view line, const SingleByteCodePage& codePage);

// The pieces LineCursor gives of the decoded bytes, where the code page keeps ASCII apart: CR and
// LF are their own bytes there. The pieces view the bytes.
class ByteLineCursor {
public:
    explicit ByteLineCursor(std::string_view bytes) : rest_(bytes), done_(bytes.empty()) {}

    // False once every piece was given.
    bool Next(std::string_view& line) {
        constexpr std::string_view kLineBreak = "\r\n";
        if (done_) return false;
        const std::size_t lineBreak = rest_.find(kLineBreak);
        if (lineBreak == std::string_view::npos) {
            line = rest_;
            done_ = true;
            return true;
        }
        line = rest_.substr(0, lineBreak);
        rest_.remove_prefix(lineBreak + kLineBreak.size());
        return true;
    }

private:
    std::string_view rest_;
    bool done_;
};

// ParseCommands of the decoded bytes.
CommandList ParseCommandsOfBytes(std::string_view bytes, const SingleByteCodePage& codePage);

}  // namespace kursomat
