#include "pack_report.h"

#include <algorithm>

#include "script/code_page.h"
#include "script/text_rules.h"

namespace kursomat::check {
namespace {

// Any spelling of the marker's start, so that near misses are told.
constexpr std::u16string_view kCommandHint = u"<command";

std::optional<std::size_t> LoneLineFeeds(std::u16string_view text) {
    if (text.find(u"\r\n") != std::u16string_view::npos) return std::nullopt;
    const auto lineFeeds = static_cast<std::size_t>(std::ranges::count(text, u'\n'));
    if (lineFeeds < 2) return std::nullopt;
    return lineFeeds;
}

}  // namespace

std::u16string PackTextOfBytes(std::string_view bytes) {
    return DecodePackBytes(bytes, SingleByteCodePage::Windows1251());
}

PackReport CheckPack(std::u16string_view text) {
    PackReport report;
    report.id = ReadPackId(text);
    // The same line by line pass as ParseCommands, keeping each line's number.
    std::size_t number = 0;
    for (const std::u16string_view line : SplitLines(text)) {
        ++number;
        const ParsedLine parsed = ParseCommandLine(line);
        if (parsed.command) {
            report.commands.push_back({number, *parsed.command});
        } else if (line.find(kCommandHint) != std::u16string_view::npos) {
            report.notes.push_back({number, parsed.fault});
        }
    }
    report.loneLineFeeds = LoneLineFeeds(text);
    report.looksFinished = PackLooksFinished(text);
    return report;
}

}  // namespace kursomat::check
