/*
 * Converts between single bytes and UTF-16 through a 256-entry table indexed by the byte. Decoding
 * looks each byte up, with a shortcut that widens runs of ASCII directly when the table maps the
 * lower half to itself. Encoding searches the same table backwards, from character to byte. The
 * constructor works out once whether ASCII stays apart from the upper half, and the Windows-1251
 * page is a single shared instance.
 */
#include "text/code_page.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kursomat {
namespace {

// Entry i belongs to byte 128 + i: byte 0xC0 is entry 64, which is 0x0410. Byte 0x98 maps to
// 0x0098, so every byte decodes to something.
constexpr std::array<char16_t, 128> kWindows1251Upper = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039,
    0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408,
    0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB,
    0x0458, 0x0405, 0x0455, 0x0457, 0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423,
    0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437, 0x0438, 0x0439, 0x043A, 0x043B,
    0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

SingleByteCodePage::Table MakeWindows1251() {
    SingleByteCodePage::Table table{};
    for (std::size_t byte = 0; byte < 128; ++byte) table[byte] = static_cast<char16_t>(byte);
    for (std::size_t byte = 0; byte < 128; ++byte) table[128 + byte] = kWindows1251Upper[byte];
    return table;
}

// Looks at the lower half only, which is all the ASCII shortcut in DecodeWith needs.
bool KeepsAscii(const SingleByteCodePage::Table& table) {
    for (std::size_t byte = 0; byte < 128; ++byte) {
        if (table[byte] != byte) return false;
    }
    return true;
}

// Stricter than KeepsAscii: an upper byte that also decoded to an ASCII character would make a
// search in the raw bytes miss places the decoded text has.
bool TableKeepsAsciiApart(const SingleByteCodePage::Table& table) {
    return KeepsAscii(table) &&
           std::all_of(table.begin() + 128, table.end(), [](char16_t c) { return c >= 0x80; });
}

// Widens a run of ASCII bytes, the common case of a command file, 16 at a time where the
// processor can; returns how many leading bytes it decoded. Only for tables that keep ASCII.
std::size_t WidenAscii(const unsigned char* in, std::size_t size, char16_t* out) {
    std::size_t done = 0;
#if defined(__SSE2__)
    constexpr std::size_t kRun = 16;
    const __m128i zero = _mm_setzero_si128();
    // The condition keeps whole 16-byte loads inside the input; a shorter rest is left to the loop
    // below.
    for (; size - done >= kRun; done += kRun) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + done));
        // The mask collects the top bit of each byte, so it is zero only when all 16 are below
        // 128.
        if (_mm_movemask_epi8(bytes) != 0) break;  // a byte of 128 or more
        // Interleaving with zero bytes makes little-endian 16-bit units, 0x41 becoming 0x0041. The
        // low eight bytes go here and the high eight to the next eight units.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + done + 8),
                         _mm_unpackhi_epi8(bytes, zero));
    }
#endif
    // Takes the tail, and also the ASCII bytes that lead a block the vector loop stopped at.
    for (; done < size && in[done] < 0x80; ++done) out[done] = in[done];
    return done;
}

std::u16string DecodeWith(const SingleByteCodePage::Table& table, std::string_view bytes) {
    std::u16string text(bytes.size(), u'\0');
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    char16_t* out = text.data();
    // Without ASCII in its place, widening would give wrong characters, so every byte goes through
    // the table.
    if (!KeepsAscii(table)) {
        for (std::size_t i = 0; i < bytes.size(); ++i) out[i] = table[in[i]];
        return text;
    }
    // Each pass moves on: where WidenAscii takes nothing, the byte is 128 or more and the inner
    // loop takes it. For 'a', 'b', 0xC0, 'c', the first pass covers three bytes and the second the
    // last.
    for (std::size_t i = 0; i < bytes.size();) {
        i += WidenAscii(in + i, bytes.size() - i, out + i);
        // Then the bytes up to the next ASCII one through the table.
        for (; i < bytes.size() && in[i] >= 0x80; ++i) out[i] = table[in[i]];
    }
    return text;
}

}  // namespace

SingleByteCodePage::SingleByteCodePage(const Table& table)
    : table_(table), keepsAsciiApart_(TableKeepsAsciiApart(table)) {}

// Built on the first call; later calls return the same object, so the reference stays usable.
const SingleByteCodePage& SingleByteCodePage::Windows1251() {
    static const SingleByteCodePage codePage(MakeWindows1251());
    return codePage;
}

std::u16string SingleByteCodePage::Decode(std::string_view bytes) const {
    return DecodeWith(table_, bytes);
}

// The result starts filled with `replacement`, and only characters found overwrite it. Where two
// bytes share a character, the lower byte is used. Each UTF-16 unit is looked up alone, so a
// surrogate pair takes two bytes.
std::string SingleByteCodePage::Encode(std::u16string_view text, char replacement) const {
    std::string bytes(text.size(), replacement);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto hit = std::find(table_.begin(), table_.end(), text[i]);
        if (hit != table_.end()) bytes[i] = static_cast<char>(hit - table_.begin());
    }
    return bytes;
}

}  // namespace kursomat
