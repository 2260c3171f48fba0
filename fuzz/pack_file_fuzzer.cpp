// Feeds arbitrary bytes through data.xml's reader, the settings reader and the number rules, and
// checks what must hold for every input, among it that the program's reader gives what the plain
// reference reader gives.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "odd_code_page.h"
#include "pack/pack_file_reader.h"
#include "pack/pack_parser.h"
#include "reference_reader.h"
#include "run/pack_watch.h"
#include "text/code_page.h"
#include "text/leading_number.h"
#include "text/line_cursor.h"
#include "text/rounding.h"
#include "text/settings.h"

namespace kursomat {
namespace {

constexpr std::u16string_view kPackMarker = u"<pack id=\"";
// The command marker but its quote, which any byte that reads as a quote stands for.
constexpr std::string_view kCommandMarkerStart = "<command type=";
constexpr std::u16string_view kLineBreak = u"\r\n";

// A broken invariant must stop the run, so that libFuzzer keeps the input.
void Require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
}

void CheckDecoding(std::string_view bytes, std::u16string_view text,
                   const SingleByteCodePage& codePage) {
    Require(text.size() == bytes.size(), "one character per byte");
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        const char16_t expected = byte == kRightQuoteByte ? u'"' : codePage.CharOf(byte);
        Require(text[i] == expected, "byte 148 becomes a straight quote, others their character");
    }
}

// The pieces and the CR LF pairs between them make up the whole text, in place.
void CheckLines(std::u16string_view text, const std::vector<std::u16string_view>& lines) {
    Require(text.empty() == lines.empty(), "only the empty text has no lines");
    std::size_t next = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Require(lines[i].data() == text.data() + next, "lines follow each other in the text");
        Require(lines[i].find(kLineBreak) == std::u16string_view::npos, "no CR LF inside a line");
        next += lines[i].size();
        if (i + 1 < lines.size()) {
            Require(text.substr(next, kLineBreak.size()) == kLineBreak, "lines end at CR LF");
            next += kLineBreak.size();
        }
    }
    Require(next == text.size(), "the lines cover the text");
}

// The program's lines are the reference's, in place: one character per byte.
void CheckSameLines(std::string_view bytes, std::u16string_view text,
                    const std::vector<std::u16string_view>& lines) {
    LineCursor<char> cursor(bytes);
    for (const std::u16string_view line : lines) {
        const std::optional<std::string_view> piece = cursor.Next();
        Require(piece && piece->data() - bytes.data() == line.data() - text.data() &&
                    piece->size() == line.size(),
                "the program cuts the bytes where the reference cuts the text");
    }
    Require(!cursor.Next(), "no more pieces than the reference has");
}

void CheckCommands(std::string_view bytes, const SingleByteCodePage& codePage) {
    const CommandList commands = ParseCommands(bytes, codePage);
    std::size_t produced = 0;
    LineCursor<char> lines(bytes);
    while (const std::optional<std::string_view> line = lines.Next()) {
        const ParsedLine parsed = ParseCommandLine(*line, codePage);
        Require(parsed.command.has_value() == (parsed.fault == LineFault::None),
                "a line gives a command exactly when it has no fault");
        if (line->find(kCommandMarkerStart) == std::string_view::npos) {
            Require(parsed.fault == LineFault::NoCommandMarker, "no marker, no command");
        }
        if (!parsed.command) continue;
        Require(produced < commands.size() && commands[produced] == *parsed.command,
                "the list holds the lines' commands in order");
        ++produced;
    }
    Require(produced == commands.size(), "one command per line that gives one");
    for (const CommandItem& item : commands) {
        const auto code = static_cast<std::int32_t>(item.code);
        Require(code >= static_cast<std::int32_t>(CommandCode::Unknown) &&
                    code <= static_cast<std::int32_t>(CommandCode::LeftUp),
                "command code 0 to 5");
        if (item.code != CommandCode::Move) {
            Require(item.x == 0 && item.y == 0, "only a move reads x and y");
        }
    }
}

// The program's reader gives what the reference gives on the decoded bytes: the id, the verdict,
// the commands, and each line's command and fault, the whole input taken as one line as well.
void CheckAgainstReference(std::string_view bytes, const SingleByteCodePage& codePage) {
    const std::u16string text = reference::DecodePackBytes(bytes, codePage);
    const std::vector<std::u16string_view> lines = reference::Lines(text);
    CheckSameLines(bytes, text, lines);
    Require(ReadPackId(bytes, codePage) == reference::ReadPackId(text), "the same id");
    Require(PackLooksFinished(bytes, codePage) == reference::PackLooksFinished(text),
            "the same finished verdict");
    Require(ParseCommands(bytes, codePage) == reference::ParseCommands(text), "the same commands");
    const auto checkLine = [&codePage](std::string_view lineBytes, std::u16string_view line) {
        const ParsedLine program = ParseCommandLine(lineBytes, codePage);
        const ParsedLine reference = reference::ParseCommandLine(line);
        Require(program.command == reference.command && program.fault == reference.fault,
                "the same command and fault from a line's bytes");
    };
    checkLine(bytes, text);
    for (const std::u16string_view line : lines) {
        // One character per byte: the line's bytes stand where its characters stand.
        checkLine(bytes.substr(static_cast<std::size_t>(line.data() - text.data()), line.size()),
                  line);
    }
}

// Besides Windows-1251, a code page with more bytes of the right quote's character.
const SingleByteCodePage kMoreRightQuotes =
    test::Windows1251With({{0x93, u'\u201D'}, {0xAB, u'\u201D'}, {0xFF, u'\u201D'}});

// The id's search over bytes that grow a block at a time, as a tick reads them, finds what one
// search of the whole finds. The first byte picks the block's size.
void CheckIdSearchInBlocks(std::string_view bytes, const SingleByteCodePage& codePage) {
    constexpr std::size_t kLargestBlock = 16;
    const std::size_t block =
        bytes.empty() ? 1 : 1 + static_cast<unsigned char>(bytes[0]) % kLargestBlock;
    PackIdSearch growing(codePage);
    for (std::size_t size = block; size < bytes.size() && !growing.FoundIn(bytes.substr(0, size));
         size += block) {
    }
    const PackFileReading reading = WholeFileReading(std::string(bytes), growing);
    PackIdSearch whole(codePage);
    whole.FoundIn(bytes);
    Require(growing.Found() == whole.Found() && reading.idEnd == whole.End() &&
                reading.id == whole.Id(bytes),
            "the id found block by block is the id found at once");
}

void CheckPackId(std::u16string_view text) {
    const std::optional<std::int32_t> id = reference::ReadPackId(text);
    const reference::Between found = reference::FindBetween(text, kPackMarker, u"\">", 0);
    if (found.open == std::u16string_view::npos) {
        Require(text.find(kPackMarker) == std::u16string_view::npos, "a present marker is found");
        Require(found.close == std::u16string_view::npos && found.value.empty(),
                "no marker, no value");
        Require(id == 0, "a text without the pack marker has id 0");
        return;
    }
    Require(text.find(kPackMarker) == found.open, "the first pack marker counts");
    if (found.close == std::u16string_view::npos) {
        Require(found.value.empty() && id == 0, "an unclosed id reads 0");
        return;
    }
    Require(found.value.data() == text.data() + found.open + kPackMarker.size(),
            "the value follows the marker");
    Require(text.substr(found.close).starts_with(u"\">"), "the value ends at the closing marker");
    Require(found.value.find(u"\">") == std::u16string_view::npos,
            "the next closing marker ends it");
}

// A fresh run's ticks on one text: a new id is taken at once from a finished text, else once the
// text has stayed the same for 2 s; taken, it plays what the parser makes of the whole text.
void CheckWholePack(std::string_view bytes, std::u16string_view text,
                    const SingleByteCodePage& codePage) {
    using Verdict = TickDecision::Verdict;
    PackIdSearch search(codePage);
    const PackFileReading reading = WholeFileReading(std::string(bytes), search);
    const std::optional<std::int32_t> id = reference::ReadPackId(text);
    const bool isNew = id && *id != 0;
    const bool finished = reference::PackLooksFinished(text);
    if (finished)
        Require(text.find(u"</pack>") != std::u16string_view::npos, "finished has </pack>");
    Require(reading.id == id, "the read finds the reference's id");
    Require(PackLooksFinishedFrom(reading.bytes, reading.idEnd, codePage) == finished,
            "the same finished verdict from where the read's id ends");
    PackWatch watch(codePage);
    const TickDecision first = watch.Decide(reading, 0.0, 10.0f, false);
    Require((first.verdict == Verdict::Taken) == (isNew && finished),
            "a new id is taken at once only from a finished text");
    Require((first.verdict == Verdict::Unfinished) == (isNew && !finished),
            "an unfinished new text waits");
    const TickDecision settled = watch.Decide(reading, 2.0, 10.0f, false);
    Require((settled.verdict == Verdict::Taken) == (isNew && !finished),
            "an unfinished text is taken once it has stayed the same for 2 s, and only once");
    for (const TickDecision* taken : {&first, &settled}) {
        if (taken->verdict != Verdict::Taken) continue;
        Require(taken->id == *id && *taken->commands == reference::ParseCommands(text),
                "a taken pack is the whole text's");
    }
}

void CheckRounding(double value) {
    Require(!std::isnan(value), "a leading number is never NaN");
    const std::optional<std::int32_t> wide = RoundToInt32(value);
    if (value >= -2147483648.0 && value <= 2147483647.0) Require(wide.has_value(), "in range fits");
    if (wide) {
        const double distance = std::fabs(static_cast<double>(*wide) - value);
        Require(distance <= 0.5, "rounds to a nearest whole number");
        if (distance == 0.5) Require(*wide % 2 == 0, "a half goes to the even neighbour");
    }
}

bool SameSetting(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

void CheckSettings(std::u16string_view text, std::size_t lineCount) {
    const Settings settings = ParseSettings(text);
    if (lineCount < 2) {
        Require(settings.repeatSeconds == 0.0f && settings.waitSeconds == 0.0f,
                "fewer than two lines leave both settings 0");
    }
    std::u16string pointed(text);
    for (char16_t& c : pointed) {
        if (c == u',') c = u'.';
    }
    const Settings withPoints = ParseSettings(pointed);
    Require(SameSetting(settings.repeatSeconds, withPoints.repeatSeconds) &&
                SameSetting(settings.waitSeconds, withPoints.waitSeconds),
            "a comma reads as a point");
}

}  // namespace
}  // namespace kursomat

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kursomat;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const SingleByteCodePage& codePage = SingleByteCodePage::Windows1251();
    const std::u16string text = reference::DecodePackBytes(bytes, codePage);
    CheckDecoding(bytes, text, codePage);

    const std::vector<std::u16string_view> lines = SplitLines(text);
    CheckLines(text, lines);
    CheckCommands(bytes, codePage);
    CheckPackId(text);
    CheckWholePack(bytes, text, codePage);
    CheckSettings(text, lines.size());
    CheckAgainstReference(bytes, codePage);
    CheckAgainstReference(bytes, kMoreRightQuotes);
    CheckIdSearchInBlocks(bytes, codePage);

    CheckRounding(LeadingNumber(text));
    for (const std::u16string_view line : lines) CheckRounding(LeadingNumber(line));
    return 0;
}
