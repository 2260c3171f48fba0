#include "pack/pack_parser.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "text/leading_number.h"
#include "text/line_cursor.h"
#include "text/plain_integer.h"

namespace kursomat {
namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

// The markers; each '"' stands for any byte that reads as a quote.
constexpr std::string_view kPackOpen = "<pack id=\"";
constexpr std::string_view kPackClose = "\">";
constexpr std::string_view kPackEnd = "</pack>";
constexpr std::string_view kCommandOpen = "<command type=\"";
constexpr std::string_view kQuote = "\"";
constexpr std::string_view kXOpen = "x=\"";
constexpr std::string_view kYOpen = "y=\"";
constexpr std::string_view kTimeOpen = "time=\"";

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

struct TypeName {
    std::string_view name;
    CommandCode code;
};

constexpr TypeName kTypes[] = {
    {"move", CommandCode::Move},
    {"click", CommandCode::Click},
    {"rightClick", CommandCode::RightClick},
    {"down", CommandCode::LeftDown},
    {"up", CommandCode::LeftUp},
};

char FoldCase(char byte) {
    return (byte >= 'A' && byte <= 'Z') ? static_cast<char>(byte + ('a' - 'A')) : byte;
}

// The command a type's bytes name, their case ignored; Unknown for any other name. The names are
// ASCII and no byte but an ASCII one is an ASCII character, so the bytes are compared as they are.
CommandCode CommandCodeOfType(std::string_view type) {
    for (const TypeName& known : kTypes) {
        if (type.size() != known.name.size()) continue;
        // Writers mostly spell a type as the table does: one comparison settles that.
        if (SameBytes(type.data(), known.name.data(), type.size())) return known.code;
        if (std::ranges::equal(type, known.name, {}, FoldCase, FoldCase)) return known.code;
    }
    return CommandCode::Unknown;
}

// Where a value between two markers stands, as indexes into the bytes.
struct Between {
    std::size_t open = kNotFound;
    std::size_t close = kNotFound;
    std::string_view value;  // empty unless both markers were found
};

// The bytes of a code page that keeps ASCII apart, read as their characters: an ASCII
// byte is its own character, no other byte is an ASCII character, and every byte whose character
// is the right quote's (byte 148's, and any other byte the page gives it to) reads as '"'.
class ByteReading {
public:
    explicit ByteReading(const SingleByteCodePage& codePage)
        : codePage_(codePage), rightQuote_(codePage.CharOf(kRightQuoteByte)) {}

    [[gnu::always_inline]] bool IsQuote(char byte) const {
        const auto value = static_cast<unsigned char>(byte);
        return value == '"' || (value >= 0x80 && codePage_.CharOf(value) == rightQuote_);
    }

    // Whether `marker` stands at index `at` (at most the size of `bytes`). A marker has at most one
    // quote, its first or its last character; the others are compared as bytes.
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
    std::u16string_view Decode(std::string_view piece, std::string_view within) {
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

    std::optional<std::int32_t> RoundedValue(std::string_view value, std::string_view within) {
        return RoundedLeadingNumber(Decode(value, within));
    }

    ParsedLine ParseLine(std::string_view line);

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

// Reads the attributes of one line in turn. An attribute's closing quote decides where the next
// search starts: one past it, or the line's first byte when nothing was found.
class AttributeReader {
public:
    AttributeReader(ByteReading& reading, std::string_view line, std::size_t next)
        : reading_(reading), line_(line), next_(next) {}

    // False when the value does not fit in 32 bits.
    bool Read(std::string_view marker, std::int32_t& field) {
        if (ReadUsualForm(marker, field)) return true;
        const Between value = reading_.FindBetween(line_, marker, kQuote, next_);
        next_ = value.close == kNotFound ? 0 : value.close + 1;
        const std::optional<std::int32_t> rounded = reading_.RoundedValue(value.value, line_);
        if (!rounded) return false;
        field = *rounded;
        return true;
    }

private:
    // The form nearly every writer uses, read without a search or decoding: the marker at `next_`
    // or one blank after it, then a plain integer that fits in 32 bits and the closing quote. A
    // blank cannot begin a marker, and neither a sign nor a digit is a quote, so this finds what
    // the search finds; false for any other form, which the search then reads from the same
    // `next_`.
    bool ReadUsualForm(std::string_view marker, std::int32_t& field) {
        std::size_t at = next_;
        if (at < line_.size() && line_[at] == ' ') ++at;
        if (!reading_.StandsAt(line_, at, marker)) return false;
        const std::size_t valueStart = at + marker.size();
        const std::optional<PlainInteger> plain = ReadPlainInteger(line_.substr(valueStart));
        if (!plain) return false;
        const std::size_t end = valueStart + plain->length;
        if (end >= line_.size() || !reading_.IsQuote(line_[end])) return false;
        const std::optional<std::int32_t> value = plain->Int32();
        if (!value) return false;
        field = *value;
        next_ = end + 1;
        return true;
    }

    ByteReading& reading_;
    std::string_view line_;
    std::size_t next_;
};

std::size_t ByteReading::FindAfter(std::string_view bytes, std::string_view marker,
                                   std::size_t from) const {
    const std::size_t key = marker.front() == '"' ? 1 : 0;
    const char* const begin = bytes.data();
    // One past the last place where the marker fits.
    const char* const lastStart = begin + (bytes.size() - marker.size() + 1);
    for (const char* at = begin + from + 1; at < lastStart; ++at) {
        const void* const hit =
            std::memchr(at + key, marker[key], static_cast<std::size_t>(lastStart - at));
        if (hit == nullptr) return kNotFound;
        at = static_cast<const char*>(hit) - key;
        const auto index = static_cast<std::size_t>(at - begin);
        if (StandsAt(bytes, index, marker)) return index;
    }
    return kNotFound;
}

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

ParsedLine ByteReading::ParseLine(std::string_view line) {
    const Between type = FindBetween(line, kCommandOpen, kQuote, 0);
    if (type.close == kNotFound) {
        return {std::nullopt,
                type.open == kNotFound ? LineFault::NoCommandMarker : LineFault::NoClosingQuote};
    }
    CommandItem item;
    item.code = CommandCodeOfType(type.value);
    AttributeReader attributes(*this, line, type.close + 1);
    const bool isMove = item.code == CommandCode::Move;
    const bool fits =
        (!isMove || (attributes.Read(kXOpen, item.x) && attributes.Read(kYOpen, item.y))) &&
        attributes.Read(kTimeOpen, item.time);
    if (!fits) return {std::nullopt, LineFault::ValueOutOfRange};
    return {item, LineFault::None};
}

// Where a search that found nothing in `size` bytes goes on once more bytes came: a marker cut by
// their end is looked at again.
std::size_t ResumeAt(std::size_t size, std::string_view marker, std::size_t from) {
    return size >= marker.size() ? std::max(from, size - marker.size() + 1) : from;
}

}  // namespace

bool PackIdSearch::FoundIn(std::string_view bytes) {
    if (close_) return true;
    const ByteReading reading(codePage_);
    if (!valueStart_) {
        const std::size_t open = reading.Find(bytes, kPackOpen, openFrom_);
        if (open == kNotFound) {
            openFrom_ = ResumeAt(bytes.size(), kPackOpen, openFrom_);
            return false;
        }
        valueStart_ = open + kPackOpen.size();
        closeFrom_ = *valueStart_;
    }
    const std::size_t close = reading.Find(bytes, kPackClose, closeFrom_);
    if (close == kNotFound) {
        closeFrom_ = ResumeAt(bytes.size(), kPackClose, closeFrom_);
        return false;
    }
    close_ = close;
    return true;
}

std::optional<std::int32_t> PackIdSearch::Id(std::string_view bytes) const {
    if (!close_) return 0;
    ByteReading reading(codePage_);
    return reading.RoundedValue(bytes.substr(*valueStart_, *close_ - *valueStart_), bytes);
}

std::size_t PackIdSearch::End() const {
    if (close_) return *close_ + kPackClose.size();
    return valueStart_.value_or(0);
}

std::optional<std::int32_t> ReadPackId(std::string_view bytes, const SingleByteCodePage& codePage) {
    PackIdSearch id(codePage);
    id.FoundIn(bytes);
    return id.Id(bytes);
}

bool PackLooksFinished(std::string_view bytes, const SingleByteCodePage& codePage) {
    PackIdSearch id(codePage);
    id.FoundIn(bytes);
    return ByteReading(codePage).Find(bytes, kPackEnd, id.End()) != kNotFound;
}

ParsedLine ParseCommandLine(std::string_view line, const SingleByteCodePage& codePage) {
    return ByteReading(codePage).ParseLine(line);
}

CommandList ParseCommands(std::string_view bytes, const SingleByteCodePage& codePage) {
    ByteReading reading(codePage);
    CommandList list;
    LineCursor<char> lines(bytes);
    while (const std::optional<std::string_view> line = lines.Next()) {
        if (ParsedLine parsed = reading.ParseLine(*line); parsed.command) {
            list.push_back(*parsed.command);
        }
    }
    return list;
}

}  // namespace kursomat
