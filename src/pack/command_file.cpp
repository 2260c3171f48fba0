#include "pack/command_file.h"

#include <algorithm>

#include "text/text_rules.h"
#include "text/text_search.h"

namespace kursomat {
namespace {

constexpr std::u16string_view kPackOpen = u"<pack id=\"";
constexpr std::u16string_view kPackClose = u"\">";
constexpr std::u16string_view kPackEnd = u"</pack>";
constexpr std::u16string_view kCommandOpen = u"<command type=\"";
constexpr std::u16string_view kQuote = u"\"";
constexpr std::u16string_view kXOpen = u"x=\"";
constexpr std::u16string_view kYOpen = u"y=\"";
constexpr std::u16string_view kTimeOpen = u"time=\"";

struct TypeName {
    std::u16string_view name;
    CommandCode code;
};

constexpr TypeName kTypes[] = {
    {u"move", CommandCode::Move},
    {u"click", CommandCode::Click},
    {u"rightClick", CommandCode::RightClick},
    {u"down", CommandCode::LeftDown},
    {u"up", CommandCode::LeftUp},
};

char16_t FoldCase(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c;
}

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    if (a.size() != b.size()) return false;
    // Writers mostly spell a type as the table does: one comparison of the units settles that.
    if (text_search::SameUnits(a.data(), b.data(), a.size())) return true;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (FoldCase(a[i]) != FoldCase(b[i])) return false;
    }
    return true;
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// Whether `marker` stands at index `at` (at most the line's length) of `line`.
bool StandsAt(std::u16string_view line, std::size_t at, std::u16string_view marker) {
    return line.size() - at >= marker.size() &&
           text_search::SameUnits(line.data() + at, marker.data(), marker.size());
}

// Reads one attribute from `start` on. Its closing quote decides where the next search starts:
// one past it, or the line's first character when nothing was found.
class AttributeReader {
public:
    AttributeReader(std::u16string_view line, std::int32_t start) : line_(line), start_(start) {}

    // False when the value does not fit in 32 bits.
    bool Read(std::u16string_view marker, std::int32_t& field) {
        if (ReadUsualForm(marker, field)) return true;
        std::int32_t closePos = 0;
        std::int32_t openPos = 0;
        const std::u16string_view value =
            ExtractBetween(line_, marker, kQuote, start_, closePos, openPos);
        start_ = closePos + 1;
        const std::optional<std::int32_t> rounded = RoundedNumericValue(value);
        if (!rounded) return false;
        field = *rounded;
        return true;
    }

private:
    // The form nearly every writer uses, read without a search: the marker at `start` or one blank
    // after it, then a plain integer of at most nine digits and the closing quote. A blank cannot
    // begin a marker, so this finds what the search finds; false for any other form, which the
    // search then reads from the same `start`.
    bool ReadUsualForm(std::u16string_view marker, std::int32_t& field) {
        constexpr std::size_t kMostDigits = 9;  // so that the value fits in 32 bits
        auto at = static_cast<std::size_t>(start_ - 1);
        if (at < line_.size() && line_[at] == u' ') ++at;
        if (!StandsAt(line_, at, marker)) return false;
        std::size_t end = at + marker.size();
        const bool negative = end < line_.size() && line_[end] == u'-';
        if (negative) ++end;
        const std::size_t digits = end;
        const std::size_t digitsEnd = std::min(line_.size(), digits + kMostDigits);
        std::int32_t magnitude = 0;
        for (; end < digitsEnd && IsDigit(line_[end]); ++end) {
            magnitude = magnitude * 10 + (line_[end] - u'0');
        }
        if (end == digits || end >= line_.size() || line_[end] != kQuote.front()) return false;
        field = negative ? -magnitude : magnitude;
        start_ = static_cast<std::int32_t>(end) + 2;  // one past the closing quote, 1-based
        return true;
    }

    std::u16string_view line_;
    std::int32_t start_;
};

}  // namespace

std::u16string DecodePackBytes(std::string_view bytes, const SingleByteCodePage& codePage) {
    return codePage.DecodeReplacing(bytes, codePage.CharOf(kRightQuoteByte), u'"');
}

std::optional<std::int32_t> ReadPackId(std::u16string_view text) {
    std::int32_t closePos = 0;
    std::int32_t openPos = 0;
    return RoundedNumericValue(ExtractBetween(text, kPackOpen, kPackClose, 1, closePos, openPos));
}

bool PackLooksFinished(std::u16string_view text) {
    std::int32_t closePos = 0;
    std::int32_t openPos = 0;
    ExtractBetween(text, kPackOpen, kPackClose, 1, closePos, openPos);
    // Past the id's closing marker; past the opening one when the id is cut inside its value.
    std::size_t from = 0;
    if (closePos > 0) {
        from = static_cast<std::size_t>(closePos - 1) + kPackClose.size();
    } else if (openPos > 0) {
        from = static_cast<std::size_t>(openPos - 1) + kPackOpen.size();
    }
    return text_search::FindText(text, kPackEnd, from) != std::u16string_view::npos;
}

CommandCode CommandCodeOfType(std::u16string_view type) {
    for (const TypeName& known : kTypes) {
        if (EqualIgnoringCase(type, known.name)) return known.code;
    }
    return CommandCode::Unknown;
}

ParsedLine ParseCommandLine(std::u16string_view line) {
    // An empty or blank line needs no test of its own: it holds no command marker.
    std::int32_t closePos = 0;
    std::int32_t openPos = 0;
    const std::u16string_view type =
        ExtractBetween(line, kCommandOpen, kQuote, 1, closePos, openPos);
    if (closePos == 0) {
        return {std::nullopt,
                openPos == 0 ? LineFault::NoCommandMarker : LineFault::NoClosingQuote};
    }
    CommandItem item;
    item.code = CommandCodeOfType(type);
    AttributeReader attributes(line, closePos + 1);
    const bool isMove = item.code == CommandCode::Move;
    const bool fits =
        (!isMove || (attributes.Read(kXOpen, item.x) && attributes.Read(kYOpen, item.y))) &&
        attributes.Read(kTimeOpen, item.time);
    if (!fits) return {std::nullopt, LineFault::ValueOutOfRange};
    return {item, LineFault::None};
}

CommandList ParseCommands(std::u16string_view text) {
    CommandList list;
    LineCursor lines(text);
    for (std::u16string_view line; lines.Next(line);) {
        if (ParsedLine parsed = ParseCommandLine(line); parsed.command) {
            list.push_back(*parsed.command);
        }
    }
    return list;
}

}  // namespace kursomat
