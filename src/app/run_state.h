#pragma once

#include <cstdint>
#include <memory>

#include "pack/command_list.h"

namespace kursomat {

struct RunState {
    bool isRunning = false;
    // Shared so that a playback keeps the list it plays even when a later tick replaces it.
    std::shared_ptr<const CommandList> commandList = std::make_shared<CommandList>();
    float repeatSeconds = 0.0f;
    float waitSeconds = 0.0f;
};

}  // namespace kursomat
