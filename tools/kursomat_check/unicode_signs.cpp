/*
 * Looks for signs of Unicode in raw bytes: a byte order mark at the start, and UTF-8 sequences or
 * stray bytes anywhere. The two searches are independent. CountUtf8 starts at the first byte it is
 * given and doesn't skip a mark; SizeOf tells how many bytes one takes.
 */
#include "kursomat_check/unicode_signs.h"

#include <cstdint>
#include <cstring>

#include "kursomat_check/utf8.h"

namespace kursomat::check {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// Where char is signed, a byte from 0x80 up would be negative and pass for ASCII in the test
// against 0x80.
unsigned char ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

}  // namespace

ByteOrderMark ByteOrderMarkOf(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) return ByteOrderMark::Utf8;
    if (bytes.starts_with(kUtf16LittleEndianMark)) return ByteOrderMark::Utf16LittleEndian;
    if (bytes.starts_with(kUtf16BigEndianMark)) return ByteOrderMark::Utf16BigEndian;
    return ByteOrderMark::None;
}

std::size_t SizeOf(ByteOrderMark mark) {
    switch (mark) {
        case ByteOrderMark::Utf8:
            return kUtf8Mark.size();
        case ByteOrderMark::Utf16LittleEndian:
        case ByteOrderMark::Utf16BigEndian:
            return kUtf16LittleEndianMark.size();
        case ByteOrderMark::None:
            break;
    }
    return 0;
}

Utf8Count CountUtf8(std::string_view bytes) {
    // Data files are ASCII as a rule: eight bytes at a time while none of them has its top bit.
    constexpr std::uint64_t kTopBits = 0x8080808080808080u;
    Utf8Count count;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (std::uint64_t word = 0; bytes.size() - at >= sizeof word) {
            // memcpy allows a read from any alignment. The mask is the same for each byte, so byte
            // order doesn't matter.
            std::memcpy(&word, bytes.data() + at, sizeof word);
            if ((word & kTopBits) == 0) {
                at += sizeof word;
                continue;
            }
        }
        if (ByteAt(bytes, at) < 0x80) {
            ++at;
        } else if (const std::size_t length = Utf8SequenceLength(bytes, at); length != 0) {
            // The old count is compared, so only the first sequence sets `first`.
            if (count.sequences++ == 0) count.first = at;
            at += length;
        } else {
            // Stepping over just this byte lets a sequence that starts right after it still be
            // found.
            ++count.strayBytes;
            ++at;
        }
    }
    return count;
}

}  // namespace kursomat::check
