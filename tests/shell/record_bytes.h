/*
 * Turns slices of a byte record into integers or byte vectors for comparison; callers keep offset
 * plus length inside the record, as neither helper checks it.
 */
#pragma once
// Reads fields back out of a laid-out icon record.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kursomat::testing {

inline std::uint64_t ReadLittleEndian(std::span<const std::uint8_t> bytes, std::size_t offset,
                                      std::size_t width) {
    std::uint64_t value = 0;
    // Starts from the highest byte: bytes 44 33 22 11 at width 4 give 0x11223344.
    for (std::size_t i = width; i-- > 0;) value = (value << 8) | bytes[offset + i];
    return value;
}

inline std::vector<std::uint8_t> BytesOf(std::span<const std::uint8_t> bytes, std::size_t offset,
                                         std::size_t count) {
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    return {first, first + static_cast<std::ptrdiff_t>(count)};
}

}  // namespace kursomat::testing
