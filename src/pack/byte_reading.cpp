/*
 * Holds the slower paths of Find and Decode: a memchr scan for a marker, and decoding byte by byte
 * through the code page.
 */
#include "pack/byte_reading.h"

namespace kursomat {

std::size_t ByteReading::FindAfter(std::string_view bytes, std::string_view marker,
                                   std::size_t from) const {
    // A quote may stand as another byte, so for "\">" the scan seeks '>' at offset 1.
    const std::size_t key = marker.front() == '"' ? 1 : 0;
    const char* const begin = bytes.data();
    // One past the last place where the marker fits.
    const char* const lastStart = begin + (bytes.size() - marker.size() + 1);
    // Find has already tested `from` itself.
    for (const char* at = begin + from + 1; at < lastStart; ++at) {
        const void* const hit =
            std::memchr(at + key, marker[key], static_cast<std::size_t>(lastStart - at));
        if (hit == nullptr) return kNotFound;
        // Back from the byte found to where the marker would begin.
        at = static_cast<const char*>(hit) - key;
        const auto index = static_cast<std::size_t>(at - begin);
        if (StandsAt(bytes, index, marker)) return index;
    }
    return kNotFound;
}

// The view points into few_ or many_, so a later decode may overwrite it.
std::u16string_view ByteReading::DecodeThroughTable(std::string_view piece) {
    char16_t* text = few_.data();
    if (piece.size() > few_.size()) {
        many_.resize(piece.size());
        text = many_.data();
    }
    for (std::size_t i = 0; i < piece.size(); ++i) {
        text[i] = codePage_.CharOf(static_cast<unsigned char>(piece[i]));
    }
    return {text, piece.size()};
}

}  // namespace kursomat
