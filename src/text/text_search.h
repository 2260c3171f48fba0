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

// Whether the `count` units at `a` and at `b` are the same. The markers are a few units long, so
// this compares blocks of four (the last block overlapping the one before it) rather than call
// memcmp.
inline bool SameUnits(const char16_t* a, const char16_t* b, std::size_t count) {
    const auto sameBlock = [a, b](std::size_t at) {
        std::uint64_t left = 0;
        std::uint64_t right = 0;
        std::memcpy(&left, a + at, sizeof left);
        std::memcpy(&right, b + at, sizeof right);
        return left == right;
    };
    constexpr std::size_t kBlock = 4;
    if (count < kBlock) {
        for (std::size_t i = 0; i < count; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }
    for (std::size_t at = 0; at + kBlock < count; at += kBlock) {
        if (!sameBlock(at)) return false;
    }
    return sameBlock(count - kBlock);
}

// What std::u16string_view::find gives, which tests one code unit at a time.
inline std::size_t FindText(std::u16string_view text, std::u16string_view marker,
                            std::size_t from) {
    if (marker.empty() || from > text.size() || marker.size() > text.size() - from) {
        return text.find(marker, from);
    }
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    if (marker.size() == 1) {
        const char16_t* const found = FindUnit(begin + from, end, marker[0]);
        return found == end ? std::u16string_view::npos : static_cast<std::size_t>(found - begin);
    }
    // A marker often stands right at `from` (the one that begins a line): no scan then.
    if (SameUnits(begin + from, marker.data(), marker.size())) return from;
    // One past the last place where the marker fits.
    const char16_t* const lastStart = begin + (text.size() - marker.size() + 1);
    for (const char16_t* at = begin + from + 1;; ++at) {
        at = FindUnit(at, lastStart, marker.front());
        if (at == lastStart) return std::u16string_view::npos;
        if (SameUnits(at + 1, marker.data() + 1, marker.size() - 1)) {
            return static_cast<std::size_t>(at - begin);
        }
    }
}

// The index of the first CR LF pair in `text`, or npos.
inline std::size_t FindLineBreak(std::u16string_view text) {
    const char16_t* const begin = text.data();
    const char16_t* const end = begin + text.size();
    for (const char16_t* cr = FindUnit(begin, end, u'\r'); cr != end;
         cr = FindUnit(cr + 1, end, u'\r')) {
        if (cr + 1 != end && cr[1] == u'\n') return static_cast<std::size_t>(cr - begin);
    }
    return std::u16string_view::npos;
}

}  // namespace kursomat::text_search
