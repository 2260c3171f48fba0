#pragma once
// Window-system handles as plain values, wide enough for any build's handles.

#include <cstdint>

namespace kursomat {

using WindowHandle = std::uint64_t;
using IconHandle = std::uint64_t;

}  // namespace kursomat
