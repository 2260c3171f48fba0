/*
 * Builds the whole pack as one string, with the commands in the list's order.
 */
#include "kursomat_check/record/recorded_pack_text.h"

#include <string_view>

#include "pack/pack_parser.h"

namespace kursomat::check {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// ` x="12"`: the attribute's marker, the value, the closing quote.
void AppendAttribute(std::string& text, std::string_view marker, std::int32_t value) {
    text.append(" ").append(marker).append(std::to_string(value)).append("\"");
}

}  // namespace

// An empty list still gives a pack, with just its opening and closing lines.
std::string RecordedPackText(const CommandList& commands) {
    std::string text(kPackOpen);
    text.append("1").append(kPackClose).append(kLineEnd);
    for (const CommandItem& command : commands) {
        text.append(kCommandOpen).append(TypeNameOf(command.code)).append("\"");
        // Only a move carries a place. A click has x and y too, but they are left unwritten, so
        // its line holds just the type and the time.
        if (command.code == CommandCode::Move) {
            AppendAttribute(text, kXOpen, command.x);
            AppendAttribute(text, kYOpen, command.y);
        }
        AppendAttribute(text, kTimeOpen, command.time);
        text.append("/>").append(kLineEnd);
    }
    text.append(kPackEnd).append(kLineEnd);
    return text;
}

}  // namespace kursomat::check
