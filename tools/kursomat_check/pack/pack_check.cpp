#include "kursomat_check/pack/pack_check.h"

#include <algorithm>

#include "text/code_page.h"
#include "text/line_cursor.h"

namespace kursomat::check {
namespace {

// Any spelling of the marker's start, so that near misses are told.
constexpr std::string_view kCommandHint = "<command";

const SingleByteCodePage& CodePage() {
    return SingleByteCodePage::Windows1251();
}

std::size_t CountOf(std::string_view line, std::string_view marker) {
    std::size_t count = 0;
    for (std::size_t at = line.find(marker); at != std::string_view::npos;
         at = line.find(marker, at + marker.size())) {
        ++count;
    }
    return count;
}

std::optional<std::size_t> LoneLineFeeds(std::string_view bytes) {
    if (bytes.find("\r\n") != std::string_view::npos) return std::nullopt;
    const auto lineFeeds = static_cast<std::size_t>(std::ranges::count(bytes, '\n'));
    if (lineFeeds < 2) return std::nullopt;
    return lineFeeds;
}

// The 1-based number of the line that holds the byte at `index`, which is no part of a CR LF.
std::size_t LineOf(std::string_view bytes, std::size_t index) {
    std::size_t number = 0;
    LineCursor<char> lines(bytes.substr(0, index + 1));
    while (lines.Next()) ++number;
    return number;
}

std::optional<Utf8Note> Utf8NoteOf(std::string_view bytes, std::size_t textStart) {
    const Utf8Count count = CountUtf8(bytes.substr(textStart));
    if (!count.LooksLikeUtf8()) return std::nullopt;
    return Utf8Note{count.sequences, LineOf(bytes, textStart + count.first)};
}

}  // namespace

PackCheck::PackCheck(std::string_view bytes) : id_(ReadPackId(bytes, CodePage())), lines_(bytes) {
    notes_.byteOrderMark = ByteOrderMarkOf(bytes);
    notes_.utf8 = Utf8NoteOf(bytes, SizeOf(notes_.byteOrderMark));
    notes_.loneLineFeeds = LoneLineFeeds(bytes);
    notes_.looksFinished = PackLooksFinished(bytes, CodePage());
}

bool PackCheck::Next(NumberedCommand& numbered) {
    // The program's own line by line pass, keeping each line's number.
    while (const std::optional<std::string_view> line = lines_.Next()) {
        ++lineNumber_;
        const ParsedLine parsed = ParseCommandLine(*line, CodePage());
        const std::size_t hints = CountOf(*line, kCommandHint);
        if (hints > 1 || (hints == 1 && !parsed.command)) {
            notes_.lines.push_back({lineNumber_, parsed.fault, hints - 1});
        }
        if (parsed.command) {
            numbered = {lineNumber_, *parsed.command};
            return true;
        }
    }
    return false;
}

}  // namespace kursomat::check
