#pragma once
// The bytes of data.xml read as their characters, for a code page that keeps ASCII apart
// (SingleByteCodePage::KeepsAsciiApart): an ASCII byte is its own character and no other byte is
// an ASCII character, so that markers, all ASCII, are found in the bytes themselves; only the
// pieces a reader needs as text are decoded. Every byte whose character is the right quote's reads
// as '"'. Where the processor has SSE2, sixteen bytes are looked at or widened at once.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "pack/right_quote_byte.h"
#include "text/code_page.h"

namespace kursomat {

inline constexpr std::size_t kNotFound = std::string_view::npos;

template <class Word>
bool SameWord(const char* a, const char* b) {
    Word left = 0;
    Word right = 0;
    std::memcpy(&left, a, sizeof left);
    std::memcpy(&right, b, sizeof right);
    return left == right;
}

// Whether the `count` bytes at `a` and at `b` are the same. A marker's bytes are compared as a
// few words, the last overlapping the one before it: a loop over them would cost more in
// mispredicted ends than in work, its length changing from one marker to the next.
[[gnu::always_inline]] inline bool SameBytes(const char* a, const char* b, std::size_t count) {
    if (count >= sizeof(std::uint64_t)) {
        for (std::size_t at = 0; at + sizeof(std::uint64_t) < count; at += sizeof(std::uint64_t)) {
            if (!SameWord<std::uint64_t>(a + at, b + at)) return false;
        }
        const std::size_t last = count - sizeof(std::uint64_t);
        return SameWord<std::uint64_t>(a + last, b + last);
    }
    if (count >= sizeof(std::uint32_t)) {
        const std::size_t last = count - sizeof(std::uint32_t);
        return SameWord<std::uint32_t>(a, b) && SameWord<std::uint32_t>(a + last, b + last);
    }
    if (count >= sizeof(std::uint16_t)) {
        const std::size_t last = count - sizeof(std::uint16_t);
        return SameWord<std::uint16_t>(a, b) && SameWord<std::uint16_t>(a + last, b + last);
    }
    return count == 0 || *a == *b;
}

// Where a value between two markers stands, as indexes into the bytes.
struct Between {
    std::size_t open = kNotFound;
    std::size_t close = kNotFound;
    std::string_view value;  // empty unless both markers were found
};

// A marker is ASCII; each '"' in it stands for any byte that reads as a quote, and it has at most
// one, its first or its last character.
class ByteReading {
public:
    explicit ByteReading(const SingleByteCodePage& codePage)
        : codePage_(codePage), rightQuote_(codePage.CharOf(kRightQuoteByte)) {}

    [[gnu::always_inline]] bool IsQuote(char byte) const {
        const auto value = static_cast<unsigned char>(byte);
        return value == '"' || (value >= 0x80 && codePage_.CharOf(value) == rightQuote_);
    }

    // Whether `marker` stands at index `at` (at most the size of `bytes`).
    [[gnu::always_inline]] bool StandsAt(std::string_view bytes, std::size_t at,
                                         std::string_view marker) const {
        if (bytes.size() - at < marker.size()) return false;
        const char* const here = bytes.data() + at;
        if (marker.front() == '"') {
            return IsQuote(here[0]) && SameBytes(here + 1, marker.data() + 1, marker.size() - 1);
        }
        const std::size_t last = marker.size() - 1;
        return SameBytes(here, marker.data(), last) &&
               (marker[last] == '"' ? IsQuote(here[last]) : here[last] == marker[last]);
    }

    // The first `marker` at index `from` (at most the size of `bytes`) or later, or kNotFound.
    std::size_t Find(std::string_view bytes, std::string_view marker, std::size_t from) const {
        if (marker.size() == 1) return FindQuote(bytes, from);  // the one marker of one character
        if (marker.size() > bytes.size() - from) return kNotFound;
        // A marker often stands right at `from` (the one that begins a line): no scan then.
        if (StandsAt(bytes, from, marker)) return from;
        return FindAfter(bytes, marker, from);
    }

    // The first `openMarker` at index `from` (at most the size of `bytes`) or later, and the first
    // `closeMarker` after it.
    Between FindBetween(std::string_view bytes, std::string_view openMarker,
                        std::string_view closeMarker, std::size_t from) const {
        Between found;
        found.open = Find(bytes, openMarker, from);
        if (found.open == kNotFound) return found;
        const std::size_t valueStart = found.open + openMarker.size();
        found.close = Find(bytes, closeMarker, valueStart);
        if (found.close != kNotFound)
            found.value = bytes.substr(valueStart, found.close - valueStart);
        return found;
    }

    // The text of `piece`, a value or a type name that lies in `within`. The right quote's
    // character stays as it is: a type or an attribute's value ends before any quote, and the
    // number rules stop at a quote inside the pack id's value as at that character.
    std::u16string_view Decode(std::string_view piece, [[maybe_unused]] std::string_view within) {
        if (piece.empty()) return {};  // also a value not found, which lies nowhere
#if defined(__SSE2__)
        // A few ASCII characters as a rule: the sixteen bytes that end where the piece ends are
        // widened at once. A loop over them would cost more in mispredicted ends than in work.
        constexpr std::size_t kLanes = 16;
        const std::size_t end =
            static_cast<std::size_t>(piece.data() - within.data()) + piece.size();
        if (piece.size() <= kLanes && end >= kLanes) {
            const __m128i block =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(within.data() + end - kLanes));
            const unsigned upperBytes =
                static_cast<unsigned>(_mm_movemask_epi8(block)) >> (kLanes - piece.size());
            if (upperBytes == 0) {
                const __m128i zero = _mm_setzero_si128();
                auto* const text = reinterpret_cast<__m128i*>(few_.data());
                _mm_storeu_si128(text, _mm_unpacklo_epi8(block, zero));
                _mm_storeu_si128(text + 1, _mm_unpackhi_epi8(block, zero));
                return {few_.data() + kLanes - piece.size(), piece.size()};
            }
        }
#endif
        return DecodeThroughTable(piece);
    }

private:
    // Find's scan past `from`, where the marker fits. memchr looks for the marker's first character
    // that is its own byte: the first or, in "\">", the second.
    std::size_t FindAfter(std::string_view bytes, std::string_view marker, std::size_t from) const;

    // Decode for any piece: through the table, into the small buffer or, for a longer piece,
    // the heap.
    std::u16string_view DecodeThroughTable(std::string_view piece);

    // The first byte at index `from` (at most their size) or later that reads as a quote, or
    // kNotFound. Sixteen bytes at a time where the processor can: only '"' and bytes of the upper
    // half can be one.
    std::size_t FindQuote(std::string_view bytes, std::size_t from) const {
        const char* const begin = bytes.data();
        const char* const end = begin + bytes.size();
        const char* at = begin + from;
#if defined(__SSE2__)
        constexpr std::ptrdiff_t kLanes = 16;
        const __m128i quote = _mm_set1_epi8('"');
        for (; end - at >= kLanes; at += kLanes) {
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
            // A mask bit for each '"' and each byte of the upper half (its top bit set).
            for (auto candidates = static_cast<unsigned>(
                     _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(block, quote), block)));
                 candidates != 0; candidates &= candidates - 1) {
                const char* const candidate = at + std::countr_zero(candidates);
                if (IsQuote(*candidate)) return static_cast<std::size_t>(candidate - begin);
            }
        }
#endif
        for (; at != end; ++at) {
            if (IsQuote(*at)) return static_cast<std::size_t>(at - begin);
        }
        return kNotFound;
    }

    const SingleByteCodePage& codePage_;
    char16_t rightQuote_;
    std::array<char16_t, 16> few_{};
    std::u16string many_;
};

}  // namespace kursomat
