#pragma once
// The files beside the program, written the way their writers do: CR LF line ends.

#include <initializer_list>
#include <string>
#include <string_view>

namespace kursomat::test {

inline std::string Settings(std::string_view repeatSeconds, std::string_view waitSeconds) {
    return std::string(repeatSeconds) + "\r\n" + std::string(waitSeconds) + "\r\n";
}

// The line that ends a pack: its writer has finished it.
inline constexpr std::string_view kPackEnd = "</pack>\r\n";

// A pack as it stands while its writer is still at it: all its lines but the last.
inline std::string UnfinishedPack(long long id, std::initializer_list<std::string_view> commands) {
    std::string text = "<pack id=\"" + std::to_string(id) + "\">\r\n";
    for (std::string_view command : commands) text.append(command).append("\r\n");
    return text;
}

inline std::string Pack(long long id, std::initializer_list<std::string_view> commands = {}) {
    return UnfinishedPack(id, commands).append(kPackEnd);
}

inline std::string Move(int x, int y, int time) {
    return "<command type=\"move\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" time=\"" + std::to_string(time) + "\"/>";
}

inline std::string ButtonCommand(std::string_view type, int time) {
    return "<command type=\"" + std::string(type) + "\" time=\"" + std::to_string(time) + "\"/>";
}
inline std::string Click(int time = 0) {
    return ButtonCommand("click", time);
}
inline std::string RightClick(int time = 0) {
    return ButtonCommand("rightClick", time);
}
inline std::string Down(int time = 0) {
    return ButtonCommand("down", time);
}
inline std::string Up(int time = 0) {
    return ButtonCommand("up", time);
}

}  // namespace kursomat::test
