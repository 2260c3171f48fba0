// Feeds arbitrary bytes through the command-file readers, the settings reader and the number rules,
// and checks what must hold for every input, among it that the byte reader gives what the text
// reader gives.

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
#include "pack/command_file.h"
#include "pack/pack_bytes.h"
#include "run/pack_watch.h"
#include "text/code_page.h"
#include "text/settings.h"
#include "text/text_rules.h"

namespace kursomat {
namespace {

constexpr std::u16string_view kPackMarker = u"<pack id=\"";
constexpr std::u16string_view kCommandMarker = u"<command type=\"";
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

void CheckCommands(std::u16string_view text, const std::vector<std::u16string_view>& lines) {
    const CommandList commands = ParseCommands(text);
    std::size_t produced = 0;
    for (const std::u16string_view line : lines) {
        const ParsedLine parsed = ParseCommandLine(line);
        Require(parsed.command.has_value() == (parsed.fault == LineFault::None),
                "a line gives a command exactly when it has no fault");
        if (line.find(kCommandMarker) == std::u16string_view::npos) {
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

// The byte reader gives what the text reader gives on the decoded bytes: the id, the verdict, the
// commands, and each line's command and fault, the whole input taken as one line as well.
void CheckByteReader(std::string_view bytes, std::u16string_view text,
                     const std::vector<std::u16string_view>& lines,
                     const SingleByteCodePage& codePage) {
    Require(ReadPackIdOfBytes(bytes, codePage) == ReadPackId(text), "the same id from the bytes");
    Require(PackBytesLookFinished(bytes, codePage) == PackLooksFinished(text),
            "the same finished verdict from the bytes");
    Require(ParseCommandsOfBytes(bytes, codePage) == ParseCommands(text),
            "the same commands from the bytes");
    const auto checkLine = [&codePage](std::string_view lineBytes, std::u16string_view line) {
        const ParsedLine ofBytes = ParseCommandLineOfBytes(lineBytes, codePage);
        const ParsedLine ofText = ParseCommandLine(line);
        Require(ofBytes.command == ofText.command && ofBytes.fault == ofText.fault,
                "the same command and fault from a line's bytes");
    };
    checkLine(bytes, text);
    for (const std::u16string_view line : lines) {
        // One character per byte: the line's bytes stand where its characters stand.
        checkLine(bytes.substr(static_cast<std::size_t>(line.data() - text.data()), line.size()),
                  line);
    }
}

// Code pages the byte reader must read as the text reader does besides Windows-1251: one with more
// bytes of the right quote's character, still read in its bytes, and two that put ASCII where its
// bytes are not (an ASCII byte read as a quote, CR or LF; an upper byte read as '<' or LF; the
// right quote's byte read as 'x'), whose bytes are decoded whole.
const SingleByteCodePage kOddCodePages[] = {
    test::Windows1251With({{0x93, u'\u201D'}, {0xAB, u'\u201D'}, {0xFF, u'\u201D'}}),
    test::Windows1251With({{'Q', u'"'}, {'#', u'\r'}, {'%', u'\n'}}),
    test::Windows1251With({{0xC0, u'<'}, {0xBB, u'\n'}, {kRightQuoteByte, u'x'}}),
};

void CheckPackId(std::u16string_view text) {
    const std::optional<std::int32_t> id = ReadPackId(text);
    std::int32_t closePos = 0;
    std::int32_t openPos = 0;
    const std::u16string_view value =
        ExtractBetween(text, kPackMarker, u"\">", 1, closePos, openPos);
    if (openPos == 0) {
        Require(text.find(kPackMarker) == std::u16string_view::npos, "a present marker is found");
        Require(closePos == 0 && value.empty(), "no marker, no value");
        Require(id == 0, "a text without the pack marker has id 0");
        return;
    }
    const auto open = static_cast<std::size_t>(openPos - 1);
    Require(text.find(kPackMarker) == open, "the first pack marker counts");
    if (closePos == 0) {
        Require(value.empty() && id == 0, "an unclosed id reads 0");
        return;
    }
    Require(value.data() == text.data() + open + kPackMarker.size(),
            "the value follows the marker");
    Require(text.substr(static_cast<std::size_t>(closePos - 1)).starts_with(u"\">"),
            "the value ends at the closing marker");
    Require(value.find(u"\">") == std::u16string_view::npos, "the next closing marker ends it");
}

// A fresh run's ticks on one text: a new id is taken at once from a finished text, else once the
// text has stayed the same for 2 s; taken, it plays what the parser makes of the whole text.
void CheckWholePack(std::string_view bytes, std::u16string_view text,
                    const SingleByteCodePage& codePage) {
    using Verdict = TickDecision::Pack;
    const PackFileReading reading{PackFileReading::Outcome::Read, std::string(bytes)};
    const std::optional<std::int32_t> id = ReadPackId(text);
    const bool isNew = id && *id != 0;
    const bool finished = PackLooksFinished(text);
    if (finished)
        Require(text.find(u"</pack>") != std::u16string_view::npos, "finished has </pack>");
    PackWatch watch(codePage);
    const TickDecision first = watch.Decide(reading, 0.0, 10.0f, false);
    Require((first.pack == Verdict::Taken) == (isNew && finished),
            "a new id is taken at once only from a finished text");
    Require((first.pack == Verdict::Unfinished) == (isNew && !finished),
            "an unfinished new text waits");
    const TickDecision settled = watch.Decide(reading, 2.0, 10.0f, false);
    Require((settled.pack == Verdict::Taken) == (isNew && !finished),
            "an unfinished text is taken once it has stayed the same for 2 s, and only once");
    for (const TickDecision* taken : {&first, &settled}) {
        if (taken->pack != Verdict::Taken) continue;
        Require(taken->id == *id && *taken->commands == ParseCommands(text),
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
    const std::u16string text = DecodePackBytes(bytes, codePage);
    CheckDecoding(bytes, text, codePage);

    const std::vector<std::u16string_view> lines = SplitLines(text);
    CheckLines(text, lines);
    CheckCommands(text, lines);
    CheckPackId(text);
    CheckWholePack(bytes, text, codePage);
    CheckSettings(text, lines.size());
    CheckByteReader(bytes, text, lines, codePage);
    for (const SingleByteCodePage& oddCodePage : kOddCodePages) {
        const std::u16string oddText = DecodePackBytes(bytes, oddCodePage);
        CheckByteReader(bytes, oddText, SplitLines(oddText), oddCodePage);
    }

    CheckRounding(NumericValue(text));
    for (const std::u16string_view line : lines) CheckRounding(NumericValue(line));
    return 0;
}
