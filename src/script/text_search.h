#pragma once
// The searches under the text rules. Every tick of a run scans the whole command file, so these
// test many code units at a time and are inline, for the reader's loop to use without calls.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kursomat::text_search {

// The first `unit` in [first, last), or `last`.
inline const char16_t* FindUnit(const char16_t* first, const char16_t* last, char16_t unit) {
#if defined(__SSE2__)
    constexpr std::ptrdiff_t kLanes = 8;
    if (last - first >= kLanes) {
        const __m128i pattern = _mm_set1_epi16(static_cast<short>(unit));
        // Two mask bits per code unit equal to `unit`.
        const auto matchesAt = [&pattern](const char16_t* at) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, pattern)));
        };
        for (; last - first >= kLanes; first += kLanes) {
            if (const unsigned matches = matchesAt(first); matches != 0) {
                return first + std::countr_zero(matches) / 2;
            }
        }
        // The units left over, as the end of the block that ends at `last`: the rest of that
        // block was tested already.
        const char16_t* const lastBlock = last - kLanes;
        const unsigned matches = matchesAt(lastBlock);
        return matches == 0 ? last : lastBlock + std::countr_zero(matches) / 2;
    }
#endif
    return std::find(first, last, unit);
}

// Whether the `count` units at `a` and at `b` are the same; four at a time, as the markers are a
// few units long and a call of memcmp would cost more than the comparison.
inline bool SameUnits(const char16_t* a, const char16_t* b, std::size_t count) {
    constexpr std::size_t kBlock = 4;
    for (; count >= kBlock; a += kBlock, b += kBlock, count -= kBlock) {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        std::memcpy(&left, a, sizeof left);
        std::memcpy(&right, b, sizeof right);
        if (left != right) return false;
    }
    for (; count > 0; ++a, ++b, --count) {
        if (*a != *b) return false;
    }
    return true;
}

// What std::u16string_view::find gives, which tests one code unit at a time.
inline std::size_t FindText(std::u16string_view text, std::u16string_view marker,
                            std::size_t from) {
    if (marker.empty() || from > text.size() || marker.size() > text.size() - from) {
        return text.find(marker, from);
    }
    const char16_t* const begin = text.data();
    // One past the last place where the marker fits.
    const char16_t* const lastStart = begin + (text.size() - marker.size() + 1);
    for (const char16_t* at = begin + from;; ++at) {
        at = FindUnit(at, lastStart, marker.front());
        if (at == lastStart) return std::u16string_view::npos;
        if (SameUnits(at + 1, marker.data() + 1, marker.size() - 1)) {
            return static_cast<std::size_t>(at - begin);
        }
    }
}

}  // namespace kursomat::text_search
