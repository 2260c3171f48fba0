/*
 * Reads a pack over its decoded text: ReadPackId and PackLooksFinished look at the text as a
 * whole, while ParseCommands cuts it into lines and hands each to ParseCommandLine. Marker pairs
 * are found by FindBetween, whose npos and empty value carry a miss on to its callers. No state is
 * kept between calls, and the views passed around point into the caller's text, which must outlive
 * them.
 */
#include "reference_reader.h"

#include "text/leading_number.h"

namespace kursomat::reference {
namespace {

constexpr std::u16string_view kPackOpen = u"<pack id=\"";
constexpr std::u16string_view kPackClose = u"\">";
constexpr std::u16string_view kPackEnd = u"</pack>";
constexpr std::u16string_view kCommandOpen = u"<command type=\"";
constexpr std::u16string_view kQuote = u"\"";
constexpr std::u16string_view kLineBreak = u"\r\n";
constexpr std::size_t kNotFound = std::u16string_view::npos;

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

// The type's name with A to Z as a to z.
std::u16string Folded(std::u16string_view name) {
    std::u16string folded(name);
    for (char16_t& c : folded) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return folded;
}

// Both sides are folded, so "RIGHTCLICK" matches the table's "rightClick". Only A to Z fold; a
// name that differs in any other way, the empty one included, gives Unknown.
CommandCode CommandCodeOfType(std::u16string_view type) {
    for (const TypeName& known : kTypes) {
        if (Folded(type) == Folded(known.name)) return known.code;
    }
    return CommandCode::Unknown;
}

}  // namespace

std::u16string DecodePackBytes(std::string_view bytes, const SingleByteCodePage& codePage) {
    const char16_t rightQuote = codePage.CharOf(kRightQuoteByte);
    std::u16string text;
    for (const char byte : bytes) {
        const char16_t c = codePage.CharOf(static_cast<unsigned char>(byte));
        text.push_back(c == rightQuote ? u'"' : c);
    }
    return text;
}

Between FindBetween(std::u16string_view text, std::u16string_view openMarker,
                    std::u16string_view closeMarker, std::size_t from) {
    Between found;
    if (from > text.size()) return found;
    found.open = text.find(openMarker, from);
    if (found.open == kNotFound) return found;
    const std::size_t valueStart = found.open + openMarker.size();
    found.close = text.find(closeMarker, valueStart);
    // When only the closing marker is missing, `open` stays set. ParseCommandLine picks its fault
    // by that, and PackLooksFinished its starting point.
    if (found.close != kNotFound) found.value = text.substr(valueStart, found.close - valueStart);
    return found;
}

std::vector<std::u16string_view> Lines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    if (text.empty()) return lines;
    for (std::size_t at = text.find(kLineBreak); at != kNotFound; at = text.find(kLineBreak)) {
        lines.push_back(text.substr(0, at));
        text.remove_prefix(at + kLineBreak.size());
    }
    // What is left after the last CR LF is a line too, even when empty: "a\r\n" gives "a" and "".
    lines.push_back(text);
    return lines;
}

std::optional<std::int32_t> ReadPackId(std::u16string_view text) {
    // A missing or cut id leaves the value empty, which reads as 0; nullopt is for a number that
    // does not fit in 32 bits.
    return RoundedLeadingNumber(FindBetween(text, kPackOpen, kPackClose, 0).value);
}

bool PackLooksFinished(std::u16string_view text) {
    const Between id = FindBetween(text, kPackOpen, kPackClose, 0);
    // Past the id's closing marker; past the opening one when the id is cut inside its value.
    std::size_t from = 0;
    if (id.close != kNotFound) {
        from = id.close + kPackClose.size();
    } else if (id.open != kNotFound) {
        from = id.open + kPackOpen.size();
    }
    return text.find(kPackEnd, from) != kNotFound;
}

ParsedLine ParseCommandLine(std::u16string_view line) {
    const Between type = FindBetween(line, kCommandOpen, kQuote, 0);
    if (type.close == kNotFound) {
        return {std::nullopt,
                type.open == kNotFound ? LineFault::NoCommandMarker : LineFault::NoClosingQuote};
    }
    CommandItem item;
    item.code = CommandCodeOfType(type.value);
    // Each attribute is searched from one past the closing quote of the one before, or from the
    // line's start when that one was not found.
    std::size_t from = type.close + 1;
    // False only for a value that does not fit. A missing attribute reads as 0 and counts as read,
    // and it sends the next search back to the start: in a move with y="5" but no x, x becomes 0
    // and y is still found.
    const auto read = [&line, &from](std::u16string_view marker, std::int32_t& field) {
        const Between value = FindBetween(line, marker, kQuote, from);
        from = value.close == kNotFound ? 0 : value.close + 1;
        const std::optional<std::int32_t> rounded = RoundedLeadingNumber(value.value);
        if (rounded) field = *rounded;
        return rounded.has_value();
    };
    const bool isMove = item.code == CommandCode::Move;
    // The order matters, since each read moves `from` for the next one. Only a move has its x and
    // y read; for other types they keep their defaults, and a bad x there is no fault.
    const bool fits = (!isMove || (read(u"x=\"", item.x) && read(u"y=\"", item.y))) &&
                      read(u"time=\"", item.time);
    if (!fits) return {std::nullopt, LineFault::ValueOutOfRange};
    return {item, LineFault::None};
}

CommandList ParseCommands(std::u16string_view text) {
    CommandList list;
    for (const std::u16string_view line : Lines(text)) {
        // A line without a command, or with a value out of range, is left out and the reading goes
        // on with the next.
        if (const ParsedLine parsed = ParseCommandLine(line); parsed.command) {
            list.push_back(*parsed.command);
        }
    }
    return list;
}

}  // namespace kursomat::reference
