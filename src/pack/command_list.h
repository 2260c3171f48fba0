#pragma once
// The commands of a pack, as the playback takes them.

#include <cstddef>
#include <cstdint>
#include <vector>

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

// A command's number as writers are shown it: its place among the pack's commands, from 1.
constexpr std::size_t CommandNumber(std::size_t index) {
    return index + 1;
}

}  // namespace kursomat
