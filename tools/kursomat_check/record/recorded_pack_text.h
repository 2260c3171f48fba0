#pragma once
// A pack's bytes as a writer should write them: `<pack id="1">`, one command a line, then
// `</pack>`, every line ended by CR LF.

#include <string>

#include "pack/command_list.h"

namespace kursomat::check {

std::string RecordedPackText(const CommandList& commands);

}  // namespace kursomat::check
