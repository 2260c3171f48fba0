#pragma once
// Window-system handles as plain values, wide enough for any build's handles. Each kind is a type
// of its own, so that a window cannot be passed where an icon is wanted.

#include <cstdint>

namespace kursomat {

enum class WindowHandle : std::uint64_t {};
enum class IconHandle : std::uint64_t {};

}  // namespace kursomat
