#pragma once
// Lets a failing expectation print a command record as its four fields.

#include <ostream>

#include "pack/command_list.h"

namespace kursomat {

inline void PrintTo(const CommandItem& item, std::ostream* out) {
    *out << "(" << static_cast<std::int32_t>(item.code) << ", " << item.x << ", " << item.y << ", "
         << item.time << ")";
}

}  // namespace kursomat
