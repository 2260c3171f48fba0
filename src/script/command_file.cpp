/*
 * Turns the bytes of the command file into text, and that text into a pack id or a list of
 * commands. The caller carries the text from one step to the next, as nothing is kept between
 * calls. Parsing is a search for fixed markers within each line rather than real XML reading, so
 * spelling, spacing and the order of attributes matter. A line that yields no command is dropped
 * from the list, while ParseCommandLine by itself also tells why.
 */
#include "script/command_file.h"

#include <algorithm>

#include "script/text_rules.h"

namespace kursomat {
namespace {

constexpr std::u16string_view kPackOpen = u"<pack id=\"";
constexpr std::u16string_view kPackClose = u"\">";
constexpr std::u16string_view kCommandOpen = u"<command type=\"";
constexpr std::u16string_view kQuote = u"\"";
constexpr std::u16string_view kXOpen = u"x=\"";
constexpr std::u16string_view kYOpen = u"y=\"";
constexpr std::u16string_view kTimeOpen = u"time=\"";
constexpr unsigned char kRightQuoteByte = 148;

struct TypeName {
    std::u16string_view name;
    CommandCode code;
};

constexpr TypeName kTypes[] = {
    {u"move", CommandCode::Move},       {u"click", CommandCode::Click},
    {u"rightClick", CommandCode::RightClick}, {u"down", CommandCode::LeftDown},
    {u"up", CommandCode::LeftUp},
};

char16_t FoldCase(char16_t c) { return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c + 32) : c; }

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return std::ranges::equal(a, b, [](char16_t l, char16_t r) { return FoldCase(l) == FoldCase(r); });
}

// Letter case is ignored for A to Z, but the whole name must match: "RIGHTCLICK" is known, "move "
// with a trailing space is not. An unknown name still gives a code, so its line stays a command.
std::int32_t CodeOfType(std::u16string_view type) {
    for (const TypeName& known : kTypes) {
        if (EqualIgnoringCase(type, known.name)) return static_cast<std::int32_t>(known.code);
    }
    return static_cast<std::int32_t>(CommandCode::Unknown);
}

bool IsBlankLine(std::u16string_view line) {
    return line.find_first_not_of(u' ') == std::u16string_view::npos;
}

// Reads one attribute from `start` on. Its closing quote decides where the next search starts:
// one past it, or the line's first character when nothing was found.
class AttributeReader {
public:
    AttributeReader(std::u16string_view line, std::int32_t start) : line_(line), start_(start) {}

    // False when the value does not fit in 32 bits.
    bool Read(std::u16string_view marker, std::int32_t& field) {
        std::int32_t closePos = 0;
        std::int32_t openPos = 0;
        const std::u16string_view value = ExtractBetween(line_, marker, kQuote, start_, closePos, openPos);
        // After a miss closePos is 0, so the next search starts at 1 again. With y="5" x="7"
        // time="3", x gives 7, y is not found behind it and gives 0, and time is then found from
        // the line's start.
        start_ = closePos + 1;
        const std::optional<std::int32_t> rounded = RoundToLong(NumericValue(value));
        if (!rounded) return false;
        field = *rounded;
        return true;
    }

private:
    std::u16string_view line_;
    std::int32_t start_;
};

}  // namespace

std::u16string DecodePackBytes(std::string_view bytes, const SingleByteCodePage& codePage) {
    // The markers hold the plain quote only, so the character for byte 148 has to become one
    // before any search.
    return codePage.DecodeReplacing(bytes, codePage.CharOf(kRightQuoteByte), u'"');
}

std::optional<std::u16string> ReadPackText(FileSystem& files, const std::filesystem::path& folder,
                                           const SingleByteCodePage& codePage) {
    const std::optional<std::string> bytes =
        files.ReadWholeFile(folder / std::filesystem::path(kPackFileName), WhenMissing::CreateEmpty);
    if (!bytes) return std::nullopt;
    return DecodePackBytes(*bytes, codePage);
}

// A missing marker gives 0, just like an id of 0; nullopt means the number does not fit in 32
// bits. Text behind the number is ignored: <pack id="7" a="1"> gives 7.
std::optional<std::int32_t> ReadPackId(std::u16string_view text) {
    std::int32_t closePos = 0;
    std::int32_t openPos = 0;
    return RoundToLong(NumericValue(ExtractBetween(text, kPackOpen, kPackClose, 1, closePos, openPos)));
}

ParsedLine ParseCommandLine(std::u16string_view line) {
    if (IsBlankLine(line)) return {std::nullopt, LineFault::NoCommandMarker};
    std::int32_t closePos = 0;
    std::int32_t openPos = 0;
    const std::u16string_view type = ExtractBetween(line, kCommandOpen, kQuote, 1, closePos, openPos);
    // Tested by position, not by an empty type: type="" is a find and goes on as an unknown
    // command.
    if (closePos == 0) {
        return {std::nullopt, openPos == 0 ? LineFault::NoCommandMarker : LineFault::NoClosingQuote};
    }
    CommandItem item;
    item.code = CodeOfType(type);
    AttributeReader attributes(line, closePos + 1);
    const bool isMove = item.code == static_cast<std::int32_t>(CommandCode::Move);
    // The reads must run in this order, since each moves the start of the next. The first value
    // out of range ends the chain; types other than move skip x and y and leave them as
    // CommandItem sets them.
    const bool fits = (!isMove || (attributes.Read(kXOpen, item.x) && attributes.Read(kYOpen, item.y))) &&
                      attributes.Read(kTimeOpen, item.time);
    if (!fits) return {std::nullopt, LineFault::ValueOutOfRange};
    return {item, LineFault::None};
}

CommandList ParseCommands(std::u16string_view text) {
    CommandList list;
    for (const std::u16string_view line : SplitLines(text)) {
        if (ParsedLine parsed = ParseCommandLine(line); parsed.command) {
            list.push_back(*parsed.command);
        }
    }
    return list;
}

}  // namespace kursomat
