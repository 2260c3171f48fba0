#pragma once
// Lets a failing expectation print a handle as its number.

#include <cstdint>
#include <ios>
#include <ostream>

#include "ports/handles.h"

namespace kursomat {

inline void PrintTo(WindowHandle window, std::ostream* out) {
    *out << "window " << std::hex << std::showbase << static_cast<std::uint64_t>(window) << std::dec
         << std::noshowbase;
}

inline void PrintTo(IconHandle icon, std::ostream* out) {
    *out << "icon " << std::hex << std::showbase << static_cast<std::uint64_t>(icon) << std::dec
         << std::noshowbase;
}

}  // namespace kursomat
