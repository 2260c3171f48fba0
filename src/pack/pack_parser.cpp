#include "pack/pack_parser.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "pack/byte_reading.h"
#include "text/leading_number.h"
#include "text/line_cursor.h"
#include "text/plain_integer.h"

namespace kursomat {
namespace {

constexpr std::string_view kQuote = "\"";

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

}  // namespace

std::string_view TypeNameOf(CommandCode code) {
    for (const TypeName& known : kTypes) {
        if (known.code == code) return known.name;
    }
    return {};
}

namespace {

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

// The leading number of a value's bytes that lie in `within`, rounded.
std::optional<std::int32_t> RoundedValue(ByteReading& reading, std::string_view value,
                                         std::string_view within) {
    return RoundedLeadingNumber(reading.Decode(value, within));
}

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
        const std::optional<std::int32_t> rounded = RoundedValue(reading_, value.value, line_);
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

ParsedLine ParseLineBytes(ByteReading& reading, std::string_view line) {
    const Between type = reading.FindBetween(line, kCommandOpen, kQuote, 0);
    if (type.close == kNotFound) {
        return {std::nullopt,
                type.open == kNotFound ? LineFault::NoCommandMarker : LineFault::NoClosingQuote};
    }
    CommandItem item;
    item.code = CommandCodeOfType(type.value);
    AttributeReader attributes(reading, line, type.close + 1);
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
    return RoundedValue(reading, bytes.substr(*valueStart_, *close_ - *valueStart_), bytes);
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
    return PackLooksFinishedFrom(bytes, id.End(), codePage);
}

bool PackLooksFinishedFrom(std::string_view bytes, std::size_t idEnd,
                           const SingleByteCodePage& codePage) {
    return ByteReading(codePage).Find(bytes, kPackEnd, idEnd) != kNotFound;
}

ParsedLine ParseCommandLine(std::string_view line, const SingleByteCodePage& codePage) {
    ByteReading reading(codePage);
    return ParseLineBytes(reading, line);
}

CommandList ParseCommands(std::string_view bytes, const SingleByteCodePage& codePage) {
    ByteReading reading(codePage);
    CommandList list;
    LineCursor<char> lines(bytes);
    while (const std::optional<std::string_view> line = lines.Next()) {
        if (ParsedLine parsed = ParseLineBytes(reading, *line); parsed.command) {
            list.push_back(*parsed.command);
        }
    }
    return list;
}

}  // namespace kursomat
