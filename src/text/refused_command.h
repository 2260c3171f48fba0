#pragma once
// The message that ends a run whose command the desktop refused.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kursomat {

// `text` with its word N replaced by `command`, the command's number in its pack, and its word ID
// by `packId`, written as status.txt writes it. A word stands between spaces.
std::u16string RefusedCommandMessage(std::u16string_view text, std::size_t command,
                                     std::int32_t packId);

}  // namespace kursomat
