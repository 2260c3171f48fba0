/*
 * Decodes the settings bytes as Windows-1251, parses them and prints the two values with the
 * verdict. ReportSettings also returns the verdict it prints, so a caller can act on it without
 * testing the settings again. The notes go to a separate stream and are drawn from the raw bytes,
 * because decoding turns a byte-order mark into ordinary characters.
 */
#include "kursomat_check/ini_check.h"

#include "kursomat_check/text_output.h"
#include "kursomat_check/unicode_signs.h"
#include "kursomat_check/utf8.h"
#include "text/code_page.h"
#include "text/user_texts.h"

namespace kursomat::check {
namespace {

// The longest label, "start-up", has 8 characters, so at least two spaces stand before the value.
constexpr std::size_t kLabelWidth = 10;

void WriteRow(std::ostream& out, std::string_view label, std::string_view value) {
    out << AlignLeft(label, kLabelWidth) << value << '\n';
}

}  // namespace

Settings SettingsOfBytes(std::string_view bytes) {
    return ParseSettings(SingleByteCodePage::Windows1251().Decode(bytes));
}

bool ReportSettings(const Settings& settings, OutputFormat format, std::ostream& out) {
    const bool accepted = settings.Accepted();
    const std::string repeat = FormatSingle(settings.repeatSeconds);
    const std::string wait = FormatSingle(settings.waitSeconds);
    const std::string_view verdict = accepted ? "accepted" : "rejected";
    // Start-up rejects a settings file that it could read with this one message.
    const std::string message = Utf8FromUtf16(texts::kSettingsUnreadable);
    // Tsv values carry no unit, so a reader can take the number as it stands; in both formats the
    // message appears only on rejection.
    if (format == OutputFormat::Tsv) {
        WriteTsvRecord(out, {"repeat", repeat});
        WriteTsvRecord(out, {"wait", wait});
        WriteTsvRecord(out, {"verdict", verdict});
        if (!accepted) WriteTsvRecord(out, {"message", message});
    } else {
        WriteRow(out, "repeat", repeat + " s");
        WriteRow(out, "wait", wait + " s");
        WriteRow(out, "start-up", verdict);
        if (!accepted) WriteRow(out, "message", message);
    }
    return accepted;
}

void WriteSettingsNotes(std::ostream& err, std::string_view fileLabel, std::string_view bytes) {
    // Any of the marks reads as letters, which no number begins with.
    if (ByteOrderMarkOf(bytes) != ByteOrderMark::None) {
        err << fileLabel
            << ": starts with a byte-order mark: Kursomat reads it as characters, so the first "
               "value reads 0 and start-up rejects the file\n";
    }
}

}  // namespace kursomat::check
