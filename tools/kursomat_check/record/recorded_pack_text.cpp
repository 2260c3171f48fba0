#include "kursomat_check/record/recorded_pack_text.h"

#include <string_view>

namespace kursomat::check {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string_view TypeName(CommandCode code) {
    switch (code) {
        case CommandCode::Move:
            return "move";
        case CommandCode::Click:
            return "click";
        case CommandCode::RightClick:
            return "rightClick";
        case CommandCode::LeftDown:
            return "down";
        case CommandCode::LeftUp:
            return "up";
        case CommandCode::Unknown:
            break;
    }
    return "none";
}

void AppendAttribute(std::string& text, std::string_view name, std::int32_t value) {
    text.append(" ").append(name).append("=\"").append(std::to_string(value)).append("\"");
}

}  // namespace

std::string RecordedPackText(const CommandList& commands) {
    std::string text("<pack id=\"1\">");
    text.append(kLineEnd);
    for (const CommandItem& command : commands) {
        text.append("<command type=\"").append(TypeName(command.code)).append("\"");
        if (command.code == CommandCode::Move) {
            AppendAttribute(text, "x", command.x);
            AppendAttribute(text, "y", command.y);
        }
        AppendAttribute(text, "time", command.time);
        text.append("/>").append(kLineEnd);
    }
    text.append("</pack>").append(kLineEnd);
    return text;
}

}  // namespace kursomat::check
