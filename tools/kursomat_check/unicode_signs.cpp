#include "kursomat_check/unicode_signs.h"

#include <cstdint>
#include <cstring>

namespace kursomat::check {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

unsigned char ByteAt(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

bool IsContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// The length of the well-formed sequence that starts at `at`, or 0.
std::size_t SequenceLength(std::string_view bytes, std::size_t at) {
    const unsigned char lead = ByteAt(bytes, at);
    std::size_t length = 0;
    // The range of the second byte, narrower after a few leads.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong form
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    if (bytes.size() - at < length) return 0;
    const unsigned char second = ByteAt(bytes, at + 1);
    if (second < low || second > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (!IsContinuation(ByteAt(bytes, at + i))) return 0;
    }
    return length;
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
            std::memcpy(&word, bytes.data() + at, sizeof word);
            if ((word & kTopBits) == 0) {
                at += sizeof word;
                continue;
            }
        }
        if (ByteAt(bytes, at) < 0x80) {
            ++at;
        } else if (const std::size_t length = SequenceLength(bytes, at); length != 0) {
            if (count.sequences++ == 0) count.first = at;
            at += length;
        } else {
            ++count.strayBytes;
            ++at;
        }
    }
    return count;
}

}  // namespace kursomat::check
