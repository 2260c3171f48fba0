#include "kursomat_check/utf8.h"

namespace kursomat::check {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Each trailing byte carries six bits under the mark 10xxxxxx and the lead byte takes the rest:
// U+20AC comes out as E2 82 AC.
void AppendUtf8(char32_t codePoint, std::string& out) {
    auto byte = [&out](char32_t value) { out.push_back(static_cast<char>(value)); };
    if (codePoint < 0x80) {
        byte(codePoint);
    } else if (codePoint < 0x800) {
        byte(0xC0 | (codePoint >> 6));
        byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        byte(0xE0 | (codePoint >> 12));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    } else {
        byte(0xF0 | (codePoint >> 18));
        byte(0x80 | ((codePoint >> 12) & 0x3F));
        byte(0x80 | ((codePoint >> 6) & 0x3F));
        byte(0x80 | (codePoint & 0x3F));
    }
}

bool IsContinuation(unsigned char byte) {
    return byte >= 0x80 && byte <= 0xBF;
}

// How a sequence of two to four bytes starts: its length, and how many of the bytes from `at` on
// belong to it (all of them when it is well formed; fewer when a byte breaks it or the text ends
// first).
struct SequenceStart {
    std::size_t length = 0;
    std::size_t valid = 0;
};

SequenceStart StartOfSequence(std::string_view bytes, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(bytes[at]);
    SequenceStart start;
    // The range of the second byte, narrower after a few leads.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        start.length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        start.length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        start.length = 4;
        if (lead == 0xF0) low = 0x90;   // no overlong form
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return start;
    }
    start.valid = 1;
    if (at + 1 >= bytes.size()) return start;
    const unsigned char second = static_cast<unsigned char>(bytes[at + 1]);
    if (second < low || second > high) return start;
    for (start.valid = 2; start.valid < start.length && at + start.valid < bytes.size();
         ++start.valid) {
        if (!IsContinuation(static_cast<unsigned char>(bytes[at + start.valid]))) break;
    }
    return start;
}

char32_t CodePointOf(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t codePoint = lead & (0x7Fu >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i) {
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(sequence[i]) & 0x3Fu);
    }
    return codePoint;
}

void AppendUtf16(char32_t codePoint, std::u16string& out) {
    if (codePoint < 0x10000) {
        out.push_back(static_cast<char16_t>(codePoint));
    } else {
        const char32_t above = codePoint - 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
    }
}

}  // namespace

std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t at) {
    const SequenceStart start = StartOfSequence(bytes, at);
    return start.valid == start.length ? start.length : 0;
}

std::u16string Utf8Decoder::Decode(std::string_view bytes) {
    held_.append(bytes);
    const std::string_view text = held_;
    std::u16string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte < 0x80) {
            out.push_back(byte);
            ++at;
            continue;
        }
        const SequenceStart start = StartOfSequence(text, at);
        if (start.length != 0 && start.valid == start.length) {
            AppendUtf16(CodePointOf(text.substr(at, start.length)), out);
            at += start.length;
        } else if (at + start.valid == text.size()) {
            break;  // cut by the end of this piece: the next one may complete it
        } else {
            // One replacement for each broken start, as the Unicode standard recommends.
            out.push_back(static_cast<char16_t>(kReplacement));
            at += start.valid == 0 ? 1 : start.valid;
        }
    }
    held_.erase(0, at);
    return out;
}

std::u16string Utf8Decoder::Finish() {
    const bool cut = !held_.empty();
    held_.clear();
    return cut ? std::u16string(1, static_cast<char16_t>(kReplacement)) : std::u16string();
}

std::string Utf8FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x3D and 0x200, and 0x10000 + 0xF400 +
            // 0x200 is U+1F600.
            const char32_t high = unit - 0xD800u;
            const char32_t low = text[i + 1] - 0xDC00u;
            AppendUtf8(0x10000 + (high << 10) + low, out);
            ++i;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            AppendUtf8(kReplacement, out);
        } else {
            AppendUtf8(unit, out);
        }
    }
    return out;
}

}  // namespace kursomat::check
